// Changing car: the car area fades to black, the player is put at the entrance end of the neighbouring car with
// its passengers and crowding, and the car fades in again.
#include "encounter/car.h"
#include "render/renderer.h"
#include "ui/screen.h"

static void EnterNextCar(int soloPassenger) {
  SpriteSlot &figure = actorTable[kPlayerFigure];
  int p1;
  if (facingLeft == 0) {
    carIndex++;
    p1 = 0;
    figure.x = -30;
    scrollState = 2;
  } else {
    carIndex--;
    p1 = -1280;
    figure.x = 516;
    scrollState = 1;
  }
  for (int i = 0; i < 3; i++) backgroundTable[1 + i].x = p1 + 640 * i;
  PlaceTargets(carIndex);
  if (soloPassenger) {
    actorTable[0].srcX = 0;
    actorTable[0].srcY = 0;
  }
  shadowTable[kPlayerShadow].x = figure.x + 17;
  crowdLevel = carCrowd[carIndex];
  sceneTable[kCarCrowding].srcY = (crowdLevel - 1) * 14;
  for (int i = 4; i < 7; i++) backgroundTable[i].srcY = crowdLevel < 5 ? 140 : 0;
  sceneTable[kCarNumber].srcX = 54 * carIndex;
  sceneTable[kCarNumber].srcY = 34 * carIndex + 12;
}

void ChangeCar(int soloPassenger) {
  SpriteSlot &veil = overlayTable[0];
  switch (carChangeState) {
    case 1:
      veil.y = 80; // over the car area only: the status bar and the bottom panel stay lit
      veil.height = 300;
      veil.mode = 256;
      walkDirection = 0;
      sceneTable[kNextCarArrow].mode = 0;
      carChangeState = 2;
      break;
    case 2:
      // Fades to black over 85 frames (256 - 3 * 85 = 1).
      if (FadeToBlack(3)) carChangeState = 3;
      break;
    case 3:
      EnterNextCar(soloPassenger);
      carChangeState = 4;
      break;
    case 4:
      // Fades in over 51 frames.
      if (FadeFromBlack(5)) carChangeState = 0;
      break;
    default: break;
  }
}
