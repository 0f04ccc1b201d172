// Great Escape in the browser: loads the core and the content, then draws the game once per
// displayed frame. Set-up, then the frame loop in two parts: update, draw.

import { Access } from './access.js';
import { start_core } from './core.js';
import { fetch_content, write_content } from './content.js';
import { Cursor, open_link } from './cursor.js';
import { page_hooks, core_hooks } from './driver.js';
import { F, KIND } from './draw_layout.js';
import { LoadingScreen } from './loading.js';
import { recorded_title, sprites_of, rasterise_title, draw_title } from './title.js';
import * as painter from './painter.js';
import { listen, key_name } from './pointer.js';
import { Packs } from './packs.js';
import { report, problems } from './problems.js';
import { site, fetch_checked } from './site.js';
import { Sound } from './sound.js';
import { open_store, keep_progress } from './store.js';
import * as sprites from './sprites.js';
import { Synth } from './synth.js';
import { keep_offline, keep_offline_when_idle } from './offline.js';
import { CANVAS_WIDTH, CANVAS_HEIGHT, fit, to_client } from './view.js';

const LONGEST_STEP = 0.1;  // seconds: no giant step after a pause or a slow frame
const HOLD_MS = 2000;      // a new scene waits at most this long for its sprites
const REDRAW_WHOLE = 0.5;  // a frame that changes more of the game area than this is drawn whole

// ---- set-up ----
const canvas = document.getElementById('game');
const ctx = canvas.getContext('2d', { alpha: false });
let view = fit(window.innerWidth, window.innerHeight);
let ratio = window.devicePixelRatio || 1;
function resize() {
  ratio = window.devicePixelRatio || 1;
  canvas.width = Math.round(window.innerWidth * ratio);
  canvas.height = Math.round(window.innerHeight * ratio);
  view = fit(window.innerWidth, window.innerHeight);
}
resize();
window.addEventListener('resize', resize);
const upright = window.matchMedia('(orientation: portrait)');

const sound = new Sound();
const cursor = new Cursor(canvas);
const page = {  // what tests and the console may look at
  ready: false,
  timing: {},
  log: [],
  problems,
  frame_work: [],  // milliseconds of work per frame
  frame_gaps: [],  // milliseconds between frames
  scene_loads: [],  // { frame, at, scene }: the frame (index in frame_work) that brought a scene in
};
window.greatEscape = page;
const mark = (name) => { page.timing[name] = performance.now(); };
const seconds = (n) => new Promise((resolve) => setTimeout(resolve, n * 1000));
const next_task = () => new Promise((resolve) => setTimeout(resolve, 0));

// Without a recorded title, a loading screen keeps drawing until the core's first frame.
let loading = null;
const stop_loading = () => { if (loading) loading.stop(); };
// The recorded title, on screen until the core's first frame (drawn again when the window changes).
let title_on_screen = null;
window.addEventListener('resize', () => {
  if (title_on_screen && page.timing.first_frame === undefined) {
    draw_title(ctx, title_on_screen, view, ratio);
    title_view = view;
  }
});

// The game's input. Until the core has come, what the player does is held, and handed to the
// core as soon as it runs: it answers as the title answers at its start.
const input = {
  core: null,
  held: [],
  pointer(kind, x, y) {
    if (this.core) this.core.pointer(kind, x, y);
    else if (this.held.length < 1000) this.held.push(['pointer', kind, x, y]);
  },
  key(name) {
    if (this.core) this.core.key(name);
    else if (this.held.length < 1000) this.held.push(['key', name]);
  },
  hand_over(core) {
    this.core = core;
    for (const [what, ...args] of this.held) core[what](...args);
    this.held = [];
  },
};
let after_input = () => {};  // what the game asked for, acted on inside the player's gesture
const gesture = () => {
  if (page.timing.first_touch === undefined) page.timing.first_touch = performance.now();
  sound.unlock();
};
const pointer = listen(canvas, input, () => view, gesture, () => after_input());
page_hooks(page, { view: () => view, pointer });
let access = null;  // the hidden buttons a screen reader reads, once the core runs
window.addEventListener('keydown', (e) => {
  sound.unlock();
  if (access && access.owns(e.target)) return;  // a hidden button: the browser's own keys press it
  if (e.key === 'Tab') e.preventDefault();  // Tab moves the game's focus, not the page's
  if (!e.repeat) input.key(key_name(e));
});

