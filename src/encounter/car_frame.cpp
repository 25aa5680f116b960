// One frame of the train car's own life, as the first car lesson runs it.
#include "encounter/car.h"
#include "render/renderer.h"
#include "ui/dialog.h"

void RunCarFrame(int walking, int soloPassenger) {
  if (walking && dialogState == 0) {
    WalkPlayer();
  } else {
    // A direction left over from the last walking frame would keep the panels scrolling under a standing figure.
    walkDirection = 0;
  }
  UpdatePickup();
  if (carChangeState != 0) ChangeCar(soloPassenger);
  if (dialogState == 0) ScrollCar();
  for (int k = 0; k < 6; k++) {
    SpriteSlot &shadow = shadowTable[k];
    const SpriteSlot &passenger = actorTable[k];
    shadow.x = passenger.x - 1;
    shadow.y = passenger.y + passenger.height - 8;
    shadow.mode = -84 < shadow.x && shadow.x < 640 && passenger.mode == 1 ? 1 : 0;
  }
}
