// The web site build's own tools: the SVG minifier keeps every drawing the same, the bundler
// (esbuild) turns the page's modules into one minified file and names what it cannot, and the scene walk
// finds what a scene names through its includes.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const web = path.resolve(__dirname, '../../frontends/web/site');
const { minify_svg } = require(path.join(web, 'svg'));
const { bundle } = require(path.join(web, 'bundle'));
const { scene_names } = require(path.join(web, 'scenes'));

test('minified SVG keeps names, colours referred to by id and every number', () => {
  const cases = [
    ['<?xml version="1.0"?>\n<!-- art -->\n<svg>\n  <rect x="0.50" y="12.000"/>\n</svg>\n', '<svg><rect x=".5" y="12"/></svg>'],
    ['<path d="M 10.50 -0.25 L 0.0 1e3"/>', '<path d="M 10.5 -.25 L 0 1e3"/>'],
    ['<path d="M10.50 L0.0"/>', '<path d="M10.50 L0.0"/>'],  // glued to a letter: left as it is
    ['<rect fill="#aabbcc" stroke="#abcdef"/>', '<rect fill="#abc" stroke="#abcdef"/>'],
    ['<rect fill="url(#aabbcc)" id="x0.5"/>', '<rect fill="url(#aabbcc)" id="x0.5"/>'],
    ['<g opacity="0.75"><circle r="100.10"/></g>', '<g opacity=".75"><circle r="100.1"/></g>'],
  ];
  for (const [svg, want] of cases) assert.strictEqual(minify_svg(svg), want, svg);
});

function modules(files) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ge-bundle-'));
  for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), text);
  return dir;
}

test('the bundle runs the modules in import order with their exports', () => {
  const dir = modules({
    'main.js': "import { twice as double } from './b.js';\nimport * as a from './a.js';\nglobalThis.result = double(a.base) + a.LABEL;\n",
    'a.js': "export const base = 20;\nconst LABEL = '!';\nexport { LABEL };\n",
    'b.js': "import { base } from './a.js';\nexport function twice(n) { return n * 2 + base - base; }\n",
  });
  new Function(bundle(path.join(dir, 'main.js')))();
  assert.strictEqual(globalThis.result, '40!');
});

test('the bundler names the file and line of what it cannot bundle', () => {
  const cases = [
    [{ 'main.js': "import { x } from './gone.js';\n" }, /Could not resolve "\.\/gone\.js".*main\.js:1:/s],
    [{ 'main.js': "import { x } from './a.js';\nx();\n", 'a.js': 'export const y = 1;\n' }, /No matching export.*main\.js:1:/s],
    [{ 'main.js': 'const a = ;\n' }, /main\.js:1:/],
  ];
  for (const [files, error] of cases) {
    const dir = modules(files);
    assert.throws(() => bundle(path.join(dir, 'main.js')), error);
  }
});

test('the bundle is minified: no comments, no module names left', () => {
  const dir = modules({
    'main.js': "// a long comment about the page\nimport { twice } from './b.js';\nglobalThis.result = twice(4);\n",
    'b.js': 'export function twice(number_to_double) { return number_to_double * 2; }\n',
  });
  const text = bundle(path.join(dir, 'main.js'));
  assert.doesNotMatch(text, /a long comment|number_to_double|b\.js/);
  new Function(text)();
  assert.strictEqual(globalThis.result, 8);
});

test('a scene names the sprites and clips of its file and of the parts it includes', () => {
  const content = fs.mkdtempSync(path.join(os.tmpdir(), 'ge-scenes-'));
  fs.mkdirSync(path.join(content, 'scenes/parts'), { recursive: true });
  const write = (f, v) => fs.writeFileSync(path.join(content, 'scenes', f), typeof v === 'string' ? v : JSON.stringify(v));
  write('build_index.json', [{ index: 0, name: 'room', file: 'room.json' }, { index: 1, name: 'bad', file: 'bad.json' }]);
  write('room.json', { objects: [{ components: [{ sprite: 'Door' }] }, { include: 'parts/menu.json' }] });
  write('parts/menu.json', { name: 'Menu', components: [{ clip: 'click', text: 'Door' }, { sprite: 'Gone' }] });
  write('bad.json', '{"objects": [');
  const { scenes, problems } = scene_names(content, ['Door', 'Menu_Icon'], ['click', 'bgm']);
  assert.deepStrictEqual(scenes.map((s) => [s.name, s.sprites, s.sounds]),
                         [['room', ['Door'], ['click']], ['bad', [], []]]);
  assert.strictEqual(problems.length, 1);
  assert.match(problems[0], /^content\/scenes\/bad\.json: /);
});