// Draws the recorded title once its font and sprites are here, unless the core drew first.
async function show_title(title, font_loaded, pack) {
  await Promise.all([font_loaded, pack]);
  await Promise.race([sprites_of(title), seconds(2)]);
  await rasterise_title(title, view, ratio);
  if (page.timing.first_frame !== undefined) return;
  title_on_screen = title;
  draw_title(ctx, title, view, ratio);
  title_view = view;
  title_whole = title.sprites.every((name) => { const e = sprites.load(name); return e.ready || e.failed; });
  mark('title');
}

// True when the core's frame is the recorded title as it is on screen (drawn whole at this view):
// that picture need not be drawn again.
let title_view = null;
let title_whole = false;
function title_is(core, items, count) {
  const title = title_on_screen;
  if (!title || !title_whole || title_view !== view || count !== title.count) return false;
  const fields = core.fields;
  for (let i = 0; i < count * fields; ++i) {
    if (i % fields !== F.string || items[i] < 0 || title.items[i] < 0) {
      if (items[i] !== title.items[i]) return false;
    } else if (core.string(items[i]) !== title.strings[title.items[i]]) {
      return false;
    }
  }
  return true;
}

async function boot() {
  mark('boot');
  let index;
  try {
    index = site();
  } catch (error) {
    report(error.message);
    return;
  }
  page.build = index.build;
  for (const problem of index.problems || []) report(problem);
  const packs = new Packs(index);
  const title = recorded_title(index);
  if (!title) loading = new LoadingScreen(ctx);
  let done = 0;
  const step = (promise, name) => promise.finally(() => {
    mark(name);
    if (loading) loading.progress(++done, 3);
  });
  const font_loaded = step(fetch_checked(index.font).then((bytes) => {
    const font = new FontFace(painter.FONT, bytes);
    document.fonts.add(font);
    return font.load().then(() => {
      painter.font_changed();
      picture.changed();
    });
  }).catch((error) => report(`${error.message || error}; texts use another font`)), 'font');
  if (title) {
    const scene = index.scenes.find((s) => s.name === title.scene);
    const pack = packs.want(scene && scene.sprites);
    show_title(title, font_loaded, pack);
    // Over the network the title's files come first, the core after them; from the service
    // worker there is nothing to share.
    if (!(navigator.serviceWorker && navigator.serviceWorker.controller))
      await Promise.race([Promise.all([font_loaded, pack]), seconds(3)]);
  }
  // The first two scenes' sprites (the intro and the level select) and the content come with
  // the core; the first frame waits only for the intro's.
  const first = index.scenes.slice(0, 2).map((s) => packs.want(s.sprites));
  const data = fetch_content(index);
  let core;
  let files;
  try {
    core = await step(start_core(index.core), 'core');
    files = await step(write_content(core, index, data), 'content');
  } catch (error) {
    stop_loading();
    report(error.message || String(error));
    return;
  }
  await Promise.race([font_loaded, seconds(1.5)]);
  await Promise.race([first[0], seconds(1.5)]);
  const { store, problem } = await open_store();
  if (problem) console.warn(`Great Escape: ${problem}`);
  if (store) core.store_set(store.text);
  mark('store');
  // The start in two tasks, so neither blocks the page for long: the session, then the scene.
  core.prepare();
  await next_task();
  mark('prepared');
  const trouble = core.start('');
  mark('start');
  if (trouble) for (const part of trouble.split(/\n(?=scene )/)) report(part.trim());
  run(core, index, packs, files, store);
}

