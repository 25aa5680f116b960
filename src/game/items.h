// Item ids (1..11, 0 empty), their icon cells and the stock operations.
#pragma once

const int kFirstStockIcon = 40; // sceneTable 40..54 show stock places 0..14
const int kItemPanel = 59;      // sceneTable: the description panel of an item

void ItemIconCell(int id, int *srcX, int *srcY); // the 40 x 40 cell of an item on the icon sheet 35-01
void RefreshStockIcons();                        // the stock icons show stockItems 0..14
void SortStock();                                // packs and sorts the usable stock places
void ShowItemPanel(int id);                      // the description panel of item 1..12 in kItemPanel
