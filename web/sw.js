"use strict";
// Keeps this build of the page whole in a cache of its own and serves it from there, so the game
// plays offline. The build writes its digest and its files in the two lines below. A new build's
// worker waits until no page of the old one is open, so a running game never meets files of
// another build; the page lets a waiting one take over before it loads the game.
const version = "";
const files = [];
const cacheName = "slice-runner-" + version;

self.addEventListener("install", (event) => {
  // Past the browser's cache: every file of the cache comes from this very build.
  event.waitUntil(caches.open(cacheName).then((cache) =>
    cache.addAll(files.map((file) => new Request(file, {cache: "reload"})))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("slice-runner-") && name !== cacheName)
                                      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

// The page's address options (?seed=3...) do not change its files.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  const asked = request.mode === "navigate" ? "./" : request;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(asked, {ignoreSearch: true}))
    .then((kept) => kept || fetch(request)));
});
