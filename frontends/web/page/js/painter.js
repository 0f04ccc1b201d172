// Draws the core's draw list on the canvas: sprites stretched to their rectangles, tinted,
// turned about their centres; texts in DejaVu Sans at the sizes the engine asks, wrapped at
// their rectangle's width; plain rectangles. Black bars around the game area.

import { F, KIND } from './draw_layout.js';
import * as sprites from './sprites.js';
import { CANVAS_WIDTH, CANVAS_HEIGHT } from './view.js';

export const FONT = 'GameDejaVuSans';
// DejaVu Sans metrics, as fractions of the font size.
const ASCENT = 0.928;
const LINE_SKIP = 1.164;

let checker = null;
function missing_pattern(ctx) {
  if (!checker) {
    const c = document.createElement('canvas');
    c.width = c.height = 2;
    const g = c.getContext('2d');
    g.fillStyle = '#ff00ff';
    g.fillRect(0, 0, 2, 2);
    g.fillStyle = '#800080';
    g.fillRect(1, 0, 1, 1);
    g.fillRect(0, 1, 1, 1);
    checker = c;
  }
  return ctx.createPattern(checker, 'repeat');
}

// Lines of a text broken at spaces to fit `width` (0: only at line breaks).
const wrapped = new Map();
function lines_of(ctx, text, size, width) {
  const key = `${size}|${width}|${text}`;
  let lines = wrapped.get(key);
  if (lines) return lines;
  lines = [];
  for (const paragraph of text.split('\n')) {
    if (width <= 0) { lines.push(paragraph); continue; }
    let line = '';
    for (const word of paragraph.split(' ')) {
      const candidate = line ? line + ' ' + word : word;
      if (line && ctx.measureText(candidate).width > width) {
        lines.push(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    lines.push(line);
  }
  if (wrapped.size > 2000) wrapped.clear();
  wrapped.set(key, lines);
  return lines;
}

// Texts measured before the font arrived are measured again.
export function font_changed() {
  wrapped.clear();
}

function colour(r, g, b, a) {
  return `rgba(${Math.round(r * 255)},${Math.round(g * 255)},${Math.round(b * 255)},${a})`;
}

// Where item `o` of `items` may paint, in canvas pixels ({ x0, y0, x1, y1 }), with a margin for
// smoothed edges; nothing for an item that paints nothing.
export function bounds(ctx, items, o, string) {
  const x = items[o + F.x], y = items[o + F.y], w = items[o + F.w], h = items[o + F.h];
  if (items[o + F.a] <= 0 || w < 0 || h < 0) return null;
  let x0 = x, y0 = y, x1 = x + w, y1 = y + h;
  if (items[o + F.kind] === KIND.text) {
    const size = items[o + F.font_size];
    const text = string(items[o + F.string]);
    if (!text || size <= 0) return null;
    ctx.font = `${size}px ${FONT}, "DejaVu Sans", sans-serif`;
    const lines = lines_of(ctx, text, size, w > 0 ? w : 0);
    let widest = 0;
    for (const line of lines) widest = Math.max(widest, ctx.measureText(line).width);
    const tall = size * LINE_SKIP * lines.length;
    x0 = Math.min(x0, x - widest);  // any alignment
    x1 = Math.max(x1, x + w + widest);
    y0 = Math.min(y0, y + (h - tall) / 2 - size);
    y1 = Math.max(y1, y + (h + tall) / 2 + size);
  }
  if (items[o + F.rotation] !== 0) {  // turned about its centre: within the circle around it
    const cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, radius = Math.hypot(x1 - x0, y1 - y0) / 2;
    x0 = cx - radius; x1 = cx + radius; y0 = cy - radius; y1 = cy + radius;
  }
  const margin = 4;
  return { x0: x0 - margin, y0: y0 - margin, x1: x1 + margin, y1: y1 + margin };
}

// `items`: the core's floats, `fields` per item; `string(n)`: its string table.
// `view`: the fitted game area in CSS pixels; `ratio`: device pixels per CSS pixel.
// With `region` (canvas pixels), only that part of the game area is drawn again, every item
// that may paint in it in order, the rest of the canvas left as it is: the same pixels there
// as a whole drawing, at a fraction of the cost. False when a sprite could not be drawn yet.
export function draw(ctx, items, count, fields, string, view, ratio, region) {
  const canvas = ctx.canvas;
  const unit = view.scale * ratio;  // device pixels per canvas pixel
  const ox = view.x * ratio, oy = view.y * ratio;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalAlpha = 1;
  ctx.fillStyle = '#000';
  ctx.save();
  if (region) {  // whole device pixels, so that every pixel inside is drawn as a whole drawing would
    const x0 = Math.floor(region.x0 * unit + ox), y0 = Math.floor(region.y0 * unit + oy);
    const x1 = Math.ceil(region.x1 * unit + ox), y1 = Math.ceil(region.y1 * unit + oy);
    ctx.beginPath();
    ctx.rect(x0, y0, x1 - x0, y1 - y0);
    ctx.clip();
    ctx.fillRect(x0, y0, x1 - x0, y1 - y0);
  } else {
    ctx.fillRect(0, 0, canvas.width, canvas.height);
  }
  ctx.setTransform(unit, 0, 0, unit, ox, oy);
  ctx.beginPath();
  ctx.rect(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT);
  ctx.clip();
  let whole = true;
  for (let i = 0; i < count; ++i) {
    const o = i * fields;
    const kind = items[o + F.kind], x = items[o + F.x], y = items[o + F.y];
    const w = items[o + F.w], h = items[o + F.h], rotation = items[o + F.rotation];
    const r = items[o + F.r], g = items[o + F.g], b = items[o + F.b], a = items[o + F.a];
    if (a <= 0 || w < 0 || h < 0) continue;
    if (region) {
      const at = bounds(ctx, items, o, string);
      if (!at || at.x1 < region.x0 || at.x0 > region.x1 || at.y1 < region.y0 || at.y0 > region.y1) continue;
    }
    const turned = rotation !== 0;
    if (turned) {
      ctx.save();
      ctx.translate(x + w / 2, y + h / 2);
      ctx.rotate(rotation * Math.PI / 180);
      ctx.translate(-(x + w / 2), -(y + h / 2));
    }
    ctx.globalAlpha = a;
    if (kind === KIND.sprite) {
      const name = string(items[o + F.string]);
      const image = sprites.copy(name, w * unit, h * unit, r, g, b);
      if (image) ctx.drawImage(image, x, y, w, h);
      else if (!sprites.load(name).failed) whole = false;
    } else if (kind === KIND.text) {
      draw_text(ctx, string(items[o + F.string]), x, y, w, h, items[o + F.font_size],
                items[o + F.align], colour(r, g, b, 1));
    } else if (kind === KIND.rect) {
      ctx.fillStyle = colour(r, g, b, 1);
      ctx.fillRect(x, y, w, h);
    } else if (kind === KIND.missing) {
      ctx.fillStyle = missing_pattern(ctx);
      ctx.fillRect(x, y, w, h);
    }
    if (turned) ctx.restore();
  }
  ctx.restore();
  return whole;
}

function draw_text(ctx, text, x, y, w, h, size, align, fill) {
  if (!text || size <= 0) return;
  ctx.font = `${size}px ${FONT}, "DejaVu Sans", sans-serif`;
  const lines = lines_of(ctx, text, size, w > 0 ? w : 0);
  const skip = size * LINE_SKIP;
  let top = y + (h - skip * lines.length) / 2;
  ctx.fillStyle = fill;
  ctx.textBaseline = 'alphabetic';
  ctx.textAlign = align === 0 ? 'left' : align === 2 ? 'right' : 'center';
  const at = align === 0 ? x : align === 2 ? x + w : x + w / 2;
  for (const line of lines) {
    ctx.fillText(line, at, top + size * ASCENT);
    top += skip;
  }
}
