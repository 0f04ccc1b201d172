// What each scene of the build index names: every string in its file (and the parts it
// includes) that is the name of a sprite or a sound clip; the level select (a scene with a
// Level_Select) also names every level's card from the build index. A scene that cannot be read
// names nothing and is reported; the core reports it again when it is loaded.
'use strict';
const fs = require('fs');
const path = require('path');

const DEEPEST_INCLUDE = 8;

// Every string of a value; each included part is read once (a part that includes itself, or
// a part included many times over, costs one reading).
function strings_of(value, out, include, depth) {
  if (typeof value === 'string') {
    out.add(value);
  } else if (Array.isArray(value)) {
    for (const v of value) strings_of(v, out, include, depth);
  } else if (value && typeof value === 'object') {
    if (typeof value.include === 'string' && depth < DEEPEST_INCLUDE) include(value.include, out, depth + 1);
    for (const v of Object.values(value)) strings_of(v, out, include, depth);
  }
}

// [{ name, file, sprites: [...], sounds: [...] }] in build index order, and the problems found.
function scene_names(content, sprite_names, clip_names) {
  const scenes_dir = path.join(content, 'scenes');
  const problems = [];
  const read = (rel) => {
    const file = path.join(scenes_dir, rel);
    try {
      return JSON.parse(fs.readFileSync(file, 'utf8'));
    } catch (error) {
      problems.push(`content/scenes/${rel}: ${error.code === 'ENOENT' ? 'missing' : error.message}`);
      return undefined;
    }
  };
  const index = read('build_index.json');
  if (!Array.isArray(index)) return { scenes: [], problems };
  const sprites = new Set(sprite_names);
  const clips = new Set(clip_names);
  const scenes = [];
  for (const entry of index) {
    if (!entry || typeof entry.name !== 'string' || typeof entry.file !== 'string') continue;
    const found = new Set();
    const included = new Set();
    const include = (rel, out, depth) => {
      if (included.has(rel)) return;
      included.add(rel);
      const part = read(rel);
      if (part !== undefined) strings_of(part, out, include, depth);
    };
    const doc = read(entry.file);
    if (doc !== undefined) strings_of(doc, found, include, 0);
    if (found.has('Level_Select'))
      for (const level of index) if (level && typeof level.card === 'string') found.add(level.card);
    scenes.push({
      name: entry.name, file: entry.file,
      sprites: [...found].filter((s) => sprites.has(s)).sort(),
      sounds: [...found].filter((s) => clips.has(s)).sort(),
    });
  }
  return { scenes, problems: [...new Set(problems)] };
}

module.exports = { scene_names };
