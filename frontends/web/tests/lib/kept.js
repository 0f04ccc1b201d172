// Waiting until the service worker keeps a build: it is active and controls the page, and its
// build's cache is the only one and holds the page (put there after every other file).
// Polled with `page.evaluate`, since `waitForFunction` does not wait for an async predicate.
'use strict';

async function cache_state(page) {
  return page.evaluate(async () => {
    const registration = navigator.serviceWorker && await navigator.serviceWorker.getRegistration();
    const names = await caches.keys();
    const held = {};
    for (const name of names) {
      const keys = await (await caches.open(name)).keys();
      held[name] = { files: keys.length, page: keys.some((r) => r.url === new URL('./', location.href).href) };
    }
    return { active: !!(registration && registration.active && navigator.serviceWorker.controller), names, held };
  });
}

// Resolves once `build` (any build when null) is kept whole; throws naming what was there.
async function kept_offline(page, build, timeout = 60000) {
  const until = Date.now() + timeout;
  let state;
  for (;;) {
    state = await cache_state(page);
    const name = build ? `great-escape-${build}` : state.names[0];
    if (state.active && state.names.length === 1 && name === state.names[0] && state.held[name].page) return name;
    if (Date.now() > until) break;
    await page.waitForTimeout(200);
  }
  throw new Error(`the service worker did not keep build ${build || '(any)'} (${JSON.stringify(state)})`);
}

module.exports = { kept_offline, cache_state };
