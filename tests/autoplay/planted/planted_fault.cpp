// A test build of the autoplay runner with a fault planted in the game's file writes: it is linked with
// --wrap for WriteFileAtomically, so every write the game makes passes through PlantedWrite. TOLVEN2_PLANTED_FAULT
// chooses the fault: "torn" cuts each written file to half its length after the write, as a failing disk could
// leave it; "hang" never returns from a write. Without the variable it is the plain runner. The monkey's test
// checks that the monkey finds each fault.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/kit.h"

int RunAutoplay(int argc, char **argv);

int RealWrite(const char *gamePath, const unsigned char *bytes,
              int size) asm("__real__Z19WriteFileAtomicallyPKcPKhi");
int PlantedWrite(const char *gamePath, const unsigned char *bytes,
                 int size) asm("__wrap__Z19WriteFileAtomicallyPKcPKhi");

int PlantedWrite(const char *gamePath, const unsigned char *bytes, int size) {
  const char *fault = std::getenv("TOLVEN2_PLANTED_FAULT");
  if (fault != nullptr && std::strcmp(fault, "hang") == 0) {
    while (true) std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  int result = RealWrite(gamePath, bytes, size);
  if (result == 0 && fault != nullptr && std::strcmp(fault, "torn") == 0) {
    std::error_code error;
    std::filesystem::resize_file(KitPath(gamePath), static_cast<std::uintmax_t>(size / 2), error);
  }
  return result;
}

int main(int argc, char **argv) { return RunAutoplay(argc, argv); }
