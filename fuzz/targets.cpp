// The fuzz harnesses (see targets.h).
#include "fuzz/targets.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell.h"
#include "app/watch.h"
#include "game/save_file.h"
#include "platform/kit.h"
#include "render/images.h"
#include "render/renderer.h"
#include "scenes/scenes.h"
#include "tools/autoplay/script.h"
#include "tutorial/system_file.h"
#include "tutorial/tutorial.h"

void FuzzMakeGameFolder() {
  std::error_code ignored;
  std::filesystem::create_directory("GDF", ignored);
  std::filesystem::create_directory("save", ignored);
}

// The old file is removed first: a file truncated and written again is flushed to the disk on close, which would
// make the harness wait on the disk for every input.
static void WriteRaw(const char *path, const uint8_t *data, size_t size) {
  std::remove(path);
  FILE *file = std::fopen(path, "wb");
  if (file == nullptr) return;
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
}

static std::vector<uint8_t> ReadRaw(const char *path, bool *found) {
  std::vector<uint8_t> bytes;
  FILE *file = std::fopen(path, "rb");
  *found = file != nullptr;
  if (file == nullptr) return bytes;
  int c;
  while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
  std::fclose(file);
  return bytes;
}

// Files of the folder whose names begin with the prefix (temporary files are named after the file they replace).
static int CountFiles(const char *folder, const char *prefix) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return -1;
  int count = 0;
  for (const auto &entry : entries) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) count++;
  }
  return count;
}

std::string FuzzPicture(const uint8_t *data, size_t size) {
  if (StartKit() != 0) return "the headless kit did not start";
  WriteRaw("GDF/fuzz.als", data, size);
  quitRequested = 0;
  SpriteSlot &background = backgroundTable[0];
  SpriteSlot &veil = overlayTable[0];
  SpriteSlot &figure = actorTable[0];
  int handle = LoadSlotImage(background, ".\\GDF\\fuzz.als", 0, 0, 640, 480, 1);
  if ((handle == -1) != (quitRequested == 1)) return "a failed load did not request the quit, or a good one did";
  if (handle >= 0) {
    // The same picture again, translucent and reaching past the screen's right and bottom edges, and cut from
    // a source corner far inside (or past) the picture.
    ShareSlotImage(veil, background, 600, 440, 200, 100, 100);
    ShareSlotImage(figure, background, -30, -20, 90, 70, 1);
    figure.srcX = 37;
    figure.srcY = 1000;
  }
  ClearScreen();
  RenderFrame();
  PresentFrame();
  background = veil = figure = SpriteSlot{};
  DeleteAllImages(0);
  quitRequested = 0;
  bool found;
  std::vector<uint8_t> after = ReadRaw("GDF/fuzz.als", &found);
  if (!found || after != std::vector<uint8_t>(data, data + size)) return "loading changed the picture file";
  return "";
}

static std::string SettingsText() {
  char text[96];
  std::snprintf(text, sizeof text, "fullScreen %d frameDelayMs %d tutorialCleared %d tutorialProgress %d spare %d",
                fullScreen, frameDelayMs, tutorialCleared, tutorialProgress, systemSpare);
  return text;
}

std::string FuzzSystemFile(const uint8_t *data, size_t size) {
  WriteRaw("save/save0", data, size);
  ReadSystemFile();
  std::string read = SettingsText();
  if (systemFileFound != 1) return "the file was not found: " + read;
  if (fullScreen < 0 || fullScreen > 1 || frameDelayMs < 0 || frameDelayMs > 30 || tutorialCleared < 0 ||
      tutorialCleared > 1 || tutorialProgress < 0 || tutorialProgress > 12 || systemSpare < 0 || systemSpare > 255)
    return "a setting out of its range: " + read;
  // Nothing valid is lost: a field whose bytes are all present and within range is taken as stored.
  auto byte = [&](size_t i) { return i < size ? static_cast<int>(data[i]) : -1; };
  if (byte(0) >= 0 && byte(0) <= 1 && fullScreen != byte(0)) return "the screen mode was lost: " + read;
  if (byte(1) >= 0 && byte(2) >= 0 && byte(1) * 10 + byte(2) <= 30 && frameDelayMs != byte(1) * 10 + byte(2))
    return "the game speed was lost: " + read;
  if (byte(3) >= 0 && byte(3) <= 1 && tutorialCleared != byte(3)) return "the cleared flag was lost: " + read;
  // A lesson's second half (5, 8 or 10) is read as the start of that lesson, one item before it.
  int progress = byte(4) * 10 + byte(5),
      lessonStart = progress == 5 || progress == 8 || progress == 10 ? progress - 1 : progress;
  if (byte(4) >= 0 && byte(5) >= 0 && progress <= 12 && tutorialProgress != lessonStart)
    return "the tutorial progress was lost: " + read;
  if (byte(6) >= 0 && systemSpare != byte(6)) return "the spare byte was lost: " + read;
  // What was read is written back whole and reads back the same, and no temporary file is left beside it.
  WriteSystemFile();
  bool found;
  std::vector<uint8_t> written = ReadRaw("save/save0", &found);
  if (!found || written.size() != 7) return "the written file is not seven bytes";
  if (CountFiles("save", "save0") != 1) return "a temporary file was left in save/";
  ReadSystemFile();
  if (SettingsText() != read) return "the settings changed over a write and a read: " + SettingsText();
  return "";
}

