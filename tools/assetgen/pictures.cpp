// Which function paints which picture file.
#include "pictures.h"

#include <cstring>

#include "art.h"
#include "words.h"

// Pairs a picture file's table path with the function that paints it; FindMaker matches `path`
// against the asset path exactly, with strcmp.
struct PictureMaker {
  const char *path;
  void (*paint)(Canvas &c);
};

// Lookup scans this array from the start, so when two entries share a path the first one wins, and
// the order of the entries matters for nothing else.
static const PictureMaker pictureMakerTable[] = {
    {"GDF/oc0.als", PaintSplash},
    {"GDF/oc1.als", PaintSunrise},
    {"GDF/ec57.als", PaintStoryStreet},
    {"GDF/ec00.als", PaintStoryPlatform},
    {"GDF/ec01.als", PaintStoryCrowdedCar},
    {"GDF/ec02.als", PaintStoryWindow},
    {"GDF/ec03.als", PaintStoryCity},
    {"GDF/ec04.als", PaintStoryEvening},
    {"GDF/ec05.als", PaintStoryEmblem},
    {"GDF/ec06.als", PaintStoryNightTrain},
    {"GDF/t0.als", PaintTitleLogoScreen},
    {"GDF/bg00.als", PaintBlack},
    {"GDF/bgw.als", PaintWhite},
    {"GDF/msw.als", PaintMessageWindow},
    {"GDF/msw2.als", PaintTutorialWindow},
    {"GDF/bg01.als", PaintTitleBackground},
    {"GDF/02-00.als", PaintTitleLogo},
    {"GDF/02-01.als", PaintTitleMenu},
    {"GDF/02-02.als", PaintMenuCursor},
    {"GDF/bg09.als", PaintSettingsBackground},
    {"GDF/41.als", PaintSettingsButtons},
    {"GDF/40.als", PaintSliderTrack},
    {"GDF/00-09.als", PaintTrainMarker},
    {"GDF/00-12.als", PaintArrows},
    {"GDF/99-01.als", PaintDialogStrip},
    {"GDF/99-02.als", PaintDialogButtons},
    {"GDF/bg02.als", PaintTutorialBackground},
    {"GDF/t00.als", PaintPointerMarks},
    {"GDF/t01.als", PaintFlowDiagram},
    {"GDF/t02.als", PaintHomeMorning},
    {"GDF/t03.als", PaintStationMorning},
    {"GDF/t04.als", PaintWalkBand},
    {"GDF/t05.als", PaintRulePictures},
    {"GDF/t06.als", PaintSimpleModeScreen},
    {"GDF/t08.als", PaintSimpleModeHelp},
    {"GDF/t09.als", PaintBonusModeScreen},
    {"GDF/t10.als", PaintStationEvening},
    {"GDF/t11.als", PaintHomeEvening},
    {"GDF/t12.als", PaintStatusScreen},
    {"GDF/t13.als", PaintQuickItemHelp},
    {"GDF/t14.als", PaintShopScreen},
    {"GDF/t15.als", PaintOptionScreen},
    {"GDF/t16.als", PaintMovieStages},
    {"GDF/09-01.als", PaintCommuteButtons},
    {"GDF/10-01.als", PaintHomeButtons},
    {"GDF/00-32.als", PaintTimeHighlights},
    {"GDF/map_a1.als", PaintCarPanel1},
    {"GDF/map_a2.als", PaintCarPanel2},
    {"GDF/map_a3.als", PaintCarPanel3},
    {"GDF/map_b1.als", PaintSceneryBand},
    {"GDF/map_c1.als", PaintCrowdEnds},
    {"GDF/map_c2.als", PaintCrowdMiddle},
    {"GDF/c-00.als", PaintPlayerFigure},
    {"GDF/c-98.als", PaintPassengerShadow},
    {"GDF/c-99.als", PaintPlayerShadow},
    {"GDF/t07.als", PaintPassengers},
    {"GDF/bg10.als", PaintBottomPanel},
    {"GDF/00-06.als", PaintStatusLabels},
    {"GDF/00-07.als", PaintMoneyLabel},
    {"GDF/10-00.als", PaintExpLabel},
    {"GDF/00-08.als", PaintRouteBar},
    {"GDF/00-10.als", PaintRideLabels},
    {"GDF/00-11.als", PaintGetOffButton},
    {"GDF/00-36.als", PaintCarNumbers},
    {"GDF/30-08.als", PaintPickupMarker},
    {"GDF/00-00.als", PaintDigitStrip},
    {"GDF/00-02.als", PaintHpFrame},
    {"GDF/00-03.als", PaintHpBar},
    {"GDF/00-04.als", PaintGaugeFrames},
    {"GDF/00-05.als", PaintGaugeBars},
    {"GDF/00-13.als", PaintStatusFrame},
    {"GDF/00-14.als", PaintCrowdIndicator},
    {"GDF/00-19.als", PaintPowerButton},
    {"GDF/35-01.als", PaintItemIcons},
    {"GDF/bgz11000.als", PaintEncounterBackground},
    {"GDF/00-15.als", PaintAttentionBar},
    {"GDF/00-16.als", PaintCentrePanel},
    {"GDF/00-17.als", PaintStartCancel},
    {"GDF/00-18.als", PaintComboLabel},
    {"GDF/00-20.als", PaintActionIcons},
    {"GDF/00-21.als", PaintPlayerStars},
    {"GDF/00-22.als", PaintOpponentStars},
    {"GDF/00-23.als", PaintPrompts},
    {"GDF/00-24.als", PaintStartBanner},
    {"GDF/00-25.als", PaintResultMarks},
    {"GDF/00-37.als", PaintMovieModeButton},
    {"GDF/00-28.als", PaintResultPanels},
    {"GDF/00-29.als", PaintRewardLabels},
    {"GDF/bg07.als", PaintMiddayBand},
    {"GDF/10-03.als", PaintMiddaySign},
    {"GDF/bg08.als", PaintSaveBackground},
    {"GDF/02-03.als", PaintSlotPanels},
    {"GDF/02-04.als", PaintSlotSelection},
    {"GDF/02-05.als", PaintSaveButton},
    {"GDF/30-04.als", PaintUseSortButtons},
    {"GDF/30-06.als", PaintItemPanels},
    {"GDF/30-07.als", PaintItemSelection},
};

