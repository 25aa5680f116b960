// The slot save files. The newline translation of Windows text files is done here by hand on every system, so
// that the files stay byte for byte the same wherever they are written.
#include "game/save_file.h"

#include <cstdio>

#include "game/player.h"

int selectedSlot = 0;

// Writes a number as `digits` bytes of one decimal digit each, most significant first. The first byte takes
// whatever is left above the lower digits (an out-of-range value shows there), and each byte keeps its low 8 bits.
static unsigned char *PutDigits(unsigned char *p, int value, int digits) {
  int place = 1;
  for (int i = 1; i < digits; i++) place *= 10;
  for (int i = 0; i < digits; i++) {
    int digit = i == 0 ? value / place : value % (place * 10) / place;
    *p++ = static_cast<unsigned char>(digit & 0xFF);
    place /= 10;
  }
  return p;
}

static unsigned char *PutByte(unsigned char *p, int value) {
  *p++ = static_cast<unsigned char>(value & 0xFF);
  return p;
}

void BuildSlotRecord(unsigned char *record, const KitDateTime &now) {
  unsigned char *p = record;
  p = PutDigits(p, dayNumber, 3);
  p = PutDigits(p, level, 2);
  p = PutDigits(p, money, 5);
  p = PutDigits(p, now.year % 100, 2);
  p = PutDigits(p, now.month, 2);
  p = PutDigits(p, now.day, 2);
  p = PutDigits(p, now.hour, 2);
  p = PutDigits(p, now.minute, 2);
  p = PutByte(p, gameCleared);
  p = PutByte(p, goalNumber);
  p = PutByte(p, goalKind);
  p = PutByte(p, goalCount);
  p = PutByte(p, goalPeriod);
  p = PutByte(p, goalState);
  p = PutDigits(p, experience, 5);
  p = PutByte(p, maxHp);
  p = PutByte(p, dayPhase);
  p = PutDigits(p, encounterWins, 4);
  p = PutDigits(p, encounterCount, 4);
  p = PutByte(p, attack + 30);
  p = PutByte(p, defence + 30);
  p = PutDigits(p, allowance, 3);
  p = PutByte(p, totalStars);
  for (int i = 0; i < 4; i++) p = PutByte(p, actionStars[i]);
  p = PutByte(p, alwaysEasyMode);
  for (int i = 0; i < 3; i++) p = PutByte(p, handItems[i]);
  for (int i = 0; i < 15; i++) p = PutByte(p, stockItems[i]);
  p = PutByte(p, stockRows);
  for (int i = 0; i < 3; i++) p = PutByte(p, itemGrades[i]);
  p = PutDigits(p, junkPickups, 3);
  for (int i = 0; i < 5; i++) p = PutByte(p, exFlags[i]);
  p = PutByte(p, normalMovieMode);
  p = PutByte(p, easyMovieMode);
  for (int i = 0; i < 5; i++) p = PutByte(p, 0);
}

int EncodeSlotBytes(const unsigned char *record, int size, unsigned char *out) {
  int n = 0;
  for (int i = 0; i < size; i++) {
    if (record[i] == 10) out[n++] = 13;
    out[n++] = record[i];
  }
  return n;
}

int DecodeSlotBytes(const unsigned char *disk, int size, unsigned char *out) {
  int n = 0;
  for (int i = 0; i < size; i++) {
    if (disk[i] == 13 && i + 1 < size && disk[i + 1] == 10) continue; // the pair stands for one 10
    out[n++] = disk[i];
  }
  return n;
}

static void SlotFileName(int slot, char *name, int size) { std::snprintf(name, size, ".\\save\\save%d", slot + 1); }

int SaveSlot() {
  KitDateTime now = {};
  GetLocalDateTime(&now);
  char name[32];
  SlotFileName(selectedSlot, name, sizeof name);
  unsigned char record[kSlotRecordBytes];
  BuildSlotRecord(record, now);
  unsigned char disk[2 * kSlotRecordBytes];
  int size = EncodeSlotBytes(record, kSlotRecordBytes, disk);
  if (WriteFileAtomically(name, disk, size) == 0) return 0;
  // The player asked for this save: besides the screen's notice, they are told where it could not go and why.
  ShowErrorMessage(kitErrorSave, KitPath(name), LastWriteFault());
  return -1;
}

int ReadSlotBytes(int slot, unsigned char *out, int size) {
  char name[32];
  SlotFileName(slot, name, sizeof name);
  FILE *file = KitOpenFile(KitPath(name), "rb");
  if (file == nullptr) return -1;
  // Each logical byte takes at most two bytes on disk; one more lets a pair that straddles the end be seen whole.
  unsigned char disk[2 * kSlotRecordBytes + 1];
  int want = 2 * size + 1;
  if (want > static_cast<int>(sizeof disk)) want = sizeof disk;
  int got = static_cast<int>(std::fread(disk, 1, want, file));
  std::fclose(file);
  unsigned char decoded[2 * kSlotRecordBytes + 1];
  int n = DecodeSlotBytes(disk, got, decoded);
  if (n > size) n = size;
  for (int i = 0; i < n; i++) out[i] = decoded[i];
  return n;
}
