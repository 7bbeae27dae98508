// The page's side of PageAssetFeed: fetches the game's files from assets/ as the game asks for
// them, six at a time (a browser's connections to one server), those needed now before those
// fetched ahead, and writes each into the page's file system at /assets, where the game reads it.
// A fetch that fails (a dropped link) is tried again, later and later, until it comes.
//
// For the page and its tests: Module.assetsInfo() tells what has been asked, fetched and is on
// its way.
mergeInto(LibraryManager.library, {
  $RevAssets: {
    queues: [[], []],  // [ahead, now]: paths waiting for a connection
    urgency: {},       // path → 0 (ahead) or 1 (now), while it waits in a queue
    taken: {},         // paths on their way, or waiting to be tried again
    flying: 0,
    arrived: [],       // in the order they came; the game takes them by count
    askedNow: [],      // every path asked for as needed now, in order
    retries: 0,
    maxFlying: 6,

    installPageHooks: function () {
      Module.assetsInfo = function () {
        return {waiting: RevAssets.queues[0].length + RevAssets.queues[1].length, flying: RevAssets.flying,
                arrived: RevAssets.arrived.slice(), askedNow: RevAssets.askedNow.slice(), retries: RevAssets.retries};
      };
    },

    next: function () {
      var now = RevAssets.queues[1], ahead = RevAssets.queues[0];
      while (now.length || ahead.length) {
        var path = now.length ? now.shift() : ahead.shift();
        if (RevAssets.urgency[path] !== undefined) return path;  // not already taken from the other queue
      }
      return null;
    },

    pump: function () {
      while (RevAssets.flying < RevAssets.maxFlying) {
        var path = RevAssets.next();
        if (path === null) return;
        RevAssets.fetchOne(path, 0);
      }
    },

    fetchOne: function (path, attempt) {
      delete RevAssets.urgency[path];
      RevAssets.taken[path] = true;
      ++RevAssets.flying;
      RevAssets.fetchWatched('assets/' + path).then(function (bytes) {
        var file = '/assets/' + path;
        FS.mkdirTree(file.substring(0, file.lastIndexOf('/')));
        FS.writeFile(file, bytes);
        --RevAssets.flying;
        RevAssets.arrived.push(path);
        RevAssets.pump();
      }).catch(function (error) {
        --RevAssets.flying;
        ++RevAssets.retries;
        var wait = Math.min(10000, 500 * Math.pow(2, attempt));
        console.warn('revstand: ' + path + ' did not come (' + error + '); trying again in ' + wait + ' ms');
        setTimeout(function () { RevAssets.fetchOne(path, attempt + 1); }, wait);
        RevAssets.pump();
      });
    },

    // A fetch that goes quiet is given up, so that it is tried again rather than holding one of
    // the six connections for ever: a link that stalls, or the page's worker stopped under it
    // (the site's data cleared) leave the request unanswered, with no error.
    stallMs: 10000,
    fetchWatched: function (url) {
      var abort = new AbortController();
      var watchdog = 0;
      var watch = function () {
        clearTimeout(watchdog);
        watchdog = setTimeout(function () { abort.abort(new Error('no answer in ' + RevAssets.stallMs / 1000 + ' s')); },
                              RevAssets.stallMs);
      };
      watch();
      return fetch(url, {signal: abort.signal}).then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        var reader = response.body.getReader(), chunks = [], size = 0;
        var read = function () {
          watch();
          return reader.read().then(function (chunk) {
            if (chunk.done) return;
            chunks.push(chunk.value);
            size += chunk.value.length;
            return read();
          });
        };
        return read().then(function () {
          var bytes = new Uint8Array(size), at = 0;
          chunks.forEach(function (chunk) { bytes.set(chunk, at); at += chunk.length; });
          return bytes;
        });
      }).finally(function () { clearTimeout(watchdog); });
    }
  },
  $RevAssets__postset: 'RevAssets.installPageHooks();',

  revstand_assets_fetch__deps: ['$RevAssets', '$FS'],
  revstand_assets_fetch: function (pathPointer, now) {
    var path = UTF8ToString(pathPointer);
    if (now) RevAssets.askedNow.push(path);
    if (RevAssets.taken[path]) return;
    var urgency = now ? 1 : 0;
    RevAssets.urgency[path] = urgency;
    RevAssets.queues[urgency].push(path);
    RevAssets.pump();
  },

  // How many files have arrived so far; the game reads the ones it has not seen yet by number.
  revstand_assets_arrived_count__deps: ['$RevAssets'],
  revstand_assets_arrived_count: function () { return RevAssets.arrived.length; },

  revstand_assets_arrived_path__deps: ['$RevAssets'],
  revstand_assets_arrived_path: function (index, buffer, size) {
    stringToUTF8(RevAssets.arrived[index], buffer, size);
  }
});
