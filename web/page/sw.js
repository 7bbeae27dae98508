// The page's service worker: it keeps a copy of everything the game loads, so that after the first
// visit the game starts with no network at all. The build writes in the page's files below and its
// own fingerprint (a hash of those files); a new build is a new worker with a new cache, which the
// browser installs beside the running game and which takes over at the next start.
'use strict';

const BUILD = '@REVSTAND_BUILD_ID@';
const CACHE = 'revstand-' + BUILD;
const FILES = [
  './',@REVSTAND_FILES@
];

self.addEventListener('install', (event) => {
  // The page registers the worker once the game is up, so these requests are answered by the
  // browser's own cache (revalidated, not downloaded again) on the first visit.
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(
        names.filter((name) => name.startsWith('revstand-') && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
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
