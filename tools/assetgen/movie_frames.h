// What the movies show and play: one frame at a time, and the whole sound track.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

// Draws frame `frame` of `frames` of the movie with this table path ("GDF/op1") onto c (the movie's size).
void PaintMovieFrame(const std::string &path, int frame, int frames, Canvas &c);
// The movie's sound track, `count` mono samples at the movie audio rate.
std::vector<float> MovieSound(const std::string &path, int count);
