// The page's offline copy. The build writes the list of the page's files with their content
// hashes below; the cache is named after the hash of that list, so a visit after an update fills
// a new cache whole (each file checked against its hash) and only then drops the old one.
"use strict";
const kFiles = /* FILES */ {};
const kVersion = /* VERSION */ "";
const kCache = "brawler-" + kVersion;

async function sha256(buffer) {
  const digest = await crypto.subtle.digest("SHA-256", buffer);
  return Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, "0")).join("");
}

// A file that does not match its hash (a half-updated server) fails the install: the old copy
// stays in use and the next visit tries again.
async function fetchChecked(name) {
  const response = await fetch(name, { cache: "no-cache" });
  if (!response.ok) throw new Error(name + ": " + response.status);
  const body = await response.clone().arrayBuffer();
  if ((await sha256(body)) !== kFiles[name]) throw new Error(name + " does not match its hash");
  return response;
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const responses = await Promise.all(Object.keys(kFiles).map(fetchChecked));
    const cache = await caches.open(kCache);
    await Promise.all(Object.keys(kFiles).map((name, i) => cache.put(name, responses[i])));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("brawler-") && name !== kCache) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page's files from the copy (the page itself whatever its address's flags), the rest from
// the network.
self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== location.origin) return;
  const scope = new URL(self.registration.scope);
  let name = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  if (event.request.mode === "navigate" && (name === "" || name === "index.html")) name = "index.html";
  if (!name || !(name in kFiles)) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    return (await cache.match(name)) || fetch(event.request);
  })());
});
