// The car state: which car the player is in, where the view stands, and the passengers and items of each car.
#include "encounter/car.h"

int carIndex = 0;
int lastCar = 0;
int carCrowd[kCars] = {};
int crowdLevel = 0;
int savedCarView[4] = {};
int facingLeft = 0;
int walkDirection = 0;
int walkFrameTimer = 0;
int scrollState = 0;
int carChangeState = 0;
int selectedTarget = -1;
int pickupStep = 0;
int pickupIndex = 0;
int rideKind = 0;
TargetSlot targetSlots[kCars * kCarTargets] = {};
PickupSlot pickupSlots[12] = {};
