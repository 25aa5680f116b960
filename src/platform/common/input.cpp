// The device translation: touch, pad and keys to the game's pointer and buttons.
#include "platform/common/input.h"

#include <cstdlib>
#include <vector>

#include "platform/kit.h"

namespace {

const int kScreenWidth = 640, kScreenHeight = 480;
const int kMaxFingers = 4;
// The stick at full tilt moves this many pixels a frame once it has been held kStickRampFrames, so crossing the
// picture takes about a second; the speed grows with the square of the tilt, for fine moves near the centre.
const int kStickSpeed = 12;
const int kStickRampFrames = 12;
const int kFixed = 256; // the pointer is kept in 1/256 pixels, so slow stick moves add up

struct Finger {
  long long id;
  int startX, startY, x, y;
};

struct Action {
  int jump;  // kitJump*, or -1 for a click
  int click; // button bits
  int age;   // samples it has waited for a screen with places
};
// A jump pressed while the screen tests no box (a fade, a page being written) waits this many frames for one.
const int kJumpWaitFrames = 30;

Finger fingers[kMaxFingers];
int fingerCount = 0;
// The touch under way, from the first finger down to the last one up.
int touching = 0, touchFingers = 0, touchMoved = 0, touchSpent = 0;
long long touchStartMs = 0;

int pointerX = 0, pointerY = 0; // fixed point
int deviceOwnsPointer = 0;      // a finger, pad or key moved it last, not the mouse
int showPointer = 0;            // a pad or key moved it last
int pointerJumped = 0;          // moved to a new place since the last sample: a click waits a frame
int stickX = 0, stickY = 0, stickFrames = 0;
int directionsHeld = 0; // bits by kitJump* direction
long long directionSinceMs[4];
std::vector<Action> queue;
int frameButtons = 0;
int releaseFrame = 0; // a click was given last frame: this one has the buttons up
int hand = kitHandMouse;
std::vector<int> collecting, targets;
// The places of the screen on show. Screens test their boxes in loops that stop at the box under the pointer, so
// one frame's list may lack the boxes after it: places are remembered while the screen stays, a frame whose boxes
// are all new (another screen) starts afresh, a frame with none forgets them all, and a place jumped to that the
// next frame does not test is dropped.
std::vector<int> memory;
const size_t kMemoryLimit = 256 * 4;

void PlacePointer(int x, int y) {
  if (x * kFixed != pointerX || y * kFixed != pointerY || !deviceOwnsPointer) pointerJumped = 1;
  pointerX = x * kFixed;
  pointerY = y * kFixed;
  deviceOwnsPointer = 1;
}

Finger *FindFinger(long long id) {
  for (int i = 0; i < fingerCount; i++) {
    if (fingers[i].id == id) return &fingers[i];
  }
  return nullptr;
}

int SameBox(const int *a, const int *b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3]; }

int IndexOf(const std::vector<int> &list, const int *box) {
  for (size_t i = 0; i < list.size(); i += 4) {
    if (SameBox(&list[i], box)) return static_cast<int>(i);
  }
  return -1;
}

void Remember() {
  // A frame that tests no box offers no place: what an earlier screen offered must not be jumped to.
  if (targets.empty()) {
    memory.clear();
    return;
  }
  int known = 0;
  for (size_t i = 0; i < targets.size() && !known; i += 4) known = IndexOf(memory, &targets[i]) >= 0;
  if (!known) memory.clear();
  for (size_t i = 0; i < targets.size(); i += 4) {
    if (IndexOf(memory, &targets[i]) < 0 && memory.size() < kMemoryLimit) {
      memory.insert(memory.end(), targets.begin() + i, targets.begin() + i + 4);
    }
  }
}

int Contains(const int *box, int x, int y) {
  return box[0] < x && x < box[0] + box[2] && box[1] < y && y < box[1] + box[3];
}

int Holds(const int *outer, const int *inner) {
  return outer[0] <= inner[0] && outer[1] <= inner[1] && inner[0] + inner[2] <= outer[0] + outer[2] &&
         inner[1] + inner[3] <= outer[1] + outer[3];
}

