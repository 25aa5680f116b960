// The English words of the pictures, keyed by the Japanese text each painter writes, and the record of painted
// texts that the asset tests measure.
//
// ---- Picture words, English ----
// One row per Japanese text painted into a picture (the key, exactly as the painter writes it) and its English.
// The English follows the game's terms, as its texts use them: match, opponent, Area 1-3, Guard, Voice, HP, Power,
// Attention, Flee, EXP, combo, allowance, items, money in yen, Quick Mode / Normal Mode, Go to Work, Go Home,
// Sleep; the stations keep their names (Minamidai, Chuo). Where a label has room for a few letters only, it is
// cut short: "Attn" for Attention, "Crowd" for crowding.
#include "words.h"

#include <map>
#include <string_view>

struct PictureWordsRow {
  const char *japanese, *english;
};

static const PictureWordsRow englishPictureWords[] = {
    // Title, splash, menu and the opening pictures.
    {"ＴＯＬＶＥＮ２", "TOLVEN2"},
    {"体験版", "Trial Version"},
    {"この物語はフィクションです。", "This story is a work of fiction."},
    {"クリックしてください", "Click to begin"},
    {"朝", "Morning"},
    {"ＶＳ", "VS"},
    {"通勤電車の駆け引き", "Rush-hour mind games"},
    {"ゲーム開始", "Start Game"},
    {"チュートリアル", "Tutorial"},
    {"設定", "Settings"},
    {"ムービー", "Movies"},
    {"？？？", "???"},
    // Settings and options.
    {"画面設定", "Screen Settings"},
    {"ゲームスピード", "Game Speed"},
    {"画面モード", "Screen Mode"},
    {"右クリックで戻る", "Right-click to go back"},
    {"スピード設定", "Set Speed"},
    {"ウィンドウ", "Window"},
    {"フルスクリーン", "Full Screen"},
    {"オプション", "Options"},
    {"音量", "Volume"},
    {"ＢＧＭ", "Music"},
    {"効果音", "Sounds"},
    {"ゲームスピード設定", "Game Speed"},
    {"遅", "Slow"},
    {"速", "Fast"},
    {"飽きましたボタン", "I'm Done"},
    {"エンディングへ進みます", "Skips to the ending"},
    // Dialogs.
    {"タイトルに戻りますか？", "Return to the title?"},
    {"セーブしますか？", "Save the game?"},
    {"この駅で下車しますか？", "Get off at this station?"},
    {"勝負を始めますか？", "Start the match?"},
    {"ロードしますか？", "Load this save?"},
    {"購入しますか？", "Buy this item?"},
    {"使用しますか？", "Use this item?"},
    {"お金が足りません", "Not enough money"},
    {"持ち物がいっぱいです", "No room for more items"},
    {"セーブしました", "Game saved"},
    {"がらくたを拾いました", "You picked up some junk"},
    {"セーブできませんでした", "The game could not be saved"},
    {"はい", "Yes"},
    {"いいえ", "No"},
    // The day's flow, home and station.
    {"ゲームの流れ", "How a Day Goes"},
    {"自宅", "Home"},
    {"駅", "Station"},
    {"出勤", "Go to Work"},
    {"車内", "Train"},
    {"通勤電車", "Morning train"},
    {"昼", "Midday"},
    {"午前→午後", "AM → PM"},
    {"帰りの電車", "Train home"},
    {"帰宅", "Go Home"},
    {"くり返し", "Repeat"},
    {"目標を達成すると先へ進みます", "Reach the goal to move on"},
    {"＊イベントが入ることもあります", "* Events may happen along the way"},
    {"ステータス", "Status"},
    {"１日目  夜", "Day 1  Night"},
    {"１日目  朝", "Day 1  Morning"},
    {"１日目  夕方", "Day 1  Evening"},
    {"目標：車内で１回勝負に勝つ", "Goal: win one match on the train"},
    {"ボーナス：３日以内に達成で おこづかい＋10", "Bonus: +10 allowance if done in 3 days"},
    {"買い物", "Shop"},
    {"アルバム", "Album"},
    {"セーブ", "Save"},
    {"タイトルへ", "Title"},
    {"就寝", "Sleep"},
    {"出発", "Depart"},
    {"発車時刻", "Departures"},
    {"６：００～", "6:00"},
    {"６：１５～", "6:15"},
    {"６：３０～", "6:30"},
    {"６：４５～", "6:45"},
    {"７：００～", "7:00"},
    {"１７：００～", "17:00"},
    {"１７：３０～", "17:30"},
    {"１８：００～", "18:00"},
    {"１８：３０～", "18:30"},
    {"１９：００～", "19:00"},
    {"乗車位置", "Where to Board"},
    {"１号車", "Car 1"},
    {"２号車", "Car 2"},
    // Lesson pictures.
    {"左へ歩く", "Walk left"},
    {"右へ歩く", "Walk right"},
    {"止まる", "Stop"},
    {"エリア１の場合", "You play Area 1"},
    {"エリア２・３も同じ", "Areas 2, 3 alike"},
    {"声が勝つ相手", "Voice beats"},
    {"声が負ける相手", "Voice loses to"},
    {"簡易モードで勝負するには", "Playing a match in Quick Mode"},
    {"車内で相手の後ろに立ち止まり、", "On the train, stop behind an opponent"},
    {"右クリックで相手を選びます。", "and right-click to choose them."},
    {"左クリックなら通常モードです。", "A left-click plays Normal Mode."},
    {"右クリック", "Right-click"},
    {"持ち物をすばやく使う", "Using Items Quickly"},
    {"駅や車内では、右上の持ち物をクリックします。", "At the station or on the train, click an item"},
    {"枠が赤くなったら、もう一度クリックで使用。", "at the top right. When its frame turns red,"},
    {"ポインタを離すと選択は取り消されます。", "click again to use it. Moving away cancels."},
    {"成功ムービーは三段階", "Success movies come in three stages"},
    {"相手HP 多い", "Opponent HP high"},
    {"相手HP 半分", "Opponent HP half"},
    {"相手HP 少ない", "Opponent HP low"},
    {"レベルによっても変わります", "Your level changes them too"},
    // Contest screens, status, shop.
    {"簡易モード", "Quick Mode"},
    {"エリア1", "Area 1"},
    {"エリア2", "Area 2"},
    {"エリア3", "Area 3"},
    {"三つのエリアから一つを選ぶだけ", "Just choose one of three areas"},
    {"失敗すると HP・注目・逃走 がまとめて変化", "A miss changes HP, Attention and Flee at once"},
    {"ボーナスモード", "Bonus Mode"},
    {"ＣＯＭＢＯ", "COMBO"},
    {"１２", "12"},
    {"失敗３回で終了", "Three misses and it's over"},
    {"獲得経験値はコンボ数で決まる", "Your combo decides the EXP you earn"},
    {"レベル", "Level"},
    {"勝負", "Matches"},
    {"パワー", "Power"},
    {"攻撃/防御", "Atk/Def"},
    {"おこづかい", "Allowance"},
    {"02   経験値 20/60", "02   EXP 20/60"},
    {"0勝 / 0回", "0 won / 0 played"},
    {"攻撃 2   防御 1", "Atk 2   Def 1"},
    {"32 円 / 日", "32 yen / day"},
    {"残りの★", "★ left"},
    {"エリア１", "Area 1"},
    {"エリア２", "Area 2"},
    {"エリア３", "Area 3"},
    {"声", "Voice"},
    {"所持金  100 円", "Money  100 yen"},
    {"持ち物", "Items"},
    {"ストック", "Stock"},
    {"勝負モード：", "Match mode:"},
    {"通常", "Normal"},
    {"簡易", "Quick"},
    {"120 円", "120 yen"},
    {"150 円", "150 yen"},
    {"300 円", "300 yen"},
    {"130 円", "130 yen"},
    {"500 円", "500 yen"},
    {"800 円", "800 yen"},
    {"購入", "Buy"},
    // Items and what they do.
    {"お茶", "Tea"},
    {"おにぎり", "Rice Ball"},
    {"栄養ドリンク", "Energy Drink"},
    {"新聞", "Newspaper"},
    {"傘", "Umbrella"},
    {"回数券", "Ticket Book"},
    {"お守り", "Charm"},
    {"ヘッドホン", "Headphones"},
    {"スニーカー", "Sneakers"},
    {"腕時計", "Watch"},
    {"かばん", "Bag"},
    {"がらくた", "Junk"},
    {"HPが少し回復する。", "Restores a little HP."},
    {"HPが回復する。", "Restores HP."},
    {"パワーゲージが増える。", "Fills the Power gauge."},
    {"勝負中、相手の行動を一つ見る。", "Shows one opponent move."},
    {"勝負中、逃走ゲージを下げる。", "Lowers the Flee gauge."},
    {"乗車時間が少しのびる。残り回数あり。", "A longer ride. Limited uses."},
    {"注目ゲージの上昇をおさえる。", "Slows the Attention gauge."},
    {"声の失敗を一回防ぐ。", "Saves one failed Voice."},
    {"歩く速さが上がる。", "You walk faster."},
    {"経過時間が増えにくくなる。", "Turns pass more slowly."},
    {"持ち物の枠が増える。", "More item slots."},
    {"使い道のないもの。", "Good for nothing."},
    {"使う", "Use"},
    {"整理", "Sort"},
    // Midday and the save screen.
    {"午前", "AM"},
    {"午後", "PM"},
    {"セーブする場所を選んでください", "Choose a slot to save in"},
    {"－ データなし －", "- Empty -"},
    {"第", "Day"},
    {"日", ""},
    {"円", "YEN"}, // in capitals beside Lv and EXP, and clear of the label's bottom edge
    // Result and level-up panels.
    {"勝負の結果", "Match Results"},
    {"経過ターン", "Turns"},
    {"最大コンボ", "Best Combo"},
    {"ボーナス", "Bonus"},
    {"獲得経験値", "EXP Earned"},
    {"経験値", "EXP"},
    {"レベルアップ！", "Level Up!"},
    {"次のレベルまで", "To next level"},
    {"最大HP  ＋５", "Max HP  +5"},
    {"★×      獲得", "★×      won"},
    {"攻撃力  ＋１", "Attack  +1"},
    {"防御力  ＋１", "Defense  +1"},
    {"おこづかい ＋２", "Allowance +2"},
    // The train car and its status pieces.
    {"乗車中", "Riding"},
    {"みなみ台", "Minamidai"},
    {"中央", "Chuo"},
    {"下車", "Get Off"},
    {"各駅停車", "Local"},
    {"快速", "Rapid"},
    {"急行", "Express"},
    {"下", "Get"},
    {"車", "Off"},
    {"1号車", "Car 1"},
    {"2号車", "Car 2"},
    {"3号車", "Car 3"},
    {"4号車", "Car 4"},
    {"？", "?"},
    {"乗車率", "Crowd"},
    {"注目", "Attn"},
    {"ESCAPE", "FLEE"}, // the gauge's label, in English letters in both pictures
    // The contest screen.
    {"あなた", "You"},
    {"相手", "Opponent"},
    {"終了", "End"},
    {"開始", "Start"},
    {"取消", "Back"},
    {"行動を選んでください", "Choose your move"},
    {"クリックで次へ", "Click to go on"},
    {"勝負開始", "Begin!"},
    {"なし", "Off"},
    {"動画", "Movie"},
    {"静止画", "Still"},
    // Movies.
    {"成功！", "Success!"},
    {"通勤電車を歩き回り", "Walk the commuter train"},
    {"行動を読み合う勝負", "and outguess your opponent"},
    {"体験版をお楽しみいただき", "Thank you for playing"},
    {"ありがとうございました", "the trial version!"},
    {"今日も満員電車で出勤", "Another packed train to work"},
    {"そして、夜", "And then, night"},
};
// ---- end of the picture words ----

