// A static file server on 127.0.0.1 for the site, on a free port. With `content`, the game's
// content comes from that folder instead (as escape-play --content takes it): its own list of
// files is made on the fly; only the font still comes from the site.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json', '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.wav': 'audio/wav', '.ttf': 'font/ttf', '.txt': 'text/plain',
};

// content/files.json for a content folder, as the build writes it for the site.
function list_of(dir) {
  const found = (sub, pattern) => {
    const out = [];
    const walk = (rel) => {
      let entries = [];
      try { entries = fs.readdirSync(path.join(dir, rel), { withFileTypes: true }); } catch (_) { return; }
      for (const e of entries) {
        const name = path.posix.join(rel, e.name);
        if (e.isDirectory()) walk(name);
        else if (pattern.test(e.name)) out.push(name);
      }
    };
    walk(sub);
    return out.sort();
  };
  const data = found('scenes', /\.json$/);
  for (const f of ['settings.json', 'sounds/sounds.json'])
    if (fs.existsSync(path.join(dir, f))) data.push(f);
  const names = (files, ext) => files.map((f) => path.posix.basename(f, ext));
  return JSON.stringify({
    data,
    sprites: names(found('sprites', /\.svg$/), '.svg'),
    sounds: names(found('sounds', /\.wav$/), '.wav'),
    font: 'fonts/DejaVuSans.ttf',
  });
}

function serve(root, content) {
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const wanted = decodeURIComponent(url.pathname);
    let base = root;
    let rel = wanted;
    if (content && wanted === '/content/files.json') {
      response.writeHead(200, { 'Content-Type': TYPES['.json'], 'Cache-Control': 'no-store' });
      response.end(list_of(content));
      return;
    }
    if (content && wanted.startsWith('/content/') && !wanted.startsWith('/content/fonts/')) {
      base = content;
      rel = wanted.slice('/content'.length);
    }
    let file = path.join(base, rel);
    if (!file.startsWith(base)) {
      response.writeHead(403).end();
      return;
    }
    if (wanted.endsWith('/')) file = path.join(file, 'index.html');
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      response.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      response.end(data);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
    });
  });
}

module.exports = { serve };
