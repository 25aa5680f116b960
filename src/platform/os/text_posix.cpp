// Text on POSIX systems: the font found through fontconfig, Shift-JIS converted by iconv.
#include <fontconfig/fontconfig.h>
#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/common/kit_common.h"

const char *const kitFontAdvice = "install the package fonts-ipafont-gothic";
const char *const kitFontAdviceJapanese = u8"fonts-ipafont-gothic パッケージをインストールしてください。";

// The file of the first installed font that fits, asked of fontconfig by name; empty when none does.
std::string KitFindFontFile() {
  const char *const candidates[] = {"IPAGothic", "IPAGothic:spacing=mono", "monospace:lang=ja"};
  std::string found;
  if (!FcInit()) return found;
  for (const char *name : candidates) {
    FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>(name));
    if (pattern == nullptr) continue;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) continue;
    FcChar8 *file = nullptr;
    FcCharSet *chars = nullptr;
    // fontconfig always answers with some font; only one that holds kana is of use here.
    bool japanese = FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
                    FcCharSetHasChar(chars, 0x3042) && FcCharSetHasChar(chars, 0x4E00);
    if (japanese && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
      found = reinterpret_cast<char *>(file);
    FcPatternDestroy(match);
    if (!found.empty()) break;
  }
  return found;
}

int KitShiftJisToUtf8(const char *text, char *out, int outSize) {
  if (outSize <= 0) return 0;
  static iconv_t converter = reinterpret_cast<iconv_t>(-1);
  if (converter == reinterpret_cast<iconv_t>(-1)) converter = iconv_open("UTF-8", "CP932");
  out[0] = '\0';
  if (converter == reinterpret_cast<iconv_t>(-1)) return 0;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  char *in = const_cast<char *>(text);
  size_t inLeft = std::strlen(text);
  char *dest = out;
  size_t outLeft = static_cast<size_t>(outSize - 1);
  while (inLeft > 0) {
    if (iconv(converter, &in, &inLeft, &dest, &outLeft) != static_cast<size_t>(-1)) break;
    if (errno != EILSEQ && errno != EINVAL) break; // out of room: keep what fits
    // A byte that is not Shift-JIS is skipped rather than ending the text.
    in++;
    inLeft--;
  }
  *dest = '\0';
  return static_cast<int>(dest - out);
}
