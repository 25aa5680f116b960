// The train car screen: the car state, its passengers and items, and the operations the car lessons call every
// frame (walking, scrolling, picking up, changing car, approaching a passenger).
//
// The car is three panels of 640 pixels (backgroundTable 1..3). In the middle of the car the player figure
// (actorTable 6) stays at x 242 and the panels move; at either end the panels stop and the figure walks.
#pragma once

const int kCars = 2;       // cars in the tutorial's train
const int kCarTargets = 6; // passenger places per car, two per panel, drawn by actorTable 0..5
const int kCarPickups = 3; // item places per car, one per panel
const int kFigureCentreX = 242;
const int kFigureRightEnd = 526;
const int kFigureLeftEnd = -40;

// Car screen slots the lessons use.
const int kPlayerFigure = 6;       // actorTable: the player figure
const int kPlayerShadow = 6;       // shadowTable: the player's shadow
const int kTargetLevelLabel = 10;  // sceneTable: the level label over the passenger the player stands at
const int kHandItemIcons = 11;     // sceneTable 11..13: the three hand items
const int kPickupMarker = 15;      // sceneTable: the question mark over an item within reach
const int kGetOffButton = 18;      // sceneTable: the button of the second car lesson
const int kNextCarArrow = 19;      // sceneTable: the arrow into the next car
const int kCarCrowding = 21;       // sceneTable: the crowding indicator
const int kCarNumber = 25;         // sceneTable: the number of the current car
const int kTargetLevelDigits = 17; // digitTable 17, 18: the passenger's level

// One passenger place. Field order is fixed: the watch table names the fields in memory order.
struct TargetSlot {
  int present; // 1 when a passenger stands here
  int kind;    // picture column: (kind / 10) * 3 + kind % 10, 80 pixels per column
  int pose;    // picture row, 170 pixels per row
  int level;   // shown when the player stands at her
  int offsetX; // x within the panel
  int y;       // screen y
};

// One item place.
struct PickupSlot {
  int present; // 1 while an item lies here
  int side;    // 0 on the floor, 1 overhead
  int offsetX; // x within the panel
};

extern int carIndex;                                // the current car
extern int lastCar;                                 // the highest car index
extern int carCrowd[kCars];                         // crowding of each car
extern int crowdLevel;                              // crowding of the current car; the encounter rules read it
extern int savedCarView[4];                         // player x, then x of car panels 1, 2, 3, for the screen load
extern int facingLeft;                              // 1 when the figure faces left
extern int walkDirection;                           // 0 stand, 1 right, 2 left; set each frame by the lesson
extern int walkFrameTimer;                          // frames since the walking picture last changed
extern int scrollState;                             // 0 panels scroll, 1 at the right end, 2 at the left end
extern int carChangeState;                          // 0 idle, 1..4 the steps of a car change
extern int selectedTarget;                          // passenger place the player stands at, -1 none
extern int pickupStep;                              // 0 idle, 1 while an item is being picked up
extern int pickupIndex;                             // car * 3 + panel of the item within reach or being picked up
extern int rideKind;                                // row + 1 of the ride label
extern TargetSlot targetSlots[kCars * kCarTargets]; // index car * 6 + place
extern PickupSlot pickupSlots[12];                  // index car * 3 + panel

// The load shared by the car lessons (scenes 66 and 72), called by their LoadScene case before it adds the
// tutorial layer, after the lesson's preset: every picture and slot of the car screen, the hand items and the
// status numbers. Returns -1 (quitRequested set) when a picture is missing.
int LoadCarScreen();
// Puts item id into hand place j (0..2) and shows its icon.
void ShowHandItem(int j, int id);
// One frame of standing or walking by walkDirection, with the next-car arrow. Called by the first car lesson at its
// walking steps while no dialog is open.
void WalkPlayer();
// One frame of panel scrolling and the placing of the car's detail pieces. Called by the car lessons every frame
// while no dialog is open.
void ScrollCar();
// Finds an item within reach (pickupStep 0) or runs one frame of a pick-up (pickupStep 1, started by the lesson's
// click on the marker with stepFrames 0). Called by the first car lesson every frame.
void UpdatePickup();
// The end of a pick-up: the notice that the find was worthless, counted in junkPickups (up to 999).
void ReportWorthlessFind();
// One frame of a car change; called every frame while carChangeState is not 0 (the lesson sets it to 1 when the
// lit arrow is clicked). soloPassenger 1: the car's single passenger is drawn from the first cell of the sheet
// (the first car lesson's car).
void ChangeCar(int soloPassenger);
// One frame of the car: with `walking` (and no dialog open) a step of the figure by walkDirection, else the figure
// stands still (walkDirection 0); then pick-ups, a car change under way (soloPassenger as for ChangeCar), the
// panels' scrolling while no dialog is open, and the passengers' shadows. Called every frame by the first car
// lesson, which steers walkDirection from the pointer before.
void RunCarFrame(int walking, int soloPassenger);
// Lays out the passengers of a car on actorTable 0..5 relative to the current panel positions.
void PlaceTargets(int car);
// The player stands at passenger place `slot`: selects it and shows her level above her.
void ShowTargetInfo(int slot);
