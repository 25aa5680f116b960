// Picking up an item: the question mark over an item within the player's reach, and the pick-up sequence that
// the lesson starts with a click on it (pickupStep 1, stepFrames 0).
#include "core/frame.h"
#include "encounter/car.h"
#include "game/player.h"
#include "render/renderer.h"
#include "ui/dialog.h"
#include "ui/screen.h"

// Shows the marker over the first item of this car within reach of the figure, or hides it.
static void FindItem(const SpriteSlot &figure) {
  SpriteSlot &marker = sceneTable[kPickupMarker];
  for (int d = 0; d < kCarPickups; d++) {
    int index = carIndex * kCarPickups + d;
    const PickupSlot &r = pickupSlots[index];
    int sx = backgroundTable[1 + d].x + r.offsetX;
    if (figure.x + 50 < sx && sx < figure.x + 105 && r.present == 1) {
      marker.mode = 1;
      marker.x = sx;
      marker.y = r.side == 0 ? figure.y + 188 : figure.y - 30;
      OfferClickPlace(marker);
      pickupIndex = index;
      return;
    }
  }
  marker.mode = 0;
}

// The figure bends down to a floor item over three pictures and straightens up again, or reaches up for an
// overhead one; the item is taken at frame 14 and the notice opens at frame 40.
static void PickUpFrame(SpriteSlot &figure, int f) {
  int left = facingLeft;
  PickupSlot &item = pickupSlots[pickupIndex];
  if (f == 1) {
    figure.srcY = 384;
    if (item.side == 0) {
      figure.srcX = left ? 2015 : 310;
    } else {
      figure.srcX = left ? 2325 : 0;
    }
  } else if (item.side == 0 && (f == 5 || f == 9 || f == 13)) {
    figure.srcX += left ? -155 : 155;
  } else if (item.side == 0 && (f == 25 || f == 29 || f == 33)) {
    figure.srcX += left ? 155 : -155;
  } else if (item.side == 1 && f == 4) {
    figure.srcX = left ? 2170 : 155;
  } else if (item.side == 1 && f == 28) {
    figure.srcX = left ? 2325 : 0;
  } else if (f == 14) {
    sceneTable[kPickupMarker].mode = 0;
    item.present = 0;
  } else if (f == 37) {
    figure.srcX = left ? 2325 : 0;
    figure.srcY = left ? 192 : 0;
  } else if (f == 40) {
    ReportWorthlessFind();
    pickupStep = 0;
  }
}

void ReportWorthlessFind() {
  OpenDialog(20, 0);
  if (junkPickups < 999) junkPickups++;
}

void UpdatePickup() {
  SpriteSlot &figure = actorTable[kPlayerFigure];
  if (pickupStep == 0) {
    FindItem(figure);
    return;
  }
  stepFrames++;
  PickUpFrame(figure, stepFrames);
}
