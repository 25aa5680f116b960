// The one list of every file the game reads from its GDF and SE folders, with the size of each picture as the
// game's sprite slots cut it. The generator writes exactly these files; the asset tests read the same table.
#pragma once

#include <string>
#include <string_view>

enum AssetKind { kindPicture = 0, kindSound = 1, kindMovie = 2 };

struct AssetEntry {
  const char *path; // relative to the game folder
  int kind;         // AssetKind
  int width;        // pictures and movies: width in pixels
  int height;       // pictures and movies: height in pixels
  int keyX, keyY;   // sprite sheets drawn over other pictures: a pixel that must be the key colour; -1 if opaque
  int lengthMs;     // sounds and movies: length in milliseconds (0 for pictures)
};

// Pictures are BMP files with "BM" replaced by two spaces; key colour magenta (255, 0, 255) is transparent.
inline constexpr AssetEntry assetTable[] = {
    // Opening pictures, title and the plain full-screen veils.
    {"GDF/oc0.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/oc1.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/ec00.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/ec01.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/ec02.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/ec03.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/ec04.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/ec05.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/ec06.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/ec57.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/t0.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/bg00.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/bgw.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/msw.als", kindPicture, 500, 80, -1, -1, 0},
    {"GDF/msw2.als", kindPicture, 500, 80, -1, -1, 0},
    {"GDF/bg01.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/02-00.als", kindPicture, 332, 142, 0, 0, 0},
    {"GDF/02-01.als", kindPicture, 200, 110, 0, 25, 0}, // two menu variants side by side
    {"GDF/02-02.als", kindPicture, 34, 25, 0, 0, 0},    // menu cursor

    // Settings and game speed.
    {"GDF/bg09.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/41.als", kindPicture, 405, 38, -1, -1, 0}, // three buttons x plain / highlighted
    {"GDF/40.als", kindPicture, 155, 10, -1, -1, 0},
    {"GDF/00-09.als", kindPicture, 29, 21, 0, 0, 0}, // slider knob and train marker
    {"GDF/00-12.als", kindPicture, 68, 39, 0, 0, 0}, // arrows right, left

    // Dialogs.
    {"GDF/99-01.als", kindPicture, 206, 228, -1, -1, 0}, // twelve 19-pixel message rows
    {"GDF/99-02.als", kindPicture, 49, 36, -1, -1, 0},   // accept, decline

    // Tutorial screens and lesson pictures.
    {"GDF/bg02.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/t00.als", kindPicture, 136, 34, 0, 0, 0}, // pointer marks up, down, left, right
    {"GDF/t01.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/t02.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/t03.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/t04.als", kindPicture, 640, 180, 320, 90, 0},
    {"GDF/t05.als", kindPicture, 600, 156, -1, -1, 0},
    {"GDF/t06.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/t08.als", kindPicture, 582, 266, -1, -1, 0},
    {"GDF/t09.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/t10.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/t11.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/t12.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/t13.als", kindPicture, 582, 266, -1, -1, 0},
    {"GDF/t14.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/t15.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/t16.als", kindPicture, 582, 266, -1, -1, 0},
    {"GDF/09-01.als", kindPicture, 160, 42, -1, -1, 0}, // commute / sleep, plain and highlighted
    {"GDF/10-01.als", kindPicture, 160, 40, -1, -1, 0}, // depart / go home, plain and highlighted
    {"GDF/00-32.als", kindPicture, 80, 105, -1, -1, 0}, // highlighted time-table rows

    // Train car screen.
    {"GDF/map_a1.als", kindPicture, 640, 300, 290, 120, 0},
    {"GDF/map_a2.als", kindPicture, 640, 300, 100, 120, 0},
    {"GDF/map_a3.als", kindPicture, 640, 300, 290, 120, 0},
    {"GDF/map_b1.als", kindPicture, 1280, 92, -1, -1, 0}, // scenery band, the second half repeats the first
    {"GDF/map_c1.als", kindPicture, 179, 280, 0, 0, 0},   // standing crowd, crowded / light
    {"GDF/map_c2.als", kindPicture, 391, 280, 0, 0, 0},
    {"GDF/c-00.als", kindPicture, 2480, 576, 0, 0, 0}, // player figure: right, left, reaching
    {"GDF/c-98.als", kindPicture, 82, 14, 0, 0, 0},
    {"GDF/c-99.als", kindPicture, 116, 16, 0, 0, 0},
    {"GDF/t07.als", kindPicture, 480, 340, 0, 0, 0}, // passengers: six kinds x two poses
    {"GDF/bg10.als", kindPicture, 640, 100, -1, -1, 0},
    {"GDF/00-06.als", kindPicture, 167, 16, 160, 0, 0}, // status labels
    {"GDF/00-07.als", kindPicture, 28, 16, 27, 0, 0},
    {"GDF/10-00.als", kindPicture, 41, 15, 40, 0, 0},
    {"GDF/00-08.als", kindPicture, 374, 15, 0, 0, 0},  // route bar
    {"GDF/00-10.als", kindPicture, 62, 57, -1, -1, 0}, // ride labels
    {"GDF/00-11.als", kindPicture, 40, 40, -1, -1, 0}, // get-off button
    {"GDF/00-36.als", kindPicture, 216, 136, 0, 0, 0}, // car numbers on a diagonal
    {"GDF/30-08.als", kindPicture, 29, 29, -1, -1, 0}, // pick-up marker

    // Status pieces shared by the car and encounter screens.
    {"GDF/00-00.als", kindPicture, 80, 15, 0, 0, 0}, // digits 0-9
    {"GDF/00-02.als", kindPicture, 212, 19, -1, -1, 0},
    {"GDF/00-03.als", kindPicture, 200, 11, -1, -1, 0},
    {"GDF/00-04.als", kindPicture, 112, 38, -1, -1, 0},
    {"GDF/00-05.als", kindPicture, 100, 33, -1, -1, 0},
    {"GDF/00-13.als", kindPicture, 144, 40, -1, -1, 0},
    {"GDF/00-14.als", kindPicture, 18, 168, -1, -1, 0},  // crowding 10 % .. 120 %
    {"GDF/00-19.als", kindPicture, 90, 30, 0, 0, 0},     // power button: off, full, on
    {"GDF/35-01.als", kindPicture, 200, 200, -1, -1, 0}, // item icons

    // Encounter screen.
    {"GDF/bgz11000.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/00-15.als", kindPicture, 100, 13, -1, -1, 0},
    {"GDF/00-16.als", kindPicture, 150, 307, -1, -1, 0}, // centre panel, up to six rows
    {"GDF/00-17.als", kindPicture, 40, 42, -1, -1, 0},   // start, cancel
    {"GDF/00-18.als", kindPicture, 53, 15, 0, 0, 0},     // combo label
    {"GDF/00-20.als", kindPicture, 360, 40, -1, -1, 0},  // action icons
    {"GDF/00-21.als", kindPicture, 107, 119, 0, 118, 0}, // player stars, used ones dark from the right
    {"GDF/00-22.als", kindPicture, 108, 119, 107, 0, 0}, // opponent stars, used ones dark from the left
    {"GDF/00-23.als", kindPicture, 146, 51, -1, -1, 0},  // prompts
    {"GDF/00-24.als", kindPicture, 254, 61, 0, 0, 0},    // start banner
    {"GDF/00-25.als", kindPicture, 100, 50, 0, 0, 0},    // success, failure marks
    {"GDF/00-37.als", kindPicture, 38, 72, -1, -1, 0},   // movie mode

    // Result and level-up.
    {"GDF/00-28.als", kindPicture, 496, 266, 480, 262, 0}, // result panel, level-up panel (keyed below and right)
    {"GDF/00-29.als", kindPicture, 152, 95, 151, 0, 0},    // five reward labels

    // Midday picture and save-slot screen.
    {"GDF/bg07.als", kindPicture, 640, 320, -1, -1, 0},
    {"GDF/10-03.als", kindPicture, 134, 92, -1, -1, 0},
    {"GDF/bg08.als", kindPicture, 640, 480, -1, -1, 0},
    {"GDF/02-03.als", kindPicture, 482, 174, -1, -1, 0}, // slot panel occupied / empty
    {"GDF/02-04.als", kindPicture, 482, 87, 240, 43, 0}, // selection frame
    {"GDF/02-05.als", kindPicture, 80, 21, -1, -1, 0},

    // Home status screen pieces.
    {"GDF/30-04.als", kindPicture, 55, 42, -1, -1, 0},   // use, sort
    {"GDF/30-06.als", kindPicture, 500, 456, -1, -1, 0}, // item descriptions
    {"GDF/30-07.als", kindPicture, 40, 40, 20, 20, 0},   // selection frame

    // Sounds.
    {"SE/s00", kindSound, 0, 0, -1, -1, 32000}, // music loop
    {"SE/s01", kindSound, 0, 0, -1, -1, 0},
    {"SE/s02", kindSound, 0, 0, -1, -1, 0},
    {"SE/s04", kindSound, 0, 0, -1, -1, 0},
    {"SE/s05", kindSound, 0, 0, -1, -1, 0},
    {"SE/s06", kindSound, 0, 0, -1, -1, 0},
    {"SE/s07", kindSound, 0, 0, -1, -1, 0},
    {"SE/s08", kindSound, 0, 0, -1, -1, 0},
    {"SE/s09", kindSound, 0, 0, -1, -1, 0},
    {"SE/s13", kindSound, 0, 0, -1, -1, 0},
    {"SE/s14", kindSound, 0, 0, -1, -1, 0},
    {"SE/s15", kindSound, 0, 0, -1, -1, 0},
    {"SE/s17", kindSound, 0, 0, -1, -1, 0},
    {"SE/s18", kindSound, 0, 0, -1, -1, 0},
    {"SE/s19", kindSound, 0, 0, -1, -1, 0},
    {"SE/s20", kindSound, 0, 0, -1, -1, 0},
    {"SE/s23", kindSound, 0, 0, -1, -1, 0},
    {"SE/s24", kindSound, 0, 0, -1, -1, 0},
    {"SE/s25", kindSound, 0, 0, -1, -1, 0},
    {"SE/s26", kindSound, 0, 0, -1, -1, 0},
    {"SE/s28", kindSound, 0, 0, -1, -1, 0},
    {"SE/s29", kindSound, 0, 0, -1, -1, 0},
    {"SE/s34", kindSound, 0, 0, -1, -1, 0},
    {"SE/s40", kindSound, 0, 0, -1, -1, 0},
    {"SE/s41", kindSound, 0, 0, -1, -1, 0},
    {"SE/s42", kindSound, 0, 0, -1, -1, 0},
    {"SE/s43", kindSound, 0, 0, -1, -1, 0},
    {"SE/s44", kindSound, 0, 0, -1, -1, 0},
    {"SE/s45", kindSound, 0, 0, -1, -1, 0},
    {"SE/s46", kindSound, 0, 0, -1, -1, 0},

    // Movies (no extension): MPEG-1 video with MPEG audio in an MPEG program stream.
    {"GDF/op1", kindMovie, 640, 480, -1, -1, 6000},
    {"GDF/op2", kindMovie, 640, 480, -1, -1, 6000},
    {"GDF/PV", kindMovie, 640, 480, -1, -1, 10000},
    {"GDF/W01110", kindMovie, 640, 480, -1, -1, 4000},
    {"GDF/W01010", kindMovie, 640, 480, -1, -1, 4000},
};

