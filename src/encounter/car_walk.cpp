// Walking and scrolling. In the middle of the car the figure stays at x 242 and the panels, with the passengers
// standing on them, move 2 pixels a frame; once the panels reach an end of the car they stop and the figure walks
// on towards the screen edge, where the arrow into the neighbouring car appears.
#include "core/frame.h"
#include "encounter/car.h"
#include "render/renderer.h"
#include "ui/screen.h"

// Cells of the figure sheet c-00: row 0 faces right, row 192 faces left, row 384 holds the reaching pictures.
const int kCellWidth = 155;
const int kLastCell = 2325;
const int kFacingLeftRow = 192;
const int kReachRow = 384;

static void Stand(SpriteSlot &figure, int left) {
  figure.srcX = left ? kLastCell : 0;
  figure.srcY = left ? kFacingLeftRow : 0;
}

// The walking picture changes every fourth frame.
static bool NextWalkPicture() {
  walkFrameTimer++;
  if (walkFrameTimer <= 3) return false;
  walkFrameTimer = 0;
  return true;
}

// The arrow lights while the pointer is on it, and only where a car exists in that direction; elsewhere its
// mode is left alone, so it stays hidden.
static void ShowArrow(int x, int srcX, bool carExists) {
  SpriteSlot &arrow = sceneTable[kNextCarArrow];
  arrow.x = x;
  arrow.srcX = srcX;
  if (carExists) arrow.mode = PointerOnSlot(arrow) ? 1 : 150;
}

// A standing figure whose middle is in front of a passenger turns to her and shows her level.
static void StandStill(SpriteSlot &figure) {
  int probe = figure.x + 77;
  for (int k = 0; k < kCarTargets; k++) {
    const SpriteSlot &target = actorTable[k];
    if (target.mode == 1 && target.x < probe && probe < target.x + target.width) {
      figure.srcY = kReachRow;
      figure.srcX = probe > target.x + 45 ? kLastCell : 0;
      ShowTargetInfo(k);
      return;
    }
  }
  Stand(figure, facingLeft);
  selectedTarget = -1;
}

static void WalkRight(SpriteSlot &figure) {
  if (figure.x >= kFigureRightEnd) {
    Stand(figure, 0);
  } else {
    facingLeft = 0;
    figure.srcY = 0;
    if (NextWalkPicture()) figure.srcX = figure.srcX >= kLastCell ? kCellWidth : figure.srcX + kCellWidth;
  }
  if (scrollState == 2 && figure.x == kFigureCentreX) {
    scrollState = 0; // back in the middle: the panels take over
  } else if (scrollState != 0) {
    if (figure.x >= kFigureRightEnd) {
      ShowArrow(601, 0, carIndex < lastCar);
    } else {
      figure.x += 2;
      sceneTable[kNextCarArrow].mode = 0;
    }
  }
  selectedTarget = -1;
}

static void WalkLeft(SpriteSlot &figure) {
  if (figure.x <= kFigureLeftEnd) {
    Stand(figure, 1);
  } else {
    facingLeft = 1;
    figure.srcY = kFacingLeftRow;
    if (NextWalkPicture()) figure.srcX = figure.srcX <= 0 ? kLastCell - kCellWidth : figure.srcX - kCellWidth;
  }
  if (scrollState == 1 && figure.x == kFigureCentreX) {
    scrollState = 0;
  } else if (scrollState != 0) {
    if (figure.x <= kFigureLeftEnd) {
      ShowArrow(5, 34, carIndex > 0);
    } else {
      figure.x -= 2;
      sceneTable[kNextCarArrow].mode = 0;
    }
  }
  selectedTarget = -1;
}

void WalkPlayer() {
  SpriteSlot &figure = actorTable[kPlayerFigure];
  sceneTable[kTargetLevelLabel].mode = 0;
  digitTable[kTargetLevelDigits].mode = 0;
  digitTable[kTargetLevelDigits + 1].mode = 0;
  if (walkDirection == 0) {
    StandStill(figure);
  } else if (walkDirection == 1) {
    WalkRight(figure);
  } else if (walkDirection == 2) {
    WalkLeft(figure);
  }
  shadowTable[kPlayerShadow].x = figure.x + 19;
}

// A detail piece is drawn translucent (mode 150) where its panel is near the screen, else hidden.
static void PlacePiece(SpriteSlot &piece, bool shown, int x) {
  piece.mode = shown ? 150 : 0;
  if (shown) piece.x = x;
}

static void MovePassengers(int dx) {
  for (int k = 0; k < kCarTargets; k++) actorTable[k].x += dx;
}

void ScrollCar() {
  int &p1 = backgroundTable[1].x;
  int state = scrollState;
  bool pinAtEnds = true;
  if (walkDirection == 1) {
    if (backgroundTable[3].x <= 0) {
      scrollState = 1;
      p1 = -1280;
      pinAtEnds = false;
    } else {
      p1 -= 2;
      if (state == 0) MovePassengers(-2);
    }
  } else if (walkDirection == 2) {
    if (p1 >= 0) {
      scrollState = 2;
      p1 = 0;
      pinAtEnds = false;
    } else {
      p1 += 2;
      if (state == 0) MovePassengers(2);
    }
  }
  // While the figure walks at an end the panels stand still.
  if (pinAtEnds && state == 1) p1 = -1280;
  if (pinAtEnds && state == 2) p1 = 0;
  backgroundTable[2].x = p1 + 640;
  backgroundTable[3].x = p1 + 1280;
  for (int i = 1; i <= 3; i++)
    backgroundTable[i].mode = -640 < backgroundTable[i].x && backgroundTable[i].x < 640 ? 1 : 0;
  int p2 = backgroundTable[2].x, p3 = backgroundTable[3].x;
  if (p1 > -320) {
    PlacePiece(backgroundTable[4], true, p1 + 17);
  } else {
    PlacePiece(backgroundTable[4], p3 < 320, p3 + 444);
  }
  PlacePiece(backgroundTable[5], p2 > -320, p1 + 444);
  PlacePiece(backgroundTable[6], p2 < 320, p2 + 444);
}
