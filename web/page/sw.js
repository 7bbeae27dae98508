// The page's service worker: it keeps a copy of everything the game loads, so that after the first
// visit the game starts with no network at all. The build writes in the page's files below and its
// own fingerprint (a hash of those files); a new build is a new worker with a new cache, which the
// browser installs beside the running game and which takes over at the next start. The page and
// the title's pack are kept as the worker installs; the assets the game fetches one by one when
// the page says the player is playing ({fill: true}), in the background, after which the worker
// answers {filled: true}, or at once for a new build that replaces an older one.
'use strict';

const BUILD = '@REVSTAND_BUILD_ID@';
const CACHE = 'revstand-' + BUILD;
const FILES = [
  './',@REVSTAND_FILES@
];
const ASSETS = [@REVSTAND_ASSETS@
];

self.addEventListener('install', (event) => {
  // The page registers the worker once the game is up, so these requests are answered by the
  // browser's own cache (revalidated, not downloaded again) on the first visit. A new build for a
  // player who has played before (an older build's cache is there) takes every asset at once, so
  // that the next start, which plays it, finds everything with no network too.
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES))
      .then(() => caches.keys())
      .then((names) => names.some((name) => name.startsWith('revstand-') && name !== CACHE) && fill())
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(
        names.filter((name) => name.startsWith('revstand-') && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// Each asset once: those the cache has (a fill asked for again) are not fetched again.
function fill() {
  return caches.open(CACHE).then((cache) => cache.keys().then((kept) => {
    const have = new Set(kept.map((request) => new URL(request.url).pathname));
    const missing = ASSETS.filter((file) => !have.has(new URL(file, self.location).pathname));
    return cache.addAll(missing);
  }));
}

self.addEventListener('message', (event) => {
  if (!event.data || !event.data.fill) return;
  const client = event.source;
  event.waitUntil(fill().then(
    () => client && client.postMessage({ filled: true }),
    (error) => client && client.postMessage({ filled: false, error: String(error) })));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The copy first, the network for anything else; a page opened at any address of the game's
  // folder gets the game's page.
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: true }).then((hit) => {
        if (hit) return hit;
        if (request.mode === 'navigate') {
          return fetch(request).catch(() => cache.match('index.html'));
        }
        return fetch(request);
      })));
});