static int pictureLanguage = pictureJapanese;
static bool recording = false;
static std::vector<PaintedText> painted;
static int boxX, boxY, boxWidth, boxHeight;
static const void *pictureCanvas = nullptr;

static const std::map<std::string_view, std::string_view> &EnglishByJapanese() {
  static const std::map<std::string_view, std::string_view> table = [] {
    std::map<std::string_view, std::string_view> m;
    for (const PictureWordsRow &row : englishPictureWords) m[row.japanese] = row.english;
    return m;
  }();
  return table;
}

void SetPictureLanguage(int language) { pictureLanguage = language; }
int CurrentPictureLanguage() { return pictureLanguage; }

bool HasEnglishWords(const std::string &japanese) { return EnglishByJapanese().count(japanese) != 0; }

std::vector<std::string> JapanesePictureWords() {
  std::vector<std::string> keys;
  for (const PictureWordsRow &row : englishPictureWords) keys.push_back(row.japanese);
  return keys;
}

std::string PictureWords(const std::string &japanese) {
  if (pictureLanguage == pictureNoWords) return "";
  if (pictureLanguage != pictureEnglish) return japanese;
  auto found = EnglishByJapanese().find(japanese);
  return found == EnglishByJapanese().end() ? japanese : std::string(found->second);
}

void RecordPaintedTexts(bool on) {
  recording = on;
  painted.clear();
}
const std::vector<PaintedText> &PaintedTexts() { return painted; }
void SetTextBox(int x, int y, int width, int height) { boxX = x, boxY = y, boxWidth = width, boxHeight = height; }
void ClearTextBox() { SetTextBox(0, 0, 0, 0); }
void SetPictureCanvas(const void *canvas) { pictureCanvas = canvas; }
void NotePaintedText(const PaintedText &text, const void *canvas) {
  if (!recording) return;
  painted.push_back(text);
  PaintedText &last = painted.back();
  last.boxX = boxX, last.boxY = boxY, last.boxWidth = boxWidth, last.boxHeight = boxHeight;
  last.onPicture = canvas != nullptr && canvas == pictureCanvas;
}
