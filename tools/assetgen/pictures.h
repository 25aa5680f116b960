// Every picture of the kit, each drawn by one function into a canvas of its size from the asset table.
#pragma once

#include "asset_table.h"
#include "canvas.h"

// Draws the picture of a table entry (kind kindPicture). An entry without a painter gives a labelled grey card,
// which the asset tests would notice as a missing drawing.
Canvas MakePicture(const AssetEntry &entry);
// The number of table entries that have a painter (for the tests: every picture must have one).
bool HasPainter(const char *path);

// Opening, title, settings and dialogs.
void PaintSplash(Canvas &c);
void PaintSunrise(Canvas &c);
void PaintStoryStreet(Canvas &c);
void PaintStoryPlatform(Canvas &c);
void PaintStoryCrowdedCar(Canvas &c);
void PaintStoryWindow(Canvas &c);
void PaintStoryCity(Canvas &c);
void PaintStoryEvening(Canvas &c);
void PaintStoryEmblem(Canvas &c);
void PaintStoryNightTrain(Canvas &c);
void PaintTitleLogoScreen(Canvas &c);
void PaintBlack(Canvas &c);
void PaintWhite(Canvas &c);
void PaintMessageWindow(Canvas &c);
void PaintTutorialWindow(Canvas &c);
void PaintTitleBackground(Canvas &c);
void PaintTitleLogo(Canvas &c);
void PaintTitleMenu(Canvas &c);
void PaintMenuCursor(Canvas &c);
void PaintSettingsBackground(Canvas &c);
void PaintSettingsButtons(Canvas &c);
void PaintSliderTrack(Canvas &c);
void PaintTrainMarker(Canvas &c);
void PaintArrows(Canvas &c);
void PaintDialogStrip(Canvas &c);
void PaintDialogButtons(Canvas &c);

// Tutorial screens, lesson pictures, home and station pieces, save screen, result panel.
void PaintTutorialBackground(Canvas &c);
void PaintPointerMarks(Canvas &c);
void PaintFlowDiagram(Canvas &c);
void PaintHomeMorning(Canvas &c);
void PaintHomeEvening(Canvas &c);
void PaintStationMorning(Canvas &c);
void PaintStationEvening(Canvas &c);
void PaintWalkBand(Canvas &c);
void PaintRulePictures(Canvas &c);
void PaintSimpleModeScreen(Canvas &c);
void PaintSimpleModeHelp(Canvas &c);
void PaintBonusModeScreen(Canvas &c);
void PaintStatusScreen(Canvas &c);
void PaintQuickItemHelp(Canvas &c);
void PaintShopScreen(Canvas &c);
void PaintOptionScreen(Canvas &c);
void PaintMovieStages(Canvas &c);
void PaintCommuteButtons(Canvas &c);
void PaintHomeButtons(Canvas &c);
void PaintTimeHighlights(Canvas &c);
void PaintMiddayBand(Canvas &c);
void PaintMiddaySign(Canvas &c);
void PaintSaveBackground(Canvas &c);
void PaintSlotPanels(Canvas &c);
void PaintSlotSelection(Canvas &c);
void PaintSaveButton(Canvas &c);
void PaintResultPanels(Canvas &c);
void PaintRewardLabels(Canvas &c);
void PaintUseSortButtons(Canvas &c);
void PaintItemPanels(Canvas &c);
void PaintItemSelection(Canvas &c);

// Train car screen and the status pieces.
void PaintCarPanel1(Canvas &c);
void PaintCarPanel2(Canvas &c);
void PaintCarPanel3(Canvas &c);
void PaintSceneryBand(Canvas &c);
void PaintCrowdEnds(Canvas &c);
void PaintCrowdMiddle(Canvas &c);
void PaintPlayerFigure(Canvas &c);
void PaintPassengerShadow(Canvas &c);
void PaintPlayerShadow(Canvas &c);
void PaintPassengers(Canvas &c);
void PaintBottomPanel(Canvas &c);
void PaintStatusLabels(Canvas &c);
void PaintMoneyLabel(Canvas &c);
void PaintExpLabel(Canvas &c);
void PaintRouteBar(Canvas &c);
void PaintRideLabels(Canvas &c);
void PaintGetOffButton(Canvas &c);
void PaintCarNumbers(Canvas &c);
void PaintPickupMarker(Canvas &c);
void PaintDigitStrip(Canvas &c);
void PaintHpFrame(Canvas &c);
void PaintHpBar(Canvas &c);
void PaintGaugeFrames(Canvas &c);
void PaintGaugeBars(Canvas &c);
void PaintStatusFrame(Canvas &c);
void PaintCrowdIndicator(Canvas &c);
void PaintPowerButton(Canvas &c);
void PaintItemIcons(Canvas &c);

// Encounter screen.
void PaintEncounterBackground(Canvas &c);
void PaintAttentionBar(Canvas &c);
void PaintCentrePanel(Canvas &c);
void PaintStartCancel(Canvas &c);
void PaintComboLabel(Canvas &c);
void PaintActionIcons(Canvas &c);
void PaintPlayerStars(Canvas &c);
void PaintOpponentStars(Canvas &c);
void PaintPrompts(Canvas &c);
void PaintStartBanner(Canvas &c);
void PaintResultMarks(Canvas &c);
void PaintMovieModeButton(Canvas &c);
