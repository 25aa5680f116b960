// Every page the lessons can show: each line is valid Shift-JIS that fits the message window, notes sit on the
// yellow third line, and the texts the game quotes word for word are exactly those.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <set>
#include <string>

#include "core/words.h"
#include "platform/kit.h"
#include "tutorial/engine.h"
#include "tutorial/lesson_encounter.h"

namespace {

struct PageSet {
  const char *name;
  const LessonPage *pages;
  int count;
};

const PageSet pageSetTable[] = {
    {"flow", flowPageTable, flowPageCount},
    {"home1", home1PageTable, home1PageCount},
    {"station1", station1PageTable, station1PageCount},
    {"car1", car1PageTable, car1PageCount},
    {"simple", simplePageTable, simplePageCount},
    {"bonus", bonusPageTable, bonusPageCount},
    {"result", resultPageTable, resultPageCount},
    {"car2", car2PageTable, car2PageCount},
    {"station2", station2PageTable, station2PageCount},
    {"home2", home2PageTable, home2PageCount},
    {"status", statusPageTable, statusPageCount},
    {"shop", shopPageTable, shopPageCount},
    {"encounterTour", encounterTourPageTable, encounterTourPageCount},
    {"encounterTurns", encounterTurnPageTable, encounterTurnPageCount},
    {"encounterEnd", encounterEndPageTable, encounterEndPageCount},
};

// Shift-JIS (CP932) to UTF-8; false when the bytes are not valid Shift-JIS.
bool ToUtf8(const char *sjis, std::string *out) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string in(sjis);
  out->assign(in.size() * 3 + 4, '\0');
  char *src = &in[0];
  char *dst = &(*out)[0];
  size_t srcLeft = in.size(), dstLeft = out->size();
  size_t result = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (result == static_cast<size_t>(-1) || srcLeft != 0) return false;
  out->resize(out->size() - dstLeft);
  return true;
}

const char *LineName(const LessonPage &page, int n) {
  return n == 1 ? page.line1 : n == 2 ? page.line2 : page.line3;
}

// The line's words as shown in the language to the hand, or nullptr where the page writes no line n.
const char *Line(const LessonPage &page, int n, int language = kitLanguageJapanese, int hand = kitHandMouse) {
  const char *name = LineName(page, n);
  return name == nullptr ? nullptr : WordsFor(name, language, hand);
}

const int languageTable[] = {kitLanguageJapanese, kitLanguageEnglish};
const int handTable[] = {kitHandMouse, kitHandTouch, kitHandPad, kitHandKeys};

// The page of `set` shown by `step`, or nullptr.
const LessonPage *FindPage(const PageSet &set, int step) {
  for (int i = 0; i < set.count; i++)
    if (set.pages[i].step == step) return &set.pages[i];
  return nullptr;
}

TEST(LessonTexts, EveryLineIsShiftJisAndFitsTheWindow) {
  for (const PageSet &set : pageSetTable) {
    ASSERT_GT(set.count, 0) << set.name;
    std::set<int> steps;
    int shown = 0; // lines on screen after the page before, in script order
    for (int i = 0; i < set.count; i++) {
      const LessonPage &page = set.pages[i];
      // A page that keeps the count must still write every line on screen, or a line of an older page shows.
      if (page.lineCount == 0) {
        EXPECT_GT(shown, 0) << set.name << " step " << page.step << " keeps a count nothing set";
        for (int n = 1; n <= shown; n++)
          EXPECT_NE(Line(page, n), nullptr)
              << set.name << " step " << page.step << " leaves line " << n << " stale";
      } else {
        shown = page.lineCount;
      }
      EXPECT_TRUE(steps.insert(page.step).second) << set.name << ": two pages for step " << page.step;
      EXPECT_GE(page.lineCount, 0) << set.name << " step " << page.step;
      EXPECT_LE(page.lineCount, 3) << set.name << " step " << page.step;
      EXPECT_NE(page.line1, nullptr) << set.name << " step " << page.step << " writes no text";
      // A page that sets its count writes every line it shows.
      for (int n = 1; n <= page.lineCount; n++)
        EXPECT_NE(Line(page, n), nullptr) << set.name << " step " << page.step << " line " << n;
      for (int n = 1; n <= 3; n++) {
        if (LineName(page, n) == nullptr) continue;
        EXPECT_TRUE(HasWords(LineName(page, n))) << set.name << " step " << page.step << " line " << n;
        for (int language : languageTable) {
          for (int hand : handTable) {
            const char *text = Line(page, n, language, hand);
            std::string utf8;
            EXPECT_TRUE(ToUtf8(text, &utf8)) << set.name << " step " << page.step << " line " << n;
            EXPECT_GT(std::strlen(text), 0u) << set.name << " step " << page.step << " line " << n;
            EXPECT_LE(std::strlen(text), static_cast<size_t>(kLessonLineBytes))
                << set.name << " step " << page.step << " line " << n << " language " << language << " hand "
                << hand << ": " << utf8;
          }
        }
      }
    }
  }
}

