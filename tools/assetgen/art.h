// Shared drawing of the kit: the palette, buttons and panels, people as plain silhouettes, and the larger scenes
// (train car, station, home, city) that several pictures and movies reuse.
#pragma once

#include <string>

#include "canvas.h"

// Palette.
const uint32_t inkBlack = 0x101418;
const uint32_t inkWhite = 0xF4F6F8;
const uint32_t inkNavy = 0x22304A;
const uint32_t inkBlue = 0x2F6FB5;
const uint32_t inkSky = 0x8CC4EE;
const uint32_t inkRed = 0xD03A30;
const uint32_t inkOrange = 0xE88A2A;
const uint32_t inkYellow = 0xF2CF3A;
const uint32_t inkGreen = 0x3FA055;
const uint32_t inkGrey = 0x8A9098;
const uint32_t inkDark = 0x30353C;
const uint32_t inkCream = 0xEDE6D2;
const uint32_t inkSilhouette = 0x3A4150;

// Button faces. Style: 0 plain, 1 highlighted, 2 dimmed.
void DrawButton(Canvas &c, int x, int y, int w, int h, const std::string &label, int style, int textSize = 14);
// A rounded, translucent-looking panel with a light frame.
void DrawPanel(Canvas &c, int x, int y, int w, int h, uint32_t fill, uint32_t frame);
// A caption strip along the top of a full-screen picture.
void DrawHeader(Canvas &c, const std::string &title, uint32_t colour);

// A person as a plain silhouette, facing right (mirror for left). feetX, feetY: the point between the feet.
// walkPhase in 0..1 swings legs and arms (negative: standing still); crouch 0..1 bends knees and back;
// reach: 0 arms down, 1 arm forward at chest height, 2 arm raised high, 3 arm down towards the floor.
struct Pose {
  double walkPhase = -1;
  double crouch = 0;
  int reach = 0;
  int bag = 0;      // 1: a shoulder bag, 2: a briefcase in the hand
  int strap = 0;    // 1: one hand up on a strap
  int coat = 0;     // 1: a long coat down to the knees
  int hair = 0;     // 0 short, 1 long, 2 a cap
  int backpack = 0; // 1: a backpack
};
void DrawPerson(Canvas &c, int feetX, int feetY, int height, const Pose &pose, uint32_t colour, bool mirror);

// Larger scenes, drawn into the whole canvas or the given box.
// The inside of a commuter car seen from the side; panel 0..2 of a three-panel car (window glass keyed out
// when keyedWindows, so the scenery band behind shows through).
void DrawCarPanel(Canvas &c, int panel, bool keyedWindows, int yOffset);
// A tileable scenery strip of houses, trees and poles, period 640, drawn from x0 onward.
void DrawScenery(Canvas &c, int x0, int y, int h, int seed, bool dusk);
void DrawStation(Canvas &c, bool evening);
void DrawHomeRoom(Canvas &c, bool evening);
void DrawCitySkyline(Canvas &c, int horizonY, uint32_t skyTop, uint32_t skyBottom, bool lights);
// A train seen from outside, from the side, its front at x, standing on rails at y.
void DrawTrainSide(Canvas &c, int x, int railY, int cars, uint32_t body, uint32_t stripe, bool lit = false);
// A small icon for an item id 1..12 (grade 0..2 for 9..11), centred in a box.
void DrawItemIcon(Canvas &c, int x, int y, int size, int item, int grade);
// Action icons of the encounter: 0 face down, 1..3 areas, 4 player's voice, 5 flight, 6 item, 8 opponent's voice.
void DrawActionIcon(Canvas &c, int x, int y, int cell);
// The digit glyphs of the digit strip, also used on pictures that show sample numbers.
void DrawDigits(Canvas &c, int x, int y, const std::string &digits, uint32_t colour);
