// Writing the whole kit, and the contact sheet for reviewing pictures at a glance.
#pragma once

#include <string>
#include <vector>

// What GenerateKit writes; the asset tests skip the movies where they only need pictures and sounds.
enum KitParts { kitPictures = 1, kitSounds = 2, kitMovies = 4, kitAll = 7 };

// Writes outDir/GDF/* and outDir/SE/* for every entry of the asset table (of the selected parts), creating the
// folders. Returns 0, or -1 after printing what failed to stderr.
int GenerateKit(const std::string &outDir, int parts = kitAll);

// Every picture of the kit scaled down and labelled with its name, as one PNG. With fromDir non-empty, the PNG
// files found in that folder (sorted by name) instead; with english, the English variant of every picture that has
// words. Returns 0 or -1.
int WriteContactSheet(const std::string &pngPath, const std::string &fromDir, bool english = false);

// The program's icon at each size (48, 128 and 256 for the desktop, 192 and 512 for the web page), as
// outDir/<size>x<size>/apps/tolven2.png (the layout of an icon theme's folder). Returns 0, or -1 after printing
// what failed to stderr.
int WriteAppIcons(const std::string &outDir, const std::vector<int> &sizes);