int StickStep(int value) {
  int magnitude = std::abs(value);
  if (magnitude <= kitStickDeadZone) return 0;
  long long tilt = static_cast<long long>(magnitude - kitStickDeadZone) * 1024 / (32767 - kitStickDeadZone);
  if (tilt > 1024) tilt = 1024;
  int ramp = stickFrames < kStickRampFrames ? stickFrames : kStickRampFrames;
  long long step = kStickSpeed * kFixed * tilt * tilt / (1024 * 1024) * ramp / kStickRampFrames;
  if (step < 1) step = 1;
  return static_cast<int>(value < 0 ? -step : step);
}

// Held arrows or d-pad directions past the glide delay, as a stick's axes at full tilt.
void GlideAxes(long long ms, int *axisX, int *axisY) {
  *axisX = *axisY = 0;
  const int tilt[4][2] = {{0, -32767}, {0, 32767}, {-32767, 0}, {32767, 0}};
  for (int d = 0; d < 4; d++) {
    if (!(directionsHeld & (1 << d)) || ms - directionSinceMs[d] < kitGlideDelayMs) continue;
    *axisX += tilt[d][0];
    *axisY += tilt[d][1];
  }
}

void MoveByStick(long long ms) {
  int axisX = stickX, axisY = stickY;
  if (std::abs(stickX) <= kitStickDeadZone && std::abs(stickY) <= kitStickDeadZone) GlideAxes(ms, &axisX, &axisY);
  if (std::abs(axisX) <= kitStickDeadZone && std::abs(axisY) <= kitStickDeadZone) {
    stickFrames = 0;
    return;
  }
  stickFrames++;
  pointerX += StickStep(axisX);
  pointerY += StickStep(axisY);
  if (pointerX < 0) pointerX = 0;
  if (pointerY < 0) pointerY = 0;
  if (pointerX > (kScreenWidth - 1) * kFixed) pointerX = (kScreenWidth - 1) * kFixed;
  if (pointerY > (kScreenHeight - 1) * kFixed) pointerY = (kScreenHeight - 1) * kFixed;
  deviceOwnsPointer = 1;
  showPointer = 1;
}

// A jump that went to a box holding no place yet: many screens test their rows only while the pointer is over
// the box around them, so the next sample looks inside it again and goes on to the row nearest to where the
// pointer came from (for Tab, the first or last row in reading order).
int refinePending = 0, refineBox[4], refineFromX = 0, refineFromY = 0, refineDirection = 0;

// The box that was jumped into, looked at again now that the pointer is inside it: 1 when it moved on to a place
// inside it.
int Refine() {
  int best = -1;
  long long bestScore = 0;
  for (size_t i = 0; i < targets.size(); i += 4) {
    const int *box = &targets[i];
    bool inside = Holds(refineBox, box) && !SameBox(box, refineBox);
    if (!inside) continue;
    long long cx = box[0] + box[2] / 2, cy = box[1] + box[3] / 2;
    long long score = (cx - refineFromX) * (cx - refineFromX) + (cy - refineFromY) * (cy - refineFromY);
    if (refineDirection == kitJumpNext) score = cy * 4096 + cx;
    if (refineDirection == kitJumpPrevious) score = -(cy * 4096 + cx);
    if (best < 0 || score < bestScore) {
      best = static_cast<int>(i);
      bestScore = score;
    }
  }
  if (best < 0) return 0;
  PlacePointer(targets[best] + targets[best + 2] / 2, targets[best + 1] + targets[best + 3] / 2);
  return 1;
}

// Applies one queued jump from (px, py) among the remembered places; 0 when none lies that way.
int Jump(int direction, int px, int py) {
  int toX, toY;
  int box = KitJumpTarget(memory.data(), static_cast<int>(memory.size() / 4), px, py, direction, &toX, &toY);
  if (box == 0) return 0;
  PlacePointer(toX, toY);
  showPointer = 1;
  for (size_t i = 0; i < memory.size(); i += 4) {
    if (memory[i] + memory[i + 2] / 2 == toX && memory[i + 1] + memory[i + 3] / 2 == toY) {
      for (int k = 0; k < 4; k++) refineBox[k] = memory[i + k];
    }
  }
  refinePending = 1;
  refineFromX = px;
  refineFromY = py;
  refineDirection = direction;
  return 1;
}

// The frame after a jump: a place the screen no longer tests is forgotten and the jump made again from where it
// started; else the pointer goes on into the place's rows, if it has some. 1 when the pointer moved.
int CheckJump() {
  int at = IndexOf(memory, refineBox);
  if (!targets.empty() && IndexOf(targets, refineBox) < 0 && at >= 0) {
    memory.erase(memory.begin() + at, memory.begin() + at + 4);
    if (!Jump(refineDirection, refineFromX, refineFromY)) PlacePointer(refineFromX, refineFromY);
    return 1;
  }
  return Refine();
}

