// Chromium as a phone held sideways: 839 x 412 CSS pixels, 2.625 device pixels each, a touch
// screen, a mobile browser; a fresh profile of its own.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const { require_package } = require('./packages');
const { chromium } = require_package('playwright-core');

const PHONE = {
  viewport: { width: 839, height: 412 },
  deviceScaleFactor: 2.625,
  isMobile: true,
  hasTouch: true,
};

function find_chromium(given) {
  if (given) return given;
  try {
    const found = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
    if (found) return found;
  } catch (_) { /* not on PATH */ }
  if (fs.existsSync('/usr/bin/chromium')) return '/usr/bin/chromium';
  throw new Error('no Chromium found: install Debian\'s chromium or pass --chromium PATH');
}

// `viewport`: another screen size in CSS pixels (the phone held upright, for example);
// `device`: other device settings (a desktop browser: no touch, not mobile); `flags`: more
// Chromium switches (`--mute-audio`, for example).
// Nothing but the local server is ever reached: requests to other hosts (a link the game
// opens, for example) are seen and stopped.
async function launch_phone(given, profile, viewport, device, flags = []) {
  const root = typeof process.getuid === 'function' && process.getuid() === 0;
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: find_chromium(given),
    headless: true,
    chromiumSandbox: !root,  // Chromium's sandbox cannot run as root: only then without it
    args: [
      '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', ...flags,
    ],
    ...PHONE,
    ...(viewport ? { viewport } : {}),
    ...(device || {}),
  });
  await context.route((url) => url.hostname !== '127.0.0.1', (route) => route.abort());
  return context;
}

module.exports = { launch_phone, PHONE };
