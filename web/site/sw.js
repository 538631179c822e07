// Keeps this build's files, so that after the first visit the page opens at
// once and works without a network, however slow or stalled the network is.
// The cache is named after the build: a new build is fetched whole in the
// background into its own cache, and the page offers to reload into it, so
// a new krt.js never meets an old krt.wasm.
const BUILD = '@KRT_BUILD@';
const CACHE = `krt-config-${BUILD}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const assets = await (await fetch('assets.json', {cache: 'no-store'})).json();
    const cache = await caches.open(CACHE);
    await cache.addAll(['./', 'assets.json', ...assets].map((url) => new Request(url, {cache: 'no-store'})));
    // The first visit has nothing to replace; later builds wait for the user.
    if (!self.registration.active)
      await self.skipWaiting();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'activate')
    self.skipWaiting();
  else if (event.data === 'build')
    event.source?.postMessage({build: BUILD});
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('krt-config') && name !== CACHE)
        await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
    return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const cached = await cache.match(request, {ignoreSearch: true});
    return cached || fetch(request);
  })());
});