// The pointer as the game reads it: the device's place, or the mouse's as the back end gave it.
void Report(int *x, int *y) {
  if (deviceOwnsPointer) {
    *x = pointerX / kFixed;
    *y = pointerY / kFixed;
  }
}

} // namespace

void KitInputReset() {
  fingerCount = touching = touchFingers = touchMoved = touchSpent = 0;
  pointerX = pointerY = deviceOwnsPointer = showPointer = pointerJumped = 0;
  stickX = stickY = stickFrames = directionsHeld = 0;
  queue.clear();
  frameButtons = releaseFrame = refinePending = 0;
  collecting.clear();
  targets.clear();
  memory.clear();
  hand = kitHandMouse;
}

void KitInputHand(int device) { hand = device; }

int KitHand() { return hand; }

void KitInputMouseMoved() {
  hand = kitHandMouse;
  deviceOwnsPointer = 0;
  showPointer = 0;
}

void KitInputFingerDown(long long finger, int x, int y, long long ms) {
  if (fingerCount == kMaxFingers || FindFinger(finger) != nullptr) return;
  fingers[fingerCount++] = Finger{finger, x, y, x, y};
  hand = kitHandTouch;
  showPointer = 0;
  if (!touching) {
    touching = 1;
    touchFingers = 1;
    touchMoved = touchSpent = 0;
    touchStartMs = ms;
    PlacePointer(x, y); // the game sees the hover before any click
  } else {
    touchFingers++;
  }
}

void KitInputFingerMotion(long long finger, int x, int y) {
  Finger *f = FindFinger(finger);
  if (f == nullptr) return;
  f->x = x;
  f->y = y;
  int dx = x - f->startX, dy = y - f->startY;
  if (dx * dx + dy * dy >= kitTouchSlopPixels * kitTouchSlopPixels) touchMoved = 1;
  // A slide of the first finger drags the pointer along, without a click.
  if (touchMoved && f == &fingers[0] && !touchSpent) {
    pointerX = x * kFixed;
    pointerY = y * kFixed;
    deviceOwnsPointer = 1;
  }
}

void KitInputFingerUp(long long finger) {
  Finger *f = FindFinger(finger);
  if (f == nullptr) return;
  *f = fingers[--fingerCount];
  // A lone finger lifted may move the first finger's slot: the gesture is judged as a whole when the last goes.
  if (fingerCount > 0 || !touching) return;
  touching = 0;
  if (touchMoved || touchSpent) return;
  KitInputClick(touchFingers >= 2 ? 2 : 1);
}

int KitInputFingersDown() { return fingerCount; }

void KitInputSpendPress() {
  if (touching) touchSpent = 1;
  queue.clear();
}

void KitInputJump(int direction) {
  queue.push_back(Action{direction, 0, 0});
  showPointer = 1;
}

void KitInputDirection(int direction, int held, long long ms) {
  if (direction < kitJumpUp || direction > kitJumpRight) return;
  int bit = 1 << direction;
  if (held && !(directionsHeld & bit)) {
    directionsHeld |= bit;
    directionSinceMs[direction] = ms;
    KitInputJump(direction);
  } else if (!held) {
    directionsHeld &= ~bit;
  }
}

void KitInputClick(int bits) { queue.push_back(Action{-1, bits, 0}); }

void KitInputStick(int axis, int value) {
  if (axis == 0) stickX = value;
  if (axis == 1) stickY = value;
}

void KitInputAddTarget(int x, int y, int width, int height) {
  for (size_t i = 0; i < collecting.size(); i += 4) {
    if (collecting[i] == x && collecting[i + 1] == y && collecting[i + 2] == width && collecting[i + 3] == height)
      return;
  }
  collecting.insert(collecting.end(), {x, y, width, height});
}

