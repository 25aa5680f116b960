// The kit generator's top level: every file of the asset table, then the optional contact sheet.
#include "generate.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "art.h"
#include "asset_table.h"
#include "canvas.h"
#include "movies.h"
#include "pictures.h"
#include "sounds.h"
#include "words.h"

namespace fs = std::filesystem;

// Draws the picture in English; true when that differs from its Japanese drawing (the picture carries words).
static bool MakeEnglishPicture(const AssetEntry &entry, const Canvas &japanese, Canvas &english) {
  // The language is a shared setting read while drawing, so it is switched only around this one
  // call and put back to Japanese, the state every other caller in this document expects.
  SetPictureLanguage(pictureEnglish);
  english = MakePicture(entry);
  SetPictureLanguage(pictureJapanese);
  // Any differing pixel counts; a picture whose drawing ignores the language compares equal and
  // gets no English file.
  return english.pixels != japanese.pixels;
}

int GenerateKit(const std::string &outDir, int parts) {
  std::error_code error;
  // GDF/en is created together with GDF, so the English variants written below have their folder.
  fs::create_directories(fs::path(outDir) / "GDF" / "en", error);
  fs::create_directories(fs::path(outDir) / "SE", error);
  if (error) {
    std::fprintf(stderr, "assetgen: cannot create %s: %s\n", outDir.c_str(), error.message().c_str());
    return -1;
  }
  if ((parts & kitPictures) && !StartText()) {
    std::fprintf(stderr, "assetgen: the game's font (IPAGothic) was not found through fontconfig\n");
    return -1;
  }
  int failures = 0;
  // A failed entry is counted and the loop goes on, so one run reports every file that could not
  // be written.
  for (const AssetEntry &entry : assetTable) {
    std::string out = (fs::path(outDir) / entry.path).string();
    bool ok = true;
    // Each entry has a single kind, so at most one of the three branches sets ok for it.
    if (entry.kind == kindPicture && (parts & kitPictures)) {
      Canvas japanese = MakePicture(entry);
      ok = WriteFileBytes(out, EncodeAls(japanese));
      // A picture with words gets its English variant beside it under GDF/en, with the same name.
      Canvas english;
      // The write comes before && ok, so the English file is still attempted after the Japanese
      // one failed, while that earlier failure stays recorded.
      if (MakeEnglishPicture(entry, japanese, english))
        ok = WriteFileBytes((fs::path(outDir) / EnglishVariantPath(entry.path)).string(), EncodeAls(english)) && ok;
    }
    if (entry.kind == kindSound && (parts & kitSounds))
      ok = WriteFileBytes(out, EncodeWav(MakeSound(entry.path), soundRate));
    if (entry.kind == kindMovie && (parts & kitMovies)) {
      ok = WriteMovie(entry, out);
      // MovieHasWords paints every frame once just to see which texts are asked for, so a movie
      // with words is painted three times in all.
      if (MovieHasWords(entry)) {
        SetPictureLanguage(pictureEnglish);
        ok = WriteMovie(entry, (fs::path(outDir) / EnglishVariantPath(entry.path)).string()) && ok;
        SetPictureLanguage(pictureJapanese);
      }
    }
    // The message names the entry's main path even when only its English variant failed.
    if (!ok) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", out.c_str());
      ++failures;
    }
  }
  StopText(); // the fonts are opened again if another kit is made in this run
  return failures ? -1 : 0;
}

static Canvas CanvasFromSurface(SDL_Surface *surface) {
  // RGB888 keeps each pixel in 32 bits with an unused top byte, which the mask below clears; if
  // conversion fails, a 1 x 1 canvas of colour 0 is returned.
  SDL_Surface *s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0);
  Canvas c = NewCanvas(s ? s->w : 1, s ? s->h : 1, 0);
  if (!s) return c;
  for (int y = 0; y < s->h; ++y) {
    // Rows are reached through pitch, which may be larger than four bytes times the width.
    const uint32_t *row = reinterpret_cast<const uint32_t *>(static_cast<const char *>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) c.pixels[static_cast<size_t>(y) * c.width + x] = row[x] & 0xFFFFFF;
  }
  SDL_FreeSurface(s);
  return c;
}

