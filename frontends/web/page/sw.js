// The service worker: keeps one build of the game for later visits and for no network at all.
// Installing takes every file of its build, each checked against its hash (a file an older
// build's cache already holds under the same hashed name is taken from there), and the page
// only if it is of this build: a file of another build fails the install and the worker before
// stays. The page itself is asked of the network first, so a new build is seen on the next
// visit; its hashed files are all new names, so two builds are never mixed. Without a network
// (or after a few seconds of waiting) the cached page of this build is served.
'use strict';

const BUILD = null;  // the build's id and files, written by the site build
const CACHE = `great-escape-${BUILD.id}`;
const PAGE = new URL('./', self.registration.scope).href;
const PAGE_WAIT = 4000;  // milliseconds the network may take for the page

function base64(bytes) {
  return btoa(String.fromCharCode(...new Uint8Array(bytes)));
}

async function checked(response, file) {
  if (!response || !response.ok) throw new Error(`${file.url}: ${response ? response.status : 'no answer'}`);
  const digest = base64(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  if (digest !== file.sha256) throw new Error(`${file.url}: not of build ${BUILD.id}`);
  return response;
}

async function take(cache, file) {
  const url = new URL(file.url, self.registration.scope).href;
  let response = file.immutable ? await caches.match(url) : undefined;
  try {
    if (response) response = await checked(response, file);
  } catch (_) {
    response = undefined;
  }
  if (!response) response = await checked(await fetch(url, { cache: 'no-cache' }), file);
  await cache.put(url, response);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await Promise.all(BUILD.files.map((file) => take(cache, file)));
    const page = await fetch(PAGE, { cache: 'no-cache' });
    const text = await page.clone().text();
    if (!page.ok || !text.includes(`<meta name="ge-build" content="${BUILD.id}">`))
      throw new Error(`the page is not of build ${BUILD.id}`);
    await cache.put(PAGE, page);
    await self.skipWaiting();
  })().catch(async (error) => {
    await caches.delete(CACHE);
    throw error;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('great-escape-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

async function page_response(request) {
  const cache = await caches.open(CACHE);
  const cached = () => cache.match(PAGE);
  try {
    const response = await Promise.race([
      fetch(request),
      new Promise((_, reject) => setTimeout(() => reject(new Error('slow')), PAGE_WAIT)),
    ]);
    if (response.ok) return response;
    return (await cached()) || response;
  } catch (error) {
    const page = await cached();
    if (page) return page;
    throw error;
  }
}

async function file_response(request) {
  const cache = await caches.open(CACHE);
  return (await cache.match(request)) || fetch(request);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  event.respondWith(request.mode === 'navigate' ? page_response(request) : file_response(request));
});
