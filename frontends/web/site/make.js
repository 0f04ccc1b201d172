// Puts the site together from the page, the core, the sound generator and the content:
//
//   index.html, manifest.json             the page and the web app manifest (asked for anew)
//   page.HASH.js, synth.HASH.js, sw.HASH.js   the page's modules bundled, the synthesis worker,
//                                         the service worker
//   escape_core.HASH.js/.wasm, soundgen.HASH.js/.wasm
//   content/data.HASH.json                every scene file, the settings and the sound recipes
//   content/sprites/SCENE.HASH.json       per scene of the build index (but the test fixture,
//                                         which players never see), every sprite it names,
//                                         minified; content/sprites/extra.HASH.json the rest,
//                                         and the sprites of the small scenes
//   content/sprites/NAME.HASH.webp        the largest sprites as pictures (a pack names them)
//   content/fonts/DejaVuSans.HASH.woff2   the font, with the characters the game can show
//   icon*.HASH.*
//
// The page's index also holds the title as the core first draws it (site/title.js), so the page
// draws it before the core has come.
// HASH is the start of the file's SHA-256, so every name but the page's and the manifest's
// can be cached for ever; beside each file that compresses are FILE.br and FILE.gz. The page
// carries the index of the files with their full hashes.
'use strict';
const { execFileSync } = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { bundle } = require('./bundle');
const { minify_svg } = require('./svg');
const { scene_names } = require('./scenes');
const { record_title, title_sprite_names } = require('./title');

const COMPRESSED = new Set(['.html', '.js', '.json', '.wasm', '.svg', '.css', '.txt']);
// The characters of the font kept: Latin, punctuation, the euro, arrows, the minus sign.
const FONT_CHARACTERS = 'U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+20AC,U+2190-2193,U+2212';

// Sprites of at least this many pixels, at the size their SVG gives, go to the page as WebP
// pictures made here (librsvg's rsvg-convert, then cwebp): the page decodes a picture off its
// main thread (createImageBitmap), where parsing and rasterising so large an SVG takes a
// phone's page a task of a few hundred milliseconds. The smaller ones stay SVG, drawn sharp at
// any size, and cost the page a few milliseconds each.
const PICTURE_AREA = 400000;
const PICTURE_QUALITY = '80';
// A scene pack under this many bytes (as written) shares one pack with other small ones.
const SHARED_PACK_BYTES = 32 * 1024;

const sha256 = (bytes) => crypto.createHash('sha256').update(bytes).digest();

// The width and height the SVG's root gives (its width and height, else its view box).
function svg_size(svg) {
  const root = /<svg\b[^>]*>/.exec(svg);
  if (!root) return null;
  const attribute = (name) => {
    const m = new RegExp(`\\s${name}="([\\d.]+)(px)?"`).exec(root[0]);
    return m ? Number(m[1]) : NaN;
  };
  let w = attribute('width');
  let h = attribute('height');
  const box = /\sviewBox="[-\d.]+[ ,]+[-\d.]+[ ,]+([\d.]+)[ ,]+([\d.]+)"/.exec(root[0]);
  if (!(w > 0 && h > 0) && box) [w, h] = [Number(box[1]), Number(box[2])];
  return w > 0 && h > 0 ? { w: Math.round(w), h: Math.round(h) } : null;
}

