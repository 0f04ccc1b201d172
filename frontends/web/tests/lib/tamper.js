// Changes a file of a built site as a broken upload or a bad build would: new bytes under the
// same name, compressed copies made again, and with `rehash` the page's index made to name the
// new bytes' hash (so the file is taken and what is in it is what fails).
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const INDEX = /(<script id="ge-site" type="application\/json">)([\s\S]*?)(<\/script>)/;

function read_index(site) {
  const html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  return JSON.parse(INDEX.exec(html)[2]);
}

function write_page(site, html) {
  const file = path.join(site, 'index.html');
  fs.writeFileSync(file, html);
  fs.writeFileSync(file + '.gz', zlib.gzipSync(html));
  fs.writeFileSync(file + '.br', zlib.brotliCompressSync(html));
}

function tamper(site, url, bytes, rehash) {
  const file = path.join(site, url);
  fs.writeFileSync(file, bytes);
  for (const [ext, pack] of [['.gz', zlib.gzipSync], ['.br', zlib.brotliCompressSync]])
    if (fs.existsSync(file + ext)) fs.writeFileSync(file + ext, pack(bytes));
  if (!rehash) return;
  const sha256 = crypto.createHash('sha256').update(bytes).digest('base64');
  const html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  const index = JSON.parse(INDEX.exec(html)[2]);
  const visit = (v) => {
    if (v && typeof v === 'object') {
      if (v.url === url && typeof v.sha256 === 'string') v.sha256 = sha256;
      for (const k of Object.keys(v)) visit(v[k]);
    }
  };
  visit(index);
  write_page(site, html.replace(INDEX, (_, a, __, c) => a + JSON.stringify(index).replace(/</g, '\\u003c') + c));
}

// Every file the site's index names, by url with its hash: the index's own entries and the
// pictures its sprite packs name.
function indexed_files(site) {
  const index = read_index(site);
  const files = new Map();
  const visit = (v) => {
    if (v && typeof v === 'object') {
      if (typeof v.url === 'string' && typeof v.sha256 === 'string') files.set(v.url, v.sha256);
      for (const k of Object.keys(v)) visit(v[k]);
    }
  };
  visit(index);
  for (const pack of new Set([...index.scenes.map((s) => s.sprites.url), index.extra.url]))
    visit(JSON.parse(fs.readFileSync(path.join(site, pack), 'utf8')));
  return { index, files };
}

// Changes the page's index with `change(index)`.
function edit_index(site, change) {
  const html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  const index = JSON.parse(INDEX.exec(html)[2]);
  change(index);
  write_page(site, html.replace(INDEX, (_, a, __, c) => a + JSON.stringify(index).replace(/</g, '\\u003c') + c));
}

module.exports = { tamper, read_index, edit_index, indexed_files };