inline constexpr int assetCount = static_cast<int>(sizeof(assetTable) / sizeof(assetTable[0]));

// A picture or movie that carries words has an English variant of the same size and frame layout under GDF/en,
// with the same name ("GDF/02-01.als" -> "GDF/en/02-01.als"); the game reads it when it plays in English.
inline std::string EnglishVariantPath(std::string_view path) {
  return "GDF/en/" + std::string(path.substr(path.find('/') + 1));
}

// The panels painted into pictures under texts and figures that the game draws itself, as boxes in the picture's
// pixels (full-screen pictures lie at 0, 0). The painters draw each panel's frame on its box, and the layout tests
// hold every fixed text of the scenes named, and every figure of the result screen, inside a box with a margin and
// clear of every other box's edges (a box inside another is a heading band: its bottom edge is a divider).
struct PanelBox {
  const char *path;          // the picture
  int firstScene, lastScene; // the scenes whose fixed texts lie on it
  int x, y, width, height;
};
inline constexpr PanelBox panelTable[] = {
    // The tutorial screens (start, menu, continue prompt): one panel, and the heading above its divider.
    {"GDF/bg02.als", 60, 62, 104, 50, 432, 402},
    {"GDF/bg02.als", 60, 62, 104, 50, 432, 43},
    // The screen settings: the panel under the buttons and the note on the redrawn screen.
    {"GDF/bg09.als", 97, 97, 110, 116, 420, 258},
    // The result frame and the level-up frame of the result screen, one slot (248 x 266) each.
    {"GDF/00-28.als", 71, 71, 0, 0, 248, 266},
    {"GDF/00-28.als", 71, 71, 248, 0, 195, 256},
};
// Pixels that a text or figure keeps from the edges of its panel (the frame included).
inline constexpr int panelMargin = 6;

// The n-th panel of a picture (in table order); nullptr when it has fewer.
inline const PanelBox *FindPanel(std::string_view path, int n) {
  for (const PanelBox &p : panelTable)
    if (path == p.path && n-- == 0) return &p;
  return nullptr;
}