// A slot file as the tutorial's end leaves it: day 1, level 2, money 100, saved 09:05 on 3 February 2012, not
// cleared (the first 21 of its 89 bytes; the panel shows no more).
static const uint8_t goodSlotTable[kSlotListBytes] = {0, 0, 1, 0, 2, 0, 0, 1, 0, 0, 1,
                                                      2, 0, 2, 0, 3, 0, 9, 0, 5, 0};

std::string FuzzSlotList(const uint8_t *data, size_t size) {
  WriteRaw("save/save1", data, size);
  WriteRaw("save/save2", goodSlotTable, sizeof goodSlotTable);
  std::remove("save/save3");
  for (int i = 0; i < 3; i++) sceneTable[5 + i].mode = 0; // the clear marks keep their mode on an empty panel
  ReadSlotList();
  for (int k = 0; k < 3; k++) {
    if (sceneTable[k].srcY != 0 && sceneTable[k].srcY != 87) return "a panel frame out of range";
    if (sceneTable[5 + k].mode != 0 && sceneTable[5 + k].mode != 1) return "a clear mark out of range";
    for (int i = 0; i < 20; i++) {
      const SpriteSlot &digit = sceneTable[10 + 20 * k + i];
      if (digit.mode != 0 && digit.mode != 1) return "a digit's mode out of range";
      if (digit.mode == 1 && (digit.srcX < 0 || digit.srcX > 8 * 255 || digit.srcX % 8 != 0))
        return "a digit cut from outside the strip's glyph cells";
    }
  }
  // The good slot shows its own digits; the missing one is empty.
  if (sceneTable[1].srcY != 0 || sceneTable[6].mode != 0) return "the good slot's panel changed";
  for (int i = 0; i < 20; i++) {
    if (sceneTable[30 + i].srcX != 8 * goodSlotTable[i]) return "the good slot's digits changed";
  }
  if (sceneTable[2].srcY != 87) return "the missing slot is not shown empty";
  // Every byte of the damaged file that the panel can show as a digit is shown as that digit.
  unsigned char logical[2 * kSlotRecordBytes + 1];
  int count = DecodeSlotBytes(data, size < sizeof logical ? static_cast<int>(size) : sizeof logical, logical);
  bool occupied = count >= kSlotListBytes && (logical[3] != 0 || logical[4] != 0);
  if ((sceneTable[0].srcY == 0) != occupied) return "the damaged slot's panel is neither empty nor occupied";
  if (occupied) {
    for (int i = 0; i < 20; i++) {
      if (logical[i] <= 9 && sceneTable[10 + i].srcX != 8 * logical[i]) return "a readable digit was lost";
    }
    if (sceneTable[5].mode != (logical[20] != 0 ? 1 : 0)) return "the clear mark was lost";
  }
  bool found, foundGood, foundMissing;
  if (ReadRaw("save/save1", &found) != std::vector<uint8_t>(data, data + size) ||
      ReadRaw("save/save2", &foundGood) != std::vector<uint8_t>(goodSlotTable, goodSlotTable + kSlotListBytes) ||
      (ReadRaw("save/save3", &foundMissing), foundMissing))
    return "reading the slots changed the save folder";
  return "";
}

static bool Resolves(const std::string &name) {
  return name == "frame" || name == "running" || name == "sounds" || FindWatched(name.c_str()) != nullptr;
}

std::string FuzzScript(const uint8_t *data, size_t size) {
  std::string text(reinterpret_cast<const char *>(data), size);
  std::vector<Command> commands;
  std::string error;
  if (!ParseScript(text, commands, error)) {
    // The message starts with the number of a line of the script.
    long lines = 1;
    for (char c : text) lines += c == '\n';
    char *end = nullptr;
    long line = std::strtol(error.c_str(), &end, 10);
    if (end == error.c_str() || *end != ':' || line < 1 || line > lines)
      return "the message names no line of the script: " + error;
    return "";
  }
  for (size_t i = 0; i < commands.size(); i++) {
    const Command &c = commands[i];
    for (const std::string &name : c.condition.names) {
      if (!Resolves(name)) return "a condition names an unknown integer: " + name;
    }
    if (c.kind == kSet && FindWatched(c.text.c_str()) == nullptr) return "'set' names an unknown integer";
    if (c.kind == kWhile) {
      if (c.blockEnd <= static_cast<int>(i) || c.blockEnd >= static_cast<int>(commands.size()) ||
          commands[c.blockEnd].kind != kEnd)
        return "a loop does not end at its own 'end'";
    }
    if (!c.slotTable.empty()) {
      std::string slot = c.slotTable + "[" + std::to_string(c.slotIndex) + "].";
      for (const char *field : {"x", "y", "width", "height"}) {
        if (FindWatched((slot + field).c_str()) == nullptr) return "a position names no sprite slot: " + slot;
      }
    }
    for (int b : c.bytes) {
      if (b < -1 || b > 255 || (b == -1 && c.kind != kBytes)) return "a byte out of range";
    }
  }
  return "";
}

const FuzzTarget fuzzTargetTable[] = {
    {"picture", FuzzPicture},
    {"system_file", FuzzSystemFile},
    {"slot_list", FuzzSlotList},
    {"script", FuzzScript},
};
const int fuzzTargetCount = sizeof(fuzzTargetTable) / sizeof(fuzzTargetTable[0]);