// The picture on the canvas: a frame whose draw list and view are those of the last one drawn
// whole is not drawn again (the canvas keeps it).
const picture = {
  items: new Float32Array(0), count: -1, key: '',
  changed() { this.count = -1; },
  same(items, count, key) {
    if (count !== this.count || key !== this.key) return false;
    for (let i = 0; i < items.length; ++i) if (items[i] !== this.items[i]) return false;
    return true;
  },
  // The part of the game area to draw again for this frame (canvas pixels): where the items that
  // changed were and are. Null for the whole: another count or view, or most of it changed.
  region(items, count, key, fields, string) {
    if (count !== this.count || key !== this.key) return null;
    let region = null;
    const add = (b) => {
      if (!b) return;
      if (!region) region = { ...b };
      region.x0 = Math.min(region.x0, b.x0); region.y0 = Math.min(region.y0, b.y0);
      region.x1 = Math.max(region.x1, b.x1); region.y1 = Math.max(region.y1, b.y1);
    };
    for (let o = 0; o < count * fields; o += fields) {
      let differs = false;
      for (let i = o; i < o + fields && !differs; ++i) differs = items[i] !== this.items[i];
      if (!differs) continue;
      add(painter.bounds(ctx, this.items, o, string));
      add(painter.bounds(ctx, items, o, string));
    }
    if (!region) return { x0: 0, y0: 0, x1: 0, y1: 0 };  // nothing that paints changed: empty
    const area = (region.x1 - region.x0) * (region.y1 - region.y0);
    return area > REDRAW_WHOLE * CANVAS_WIDTH * CANVAS_HEIGHT ? null : region;
  },
  keep(items, count, key, whole) {
    if (!whole) return this.changed();
    if (this.items.length < items.length) this.items = new Float32Array(items.length * 2);
    this.items.set(items);
    this.count = count;
    this.key = key;
  },
};

// Sprites of a draw list that are not drawable yet.
function sprites_waiting(core, items, count) {
  const waiting = [];
  for (let i = 0; i < count; ++i) {
    if (items[i * core.fields + F.kind] !== KIND.sprite) continue;
    const entry = sprites.load(core.string(items[i * core.fields + F.string]));
    if (!entry.ready && !entry.failed) waiting.push(entry);
  }
  return waiting;
}

