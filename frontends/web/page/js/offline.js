// The service worker that keeps this build for later visits and for no network at all. Only on
// a secure page (https, or the machine's own address), where browsers allow one. It is asked
// for once: when the first level starts, or when the page has nothing else to do, so that its
// downloads never compete with what the page is still loading.

import { report } from './problems.js';

let asked = false;

export function keep_offline(index) {
  if (asked) return;
  asked = true;
  if (!index.worker || !('serviceWorker' in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register(index.worker.url, { scope: './' }).catch((error) => {
    report(`${index.worker.url}: the game cannot be kept for offline play (${error.message})`);
  });
}

// The same, once `ready` has resolved and the page is then idle.
export function keep_offline_when_idle(index, ready) {
  const idle = window.requestIdleCallback || ((f) => setTimeout(f, 50));
  ready.then(() => idle(() => keep_offline(index)));
}
