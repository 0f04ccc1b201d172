// The service worker that keeps this build for later visits and for no network at all. Only on
// a secure page (https, or the machine's own address), where browsers allow one.

import { report } from './problems.js';

export function keep_offline(index) {
  if (!index.worker || !('serviceWorker' in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register(index.worker.url, { scope: './' }).catch((error) => {
    report(`${index.worker.url}: the game cannot be kept for offline play (${error.message})`);
  });
}
