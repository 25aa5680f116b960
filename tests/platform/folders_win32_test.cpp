// The player's own folder on Windows against the environment: APPDATA when it names an absolute folder (in any
// letters), else the system's roaming folder; an empty or relative APPDATA never decides where saves go.
#include <gtest/gtest.h>
#include <shlobj.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/common/kit_common.h"

namespace fs = std::filesystem;

namespace {

std::string Utf8(const std::wstring &text) {
  int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &out[0], size, nullptr, nullptr);
  out.resize(static_cast<size_t>(size - 1));
  return out;
}

TEST(PlayerFolderTest, AppDataDecidesOnlyWhenItNamesAnAbsoluteFolder) {
  wchar_t roaming[MAX_PATH];
  ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, 0, roaming), S_OK);
  std::string system = Utf8(roaming) + "\\tolven2\\";
  fs::path temporary =
      fs::temp_directory_path() / L"tolven2-appdata-\u8a2d\u5b9a"; // "settings" in Japanese letters
  fs::remove_all(temporary);
  struct Case {
    const wchar_t *name;
    std::wstring appData; // "(unset)" removes the variable
    std::string expected;
  } cases[] = {
      {L"unset", L"(unset)", system},
      {L"empty", L"", system},
      {L"relative", L"saves", system},
      {L"drive-relative", L"C:saves", system},
      {L"absolute, Japanese letters", temporary.wstring(), Utf8(temporary.wstring()) + "\\tolven2\\"},
  };
  wchar_t kept[32767];
  DWORD keptSize = GetEnvironmentVariableW(L"APPDATA", kept, 32767);
  for (const Case &c : cases) {
    SCOPED_TRACE(Utf8(c.name));
    SetEnvironmentVariableW(L"APPDATA", c.appData == L"(unset)" ? nullptr : c.appData.c_str());
    std::string why;
    std::string folder = KitMakePlayerFolder("tolven2", &why);
    EXPECT_EQ(folder, c.expected) << why;
    EXPECT_TRUE(fs::is_directory(fs::u8path(folder)));
  }
  SetEnvironmentVariableW(L"APPDATA", keptSize > 0 ? kept : nullptr);
  fs::remove_all(temporary);
}

} // namespace
