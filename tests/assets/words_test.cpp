// The words painted into pictures: every picture with words has an English variant that differs from the Japanese
// one only where words are painted, every painted text fits its picture and its box in both languages without
// running into another, the English pictures paint no Japanese, and every row of the English table is painted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "als_reader.h"
#include "asset_table.h"
#include "canvas.h"
#include "generate.h"
#include "movie_frames.h"
#include "movies.h"
#include "pictures.h"
#include "words.h"

namespace fs = std::filesystem;

namespace {

// The texts one picture paints in one language, and the picture.
struct Painted {
  Canvas picture;
  std::vector<PaintedText> texts;
};

Painted PaintIn(const AssetEntry &e, int language) {
  SetPictureLanguage(language);
  RecordPaintedTexts(true);
  Painted p{MakePicture(e), PaintedTexts()};
  RecordPaintedTexts(false);
  SetPictureLanguage(pictureJapanese);
  return p;
}

bool Translated(const std::vector<PaintedText> &texts) {
  for (const PaintedText &t : texts)
    if (t.painted != t.asked) return true;
  return false;
}

// Kana, kanji, the CJK punctuation and the full-width forms: what an English picture must not paint.
bool HasJapanese(const std::string &utf8) {
  for (size_t i = 0; i < utf8.size();) {
    unsigned char b = utf8[i];
    int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    unsigned code = length == 1 ? b : b & (0x7F >> length);
    for (int k = 1; k < length && i + k < utf8.size(); ++k) code = (code << 6) | (utf8[i + k] & 0x3F);
    if ((code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF)) return true;
    i += length;
  }
  return false;
}

bool Inside(const PaintedText &t, int x, int y, int w, int h) {
  return t.x >= x && t.y >= y && t.x + t.width <= x + w && t.y + t.height <= y + h;
}

// Two texts' ink overlaps by more than the one-pixel rings of outlined digits set side by side.
bool Overlap(const PaintedText &a, const PaintedText &b) {
  return a.x + 1 < b.x + b.width && b.x + 1 < a.x + a.width && a.y + 1 < b.y + b.height && b.y + 1 < a.y + a.height;
}

// The kit under test is the one the build generated into GAME_DIR; without it the suite draws its own pictures.
class PictureWords : public ::testing::Test {
 protected:
  static fs::path kit, scratch;
  static void SetUpTestSuite() {
    scratch = fs::temp_directory_path() / ("picture_words_test_" + std::to_string(getpid()));
    const char *gameDir = std::getenv("GAME_DIR");
    kit = gameDir && fs::exists(fs::path(gameDir) / "GDF") ? fs::path(gameDir) : scratch;
    if (kit == scratch) {
      ASSERT_EQ(GenerateKit(kit.string(), kitPictures), 0);
    }
  }
  static void TearDownTestSuite() {
    StopText(); // the painter's fonts, opened for the texts painted here
    fs::remove_all(scratch);
  }
};
fs::path PictureWords::kit, PictureWords::scratch;

TEST_F(PictureWords, EveryPictureWithWordsHasAnEnglishVariantThatChangesOnlyItsWords) {
  int japanese = 0, english = 0;
  for (const AssetEntry &e : assetTable) {
    if (e.kind != kindPicture) continue;
    SCOPED_TRACE(e.path);
    Painted ja = PaintIn(e, pictureJapanese), en = PaintIn(e, pictureEnglish);
    bool words = Translated(en.texts);
    if (std::any_of(ja.texts.begin(), ja.texts.end(),
                    [](const PaintedText &t) { return HasJapanese(t.painted); })) {
      EXPECT_TRUE(words) << "a picture with Japanese words is drawn anew in English";
    }
    japanese += !ja.texts.empty();
    english += words;
    fs::path variant = kit / EnglishVariantPath(e.path);
    ASSERT_EQ(fs::exists(variant), words) << "an English variant exactly for each picture with words";
    if (!words) continue;
    Canvas file = ReadAls(variant);
    ASSERT_EQ(file.width, e.width);
    ASSERT_EQ(file.height, e.height);
    EXPECT_TRUE(file.pixels == en.picture.pixels);
    if (e.keyX >= 0) {
      EXPECT_EQ(GetPixel(file, e.keyX, e.keyY), keyColour);
    }
    // The frame layout is the Japanese one: where the two differ, one of them has words there (it differs from
    // the picture painted with no words at all).
    Canvas bare = PaintIn(e, pictureNoWords).picture;
    int strays = 0;
    for (size_t i = 0; i < file.pixels.size(); ++i)
      strays += file.pixels[i] != ja.picture.pixels[i] && file.pixels[i] == bare.pixels[i] &&
                ja.picture.pixels[i] == bare.pixels[i];
    EXPECT_EQ(strays, 0) << "pixels changed outside the words";
  }
  std::printf("pictures with words: %d in Japanese, %d of them drawn anew in English\n", japanese, english);
}

TEST_F(PictureWords, EveryPaintedTextFitsItsBoxInBothLanguages) {
  // Faults of pictures kept as they are, so that the Japanese pictures stay the same: Japanese texts that run to
  // or past their box's edge, and ASCII labels of pictures that English shares. A picture's English words have no
  // such leave.
  const std::set<std::string> knownFaults = {u8"GDF/t02.als ステータス: out of its box",
                                             u8"GDF/t03.als ステータス: out of its box",
                                             u8"GDF/t10.als ステータス: out of its box",
                                             u8"GDF/t11.als ステータス: out of its box",
                                             u8"GDF/02-01.als チュートリアル: out of its box",
                                             u8"GDF/t10.als １７：００～: out of its box",
                                             u8"GDF/t10.als １７：３０～: out of its box",
                                             u8"GDF/t10.als １８：００～: out of its box",
                                             u8"GDF/t10.als １８：３０～: out of its box",
                                             u8"GDF/t10.als １９：００～: out of its box",
                                             u8"GDF/30-06.als 乗車時間が少しのびる。残り回数あり。: out of its box",
                                             "GDF/00-00.als 0: off the picture",
                                             "GDF/00-00.als 5: runs into 4",
                                             "GDF/10-00.als pt: off the picture"};
  std::set<std::string> faults;
  for (int language : {pictureJapanese, pictureEnglish}) {
    double largestFill = 0;
    std::string largest;
    for (const AssetEntry &e : assetTable) {
      if (e.kind != kindPicture) continue;
      Painted p = PaintIn(e, language);
      std::vector<PaintedText> texts;
      for (const PaintedText &t : p.texts)
        if (t.onPicture && t.width > 0) texts.push_back(t);
      for (size_t i = 0; i < texts.size(); ++i) {
        const PaintedText &t = texts[i];
        std::string name = std::string(e.path) + " " + t.painted + ": ";
        if (!Inside(t, 0, 0, e.width, e.height)) faults.insert(name + "off the picture");
        if (t.boxWidth > 0) {
          // The ink keeps inside the box's frame (its outermost pixels).
          if (!Inside(t, t.boxX + 1, t.boxY + 1, t.boxWidth - 2, t.boxHeight - 2))
            faults.insert(name + "out of its box");
          double fill = static_cast<double>(t.width) / (t.boxWidth - 2);
          if (fill > largestFill) largestFill = fill, largest = name;
        }
        for (size_t j = 0; j < i; ++j)
          if (Overlap(t, texts[j])) faults.insert(name + "runs into " + texts[j].painted);
      }
    }
    std::printf("largest fill of a box in %s: %.0f %% (%s)\n", language == pictureEnglish ? "English" : "Japanese",
                100 * largestFill, largest.c_str());
  }
  for (const std::string &fault : faults) EXPECT_TRUE(knownFaults.count(fault)) << fault;
  for (const std::string &fault : knownFaults) EXPECT_TRUE(faults.count(fault)) << "mended: " << fault;
}

TEST_F(PictureWords, EnglishPicturesPaintNoJapaneseAndEveryEnglishRowIsPainted) {
  std::set<std::string> asked;
  auto check = [&](const std::string &where) {
    for (const PaintedText &t : PaintedTexts()) {
      asked.insert(t.asked);
      EXPECT_FALSE(HasJapanese(t.painted)) << where << ": \"" << t.painted << "\" has no English";
    }
  };
  SetPictureLanguage(pictureEnglish);
  for (const AssetEntry &e : assetTable) {
    RecordPaintedTexts(true);
    if (e.kind == kindPicture) MakePicture(e);
    if (e.kind == kindMovie) {
      const int frames = e.lengthMs * movieFps / 1000;
      Canvas c = NewCanvas(e.width, e.height, 0);
      for (int frame = 0; frame < frames; ++frame) PaintMovieFrame(e.path, frame, frames, c);
    }
    check(e.path);
  }
  RecordPaintedTexts(false);
  SetPictureLanguage(pictureJapanese);
  std::set<std::string> rows;
  for (const std::string &japanese : JapanesePictureWords()) {
    EXPECT_TRUE(rows.insert(japanese).second) << "a second row for \"" << japanese << "\"";
    EXPECT_TRUE(asked.count(japanese)) << "no picture paints \"" << japanese << "\"";
  }
}

} // namespace
