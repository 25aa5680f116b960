// Item icon cells, the stock sort and the description panels.
#include <gtest/gtest.h>

#include <cstring>

#include "game/items.h"
#include "game/player.h"
#include "game_test_util.h"
#include "render/renderer.h"

TEST(ItemIconCell, CellsOfTheIconSheet) {
  ResetPlayerRecord();
  itemGrades[0] = 2; // item 9
  itemGrades[1] = 1; // item 10
  // Each row is {item, expected x, expected y}. Items 12 and -1 lie outside the sheet and must
  // give 0, 0. x and y start at -1, so a call that leaves them unset fails.
  const int cases[][3] = {{0, 0, 0},   {1, 40, 0},    {3, 120, 0},  {4, 0, 40}, {8, 160, 40},
                          {9, 80, 80}, {10, 40, 120}, {11, 0, 160}, {12, 0, 0}, {-1, 0, 0}};
  for (const auto &c : cases) {
    int x = -1, y = -1;
    ItemIconCell(c[0], &x, &y);
    EXPECT_EQ(x, c[1]) << "item " << c[0];
    EXPECT_EQ(y, c[2]) << "item " << c[0];
  }
}

// rows is the stockRows value; each array holds all 15 stock places before and after the sort.
struct SortCase {
  int rows;
  int items[15];
  int data[15];
  int sortedItems[15];
  int sortedData[15];
};

// Ascending ids, equal ids in their old order, an item 6 keeps its extra value, others lose theirs, values outside
// 1..11 are dropped, and places beyond the usable ones are not touched.
TEST(SortStock, PacksAndOrdersTheUsablePlaces) {
  // With stockRows 0 only places 0..4 are sorted. {3,0,6,1,0} becomes {1,3,6,0,0}, and item 3
  // loses its data 5 while place 5 keeps item 9. With stockRows 1 places 0..9 are sorted: 12 is
  // dropped, the two 6s keep data 9 then 4 in their old order, and places 10 and 14 are left
  // alone.
  const SortCase cases[] = {
      {0,
       {3, 0, 6, 1, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 2},
       {5, 0, 7, 4, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 8},
       {1, 3, 6, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 2},
       {0, 0, 7, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 8}},
      {1,
       {6, 11, 12, 6, 2, 0, 0, 1, 0, 11, 5, 0, 0, 0, 4},
       {9, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {1, 2, 6, 6, 11, 11, 0, 0, 0, 0, 5, 0, 0, 0, 4},
       {0, 0, 9, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const SortCase &c : cases) {
    SCOPED_TRACE(testing::Message() << "stockRows " << c.rows);
    ResetPlayerRecord();
    // Clearing the table first means each icon cell checked below for all 15 places, the untouched
    // ones included, must have been written by SortStock.
    std::memset(sceneTable, 0, sizeof sceneTable);
    stockRows = c.rows;
    for (int i = 0; i < 15; i++) {
      stockItems[i] = c.items[i];
      stockItemData[i] = c.data[i];
    }
    SortStock();
    for (int i = 0; i < 15; i++) {
      EXPECT_EQ(stockItems[i], c.sortedItems[i]) << "place " << i;
      EXPECT_EQ(stockItemData[i], c.sortedData[i]) << "place " << i;
      int x, y;
      ItemIconCell(c.sortedItems[i], &x, &y);
      EXPECT_EQ(sceneTable[40 + i].srcX, x) << "icon " << i;
      EXPECT_EQ(sceneTable[40 + i].srcY, y) << "icon " << i;
    }
  }
}

TEST(ShowItemPanel, FramesOfBothColumns) {
  // Each row is {item, srcX, srcY}: items 1 and 6 fall in the column at srcX 0, items 7 and 12 in
  // the column at 250, and 6 and 12 sit at srcY 380.
  const int cases[][3] = {{1, 0, 0}, {6, 0, 380}, {7, 250, 0}, {12, 250, 380}};
  for (const auto &c : cases) {
    // The slot is cleared per case, so mode 1 can only come from this call.
    sceneTable[kItemPanel] = SpriteSlot{};
    ShowItemPanel(c[0]);
    EXPECT_EQ(sceneTable[kItemPanel].srcX, c[1]) << "item " << c[0];
    EXPECT_EQ(sceneTable[kItemPanel].srcY, c[2]) << "item " << c[0];
    EXPECT_EQ(sceneTable[kItemPanel].mode, 1) << "item " << c[0];
  }
}
