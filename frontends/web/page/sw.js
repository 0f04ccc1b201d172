// The service worker: keeps one build of the game for later visits and for no network at all.
// Installing takes every file of its build, each checked against its hash by the browser: a
// file an older build's cache holds under the same hashed name is taken from there, the others
// from the browser's cache where the page already fetched them (a hashed name never changes, so
// it is never asked again), and the page only if it is of this build: a file of another build
// fails the install and the worker before stays.
// A visit opens the kept page at once and looks for a newer build meanwhile; one found is asked
// of the network on the next visit (its hashed files are all new names, so two builds are never
// mixed). A cache that was deleted or lost files is refilled on the next visit with a network.
// Paths under the scope that are not the game are left to the network (a 404, not the page).
'use strict';

const BUILD = null;  // the build's id and files, written by the site build
const CACHE = `great-escape-${BUILD.id}`;
const PAGE = new URL('./', self.registration.scope).href;
const PAGE_FILE = new URL('index.html', self.registration.scope).href;
const NEWER = new URL('./?a-newer-build', self.registration.scope).href;  // kept: one was seen
const PAGE_WAIT = 4000;  // milliseconds the network may take for a newer build's page
const FILES = BUILD.files.map((file) => ({ ...file, href: new URL(file.url, self.registration.scope).href }));

const of_this_build = (text) => text.includes(`<meta name="ge-build" content="${BUILD.id}">`);

// A file of the build, checked against its hash by `fetch`: a hashed one from the browser's
// cache when it is there (asked of the network again only if those bytes are not the file).
async function fetch_file(file) {
  const integrity = `sha256-${file.sha256}`;
  if (file.immutable) {
    try {
      const response = await fetch(file.href, { integrity, cache: 'force-cache' });
      if (response.ok) return response;
    } catch (_) { /* not those bytes: asked again below */ }
  }
  const response = await fetch(file.href, { integrity, cache: 'no-cache' });
  if (!response.ok) throw new Error(`${file.url}: ${response.status}`);
  return response;
}

async function take(cache, file) {
  const kept = file.immutable ? await caches.match(file.href) : undefined;
  await cache.put(file.href, kept || await fetch_file(file));
}

async function take_page(cache) {
  const page = await fetch(PAGE, { cache: 'no-cache' });
  if (!page.ok || !of_this_build(await page.clone().text())) throw new Error(`the page is not of build ${BUILD.id}`);
  await cache.put(PAGE, page);
}

// Every file of the build and the page that the cache lacks.
async function fill(cache) {
  const held = new Set((await cache.keys()).map((request) => request.url));
  const missing = FILES.filter((file) => !held.has(file.href));
  await Promise.all(missing.map((file) => take(cache, file)));
  if (!held.has(PAGE)) await take_page(cache);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    await fill(await caches.open(CACHE));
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

// After a visit: the cache refilled where it lacks something, and the network asked whether a
// newer build is there.
async function after_visit() {
  const cache = await caches.open(CACHE);
  try {
    await fill(cache);
  } catch (_) { /* no network, or a newer build on it: tried again on the next visit */ }
  try {
    const page = await fetch(PAGE, { cache: 'no-cache' });
    if (page.ok && !of_this_build(await page.text())) await cache.put(NEWER, new Response(''));
  } catch (_) { /* no network: nothing newer known */ }
}

async function page_response(event) {
  const cache = await caches.open(CACHE);
  const kept = await cache.match(PAGE);
  event.waitUntil(after_visit());
  if (kept && !(await cache.match(NEWER))) return kept;
  // No page kept, or a newer build seen: the network's page, or the kept one without it.
  try {
    const response = await Promise.race([
      fetch(event.request),
      new Promise((_, reject) => setTimeout(() => reject(new Error('slow')), PAGE_WAIT)),
    ]);
    if (response.ok || !kept) return response;
  } catch (error) {
    if (!kept) throw error;
  }
  return kept;
}

async function file_response(request) {
  const cache = await caches.open(CACHE);
  return (await cache.match(request)) || fetch(request);
}

async function not_the_game(request) {
  try {
    return await fetch(request);
  } catch (_) {
    return new Response('Not found', { status: 404, headers: { 'Content-Type': 'text/plain' } });
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  if (request.mode !== 'navigate') {
    event.respondWith(file_response(request));
    return;
  }
  const url = new URL(request.url);
  const where = url.origin + url.pathname;
  event.respondWith(where === PAGE || where === PAGE_FILE ? page_response(event) : not_the_game(request));
});
