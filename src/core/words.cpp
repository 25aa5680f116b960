// The catalogue's lookup: a binary search of the generated table by name, and the hand words filled in.
#include "core/words.h"

#include <cstdio>
#include <cstring>

#include "core/words_table.h"
#include "platform/kit.h"

namespace {

const int kBuffers = 8;
const int kBufferBytes = 512;
char buffers[kBuffers][kBufferBytes];
int nextBuffer = 0;

const char *const handNames[] = {"mouse", "touch", "pad", "keys"};

const WordsEntry *Find(const char *name) {
  int low = 0, high = wordsCount - 1;
  while (low <= high) {
    int middle = (low + high) / 2;
    int order = std::strcmp(wordsTable[middle].name, name);
    if (order == 0) return &wordsTable[middle];
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return nullptr;
}

const char *Raw(const char *name, int language) {
  const WordsEntry *entry = Find(name);
  if (entry == nullptr) return name;
  return language == kitLanguageEnglish ? entry->english : entry->japanese;
}

// 1 when c starts a two-byte Shift-JIS character, whose second byte may look like '{' or '}'.
int IsLeadByte(char c) {
  unsigned char b = static_cast<unsigned char>(c);
  return (b >= 0x81 && b <= 0x9f) || (b >= 0xe0 && b <= 0xfc);
}

// Writes text into out with each {word} replaced by the catalogue's hand.word.<hand>; returns the bytes written.
int Fill(const char *text, int language, int hand, char *out, int outSize) {
  int length = 0;
  for (const char *p = text; *p != '\0' && length < outSize - 2;) {
    if (IsLeadByte(*p) && p[1] != '\0') {
      out[length++] = *p++;
      out[length++] = *p++;
      continue;
    }
    const char *close = *p == '{' ? std::strchr(p, '}') : nullptr; // a name is ASCII, so no lead byte inside
    if (close == nullptr || close - p > 20) {
      out[length++] = *p++;
      continue;
    }
    char name[40];
    std::snprintf(name, sizeof name, "hand.%.*s.%s", static_cast<int>(close - p - 1), p + 1, handNames[hand]);
    const char *word = Raw(name, language);
    for (; *word != '\0' && length < outSize - 1; word++) out[length++] = *word;
    p = close + 1;
  }
  out[length] = '\0';
  return length;
}

// The width of a line's leading blanks, in half-width columns, and the bytes they take.
int Indent(const char *text) {
  int width = 0;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text);; p++) {
    if (*p == ' ') {
      width++;
    } else if (p[0] == 0x81 && p[1] == 0x40) {
      width += 2;
      p++;
    } else {
      return width;
    }
  }
}
int IndentBytes(const char *text) {
  int bytes = 0;
  while (text[bytes] == ' ' || (static_cast<unsigned char>(text[bytes]) == 0x81 && text[bytes + 1] == 0x40))
    bytes += text[bytes] == ' ' ? 1 : 2;
  return bytes;
}

} // namespace

const char *WordsFor(const char *name, int language, int hand) {
  if (hand < 0 || hand > kitHandKeys) hand = kitHandMouse;
  const char *text = Raw(name, language);
  char *out = buffers[nextBuffer];
  nextBuffer = (nextBuffer + 1) % kBuffers;
  if (std::strchr(text, '{') == nullptr) {
    std::snprintf(out, kBufferBytes, "%s", text);
    return out;
  }
  int length = Fill(text, language, hand, out, kBufferBytes);
  if (hand == kitHandMouse) return out;
  // The mouse's words set the centre the line's leading blanks were counted for: the line is indented again by
  // half the bytes its hand words differ by (a full-width blank is two bytes wide, as two spaces).
  int indent = Indent(out);
  if (indent == 0) return out;
  char mouse[kBufferBytes];
  int want = indent + (Fill(text, language, kitHandMouse, mouse, kBufferBytes) - length) / 2;
  if (want < 0) want = 0;
  int rest = length - IndentBytes(out);
  if (want + rest >= kBufferBytes) return out;
  std::memmove(out + want, out + IndentBytes(out), static_cast<size_t>(rest + 1));
  std::memset(out, ' ', static_cast<size_t>(want));
  return out;
}

const char *Words(const char *name) { return WordsFor(name, KitLanguage(), KitHand()); }

int HasWords(const char *name) { return Find(name) != nullptr; }