// The page's frame loop: events from the game acted on, update, draw.
function run(core, index, packs, files, store) {
  const RECIPES = 'sounds/sounds.json';
  let synth = null;
  let scene = null;  // the scene on screen, as last seen
  const levels = new Set(index.scenes.slice(2).map((s) => s.name));
  // True when the scene on screen is another than last seen.
  const scene_changed = () => {
    const now = core.scene();
    if (now === scene) return false;
    scene = now;
    if (levels.has(scene)) keep_offline(index);  // the first level started
    page.scene_loads.push({ frame: page.frame_work.length, at: performance.now(), scene });
    if (page.scene_loads.length > 1000) page.scene_loads.splice(0, 500);
    packs.show(scene);
    const s = packs.scenes.get(scene);
    if (synth && s) synth.prefer(s.sounds);
    return true;
  };
  let last = null;  // time of the last frame; null: the next one is a plain 1/60 s
  document.addEventListener('visibilitychange', () => { last = null; });
  // A phone may drop a hidden tab without a word: the run is saved as the page goes out of sight.
  const save_now = () => { core.save(); keep_progress(core, store); };
  document.addEventListener('visibilitychange', () => { if (document.hidden) save_now(); });
  window.addEventListener('pagehide', save_now);
  const driver = core_hooks(page, {
    core, index, sound, store, keep_progress, synth: () => synth,
    waiting: () => {
      const { items, count } = core.items();
      return sprites_waiting(core, items, count).length;
    },
  });

  const act = (events) => {
    if (!events) return;
    for (const e of JSON.parse(events)) {
      switch (e.event) {
        case 'play': sound.play(e.clip, e.group, e.loop); break;
        case 'stop': sound.stop(e.clip); break;
        case 'silence': sound.stop_all(); break;
        case 'mixer': sound.set_level(e.group, e.decibels); break;
        case 'cursor': cursor.set(e.sprite, e.x, e.y, e.software); break;
        case 'link': open_link(e.url); break;
        case 'quit': console.info('Great Escape: the game asked to quit; close the tab to leave'); break;
        case 'log':
          console.log('[game] ' + e.line);
          page.log.push(e.line);
          if (page.log.length > 5000) page.log.splice(0, 1000);
          if (e.line.startsWith('Scene load failed:')) report(e.line);
          break;
        case 'touch':
        case 'screenshot':
          driver.ask(e, to_client(view, e.x || 0, e.y || 0));
          break;
      }
    }
  };

  // The first frame shows once its sprites are drawable (or after 2 s); the game does not move
  // before. Then the other sprites and the sounds load.
  let shown = false;
  let hold_until = 0;  // a new scene's first picture waits until then for its sprites
  let stopped = false;  // the core failed: the last frame stays on screen
  const show_by = performance.now() + 2000;
  access = new Access(core, () => act(core.events()));
  after_input = () => act(core.events());
  input.hand_over(core);
  act(core.events());

  const frame = (now) => {
    requestAnimationFrame(frame);
    if (!shown) {
      core.frame(0);
      act(core.events());
      scene_changed();
      const { items, count } = core.items();
      if (sprites_waiting(core, items, count).length && performance.now() < show_by) return;
      shown = true;
      // Then the sounds, the scene on screen's first, and the other scenes' sprites.
      if (typeof files[RECIPES] === 'string') {
        synth = new Synth(index.synth, files[RECIPES], 'content/' + RECIPES,
                          (name, samples, rate) => sound.add(name, samples, rate));
        const s = packs.scenes.get(scene);
        if (s) synth.prefer(s.sounds);
        page.synth = synth;
      }
      keep_offline_when_idle(index, packs.background().then(() => sprites.all_decoded()));
    }
    // A new scene is shown once its sprites are drawable: until then the last picture stays
    // (the loading screen) and the game waits.
    if (hold_until) {
      const { items, count } = core.items();
      if (sprites_waiting(core, items, count).length && performance.now() < hold_until) return;
      hold_until = 0;
      last = null;
    }
    // ---- update ----
    if (upright.matches) {  // the "turn your phone" screen is up: the game waits
      last = null;
      return;
    }
    const started = performance.now();
    const dt = last === null ? 1 / 60 : Math.min((now - last) / 1000, LONGEST_STEP);
    if (last !== null) page.frame_gaps.push(now - last);
    last = now;
    const steps = driver.steps();
    try {
      for (let i = 0; i < steps && driver.idle() && !stopped; ++i) {
        core.frame(dt);
        act(core.events());
      }
      keep_progress(core, store);
      if (scene_changed()) hold_until = performance.now() + HOLD_MS;
      access.update();
    } catch (error) {  // the page stays, showing what it last drew
      stopped = true;
      report(`the game stopped with an error: ${error.message || error}`);
    }
    driver.after_frame();

    // ---- draw ----
    const { items, count } = core.items();
    const mouse = pointer.mouse && to_client(view, pointer.mouse.x, pointer.mouse.y);
    const key = `${canvas.width}x${canvas.height} ${view.x},${view.y},${view.scale} ${ratio} ` +
                `${cursor.by_hand ? cursor.sprite : ''} ${mouse && cursor.by_hand ? `${mouse.x},${mouse.y}` : ''}`;
    if (hold_until && sprites_waiting(core, items, count).length) {
      // the scene came in this frame: the last picture stays until its sprites are drawable
    } else if (!(mouse && cursor.by_hand) && page.timing.first_frame === undefined && title_is(core, items, count)) {
      picture.keep(items, count, key, true);  // the title on screen is this very picture
    } else if (!picture.same(items, count, key)) {
      const string = (n) => core.string(n);
      // A cursor drawn by hand goes over the whole picture, drawn again with it.
      const region = mouse && cursor.by_hand ? null : picture.region(items, count, key, core.fields, string);
      if (region && region.x1 <= region.x0) {
        picture.keep(items, count, key, true);  // what changed paints nothing
      } else {
        const whole = painter.draw(ctx, items, count, core.fields, string, view, ratio, region);
        cursor.draw(ctx, mouse, ratio);
        picture.keep(items, count, key, whole);
        page.drawn = !whole ? 'unfinished' : region ? 'part' : 'whole';
      }
    }
    page.frame_work.push(performance.now() - started);
    if (page.frame_work.length > 20000) page.frame_work.splice(0, 10000);
    if (page.frame_gaps.length > 20000) page.frame_gaps.splice(0, 10000);
    if (page.timing.first_frame === undefined) {
      page.timing.first_frame = performance.now();  // since navigation started
      if (page.timing.title === undefined) page.timing.title = page.timing.first_frame;
      title_on_screen = null;
      stop_loading();
    }
    if (page.timing.all_sprites === undefined && sprites.all_ready())
      page.timing.all_sprites = performance.now();
  };
  // For the page's checks: the picture last drawn, drawn again whole now.
  page.draw_whole = () => {
    painter.draw(ctx, picture.items, picture.count, core.fields, (n) => core.string(n), view, ratio);
    page.drawn = 'whole';
  };
  requestAnimationFrame(frame);
  page.ready = true;
}

window.addEventListener('error', (e) => report(`the page failed: ${e.message}`));
window.addEventListener('unhandledrejection', (e) => report(`the page failed: ${e.reason}`));

boot();
