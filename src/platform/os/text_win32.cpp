// Text on Windows: the font shipped beside the program, else MS Gothic from the Windows fonts folder; Shift-JIS
// converted by Windows' own code page 932.
#include <windows.h>

#include <string>

#include "platform/common/kit_common.h"
#include "platform/os/wide_win32.h"

const char *const kitFontAdvice = "put ipag.ttf beside the program";
const char *const kitFontAdviceJapanese =
    u8"ipag.ttf をプログラム（tolven2.exe）と同じフォルダーに置いてください。";

static bool IsFile(const std::wstring &path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string KitFindFontFile() {
  wchar_t buffer[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
  if (length > 0 && length < MAX_PATH) {
    std::wstring beside(buffer, length);
    beside = beside.substr(0, beside.find_last_of(L"\\/") + 1) + L"ipag.ttf";
    if (IsFile(beside)) return KitNarrow(beside); // UTF-8, the form SDL takes file names in
  }
  UINT folderLength = GetWindowsDirectoryW(buffer, MAX_PATH);
  if (folderLength > 0 && folderLength < MAX_PATH) {
    std::wstring gothic = std::wstring(buffer, folderLength) + L"\\Fonts\\msgothic.ttc";
    if (IsFile(gothic)) return KitNarrow(gothic);
  }
  return "";
}

// One character at a time, so that a byte which is not Shift-JIS is skipped rather than ending the text, and the
// text stops at the last whole character that fits.
int KitShiftJisToUtf8(const char *text, char *out, int outSize) {
  if (outSize <= 0) return 0;
  int used = 0;
  for (const char *in = text; *in != '\0';) {
    int length = IsDBCSLeadByteEx(932, static_cast<BYTE>(*in)) && in[1] != '\0' ? 2 : 1;
    wchar_t wide[2];
    int wideLength = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, in, length, wide, 2);
    in += wideLength > 0 ? length : 1;
    if (wideLength <= 0) continue;
    char utf8[8];
    int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, wideLength, utf8, sizeof utf8, nullptr, nullptr);
    if (used + bytes > outSize - 1) break;
    for (int i = 0; i < bytes; i++) out[used++] = utf8[i];
  }
  out[used] = '\0';
  return used;
}
