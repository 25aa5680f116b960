// The game's save folder in the browser's persistent storage (IndexedDB), for src/platform/os/start_web.cpp and the
// page's save menu (tools/web/shell.html).

// Joins the folder to the storage and reads what it holds; Module.savesLoaded turns true when done. The page does
// it as soon as the program is ready (so its menu can export and import before a start); the game's own call
// then finds it done.
Module.mountSaves = function(folder) {
  if (Module.savesFolder === folder) return;
  Module.savesFolder = folder;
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

// The files a save folder may hold, at their exact sizes: the system file (screen mode, game speed, tutorial
// progress) and the three slot files (89 one-digit fields; a digit is never the byte 10 that the text-mode
// writing would turn into two).
Module.saveFileSizes = {save0: 7, save1: 89, save2: 89, save3: 89};
Module.savesFormat = 'tolven2 saves';

// One file holding the save folder: a JSON object naming the format and each file's bytes in base64. null when
// the folder holds no save.
Module.exportSaves = function() {
  var files = {}, any = false;
  for (var name in Module.saveFileSizes) {
    try {
      files[name] = btoa(String.fromCharCode.apply(null, FS.readFile(Module.savesFolder + '/' + name)));
      any = true;
    } catch (e) {
    }
  }
  if (!any) return null;
  return new Blob([JSON.stringify({format: Module.savesFormat, version: 1, files: files})],
                  {type: 'application/json'});
};

// The files of an exported save folder as {name: bytes}, or the reason it is refused (in the page's words): only
// this game's format, only the four save files, each at its exact size.
Module.checkSaves = function(text) {
  var words = Module.words, saved;
  try {
    saved = JSON.parse(text);
  } catch (e) {
    return words.notSaves;
  }
  if (!saved || saved.format !== Module.savesFormat || typeof saved.files !== 'object' || !saved.files)
    return words.notSaves;
  var names = Object.keys(saved.files), files = {};
  if (names.length === 0) return words.notSaves;
  for (var i = 0; i < names.length; i++) {
    var name = names[i], bytes;
    try {
      bytes = Uint8Array.from(atob(saved.files[name]), function(c) { return c.charCodeAt(0); });
    } catch (e) {
      return words.badFile + name;
    }
    if (!Object.prototype.hasOwnProperty.call(Module.saveFileSizes, name) ||
        bytes.length !== Module.saveFileSizes[name])
      return words.badFile + name;
    files[name] = bytes;
  }
  return files;
};

// Replaces the save folder by the checked files (a save file the import does not hold is removed) and writes it
// to the storage; the promise is fulfilled once it is there.
Module.importSaves = function(files) {
  for (var name in Module.saveFileSizes) {
    var path = Module.savesFolder + '/' + name;
    if (files[name]) {
      FS.writeFile(path, files[name]);
    } else {
      try {
        FS.unlink(path);
      } catch (e) {
      }
    }
  }
  Module.syncSaves();
  return new Promise(function(resolve) {
    (function wait() {
      if (Module.savesSyncing) return setTimeout(wait, 20);
      resolve();
    })();
  });
};
