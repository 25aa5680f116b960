// The slot save files save\save1 .. save\save3: 89 one-byte fields of the player's record and the date of saving,
// numbers as one decimal digit per byte, written as Windows text files (a byte 10 is stored as the pair 13, 10).
#pragma once

#include "platform/kit.h"

const int kSlotRecordBytes = 89; // logical bytes of a slot file, before the newline translation
const int kSlotListBytes = 21;   // what the slot list shows: day, level, money, date and the clear flag

extern int selectedSlot; // 0..2, the panel chosen on the save-slot screen

// Fills the 89 logical bytes of a slot file from the current record and the given time of saving.
void BuildSlotRecord(unsigned char *record, const KitDateTime &now);
// Turns logical bytes into the bytes on disk (each 10 becomes 13, 10); out needs room for 2 * size bytes.
// Returns the number of bytes written to out.
int EncodeSlotBytes(const unsigned char *record, int size, unsigned char *out);
// Turns bytes on disk back into logical bytes (each pair 13, 10 becomes 10); returns the logical count.
int DecodeSlotBytes(const unsigned char *disk, int size, unsigned char *out);

// Writes the slot file of selectedSlot from the record and the local time. The file is replaced atomically, so a
// failed save leaves the old file whole. Called by the save-slot screen; 0 on success, -1 when nothing was saved.
int SaveSlot();
// Reads up to `size` logical bytes from the start of slot file 0..2 into out. Returns how many were read (fewer
// when the file is short), or -1 when the file cannot be opened.
int ReadSlotBytes(int slot, unsigned char *out, int size);