int WriteContactSheet(const std::string &pngPath, const std::string &fromDir, bool english) {
  if (!StartText()) return -1;
  std::vector<std::pair<std::string, Canvas>> pictures;
  if (english) {
    for (const AssetEntry &entry : assetTable) {
      if (entry.kind != kindPicture) continue;
      Canvas picture;
      // Only pictures whose English drawing differs are listed, so if none carries words the sheet
      // is empty and -1 is returned.
      if (MakeEnglishPicture(entry, MakePicture(entry), picture))
        pictures.push_back({EnglishVariantPath(entry.path).substr(4), picture});
    }
  } else if (fromDir.empty()) {
    for (const AssetEntry &entry : assetTable)
      if (entry.kind == kindPicture)
        pictures.push_back({fs::path(entry.path).filename().string(), MakePicture(entry)});
  } else {
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code, a missing folder yields no files instead of throwing and ends in the
    // empty-sheet -1; the sheet's own path is left out so an earlier sheet in the same folder is
    // not shown on the new one.
    for (const auto &item : fs::directory_iterator(fromDir, error))
      if (item.path().extension() == ".png" && item.path() != fs::path(pngPath)) files.push_back(item.path());
    // Sorting gives a fixed order however the directory lists its entries.
    std::sort(files.begin(), files.end());
    for (const fs::path &file : files) {
      SDL_Surface *s = IMG_Load(file.string().c_str());
      if (!s) continue;
      pictures.push_back({file.filename().string(), CanvasFromSurface(s)});
      SDL_FreeSurface(s);
    }
  }
  if (pictures.empty()) return -1;
  // Cells of 160 x 120 for the picture plus a label line; magenta shows as a checker so transparency is visible.
  // The English sheet is for reading the words: cells of 320 x 240, where most labels keep their full size.
  const int cellW = english ? 320 : 160, cellH = english ? 240 : 120, labelH = 16, columns = english ? 4 : 8;
  // Rows round up: 17 pictures in 8 columns give (17 + 7) / 8 = 3 rows.
  int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
  // Each cell is followed by an 8-pixel gap and one more gap borders the sheet: 8 columns of 160
  // give 8 * 168 + 8 = 1352 across, 3 rows give 3 * 144 + 8 = 440 down.
  Canvas sheet = NewCanvas(columns * (cellW + 8) + 8, rows * (cellH + labelH + 8) + 8, 0x202428);
  for (size_t i = 0; i < pictures.size(); ++i) {
    // A copy, so the checker does not change the stored picture; its squares are 8 pixels,
    // alternating by the parity of x / 8 + y / 8.
    Canvas pic = pictures[i].second;
    for (int y = 0; y < pic.height; ++y)
      for (int x = 0; x < pic.width; ++x)
        if (pic.pixels[static_cast<size_t>(y) * pic.width + x] == keyColour)
          pic.pixels[static_cast<size_t>(y) * pic.width + x] = ((x / 8 + y / 8) % 2) ? 0x909090 : 0x606060;
    int x0 = 8 + static_cast<int>(i % columns) * (cellW + 8),
        y0 = 8 + static_cast<int>(i / columns) * (cellH + labelH + 8);
    // The scale never exceeds 1: a 640 x 480 picture in a 160 x 120 cell gets 0.25 and fills it, a
    // 32 x 32 icon stays 32 x 32 and is centred.
    double scale = std::min({1.0, cellW / static_cast<double>(pic.width), cellH / static_cast<double>(pic.height)});
    int w = std::max(1, static_cast<int>(pic.width * scale)), h = std::max(1, static_cast<int>(pic.height * scale));
    FillRect(sheet, x0, y0, cellW, cellH, 0x303438);
    BlitScaled(sheet, pic, x0 + (cellW - w) / 2, y0 + (cellH - h) / 2, w, h);
    DrawText(sheet, x0, y0 + cellH + 1, pictures[i].first, 12, 0xE0E4E8);
  }
  SDL_Surface *out = SDL_CreateRGBSurfaceWithFormat(0, sheet.width, sheet.height, 32, SDL_PIXELFORMAT_RGB888);
  if (!out) return -1;
  // Copied row by row because the surface's pitch may differ from the canvas width times four.
  for (int y = 0; y < sheet.height; ++y)
    std::copy(sheet.pixels.begin() + static_cast<size_t>(y) * sheet.width,
              sheet.pixels.begin() + static_cast<size_t>(y + 1) * sheet.width,
              reinterpret_cast<uint32_t *>(static_cast<char *>(out->pixels) + y * out->pitch));
  int result = IMG_SavePNG(out, pngPath.c_str());
  SDL_FreeSurface(out);
  StopText();
  // IMG_SavePNG returns 0 on success; any other value becomes -1.
  return result == 0 ? 0 : -1;
}
