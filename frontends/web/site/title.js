// The title as the core first draws it, recorded at build time, so the page can draw it before
// the core has come: the build's own core run in Node on the site's content, started and stepped
// as the page does (a frame of 0 s, then one of 1/60 s), and its draw list kept with the strings
// it names. The record names the core it was made with and the layout of its items, so the page
// can tell one of another build.
//
//   node title.js CORE.js CORE.wasm DATA.json SPRITES.json   prints the record as JSON
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const STEP = 1 / 60;

// The core's first frame on `data` ({ file name under content/: text }) and `sprites` (names).
async function record(core_js, wasm_bytes, data, sprites) {
  const factory = new Function(`${fs.readFileSync(core_js, 'utf8')}\nreturn GreatEscapeCore;`)();
  const Module = await factory({
    print: () => {},
    printErr: () => {},
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(wasm_bytes, imports).then((result) => receive(result.instance));
      return {};
    },
  });
  const FS = Module.FS;
  for (const dir of ['/content/sprites', '/content/sounds', '/content/scenes']) FS.mkdirTree(dir);
  for (const name of sprites) FS.writeFile(`/content/sprites/${name}.svg`, '');
  for (const [name, text] of Object.entries(data)) {
    const file = '/content/' + name;
    FS.mkdirTree(file.replace(/\/[^/]*$/, ''));
    FS.writeFile(file, text);
  }
  const c = (name, result, args) => Module.cwrap(name, result, args);
  const trouble = c('ge_start', 'string', ['string'])('');
  const scene = c('ge_scene', 'string', [])();
  if (!scene) throw new Error(`the core starts on no scene${trouble ? `: ${trouble}` : ''}`);
  const frame = c('ge_frame', null, ['number']);
  frame(0);
  frame(STEP);
  const fields = c('ge_draw_fields', 'number', [])();
  const count = c('ge_draw_count', 'number', [])();
  const start = c('ge_draw_items', 'number', [])() / 4;
  const floats = Array.from(Module.HEAPF32.subarray(start, start + count * fields));
  const string = c('ge_draw_string', 'string', ['number']);
  return { scene, fields, floats, string };
}

// The record: the scene, the core's hash, the layout's names, the strings and the items, each
// item's string number made an index into the record's own strings.
function made_record({ scene, fields, floats, string }, core_sha256, layout) {
  const at = layout.indexOf('string');
  if (fields !== layout.length) throw new Error(`the core writes ${fields} fields an item, the page's layout names ${layout.length}`);
  const strings = [];
  const numbers = new Map();
  const items = [];
  for (let i = 0; i < floats.length; i += fields) {
    const item = floats.slice(i, i + fields);
    if (item[at] >= 0) {
      const text = string(item[at]);
      if (!numbers.has(text)) numbers.set(text, strings.push(text) - 1);
      item[at] = numbers.get(text);
    }
    items.push(item);
  }
  return { scene, core: core_sha256, fields: layout, strings, items };
}

// The page's layout of an item (page/js/draw_layout.js), read without running the page.
function page_layout(page) {
  const file = path.join(page, 'js/draw_layout.js');
  const text = fs.readFileSync(file, 'utf8');
  const m = /export const FIELDS = \[([^\]]*)\]/.exec(text);
  if (!m) throw new Error(`${file}: no FIELDS list`);
  return [...m[1].matchAll(/'([a-z_]+)'/g)].map((q) => q[1]);
}

// For make.js: the record, made in a Node of its own (the core keeps its state for good).
// Throws with what went wrong.
function record_title({ core_js, core_wasm, core_sha256, data, sprites, page }) {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'ge-title-'));
  try {
    const input = path.join(tmp, 'input.json');
    fs.writeFileSync(input, JSON.stringify({ core_js, core_wasm, core_sha256, data, sprites, layout: page_layout(page) }));
    const out = execFileSync(process.execPath, [__filename, input],
                             { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], maxBuffer: 64 * 1024 * 1024 });
    return JSON.parse(out);
  } catch (error) {
    const said = error.stderr ? error.stderr.toString().trim().split('\n').pop() : error.message;
    throw new Error(`the title cannot be recorded (${said})`);
  } finally {
    fs.rmSync(tmp, { recursive: true, force: true });
  }
}

// The names of the sprites a record draws.
function title_sprite_names(title) {
  const kind = title.fields.indexOf('kind');
  const at = title.fields.indexOf('string');
  return [...new Set(title.items.filter((item) => item[kind] === 0).map((item) => title.strings[item[at]]))];
}

module.exports = { record_title, title_sprite_names };

if (require.main === module) {
  const input = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
  record(input.core_js, fs.readFileSync(input.core_wasm), input.data, input.sprites)
    .then((frame) => {
      process.stdout.write(JSON.stringify(made_record(frame, input.core_sha256, input.layout)));
      process.exit(0);
    }, (error) => {
      process.stderr.write(`${error.message || error}\n`);
      process.exit(1);
    });
}
