// Sprites from the SVGs of the site's sprite packs, rasterised at the size they are drawn (in
// steps, so a moving size does not make a new copy each frame) and kept per size and tint: a
// canvas has no tinted drawing, so a tinted copy is made once and reused. The least recently
// used copies go when the cache grows past its budget. A sprite asked for before its pack has
// come is not drawable yet; `on_unknown(name)` hears of it.

import { report } from './problems.js';

const BUDGET = 48 * 1024 * 1024;  // pixels kept in copies
const LARGEST = 4096;

const images = new Map();  // sprite name -> { image, ready, failed }
const copies = new Map();  // key -> canvas, in order of last use
let pixels = 0;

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

// Starts decoding a sprite's SVG text (from `pack`, named in what is reported); drawing waits
// until it has been decoded.
export function add(name, svg, pack) {
  const known = images.get(name);
  if (known && !known.failed) return;
  const image = new Image();
  const entry = { image, ready: false, failed: false };
  images.set(name, entry);
  image.decoding = 'async';
  const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
  image.onload = () => {
    entry.ready = true;
    URL.revokeObjectURL(url);
    for (const f of waiters.get(name) || []) f(entry);
    waiters.delete(name);
  };
  image.onerror = () => {
    entry.failed = true;
    URL.revokeObjectURL(url);
    report(`${pack}: sprite "${name}": not a drawable SVG`);
  };
  image.src = url;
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
  if (!images.has(name)) images.set(name, { ready: false, failed: true });
}

// The sprite's entry ({ ready, failed }); one not given yet is reported to `on_unknown`.
export function load(name) {
  const entry = images.get(name);
  if (entry) return entry;
  return unknown(name) || WAITING;
}

export function all_ready() {
  for (const entry of images.values()) if (!entry.ready && !entry.failed) return false;
  return true;
}

// The sprite as a canvas of about w x h device pixels, multiplied by the tint's colour (its
// alpha is applied when drawing); null until the SVG has loaded.
export function copy(name, w, h, r, g, b) {
  const entry = load(name);
  if (!entry.ready) return null;
  const rw = raster_size(w);
  const rh = raster_size(h);
  const tinted = r < 1 || g < 1 || b < 1;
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
