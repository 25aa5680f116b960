// The words painted into pictures, in the language the kit is drawing. The painters write their Japanese text;
// when the kit draws the English variants, the text routines look each one up in the English table and paint the
// English instead, so a painter needs no change to gain its English picture.
#pragma once

#include <string>
#include <vector>

// pictureNoWords leaves every text out: what a picture is without its words, for the tests.
enum PictureLanguage { pictureJapanese = 0, pictureEnglish = 1, pictureNoWords = 2 };

// The language the next pictures are drawn in (Japanese until set).
void SetPictureLanguage(int language);
int CurrentPictureLanguage();
// The text as it is painted in the current language: the table's English for a Japanese text in English, the
// text itself otherwise (and for a text the table lacks, which the asset tests report).
std::string PictureWords(const std::string &japanese);
// true when the table has an English text for this Japanese one.
bool HasEnglishWords(const std::string &japanese);
// Every Japanese text of the table (for the tests: each must be painted somewhere).
std::vector<std::string> JapanesePictureWords();

// One painted text, as the text routines saw it: what was asked, what was painted and where.
// box is the button or panel row the painter declared for it (width 0 when it declared none); onPicture is false
// for a text painted on a scratch canvas (an icon, a layer) that is scaled or blended into the picture later.
struct PaintedText {
  std::string asked, painted;
  int x, y, width, height, size;
  int boxX, boxY, boxWidth, boxHeight;
  bool onPicture;
};
// The box that the texts painted until the next call must fit, in the picture's pixels (width 0: none). A button
// declares its face; a painter of rows or panels declares the row or panel before painting into it.
void SetTextBox(int x, int y, int width, int height);
void ClearTextBox();
// Starts collecting every text painted from now on (clearing what was collected), or stops.
void RecordPaintedTexts(bool on);
const std::vector<PaintedText> &PaintedTexts();
void NotePaintedText(const PaintedText &text, const void *canvas);
// The canvas of the picture being painted (nullptr when none), which tells picture texts from scratch ones.
void SetPictureCanvas(const void *canvas);
