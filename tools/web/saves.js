// The game's save folder in the browser's persistent storage (IndexedDB), for src/platform/os/start_web.cpp.

// Joins the folder to the storage and reads what it holds; Module.savesLoaded turns true when done.
Module.mountSaves = function(folder) {
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  Module.savesLoaded = false;
  FS.syncfs(true, function(error) {
    if (error) console.error('reading the saves from the browser storage failed', error);
    Module.savesLoaded = true;
  });
};

// Writes the folder to the storage. A call while a copy is under way asks for one more pass after it, so the
// last save always arrives; Module.savesSyncing is true until then.
Module.savesSyncing = false;
Module.syncSaves = function() {
  if (Module.savesSyncing) {
    Module.savesSyncAgain = true;
    return;
  }
  Module.savesSyncing = true;
  Module.savesSyncAgain = false;
  FS.syncfs(false, function(error) {
    if (error) console.error('writing the saves to the browser storage failed', error);
    Module.savesSyncing = false;
    if (Module.savesSyncAgain) Module.syncSaves();
  });
};