// The third line is drawn yellow: it holds notes ("＊", perhaps after blanks) or a blank, nothing else.
TEST(LessonTexts, ThirdLinesAreNotes) {
  for (const PageSet &set : pageSetTable) {
    for (int i = 0; i < set.count; i++) {
      const LessonPage &page = set.pages[i];
      if (page.line3 == nullptr) continue;
      for (int language : languageTable) {
        std::string utf8;
        ASSERT_TRUE(ToUtf8(Line(page, 3, language), &utf8));
        size_t start = utf8.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        const char *note = language == kitLanguageJapanese ? u8"＊" : "*";
        EXPECT_EQ(utf8.compare(start, std::strlen(note), note), 0)
            << set.name << " step " << page.step << ": " << utf8;
      }
    }
  }
}

TEST(LessonTexts, QuotedTextsAreExact) {
  struct Quote {
    int set; // index into pageSetTable
    int step, line;
    const char *text; // UTF-8
  };
  const Quote quoteTable[] = {
      {0, 0, 1, u8"～ゲームの流れ～"},
      {1, 0, 1, u8"～自宅 ①～"},
      {1, 8, 1, u8"＜目標とボーナス＞"},
      {1, 16, 1, u8"＜出勤＞"},
      {1, 20, 2, u8"           ＜出勤ボタンをクリックして下さい＞"},
      {2, 2, 1, u8"～駅 ①～"},
      {2, 16, 2, u8"          ＜ [７：００～]をクリックして下さい＞"},
      {3, 3, 1, u8"～車内 ①～"},
      {3, 5, 1, u8"＜移動＞"},
      {3, 11, 2, u8"                ＜移動してみましょう＞"},
      {3, 11, 3, u8"         ＊立ち止まって右クリックで終了します。"},
      {3, 15, 1, u8"＜アイテム＞"},
      {3, 23, 2, u8"    ＜[？]をクリックしてアイテムを拾ってみましょう＞"},
      {3, 27, 1, u8"＜車両移動＞"},
      {3, 33, 2, u8"          ＜右へ移動して車両移動してみましょう＞"},
      {4, 2, 1, u8"～簡易モード～"},
      {5, 2, 1, u8"～ボーナスモード～"},
      {7, 3, 1, u8"～車内 ②～"},
      {7, 14, 2, u8"　　　　 ＜下車ボタンをクリックして下さい＞"},
      {8, 2, 1, u8"～駅 ②～"},
      {8, 12, 2, u8"           ＜帰宅ボタンをクリックして下さい＞"},
      {9, 2, 1, u8"～自宅 ②～"},
      {9, 8, 1, u8"＜ステータス＞"},
      {10, 18, 2, u8"　　＜★を増やしたいアイコンをクリックして下さい＞"},
      {11, 1, 1, u8"＜買い物＞"},
      {11, 15, 1, u8"＜アルバム＞"},
      {11, 19, 1, u8"＜セーブ＞"},
      {11, 25, 1, u8"＜オプション＞"},
      {11, 28, 1, u8"＜ゲームスピード設定＞"},
      {11, 34, 1, u8"＜飽きましたボタン＞"},
      {11, 46, 1, u8"＜タイトルへ＞"},
      {11, 50, 1, u8"＜就寝＞"},
      {11, 54, 2, u8"           ＜就寝ボタンをクリックして下さい＞"},
      {11, 54, 3, u8"       ＊チュートリアル終了状態のセーブが出来ます。"},
      {12, 3, 1, u8"～対戦モード～"},
      {12, 29, 1, u8"＜行動の優劣について＞"},
      {13, 80, 2, u8"　　　    　　＜開始をクリックして下さい＞"},
      {13, 159, 2, u8"　　　    　　＜開始をクリックして下さい＞"},
      {14, 26, 1, u8"＜乗車率について＞"},
      {14, 40, 1, u8"＜危なくなったら＞"},
      {14, 46, 1, u8"＜ムービー・ＣＧの切替＞"},
  };
  for (const Quote &q : quoteTable) {
    const PageSet &set = pageSetTable[q.set];
    const LessonPage *page = FindPage(set, q.step);
    ASSERT_NE(page, nullptr) << set.name << " step " << q.step;
    std::string utf8;
    ASSERT_NE(Line(*page, q.line), nullptr) << set.name << " step " << q.step;
    ASSERT_TRUE(ToUtf8(Line(*page, q.line), &utf8));
    EXPECT_EQ(utf8, q.text) << set.name << " step " << q.step << " line " << q.line;
  }
  // The car lesson names the answer that starts the encounter as the dialog shows it.
  std::string answer;
  ASSERT_TRUE(ToUtf8(Line(*FindPage(pageSetTable[3], 45), 2), &answer));
  EXPECT_NE(answer.find(u8"「はい」"), std::string::npos) << answer;
  // So does the bonus lesson.
  ASSERT_TRUE(ToUtf8(Line(*FindPage(pageSetTable[5], 6), 1), &answer));
  EXPECT_NE(answer.find(u8"「はい」"), std::string::npos) << answer;
}

} // namespace