// A linear scan with exact, case-sensitive matching. The returned pointer points into the static
// table, so it stays valid for the whole run. A path with no entry gives nullptr.
static const PictureMaker *FindMaker(const char *path) {
  for (const PictureMaker &m : pictureMakerTable)
    if (std::strcmp(m.path, path) == 0) return &m;
  return nullptr;
}

// Only tells whether the table has an entry for the path; it does not paint anything.
bool HasPainter(const char *path) { return FindMaker(path) != nullptr; }

Canvas MakePicture(const AssetEntry &entry) {
  // Entries with a key position (keyX >= 0) start filled with keyColour, so anything no painter
  // covers stays transparent. Entries with keyX of -1 start black.
  Canvas c = NewCanvas(entry.width, entry.height, entry.keyX >= 0 ? keyColour : inkBlack);
  const PictureMaker *maker = FindMaker(entry.path);
  // The text box is shared state rather than part of the canvas, so a box set by the previous
  // picture's painter is cleared before this one paints.
  ClearTextBox();
  SetPictureCanvas(&c);
  if (maker) {
    maker->paint(c);
  } else {
    // The fallback is a grey card labelled at (2, 2) with the entry's own path, so a missing
    // painter is visible in the output.
    FillRect(c, 0, 0, c.width, c.height, inkGrey);
    DrawText(c, 2, 2, entry.path, 12, inkWhite);
  }
  SetPictureCanvas(nullptr);
  return c;
}