// The sprite's SVG file as a WebP picture at `size`, kept in a folder of made pictures by the
// SVG's hash, so a site made again does not make them again.
function picture_of(file, bytes, size) {
  const made = path.join(os.tmpdir(), 'ge-sprite-pictures');
  const key = sha256(Buffer.concat([bytes, Buffer.from(`|${size.w}x${size.h}|q${PICTURE_QUALITY}`)])).toString('hex');
  const out = path.join(made, `${key}.webp`);
  if (fs.existsSync(out)) return fs.readFileSync(out);
  fs.mkdirSync(made, { recursive: true });
  const png = path.join(made, `${key}.${process.pid}.png`);
  const partial = `${out}.${process.pid}`;
  const run = (tool, args) => {
    try {
      execFileSync(tool, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    } catch (error) {
      const said = error.stderr ? error.stderr.toString().trim().split('\n').pop() : error.message;
      throw new Error(`${file}: cannot be made a picture with ${tool} (${said}); ./scripts/setup.sh web installs librsvg2-bin and webp`);
    }
  };
  try {
    run('rsvg-convert', ['-w', String(size.w), '-h', String(size.h), '-o', png, file]);
    run('cwebp', ['-quiet', '-q', PICTURE_QUALITY, '-alpha_q', '90', png, '-o', partial]);
    fs.renameSync(partial, out);
  } finally {
    fs.rmSync(png, { force: true });
    fs.rmSync(partial, { force: true });
  }
  return fs.readFileSync(out);
}

class Site {
  constructor(out) {
    this.out = out;
    this.written = [];  // { url, sha256 }
  }

  // Writes a file under its hashed name; returns its index entry.
  hashed(logical, bytes) {
    const digest = sha256(bytes);
    const ext = path.extname(logical);
    const url = `${logical.slice(0, -ext.length)}.${digest.toString('hex').slice(0, 12)}${ext}`;
    return this.write(url, bytes, true);
  }

  write(url, bytes, immutable) {
    const file = path.join(this.out, url);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, bytes);
    if (COMPRESSED.has(path.extname(url))) {
      fs.writeFileSync(file + '.gz', zlib.gzipSync(bytes, { level: 9 }));
      fs.writeFileSync(file + '.br', zlib.brotliCompressSync(bytes, {
        params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
      }));
    }
    const entry = { url, sha256: sha256(bytes).toString('base64') };
    this.written.push({ ...entry, immutable });
    return entry;
  }
}

function read(file) {
  try {
    return fs.readFileSync(file);
  } catch (error) {
    throw new Error(`${file}: cannot be read (${error.code || error.message})`);
  }
}

// The font cut down to the characters the game shows, as WOFF2 (Debian's python3-fonttools),
// without its hinting instructions: half the file, and Chromium draws the same pixels without.
function subset_font(ttf) {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'ge-font-'));
  const out = path.join(tmp, 'font.woff2');
  const python = fs.existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';
  try {
    execFileSync(python, ['-m', 'fontTools.subset', ttf, `--unicodes=${FONT_CHARACTERS}`,
                          '--layout-features=*', '--no-hinting', '--flavor=woff2', `--output-file=${out}`],
                 { stdio: ['ignore', 'ignore', 'pipe'] });
    return fs.readFileSync(out);
  } catch (error) {
    const said = error.stderr ? error.stderr.toString().trim().split('\n').pop() : error.message;
    throw new Error(`${ttf}: cannot be cut down to a web font (${said}); ` +
                    './scripts/setup.sh web installs python3-fonttools and python3-brotli');
  } finally {
    fs.rmSync(tmp, { recursive: true, force: true });
  }
}

// The framework's test fixture: a scene for the tests, not for players, so not in the site.
const TEST_ONLY = new Set(['fixture']);

// The content files the core reads, by their name under content/, without the test fixture's
// scene and its entry in the build index.
function data_files(content, test_files) {
  const files = {};
  const walk = (rel) => {
    for (const e of fs.readdirSync(path.join(content, rel), { withFileTypes: true })) {
      const name = path.posix.join(rel, e.name);
      if (e.isDirectory()) walk(name);
      else if (e.name.endsWith('.json')) files[name] = read(path.join(content, name)).toString('utf8');
    }
  };
  walk('scenes');
  for (const f of ['settings.json', 'sounds/sounds.json'])
    if (fs.existsSync(path.join(content, f))) files[f] = read(path.join(content, f)).toString('utf8');
  for (const f of test_files) delete files[`scenes/${f}`];
  const index = 'scenes/build_index.json';
  if (test_files.length && files[index] !== undefined) {
    try {
      const entries = JSON.parse(files[index]);
      if (Array.isArray(entries))
        files[index] = JSON.stringify(entries.filter((e) => !(e && test_files.includes(e.file))));
    } catch (_) { /* the core reports a build index that does not parse */ }
  }
  return Object.fromEntries(Object.entries(files).sort(([a], [b]) => a.localeCompare(b)));
}

// The clips of the recipe file, with whether each loops; none when it does not parse (the
// page reports that).
function clips_of(text) {
  try {
    const doc = JSON.parse(text);
    return Object.entries(doc.clips || {}).map(([name, r]) => ({ name, loop: !!(r && r.loop) }));
  } catch (_) {
    return [];
  }
}

