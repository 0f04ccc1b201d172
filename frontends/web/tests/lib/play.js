// One play script in a fresh page: the page's runner plays it line by line; each touch it asks
// for is sent to the page as a real touch through the DevTools protocol, each screenshot taken
// of the phone's screen, and the page says when the script has ended.
'use strict';
const fs = require('fs');
const path = require('path');

const LONGEST_SCRIPT = 20 * 60 * 1000;  // milliseconds

const TOUCH_TYPES = { down: 'touchStart', move: 'touchMove', up: 'touchEnd' };

async function play_script(context, url, script, options) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  if (options.cpu && options.cpu !== 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: options.cpu });
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });

  let touches = 0;  // fingers put down on the game area
  let finger_down = false;  // the finger of this touch is on the screen
  let finish;
  const finished = new Promise((resolve) => { finish = resolve; });
  await page.exposeFunction('geDriver', async (json) => {
    const event = JSON.parse(json);
    if (event.event === 'touch') {
      // A finger goes down on the screen only; on the game area it must reach the game.
      const { width, height } = page.viewportSize();
      const on_screen = (p) => p.x >= 0 && p.y >= 0 && p.x < width && p.y < height;
      if (event.kind === 'down') {
        finger_down = on_screen(event.client);
        if (finger_down && event.x >= 0 && event.y >= 0 && event.x < 1920 && event.y < 1080) ++touches;
      }
      if (!finger_down) return;
      const c = event.client;
      const at = {
        x: Math.min(Math.max(c.x, 0), width - 1), y: Math.min(Math.max(c.y, 0), height - 1),
        id: 1, radiusX: 1, radiusY: 1, force: 1,
      };
      await cdp.send('Input.dispatchTouchEvent', {
        type: TOUCH_TYPES[event.kind],
        touchPoints: event.kind === 'up' ? [] : [at],
      });
    } else if (event.event === 'screenshot') {
      const file = path.join(options.screenshots, event.file);
      fs.mkdirSync(path.dirname(file), { recursive: true });
      await page.screenshot({ path: file, type: 'png' });
    } else if (event.event === 'finished') {
      finish(event.result);
    }
  });

  const started = Date.now();
  try {
    await page.goto(url);
    await page.waitForFunction(() => window.greatEscape && window.greatEscape.ready, null,
                               { timeout: 30000 });
    const errors = await page.evaluate(([text, file, speed]) => {
      window.greatEscape.speed = speed;
      return window.greatEscape.play_script(text, file);
    }, [script.text, script.file, options.speed]);
    if (errors) return failed(errors.trim().split('\n'), [], await log_of(page));
    const timeout = new Promise((resolve) =>
      setTimeout(() => resolve(`failure ${script.file}: still playing after ${LONGEST_SCRIPT / 60000} minutes`), LONGEST_SCRIPT));
    const result = await Promise.race([finished, timeout]);
    const lines = result.split('\n').filter(Boolean);
    const failures = lines.filter((l) => l.startsWith('failure ')).map((l) => l.slice(8));
    const notes = lines.filter((l) => l.startsWith('note ')).map((l) => l.slice(5));
    for (const p of problems) failures.push(`${script.file}: ${p}`);
    const [frames, reached] = await page.evaluate(
      () => [window.greatEscape.script_frames(), window.greatEscape.touches()]);
    if (reached !== touches)
      failures.push(`${script.file}: ${touches} touches sent, ${reached} reached the game as touch pointer events`);
    return {
      ok: failures.length === 0, failures, notes, frames,
      seconds: (Date.now() - started) / 1000,
      log: failures.length ? await log_of(page) : [],
      after: options.after ? await options.after(page) : undefined,  // a look at the page
    };
  } finally {
    await page.close();
  }
}

function failed(failures, notes, log) {
  return { ok: false, failures, notes, log, frames: 0, seconds: 0 };
}

async function log_of(page) {
  try {
    return await page.evaluate(() => window.greatEscape.log.slice());
  } catch (_) {
    return [];
  }
}

module.exports = { play_script };
