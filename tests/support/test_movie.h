// A short movie made on the spot with FFmpeg's encoders, for the movie tests of both back ends.
#pragma once

#include <string>

// Writes a Matroska file of `frames` MPEG-4 pictures of width x height at `fps`, each a different flat grey, with
// a mono 16-bit sound track of `soundMs` milliseconds (none when 0). Returns false when it cannot be made.
bool MakeTestMovie(const std::string &path, int frames, int fps, int width, int height, int soundMs);