// `inputs`: { page, content, core, synth, out } folders, and `fonts`: where the font is when
// the content folder has none. Returns the problems found in the content, which the page
// reports too.
function make_site(inputs) {
  const { page, content, core, synth, out } = inputs;
  const font_file = ['fonts/DejaVuSans.ttf', 'DejaVuSans.ttf']
    .map((f, i) => path.join(i ? inputs.fonts || '' : content, f)).find((f) => fs.existsSync(f)) ||
    path.join(content, 'fonts/DejaVuSans.ttf');
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  const site = new Site(out);

  const sprite_dir = path.join(content, 'sprites');
  const all_sprites = (fs.existsSync(sprite_dir) ? fs.readdirSync(sprite_dir) : [])
    .filter((f) => f.endsWith('.svg')).map((f) => f.slice(0, -4)).sort();
  const svgs = new Map(all_sprites.map((n) => [n, minify_svg(read(path.join(sprite_dir, n + '.svg')).toString('utf8'))]));
  let title_sprites = new Set();  // drawn by the recorded title: kept SVG
  const large = (n) => {
    if (title_sprites.has(n)) return null;
    const size = svg_size(svgs.get(n));
    return size && size.w * size.h >= PICTURE_AREA ? size : null;
  };
  const clips_text = fs.existsSync(path.join(content, 'sounds/sounds.json'))
    ? read(path.join(content, 'sounds/sounds.json')).toString('utf8') : '';
  const clips = clips_of(clips_text);
  const named_by = scene_names(content, all_sprites, clips.map((c) => c.name));
  const problems = named_by.problems;
  const scenes = named_by.scenes.filter((s) => !TEST_ONLY.has(s.name));
  const players_see = new Set(scenes.flatMap((s) => s.sprites));
  const test_sprites = new Set(named_by.scenes.filter((s) => TEST_ONLY.has(s.name))
    .flatMap((s) => s.sprites).filter((n) => !players_see.has(n)));
  const sprite_names = all_sprites.filter((n) => !test_sprites.has(n));
  const data = data_files(content, named_by.scenes.filter((s) => TEST_ONLY.has(s.name)).map((s) => s.file));

  const core_files = {
    js: site.hashed('escape_core.js', read(path.join(core, 'escape_core.js'))),
    wasm: site.hashed('escape_core.wasm', read(path.join(core, 'escape_core.wasm'))),
  };
  // The title as the core first draws it. Its sprites stay SVG, in the title's own pack: a
  // picture would be one more file to wait for before the title, and the intro's background
  // is 2 KB as SVG against 16 KB as a picture (its SVG takes a phone's page about 60 ms to
  // draw, the picture about 40).
  let title;
  try {
    title = record_title({
      core_js: path.join(core, 'escape_core.js'), core_wasm: path.join(core, 'escape_core.wasm'),
      core_sha256: core_files.wasm.sha256, data, sprites: sprite_names, page,
    });
    title_sprites = new Set(title_sprite_names(title));
  } catch (error) {
    problems.push(`index.html: ${error.message}; the page waits for the core to draw it`);
  }

  const json = (value) => Buffer.from(JSON.stringify(value));
  // A pack: each sprite's SVG text, or for a large one its picture's file ({ url, sha256 }).
  const pictures = new Map();
  const picture = (n) => {
    if (!pictures.has(n)) {
      const file = path.join(sprite_dir, n + '.svg');
      pictures.set(n, site.hashed(`content/sprites/${n}.webp`, picture_of(file, read(file), large(n))));
    }
    return pictures.get(n);
  };
  const pack = (names) => Object.fromEntries(names.map((n) => [n, large(n) ? picture(n) : svgs.get(n)]));
  const named = new Set(scenes.flatMap((s) => s.sprites));
  // Beyond the first two scenes (the title's and the level select's, asked for first), a
  // scene whose pack is small shares the pack of the sprites no scene names: a request each
  // for a few kilobytes costs a slow network more than the bytes.
  const shares = (s, i) => i >= 2 && json(pack(s.sprites)).length < SHARED_PACK_BYTES;
  const extra_names = new Set(sprite_names.filter((n) => !named.has(n)));
  scenes.forEach((s, i) => { if (shares(s, i)) for (const n of s.sprites) extra_names.add(n); });
  const extra = site.hashed('content/sprites/extra.json', json(pack([...extra_names].sort())));
  const index = {
    build: '',
    core: core_files,
    synth: {
      worker: site.hashed('synth.js', read(path.join(page, 'js/synth_worker.js'))),
      js: site.hashed('soundgen.js', read(path.join(synth, 'soundgen_web.js'))),
      wasm: site.hashed('soundgen.wasm', read(path.join(synth, 'soundgen_web.wasm'))),
    },
    data: site.hashed('content/data.json', json(data)),
    font: site.hashed('content/fonts/DejaVuSans.woff2', subset_font(font_file)),
    scenes: scenes.map((s, i) => ({
      name: s.name,
      sprites: shares(s, i) ? extra : site.hashed(`content/sprites/${s.name}.json`, json(pack(s.sprites))),
      sounds: s.sounds,
    })),
    extra,
    sprites: sprite_names,
    clips,
    problems,
    title,
  };

  const icons = {};
  index.icons = ['icon.svg', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'].map((icon) => {
    const entry = site.hashed(icon, read(path.join(page, icon)));
    icons[icon] = entry.url;
    return entry;
  });
  const manifest = JSON.parse(read(path.join(page, 'manifest.json')));
  for (const icon of manifest.icons) icon.src = icons[icon.src] || icon.src;
  // The pictures an install prompt shows.
  for (const shot of manifest.screenshots || []) shot.src = site.hashed(shot.src, read(path.join(page, shot.src))).url;
  site.write('manifest.json', Buffer.from(JSON.stringify(manifest, null, 2) + '\n'), false);
  const bundled = site.hashed('page.js', Buffer.from(bundle(path.join(page, 'js/main.js'))));
  index.page = bundled;

  // The build's id: what every file of it hashes to, together.
  index.build = sha256(Buffer.from(site.written.map((f) => f.url + f.sha256).sort().join('\n'))).toString('hex').slice(0, 12);
  const worker_text = read(path.join(page, 'sw.js')).toString('utf8');
  if (!worker_text.includes('const BUILD = null;')) throw new Error(`${path.join(page, 'sw.js')}: has no "const BUILD = null;" line to fill`);
  const build = { id: index.build, files: site.written.map(({ url, sha256: h, immutable }) => ({ url, sha256: h, immutable })) };
  index.worker = site.hashed('sw.js', Buffer.from(worker_text.replace('const BUILD = null;', `const BUILD = ${JSON.stringify(build)};`)));

  const integrity = (entry) => `sha256-${entry.sha256}`;
  let html = read(path.join(page, 'index.html')).toString('utf8');
  const swap = (attr, from, to, extra = '') => {
    const before = `${attr}="${from}"`;
    if (!html.includes(before)) throw new Error(`${path.join(page, 'index.html')}: no ${before} to point at ${to}`);
    html = html.replace(before, `${attr}="${to}"${extra}`);
  };
  swap('href', 'icon.svg', icons['icon.svg']);
  swap('href', 'icon-192.png', icons['icon-192.png']);
  swap('src', 'js/main.js', bundled.url, ` integrity="${integrity(bundled)}"`);
  // What the title needs comes first: the font and the first scene's sprites. The page asks for
  // the core and the rest once they are here.
  const preload = [index.font, ...index.scenes.slice(0, 1).map((s) => s.sprites)]
    .map((f) => `<link rel="preload" href="${f.url}" as="fetch" crossorigin>`).join('\n');
  const head = `<meta name="ge-build" content="${index.build}">\n${preload}\n` +
               `<script id="ge-site" type="application/json">${JSON.stringify(index).replace(/</g, '\\u003c')}</script>\n`;
  if (!html.includes('</head>')) throw new Error(`${path.join(page, 'index.html')}: no </head>`);
  html = html.replace('</head>', head + '</head>');
  site.write('index.html', Buffer.from(html), false);
  return { index, problems };
}

module.exports = { make_site };

if (require.main === module) {
  const args = process.argv.slice(2);
  const inputs = {};
  for (let i = 0; i < args.length; i += 2) inputs[args[i].replace(/^--/, '')] = path.resolve(args[i + 1] || '');
  const missing = ['page', 'content', 'core', 'synth', 'out'].filter((k) => !inputs[k]);
  if (missing.length) {
    process.stderr.write(`usage: make.js --page DIR --content DIR --core DIR --synth DIR --out DIR (missing: ${missing.join(', ')})\n`);
    process.exit(2);
  }
  try {
    const { index, problems } = make_site(inputs);
    for (const p of problems) process.stderr.write(`make-site: ${p}\n`);
    // What the tests need to make other sites like it.
    fs.writeFileSync(`${inputs.out}.inputs.json`, JSON.stringify(inputs, null, 2) + '\n');
    process.stdout.write(`make-site: build ${index.build} in ${inputs.out}\n`);
  } catch (error) {
    process.stderr.write(`make-site: ${error.message}\n`);
    process.exit(1);
  }
}
