// A short movie made on the spot with FFmpeg's encoders, for the movie tests of both back ends.
#pragma once

#include <string>

// Writes a Matroska file of `frames` MPEG-4 pictures of width x height at `fps`, each a different flat grey, with
// a mono 16-bit sound track of `soundMs` milliseconds (none when 0). Returns false when it cannot be made.
bool MakeTestMovie(const std::string &path, int frames, int fps, int width, int height, int soundMs);
// The same with the pictures encoded by the named FFmpeg encoder ("mpeg4", "libx264", or "mpeg2video", which
// goes into an MPEG program stream, silent: `soundMs` must be 0), and every `damageEvery`-th picture packet (none
// when 0) given garbage in the second half of its data, as a damaged file holds.
bool MakeDamagedTestMovie(const std::string &path, const char *codec, int damageEvery, int frames, int fps,
                          int width, int height, int soundMs);
