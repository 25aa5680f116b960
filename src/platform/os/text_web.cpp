// Text in the browser: the font is the file the page's data brings along at the path Debian installs it under,
// and Shift-JIS is decoded with a table made at build time from the build machine's iconv (the browser's C
// library has no CP932 converter), so every text turns into the same characters as in the native build.
#include <cstring>
#include <string>

#include "platform/common/kit_common.h"

#include "cp932_table.inc"

const char *const kitFontAdvice = "the page's data holds no font file";
const char *const kitFontAdviceJapanese = u8"ページのデータにフォントのファイルがありません。";

std::string KitFindFontFile() { return "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"; }

// UTF-8 of one code point into dest when it fits in room bytes; its length, or 0 when it does not fit.
static int PutUtf8(unsigned code, char *dest, size_t room) {
  unsigned char bytes[4];
  int length;
  if (code < 0x80) {
    bytes[0] = static_cast<unsigned char>(code);
    length = 1;
  } else if (code < 0x800) {
    bytes[0] = static_cast<unsigned char>(0xC0 | code >> 6);
    bytes[1] = static_cast<unsigned char>(0x80 | (code & 0x3F));
    length = 2;
  } else if (code < 0x10000) {
    bytes[0] = static_cast<unsigned char>(0xE0 | code >> 12);
    bytes[1] = static_cast<unsigned char>(0x80 | (code >> 6 & 0x3F));
    bytes[2] = static_cast<unsigned char>(0x80 | (code & 0x3F));
    length = 3;
  } else {
    bytes[0] = static_cast<unsigned char>(0xF0 | code >> 18);
    bytes[1] = static_cast<unsigned char>(0x80 | (code >> 12 & 0x3F));
    bytes[2] = static_cast<unsigned char>(0x80 | (code >> 6 & 0x3F));
    bytes[3] = static_cast<unsigned char>(0x80 | (code & 0x3F));
    length = 4;
  }
  if (static_cast<size_t>(length) > room) return 0;
  std::memcpy(dest, bytes, static_cast<size_t>(length));
  return length;
}

// The code point of the two bytes at text, or 0 when they are no character.
static unsigned DoubleByte(const unsigned char *text) {
  unsigned lead = text[0], trail = text[1];
  int row = lead >= 0x81 && lead <= 0x9F   ? static_cast<int>(lead - 0x81)
            : lead >= 0xE0 && lead <= 0xFC ? static_cast<int>(lead - 0xE0 + 0x1F)
                                           : -1;
  if (row < 0 || trail < 0x40 || trail > 0xFC) return 0;
  return kCp932Double[row][trail - 0x40];
}

// As the native converter does: a byte that starts no character is skipped, and the text ends where the next
// character no longer fits.
int KitShiftJisToUtf8(const char *text, char *out, int outSize) {
  if (outSize <= 0) return 0;
  const unsigned char *in = reinterpret_cast<const unsigned char *>(text);
  size_t inLeft = std::strlen(text), outLeft = static_cast<size_t>(outSize - 1);
  char *dest = out;
  while (inLeft > 0) {
    unsigned code = inLeft >= 2 ? DoubleByte(in) : 0;
    size_t used = 2;
    if (code == 0) {
      code = kCp932Single[in[0]];
      used = 1;
    }
    if (code != 0) {
      int written = PutUtf8(code, dest, outLeft);
      if (written == 0) break;
      dest += written;
      outLeft -= static_cast<size_t>(written);
    }
    in += used;
    inLeft -= used;
  }
  *dest = '\0';
  return static_cast<int>(dest - out);
}
