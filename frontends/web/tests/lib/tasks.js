// The main thread as a phone's: Chromium's CPU slowed N times (the DevTools protocol's
// `Emulation.setCPUThrottlingRate`, as Lighthouse's mobile runs do), and the page's long tasks
// (over 50 ms) seen by a `longtask` observer that every page of the context starts with.
// Total blocking time is the sum of each long task's time beyond 50 ms.
'use strict';

const BLOCKING = 50;  // milliseconds of a task that do not block

// Every page of `context` keeps its long tasks in `window.geLongTasks`: { start, ms } in
// milliseconds since its navigation.
async function watch_long_tasks(context) {
  await context.addInitScript(() => {
    window.geLongTasks = [];
    try {
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) window.geLongTasks.push({ start: e.startTime, ms: e.duration });
      }).observe({ type: 'longtask', buffered: true });
    } catch (_) { /* no long task timing in this browser: none are seen */ }
  });
}

// Slows the page's main thread `rate` times (1: as it is); keep the session for the page's life.
async function slow_cpu(context, page, rate) {
  const cdp = await context.newCDPSession(page);
  if (rate !== 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  return cdp;
}

// The long tasks that started between `from` and `to` (milliseconds since navigation):
// { longest, blocking, count, tasks }.
function blocking_between(tasks, from, to) {
  const within = tasks.filter((t) => t.start >= from && t.start < to);
  return {
    longest: within.reduce((m, t) => Math.max(m, t.ms), 0),
    blocking: within.reduce((n, t) => n + Math.max(0, t.ms - BLOCKING), 0),
    count: within.length,
    tasks: within,
  };
}

const long_tasks = (page) => page.evaluate(() => window.geLongTasks || []);

// Waits until the intro's Play is usable (10 s of game time after the intro starts); the
// page's time of that, in milliseconds since navigation.
async function play_usable(page, timeout) {
  await page.waitForFunction(() => window.greatEscape && window.greatEscape.ready &&
                             window.greatEscape.clock() >= 10, null, { timeout, polling: 20 });
  return page.evaluate(() => performance.now());
}

// "longest task 120 ms, total blocking time 340 ms (5 tasks over 50 ms)"
function describe(b) {
  return `longest task ${b.longest.toFixed(0)} ms, total blocking time ${b.blocking.toFixed(0)} ms ` +
         `(${b.count} task${b.count === 1 ? '' : 's'} over ${BLOCKING} ms)`;
}

module.exports = { watch_long_tasks, slow_cpu, blocking_between, long_tasks, play_usable, describe };
