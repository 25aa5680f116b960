// The game's entry point: the command line, the folders of the data and the saves, then the game.
#include "app/command_line.h"
#include "app/shell.h"
#include "platform/kit.h"
#include "tutorial/system_file.h"

int main(int argc, char **argv) {
  UseUtf8Arguments(&argc, &argv);
  CommandLine options;
  int status = ReadCommandLine(argc, argv, &options);
  if (status >= 0) return status;
  if (KitUseFolders(options.dataDir) != 0) return 1;
  // A second copy on the same saves would open a second window and undo the first one's saves: it ends here,
  // having brought the first one forward or said that the game already runs.
  if (!ClaimSaveFolder()) return 0;
  RemoveStaleTemporaryFiles();
  screenModeOverride = options.screenMode;
  languageAsked = options.language;
  if (options.windowScale > 0) SetWindowScale(options.windowScale);
  if (options.recordPath != nullptr && RecordSession(options.recordPath) != 0) return 1;
  return Main();
}
