// The title before the core has come: the core's first frame, recorded when the site was built
// (site/title.js), drawn by the page's own painter once the font and the sprites it names are
// here. The core's first frame then draws over it: the same picture. A record that is missing,
// or made with another build's core or another layout of items, is named on the page, and the
// page waits for the core as it would without one.

import { F, FIELDS, KIND } from './draw_layout.js';
import * as painter from './painter.js';
import { report } from './problems.js';
import * as sprites from './sprites.js';

const WAITS = 'the title waits for the core';

function readable(title) {
  return Array.isArray(title.strings) && title.strings.every((s) => typeof s === 'string') &&
         Array.isArray(title.items) &&
         title.items.every((item) => Array.isArray(item) && item.length === FIELDS.length &&
                                     item.every((v) => typeof v === 'number'));
}

// The recorded title of the site's index, ready to draw; null (and named) when there is none
// this page can use.
export function recorded_title(index) {
  const title = index.title;
  const core = index.core && index.core.wasm ? index.core.wasm.sha256 : '';
  let problem = '';
  if (!title || typeof title !== 'object')
    problem = 'the site index has no recorded title';
  else if (title.core !== core)
    problem = `the recorded title is of another build (its core ${title.core}, this build's ${core})`;
  else if (JSON.stringify(title.fields) !== JSON.stringify(FIELDS))
    problem = `the recorded title has another layout of items (${title.fields}, the page reads ${FIELDS})`;
  else if (!readable(title))
    problem = 'the recorded title is not a list of drawn items';
  if (problem) {
    report(`index.html: ${problem}; ${WAITS}`);
    return null;
  }
  const at = FIELDS.indexOf('string');
  const kind = FIELDS.indexOf('kind');
  const names = new Set(title.items.filter((item) => item[kind] === 0).map((item) => title.strings[item[at]]));
  return {
    scene: title.scene,
    items: Float32Array.from(title.items.flat()),
    count: title.items.length,
    strings: title.strings,
    sprites: [...names].filter((n) => typeof n === 'string'),
  };
}

// Resolves once every sprite the title draws is drawable or known not to be.
export function sprites_of(title) {
  return Promise.all(title.sprites.map((name) => new Promise((resolve) => {
    const entry = sprites.load(name);
    if (entry.ready || entry.failed) resolve();
    else sprites.when_ready(name, resolve);
  })));
}

// Makes the copy of each sprite the title draws, at its size on screen, one sprite a task: a
// large SVG takes a phone's page tens of milliseconds to rasterise, and the title's drawing
// then only puts the copies on the canvas.
export async function rasterise_title(title, view, ratio) {
  const unit = view.scale * ratio;
  for (let i = 0; i < title.count; ++i) {
    const o = i * FIELDS.length;
    if (title.items[o + F.kind] !== KIND.sprite) continue;
    sprites.copy(title.strings[title.items[o + F.string]], title.items[o + F.w] * unit, title.items[o + F.h] * unit,
                 title.items[o + F.r], title.items[o + F.g], title.items[o + F.b]);
    await new Promise((resolve) => setTimeout(resolve, 0));
  }
}

export function draw_title(ctx, title, view, ratio) {
  painter.draw(ctx, title.items, title.count, FIELDS.length, (n) => title.strings[n] || '', view, ratio);
}
