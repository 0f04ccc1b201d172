// A first visit over an emulated network (Chromium's, through the DevTools protocol), cache
// off: when the first frame was drawn, what had come over the wire by then, and when the
// network went quiet with everything the page fetched.
'use strict';

const QUIET = 3000;       // milliseconds without a request in flight: the network is quiet
const LONGEST = 240000;   // milliseconds a visit may take at most

// "9/60": 9 Mbit/s down and up, 60 ms of latency.
function parse_network(text) {
  const m = /^(\d+(?:\.\d+)?)\/(\d+)$/.exec(text || '');
  if (!m) throw new Error(`--network ${text}: expected MBPS/LATENCY_MS, as 9/60`);
  return { mbps: Number(m[1]), latency: Number(m[2]), label: `${m[1]} Mbps, ${m[2]} ms` };
}

// Every response of the page, with the times (ms since the page's own request) it was asked
// for and finished.
async function watch(cdp) {
  const requests = new Map();
  let origin = null;
  cdp.on('Network.requestWillBeSent', (e) => {
    if (origin === null) origin = e.timestamp;
    requests.set(e.requestId, { url: e.request.url, asked: (e.timestamp - origin) * 1000, done: null, bytes: 0 });
  });
  const finish = (e, bytes) => {
    const r = requests.get(e.requestId);
    if (!r || r.done !== null) return;
    r.done = (e.timestamp - origin) * 1000;
    r.bytes = bytes;
  };
  cdp.on('Network.loadingFinished', (e) => finish(e, e.encodedDataLength));
  cdp.on('Network.loadingFailed', (e) => finish(e, 0));
  await cdp.send('Network.enable');
  return requests;
}

async function emulate(cdp, network) {
  const rate = (network.mbps * 1e6) / 8;
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: network.latency, downloadThroughput: rate, uploadThroughput: rate,
  });
}

async function first_visit(context, url, network) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const requests = await watch(cdp);
  await emulate(cdp, network);
  try {
    await page.goto(url, { timeout: LONGEST });
    await page.waitForFunction(() => window.greatEscape && window.greatEscape.timing.first_frame !== undefined,
                               null, { timeout: LONGEST, polling: 50 });
    const first_frame = await page.evaluate(() => window.greatEscape.timing.first_frame);
    const started = Date.now();
    let quiet_since = Date.now();
    for (;;) {
      await page.waitForTimeout(250);
      const busy = [...requests.values()].some((r) => r.done === null);
      if (busy) quiet_since = Date.now();
      if (Date.now() - quiet_since >= QUIET || Date.now() - started > LONGEST) break;
    }
    const all = [...requests.values()];
    const before = all.filter((r) => r.done !== null && r.done <= first_frame);
    const sum = (list) => list.reduce((n, r) => n + r.bytes, 0);
    return {
      first_frame,
      before_bytes: sum(before),
      before_requests: all.filter((r) => r.asked <= first_frame).length,
      quiet: Math.max(...all.map((r) => r.done || 0)),
      bytes: sum(all),
      requests: all.length,
    };
  } finally {
    await page.close();
  }
}

module.exports = { parse_network, first_visit, watch, emulate };
