// Sprites from the SVGs of the site's sprite packs, made drawable when they are needed: a pack's
// SVG texts are only kept when it comes; a sprite is decoded when a frame draws it, and the
// others in idle time, a few at a time (the scene on screen's first, then in the order their
// packs came), so no single task of the page decodes a pack at once. The largest sprites come
// as WebP pictures instead, decoded off the main thread (createImageBitmap) when drawn or when
// their scene is on screen, and let go when another scene comes. A decoded sprite is
// rasterised at the size it is drawn (in steps, so a moving size does not make a new copy each
// frame) and kept per size and tint: a canvas has no tinted drawing, so a tinted copy is made
// once and reused. The least recently used copies go when the cache grows past its budget.
// A sprite asked for before its pack has come is not drawable yet; `on_unknown(name)` hears of it.

import { report } from './problems.js';
import { fetch_checked } from './site.js';

const BUDGET = 48 * 1024 * 1024;  // pixels kept in copies
const LARGEST = 4096;
const SLICE_MS = 6;               // longest run of idle decoding starts in one task
const DECODING_AT_ONCE = 4;       // sprites decoding at a time from idle time

const images = new Map();  // sprite name -> { svg or picture, pack, image, ready, failed }
const copies = new Map();  // key -> canvas, in order of last use
let pixels = 0;
let later = [];            // names to decode in idle time, in order
let decoding = 0;          // idle decodes not finished
let idle_planned = false;
let idle_done = null;      // resolves when nothing is left to decode
let idle_finished = Promise.resolve();
let wanted = new Set();    // the scene on screen's sprites
let soon = [];             // sprites a frame draws, decoded first, in slices of their own
let soon_planned = false;

export function raster_size(size) {
  const n = Math.ceil(size);
  if (n <= 16) return 16;
  let step = 8;
  while (step * 16 <= n) step *= 2;
  return Math.min(Math.ceil(n / step) * step, LARGEST);
}

const WAITING = { ready: false, failed: false };
const waiters = new Map();  // sprite name -> functions to call once it is drawable
let unknown = () => {};

export function on_unknown(hook) {
  unknown = hook;
}

function decoded(name, entry) {
  for (const f of waiters.get(name) || []) f(entry);
  waiters.delete(name);
}

// Starts decoding a picture: its file fetched (checked against its hash) and decoded off the
// main thread.
function decode_picture(name, entry, done) {
  entry.image = fetch_checked(entry.picture)
    .then((bytes) => createImageBitmap(new Blob([bytes], { type: 'image/webp' })))
    .then((bitmap) => {
      if (!entry.image) return bitmap.close();  // let go meanwhile
      entry.image = bitmap;
      entry.ready = true;
      decoded(name, entry);
    }, (error) => {
      entry.failed = true;
      report(`${entry.pack}: sprite "${name}": ${error.message || error}`);
    }).finally(() => { if (done) done(); });
  return true;
}

// Starts decoding the sprite; `done` is called when it has loaded or failed.
function decode(name, entry, done) {
  if (entry.image || entry.failed) return false;
  if (entry.picture) return decode_picture(name, entry, done);
  const image = new Image();
  entry.image = image;
  image.decoding = 'async';
  const url = URL.createObjectURL(new Blob([entry.svg], { type: 'image/svg+xml' }));
  entry.svg = null;
  image.onload = () => {
    entry.ready = true;
    URL.revokeObjectURL(url);
    decoded(name, entry);
    if (done) done();
  };
  image.onerror = () => {
    entry.failed = true;
    URL.revokeObjectURL(url);
    report(`${entry.pack}: sprite "${name}": not a drawable SVG`);
    if (done) done();
  };
  // From a blob, the SVG is parsed in a task of its own once loaded (from a data address it
  // would be parsed at once, in the task that asked).
  image.src = url;
  return true;
}

const when_idle = window.requestIdleCallback
  ? (f) => window.requestIdleCallback(f, { timeout: 1000 })
  : (f) => setTimeout(f, 16);

function plan_idle() {
  if (idle_planned) return;
  idle_planned = true;
  when_idle(idle_slice);
}

// One slice of idle decoding: a few sprites started, at most SLICE_MS of work.
function idle_slice() {
  idle_planned = false;
  const until = performance.now() + SLICE_MS;
  while (later.length && decoding < DECODING_AT_ONCE && performance.now() < until) {
    const name = later.shift();
    const entry = images.get(name);
    if (entry && entry.picture && !wanted.has(name)) continue;  // decoded when its scene comes
    if (entry && decode(name, entry, () => { --decoding; plan_idle(); })) ++decoding;
  }
  if (later.length) {
    plan_idle();
  } else if (decoding === 0 && idle_done) {
    idle_done();
    idle_done = null;
  }
}

