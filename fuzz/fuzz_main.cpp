// One libFuzzer program per harness of targets.h; FUZZ_TARGET names the harness at compile time. The program
// works in a scratch game folder of its own under the temporary folder, removed when it exits.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "fuzz/targets.h"

static std::string scratchFolder;

static void RemoveScratchFolder() {
  std::error_code ignored;
  if (!scratchFolder.empty()) std::filesystem::remove_all(scratchFolder, ignored);
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tolven2-fuzz-XXXXXX").string();
  if (mkdtemp(&pattern[0]) == nullptr || chdir(pattern.c_str()) != 0) {
    std::perror("scratch game folder");
    std::abort();
  }
  scratchFolder = pattern;
  std::atexit(RemoveScratchFolder);
  FuzzMakeGameFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string broken = FUZZ_TARGET(data, size);
  if (!broken.empty()) {
    std::fprintf(stderr, "broken rule: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
