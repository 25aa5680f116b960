// Item icons and the stock. Items 1..11 are real, 0 is an empty place; items 9, 10 and 11 take their picture from
// their grade.
#include "game/items.h"

#include "game/player.h"
#include "platform/kit.h"
#include "render/renderer.h"
#include "ui/sounds.h"

// Cells of the 40 x 40 icon sheet: items 1..3 on the first row after the empty cell, 4..8 on the second row, and
// 9, 10, 11 one row each with a column per grade. Anything else shows the empty cell.
void ItemIconCell(int id, int *srcX, int *srcY) {
  *srcX = 0;
  *srcY = 0;
  if (id >= 1 && id <= 3) {
    *srcX = 40 * id;
  } else if (id >= 4 && id <= 8) {
    *srcX = 40 * (id - 4);
    *srcY = 40;
  } else if (id >= 9 && id <= 11) {
    *srcX = 40 * itemGrades[id - 9];
    *srcY = 40 * (id - 7);
  }
}

// Every place is refreshed, usable or not; modes and positions are the screen's.
void RefreshStockIcons() {
  for (int i = 0; i < 15; i++) {
    SpriteSlot &icon = sceneTable[kFirstStockIcon + i];
    ItemIconCell(stockItems[i], &icon.srcX, &icon.srcY);
  }
}

// Packs the usable places and orders them by id, keeping the old order among equal ids. An item 6 takes its extra
// value along; values outside 1..11 are dropped. Places beyond the usable ones are left alone.
void SortStock() {
  int usable = 5 * (stockRows + 1);
  int items[15], data[15];
  for (int i = 0; i < usable; i++) {
    items[i] = stockItems[i];
    data[i] = stockItemData[i];
    stockItems[i] = 0;
    stockItemData[i] = 0;
  }
  int next = 0;
  for (int id = 1; id <= 11; id++) {
    for (int i = 0; i < usable; i++) {
      if (items[i] != id) continue;
      stockItems[next] = id;
      if (id == 6) stockItemData[next] = data[i];
      next++;
    }
  }
  PlayEffect(kSoundPick);
  RefreshStockIcons();
}

// Description panels of 250 x 76: items 1..6 in the left column, 7..12 in the right one.
void ShowItemPanel(int id) {
  if (id < 1 || id > 12) return;
  SpriteSlot &panel = sceneTable[kItemPanel];
  panel.srcX = id <= 6 ? 0 : 250;
  panel.srcY = 76 * (id <= 6 ? id - 1 : id - 7);
  panel.mode = 1;
}
