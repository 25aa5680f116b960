// The movies of the kit: drawn animation with a sound track, encoded with FFmpeg's libraries as MPEG-1 video and
// MPEG-1 Layer II audio in an MPEG program stream.
#pragma once

#include <string>

#include "asset_table.h"

const int movieFps = 25;
const int movieAudioRate = 44100;

// Writes the movie of a table entry (kind kindMovie) to outPath. Returns false when encoding fails.
bool WriteMovie(const AssetEntry &entry, const std::string &outPath);
// true when some frame of the movie paints a text that has English words (so it gets an English variant).
bool MovieHasWords(const AssetEntry &entry);
