// The web build decodes Shift-JIS with its own table (src/platform/os/text_web.cpp, built here under the name
// WebShiftJisToUtf8); every text must come out as the native decoder, the system's iconv, makes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/common/kit_common.h"

int WebShiftJisToUtf8(const char *text, char *out, int outSize);

namespace {

std::string Native(const std::string &text, int size = 64) {
  std::string out(static_cast<size_t>(size), '\xff');
  int length = KitShiftJisToUtf8(text.c_str(), &out[0], size);
  return out.substr(0, static_cast<size_t>(length)) + "|" + std::to_string(length);
}

std::string Web(const std::string &text, int size = 64) {
  std::string out(static_cast<size_t>(size), '\xff');
  int length = WebShiftJisToUtf8(text.c_str(), &out[0], size);
  return out.substr(0, static_cast<size_t>(length)) + "|" + std::to_string(length);
}

// Every single byte and every pair of bytes, alone and between ASCII letters: valid characters, bytes that start
// no character, first bytes followed by a byte that cannot follow them.
TEST(WebShiftJis, EveryOneAndTwoByteTextAsTheSystemDecodes) {
  int differing = 0;
  for (int first = 1; first < 256; first++) {
    std::string one(1, static_cast<char>(first));
    differing += Native(one) != Web(one);
    differing += Native("A" + one + "B") != Web("A" + one + "B");
    for (int second = 1; second < 256; second++) {
      std::string two = one + static_cast<char>(second);
      if (Native(two) != Web(two) || Native(two + "Z") != Web(two + "Z")) {
        if (differing++ < 5) ADD_FAILURE() << "bytes " << first << " " << second << ": " << Web(two);
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

// A text longer than the room: both keep the characters that fit whole, and the output always ends in a zero.
TEST(WebShiftJis, TextLongerThanTheRoomKeepsWholeCharacters) {
  const std::string text =
      "\x82\xa0\x8a\xbf"
      "A\x82\xa2\xb1"; // あ漢Aいｱ
  for (int size = 1; size <= 16; size++) {
    EXPECT_EQ(Native(text, size), Web(text, size)) << "room " << size;
    char out[16];
    WebShiftJisToUtf8(text.c_str(), out, size);
    EXPECT_EQ(out[std::min(size - 1, static_cast<int>(std::strlen(out)))], '\0');
  }
}

} // namespace
