// A first visit over an emulated network (Chromium's, through the DevTools protocol), cache
// off: when the title and the first frame were drawn, what had come over the wire by then, when
// the network went quiet with everything the page fetched, and the page's long tasks until the
// intro's Play was usable (the CPU slowed `cpu` times).
'use strict';

const { slow_cpu, long_tasks, play_usable, blocking_between } = require('./tasks');
const { kept_offline } = require('./kept');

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
    if (!/^https?:/.test(e.request.url)) return;  // blob: and data: come from the page itself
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

async function first_visit(context, url, network, cpu = 1) {
  const page = await context.newPage();
  const cdp = await slow_cpu(context, page, cpu);
  const requests = await watch(cdp);
  await emulate(cdp, network);
  try {
    await page.goto(url, { timeout: LONGEST });
    await page.waitForFunction(() => window.greatEscape && window.greatEscape.timing.first_frame !== undefined,
                               null, { timeout: LONGEST, polling: 50 });
    const playing = play_usable(page, LONGEST);  // watched while the network settles
    const timing = await page.evaluate(() => window.greatEscape.timing);
    const first_frame = timing.first_frame;
    const started = Date.now();
    let quiet_since = Date.now();
    for (;;) {
      await page.waitForTimeout(250);
      const busy = [...requests.values()].some((r) => r.done === null);
      if (busy) quiet_since = Date.now();
      if (Date.now() - quiet_since >= QUIET || Date.now() - started > LONGEST) break;
    }
    const play = await playing;
    const start = blocking_between(await long_tasks(page), 0, play);
    const all = [...requests.values()];
    const done_by = (t) => all.filter((r) => r.done !== null && r.done <= t);
    const before = done_by(first_frame);
    const title = timing.title === undefined ? first_frame : timing.title;
    const sum = (list) => list.reduce((n, r) => n + r.bytes, 0);
    if (process.env.GE_MEASURE_REQUESTS)
      for (const r of all) console.log(`  ${r.asked.toFixed(0)}-${r.done === null ? '?' : r.done.toFixed(0)} ms ${r.bytes} B ${r.url}`);
    return {
      first_frame, timing, play, start, title,
      before_title_bytes: sum(done_by(title)),
      before_title_requests: all.filter((r) => r.asked <= title).length,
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

// After a first visit: waits until the service worker keeps the game, then opens it with no
// network at all; milliseconds from navigation to the first drawn frame.
async function offline_visit(context, url, cpu = 1) {
  const page = await context.newPage();
  await page.goto(url);
  await kept_offline(page, null, LONGEST);
  await page.close();
  await context.setOffline(true);
  const again = await context.newPage();
  await slow_cpu(context, again, cpu);
  try {
    await again.goto(url);
    await again.waitForFunction(() => window.greatEscape && window.greatEscape.timing.first_frame !== undefined,
                                null, { timeout: 30000, polling: 20 });
    return await again.evaluate(() => window.greatEscape.timing.first_frame);
  } finally {
    await again.close();
    await context.setOffline(false);
  }
}

// A fresh page touched as soon as it shows: milliseconds from that touch until every effect,
// the first castle's music and every clip are ready to play.
async function sounds_after_touch(context, url, cpu = 1) {
  const page = await context.newPage();
  const cdp = await slow_cpu(context, page, cpu);
  try {
    await page.goto(url);
    await page.waitForFunction(() => window.greatEscape && window.greatEscape.timing.first_frame !== undefined,
                               null, { timeout: 30000, polling: 20 });
    const spot = await page.evaluate(() => window.greatEscape.to_client(1500, 900));
    const at = { x: spot.x, y: spot.y, id: 1, radiusX: 1, radiusY: 1, force: 1 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForFunction(() => window.greatEscape.sounds().decoded === window.greatEscape.sounds().listed,
                               null, { timeout: 60000, polling: 50 });
    return await page.evaluate(() => {
      const g = window.greatEscape;
      const touch = g.timing.first_touch;
      const times = g.clip_times();
      const music = new Set(g.site_clips.filter((c) => c.loop).map((c) => c.name));
      const names = Object.keys(times);
      const last = (list) => Math.max(...list.map((n) => times[n])) - touch;
      const from = (t) => t - g.timing.first_frame;
      return {
        touch: from(touch), effects: from(last(names.filter((n) => !music.has(n))) + touch),
        castle_music: from(times.bgm), all: from(last(names) + touch),
      };
    });
  } finally {
    await page.close();
  }
}

module.exports = { parse_network, first_visit, offline_visit, sounds_after_touch, watch, emulate };
