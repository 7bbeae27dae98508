// Runs inside the game's module before main. The save folder /save lives in the page's IndexedDB:
// it is read back before the game starts, and copied out again as soon as a save lands in it (the
// game replaces its save file by a rename, and a damaged one is moved aside the same way). The
// game hears how each copy ended, and tells the player on its own save notice when one failed;
// the next save copies the whole folder again.
//
// One game per browser: a second tab would write over the first one's saves with its own, so the
// folder is held by a Web Lock for the page's life, and a tab that cannot take it does not start.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  function tell(hook, message) {
    console.error('revstand: ' + message);
    if (Module[hook]) Module[hook](message);
  }
  // A DOMException's name (QuotaExceededError, InvalidStateError) says more than its message.
  function describe(error) {
    if (error && typeof error.errno === 'number') return 'file system error ' + error.errno;
    if (error && error.name && error.message) return error.name + ': ' + error.message;
    return String(error);
  }

  // A copy that has not ended this long after it began counts as failed: a storage may never
  // answer, and the player must not play on believing the game saved.
  var COPY_SECONDS = 10;
  // False once the folder could not be read back: writing the empty folder out would delete the
  // saved game it failed to read, so this page keeps its progress in memory only.
  var mayPersist = true;
  var saveMount = null;
  var copying = null;  // the copy under way, as { end(failure) }
  var again = false;   // a save landed while it was under way
  var failure = '';    // why the latest copy failed; empty once one has kept the folder

  function persist() {
    if (!mayPersist) return;
    if (copying) { again = true; return; }
    copyOut();
  }

  // The mount's own copy, not FS.syncfs: that counts a copy IndexedDB never answered as in flight
  // for the rest of the visit.
  function copyOut() {
    var ended = false;
    var timer = setTimeout(function () {
      end('IndexedDB did not answer in ' + COPY_SECONDS + ' s');
    }, COPY_SECONDS * 1000);
    function end(error) {
      if (ended) return;
      ended = true;
      clearTimeout(timer);
      copying = null;
      var more = again;
      again = false;
      failure = error;
      if (error) {
        forgetDatabase();
        tell('onStorageProblem', 'a save did not reach this browser\'s storage: ' + error);
      }
      // A success with a save behind it is not yet the game's news: the copy that follows is.
      if (error || !more) tellGame(error);
      if (Module.onSaveSynced) Module.onSaveSynced(error);
      if (more) copyOut();
    }
    copying = { end: end };
    try {
      IDBFS.syncfs(saveMount, false, function (error) { end(error ? describe(error) : ''); });
    } catch (e) {
      end(describe(e));
    }
  }

  function tellGame(error) {
    try {
      Module.ccall('revstand_save_folder_stored', null, ['string'], [error]);
    } catch (e) {
      console.error('revstand: the game did not hear how its save went:', e);
    }
  }

  // IDBFS ends a copy on its transaction's complete or error, but a transaction the browser
  // aborts (over the quota, most often) sends neither: the abort ends the copy here.
  var getDB = IDBFS.getDB;
  IDBFS.getDB = function (name, callback) {
    getDB(name, function (error, db) {
      if (db) watch(name, db);
      callback(error, db);
    });
  };
  function watch(name, db) {
    if (db.revstandWatched) return;
    db.revstandWatched = true;
    // The browser closes the connection when the site's data is cleared: the next copy opens a
    // new one, into an empty database, and so writes the whole folder.
    db.addEventListener('close', function () {
      if (IDBFS.dbs[name] === db) delete IDBFS.dbs[name];
    });
    var transaction = db.transaction;
    db.transaction = function () {
      var made = transaction.apply(db, arguments);
      if (copying) {
        var end = copying.end;
        made.addEventListener('abort', function () {
          end(made.error ? describe(made.error) : 'IndexedDB gave the copy up');
        });
      }
      return made;
    };
  }
  // After a failure the next copy starts on a connection of its own.
  function forgetDatabase() {
    var db = IDBFS.dbs[saveMount.mountpoint];
    delete IDBFS.dbs[saveMount.mountpoint];
    if (db) db.close();
  }

  // The page going (closed, reloaded, left) cannot wait for a copy: its log says what is lost.
  window.addEventListener('pagehide', function () {
    if (!copying && !failure) return;
    console.error('revstand: the page closes with a save that is not in this browser\'s storage (' +
                  (copying ? 'its copy was under way' : failure) + ')');
  });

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
    saveMount = FS.mount(IDBFS, {}, '/save').mount;
    FS.syncfs(true, function (error) {
      if (error) {
        mayPersist = false;
        var reason = describe(error);
        tell('onStorageProblem', 'the saved game could not be read from this browser (' + reason +
             '); this visit plays without saving, and the saved game is left as it was');
        // The game says so on its own notice, and saves nothing over it.
        addOnPreMain(function () { Module.ccall('revstand_save_folder_unread', null, ['string'], [reason]); });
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
