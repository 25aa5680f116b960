// Item icons and the stock.
#include "game/items.h"

void ItemIconCell(int id, int *srcX, int *srcY) { *srcX = *srcY = 0; }
void RefreshStockIcons() {}
void SortStock() {}
void ShowItemPanel(int id) {}