// Slices of decoding for what a frame draws: each decode start costs the page a few
// milliseconds on a phone, so a scene's sprites are started over several tasks, not one.
function soon_slice() {
  soon_planned = false;
  const until = performance.now() + SLICE_MS;
  while (soon.length && performance.now() < until) {
    const name = soon.shift();
    decode(name, images.get(name), null);
  }
  if (soon.length) plan_soon();
}

function plan_soon() {
  if (soon_planned) return;
  soon_planned = true;
  setTimeout(soon_slice, 0);
}

// Keeps a sprite's SVG text or its picture's file (from `pack`, named in what is reported); it is
// decoded when drawn or in idle time.
export function add(name, svg_or_picture, pack) {
  const known = images.get(name);
  if (known && !known.failed) return;
  const picture = typeof svg_or_picture === 'string' ? null : svg_or_picture;
  images.set(name, { svg: picture ? null : svg_or_picture, picture, pack, image: null, ready: false, failed: false });
  later.push(name);
  if (!idle_done) idle_finished = new Promise((resolve) => { idle_done = resolve; });
  plan_idle();
}

// These sprites (the scene on screen's) are decoded first in idle time; the pictures of other
// scenes are let go (decoded again when drawn).
export function prefer(names) {
  const first = new Set(names);
  wanted = first;
  for (const [name, entry] of images) {
    if (!entry.picture) continue;
    if (first.has(name)) {
      if (!entry.image && !entry.failed && !later.includes(name)) later.push(name);
    } else if (entry.image) {
      if (entry.ready) entry.image.close();
      entry.image = null;
      entry.ready = false;
    }
  }
  later = later.filter((n) => first.has(n)).concat(later.filter((n) => !first.has(n)));
  plan_idle();
}

// Resolves when every sprite given so far has been decoded (or failed).
export function all_decoded() {
  return idle_finished;
}

// Calls `f(entry)` once the sprite is drawable: now, or when its pack has come and it has been
// decoded (never, if it cannot be).
export function when_ready(name, f) {
  const entry = load(name);
  if (entry.ready) {
    f(entry);
    return;
  }
  if (!waiters.has(name)) waiters.set(name, []);
  waiters.get(name).push(f);
}

// A sprite no pack has: not waited for again.
export function fail(name) {
  if (!images.has(name)) images.set(name, { svg: null, pack: '', image: null, ready: false, failed: true });
}

// The sprite's entry ({ ready, failed }), its decoding asked for soon if it was not; one not
// given yet is reported to `on_unknown`.
export function load(name) {
  const entry = images.get(name);
  if (entry) {
    if (!entry.image && !entry.failed && !soon.includes(name)) {
      soon.push(name);
      plan_soon();
    }
    return entry;
  }
  return unknown(name) || WAITING;
}

export function all_ready() {
  for (const entry of images.values()) if (!entry.ready && !entry.failed && !entry.picture) return false;
  return true;
}

// The sprite as a canvas of about w x h device pixels, multiplied by the tint's colour (its
// alpha is applied when drawing); null until the SVG has loaded.
export function copy(name, w, h, r, g, b) {
  const entry = load(name);
  if (!entry.ready) return null;
  const tinted = r < 1 || g < 1 || b < 1;
  if (entry.picture && !tinted) return entry.image;  // drawn as it is, scaled
  const rw = raster_size(w);
  const rh = raster_size(h);
  const key = tinted ? `${name}|${rw}|${rh}|${r.toFixed(3)},${g.toFixed(3)},${b.toFixed(3)}`
                     : `${name}|${rw}|${rh}`;
  let canvas = copies.get(key);
  if (canvas) {
    copies.delete(key);  // most recently used last
    copies.set(key, canvas);
    return canvas;
  }
  canvas = document.createElement('canvas');
  canvas.width = rw;
  canvas.height = rh;
  const c = canvas.getContext('2d');
  c.drawImage(entry.image, 0, 0, rw, rh);
  if (tinted) {
    c.globalCompositeOperation = 'multiply';
    c.fillStyle = `rgb(${r * 255},${g * 255},${b * 255})`;
    c.fillRect(0, 0, rw, rh);
    c.globalCompositeOperation = 'destination-in';  // back to the sprite's own shape
    c.drawImage(entry.image, 0, 0, rw, rh);
  }
  copies.set(key, canvas);
  pixels += rw * rh;
  for (const [old, oldest] of copies) {
    if (pixels <= BUDGET) break;
    copies.delete(old);
    pixels -= oldest.width * oldest.height;
  }
  return canvas;
}
