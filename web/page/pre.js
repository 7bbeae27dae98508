// Runs inside the game's module before main. The save folder /save lives in the page's IndexedDB:
// it is read back before the game starts, and written out again as soon as a save lands in it (the
// game replaces its save file by a rename, and a damaged one is moved aside the same way).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('revstand-save-folder');
  FS.syncfs(true, function (error) {
    if (error) console.error('revstand: the saved game could not be read from this browser:', error);
    removeRunDependency('revstand-save-folder');
  });

  var syncing = false;
  var again = false;
  function persist() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.error('revstand: the save could not be written to this browser:', error);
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
});
