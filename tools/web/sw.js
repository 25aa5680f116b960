// The page's service worker: keeps every file of one build of the game in a cache named after the build, so that
// after one visit the game starts with no network. tools/web/pack_page.py writes the build's name and its files
// in place of the two marks below.
const cacheName = 'tolven2-' + '@BUILD@';
const files = [/* @FILES@ */];

// Installing: the files the page has not already put into the cache while it downloaded them.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then(async (cache) => {
    for (const file of files) {
      const url = new URL(file, self.registration.scope).href;
      if (!(await cache.match(url))) await cache.add(new Request(url, {cache: 'no-cache'}));
    }
  }));
});

// A new build waits until the page, at a start before the game runs, asks it to take over.
self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

// Active: the caches of older builds go, and the open page is served from this one.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('tolven2-') && name !== cacheName).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The build's files from the cache (the page's address as its index.html); anything else from the network.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  const key = url.pathname === scope.pathname ? new URL('index.html', scope).href : url.origin + url.pathname;
  event.respondWith(caches.open(cacheName).then((cache) => cache.match(key)).then(
    (cached) => cached || fetch(event.request)));
});
