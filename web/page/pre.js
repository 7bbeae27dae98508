// Runs inside the game's module before main. The save folder /save lives in the page's IndexedDB:
// it is read back before the game starts, and written out again as soon as a save lands in it (the
// game replaces its save file by a rename, and a damaged one is moved aside the same way).
//
// One game per browser: a second tab would write over the first one's saves with its own, so the
// folder is held by a Web Lock for the page's life, and a tab that cannot take it does not start.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  function tell(hook, message) {
    console.error('revstand: ' + message);
    if (Module[hook]) Module[hook](message);
  }

  // False once the folder could not be read back: writing the empty folder out would delete the
  // saved game it failed to read, so this page keeps its progress in memory only.
  var mayPersist = true;
  var syncing = false;
  var again = false;
  function persist() {
    if (!mayPersist) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) tell('onStorageProblem', 'the game could not be saved in this browser: ' + error);
      if (Module.onSaveSynced) Module.onSaveSynced(error ? String(error) : '');
      if (again) { again = false; persist(); }
    });
  }
  function inSaveFolder(path) { return path.indexOf('/save/') === 0; }
  // The file system's own calls, which the C library's rename and unlink come down to.
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (inSaveFolder(to)) persist();
  };
  var unlink = FS.unlink;
  FS.unlink = function (path) {
    unlink(path);
    if (inSaveFolder(path)) persist();
  };

  function readSaveFolder() {
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    FS.syncfs(true, function (error) {
      if (error) {
        mayPersist = false;
        tell('onStorageProblem', 'the saved game could not be read from this browser (' + error +
             '); this visit plays without saving, and the saved game is left as it was');
      }
      removeRunDependency('revstand-save-folder');
    });
  }

  addRunDependency('revstand-save-folder');
  // Web Locks exist only on secure pages (https, or this machine's own address).
  if (!navigator.locks) return readSaveFolder();
  navigator.locks.request('revstand-save-folder', { ifAvailable: true }, function (lock) {
    if (!lock) {
      tell('onAlreadyOpen', 'Rev Stand is already open in another tab of this browser. ' +
           'Close it there to play here.');
      return;
    }
    readSaveFolder();
    return new Promise(function () {});  // held until the page goes
  });
});
