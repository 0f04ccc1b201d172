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

// `items`: the core's floats, `fields` per item; `string(n)`: its string table.
// `view`: the fitted game area in CSS pixels; `ratio`: device pixels per CSS pixel.
// False when a sprite could not be drawn yet.
export function draw(ctx, items, count, fields, string, view, ratio) {
  const canvas = ctx.canvas;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalAlpha = 1;
  ctx.fillStyle = '#000';
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  const unit = view.scale * ratio;  // device pixels per canvas pixel
  ctx.save();
  ctx.setTransform(unit, 0, 0, unit, view.x * ratio, view.y * ratio);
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