void KitInputSample(long long ms, int *x, int *y) {
  // The boxes tested during the frame just drawn are the ones on the screen the player looks at.
  targets.swap(collecting);
  collecting.clear();
  Remember();
  if (!deviceOwnsPointer) {
    pointerX = *x * kFixed;
    pointerY = *y * kFixed;
  }
  if (touching && touchFingers == 1 && !touchMoved && !touchSpent && ms - touchStartMs >= kitLongPressMs) {
    touchSpent = 1;
    KitInputClick(2);
  }
  MoveByStick(ms);
  frameButtons = 0;
  if (refinePending) {
    refinePending = 0;
    if (CheckJump()) {
      Report(x, y);
      return;
    }
  }
  if (releaseFrame) {
    releaseFrame = 0;
    pointerJumped = 0; // the release frame shows a new place too: the next click needs no other
  } else if (!queue.empty() && !pointerJumped) {
    Action action = queue.front();
    if (action.jump >= 0 && memory.empty() && queue.front().age++ < kJumpWaitFrames) {
      Report(x, y);
      return;
    }
    queue.erase(queue.begin());
    if (action.jump >= 0) {
      Jump(action.jump, pointerX / kFixed, pointerY / kFixed);
    } else {
      frameButtons = action.click;
      releaseFrame = 1;
    }
  } else {
    pointerJumped = 0;
  }
  Report(x, y);
}

int KitInputTakeButtons() {
  int bits = frameButtons;
  frameButtons = 0;
  return bits;
}

int KitInputTakeClicks() {
  int bits = 0;
  for (const Action &action : queue) {
    if (action.jump < 0) bits |= action.click;
  }
  queue.clear();
  return bits;
}

int KitInputShowsPointer() { return showPointer && deviceOwnsPointer; }

int KitInputBusy() { return !queue.empty() || releaseFrame || touching || pointerJumped || refinePending; }

int KitJumpTarget(const int *boxes, int count, int x, int y, int direction, int *toX, int *toY) {
  // The places: boxes that hold no other box (a menu's frame around its rows is not a place of its own).
  std::vector<int> places;
  for (int i = 0; i < count; i++) {
    int container = 0;
    for (int j = 0; j < count && !container; j++) {
      container = j != i && Holds(&boxes[i * 4], &boxes[j * 4]) && !Holds(&boxes[j * 4], &boxes[i * 4]);
    }
    if (!container) places.push_back(i);
  }
  int best = -1;
  long long bestScore = 0;
  if (direction == kitJumpNext || direction == kitJumpPrevious) {
    // Reading order: by the centre's row, then its column; from the place under the pointer, or the pointer.
    long long here = static_cast<long long>(y) * 4096 + x;
    for (int i : places) {
      if (Contains(&boxes[i * 4], x, y))
        here = static_cast<long long>(boxes[i * 4 + 1] + boxes[i * 4 + 3] / 2) * 4096 + boxes[i * 4] +
               boxes[i * 4 + 2] / 2;
    }
    long long first = 0, after = 0;
    int firstIndex = -1, afterIndex = -1;
    for (int i : places) {
      long long key = static_cast<long long>(boxes[i * 4 + 1] + boxes[i * 4 + 3] / 2) * 4096 + boxes[i * 4] +
                      boxes[i * 4 + 2] / 2;
      if (direction == kitJumpPrevious) key = -key;
      long long from = direction == kitJumpPrevious ? -here : here;
      if (firstIndex < 0 || key < first) {
        first = key;
        firstIndex = i;
      }
      if (key > from && (afterIndex < 0 || key < after)) {
        after = key;
        afterIndex = i;
      }
    }
    best = afterIndex >= 0 ? afterIndex : firstIndex; // past the last place, round to the first
  } else {
    for (int i : places) {
      const int *box = &boxes[i * 4];
      if (Contains(box, x, y)) continue;
      int dx = box[0] + box[2] / 2 - x, dy = box[1] + box[3] / 2 - y;
      int along = direction == kitJumpUp     ? -dy
                  : direction == kitJumpDown ? dy
                  : direction == kitJumpLeft ? -dx
                                             : dx;
      int across = direction == kitJumpUp || direction == kitJumpDown ? std::abs(dx) : std::abs(dy);
      if (along <= 0) continue;
      // Straight ahead counts for more than off to the side.
      long long score = along + 2LL * across;
      if (best < 0 || score < bestScore) {
        best = i;
        bestScore = score;
      }
    }
  }
  if (best < 0) return 0;
  *toX = boxes[best * 4] + boxes[best * 4 + 2] / 2;
  *toY = boxes[best * 4 + 1] + boxes[best * 4 + 3] / 2;
  return 1;
}

int AddClickTarget(int x, int y, int width, int height) {
  KitInputAddTarget(x, y, width, height);
  return 0;
}
