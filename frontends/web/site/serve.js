// The site served by Debian's nginx as any static host would: the precompressed FILE.br or
// FILE.gz beside a file when the browser takes that encoding, the right types, the hashed names
// cached for ever and the page and the manifest asked for anew each time. Runs as the user on
// 127.0.0.1, with its pid, logs and temporary files in a folder of its own.
//
//   node serve.js SITE [PORT]    serves until stopped (Ctrl-C)
'use strict';
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');

const BROTLI = '/usr/lib/nginx/modules/ngx_http_brotli_static_module.so';
const HASHED = '\\.[0-9a-f]{12}\\.[a-z0-9]+$';

function find_nginx() {
  for (const candidate of ['/usr/sbin/nginx', '/usr/bin/nginx']) if (fs.existsSync(candidate)) return candidate;
  try {
    return execFileSync('sh', ['-c', 'command -v nginx'], { encoding: 'utf8' }).trim();
  } catch (_) {
    throw new Error('no nginx found: ./scripts/setup.sh web installs nginx-light');
  }
}

function config(dir, root, port) {
  const temp = (name) => `${name}_temp_path ${path.join(dir, name)};`;
  const brotli = fs.existsSync(BROTLI);
  const root_user = typeof process.getuid === 'function' && process.getuid() === 0;
  return `${brotli ? `load_module ${BROTLI};` : ''}
${root_user ? 'user root;' : ''}
worker_processes 1;
pid ${path.join(dir, 'nginx.pid')};
error_log ${path.join(dir, 'error.log')} warn;
events { worker_connections 256; }
http {
  access_log off;
  ${['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi'].map(temp).join('\n  ')}
  include /etc/nginx/mime.types;
  types { application/wasm wasm; font/woff2 woff2; application/manifest+json webmanifest; }
  default_type application/octet-stream;
  charset utf-8;
  charset_types text/html text/css text/plain application/javascript application/json image/svg+xml;
  sendfile on;
  gzip_static on;
  gzip_vary on;
  ${brotli ? 'brotli_static on;' : ''}
  server {
    listen 127.0.0.1:${port};
    root ${root};
    index index.html;
    location ~ "${HASHED}" {
      add_header Cache-Control "public, max-age=31536000, immutable";
    }
    location / {
      add_header Cache-Control "no-cache";
    }
  }
}
`;
}

function free_port() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

function answering(port) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1', () => { socket.destroy(); resolve(true); });
    socket.on('error', () => resolve(false));
  });
}

// Serves `root` on `port` (a free one when not given); resolves to { url, port, close }.
async function serve_site(root, port) {
  const nginx = find_nginx();
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ge-nginx-'));
  const chosen = port || await free_port();
  fs.writeFileSync(path.join(dir, 'nginx.conf'), config(dir, path.resolve(root), chosen));
  const child = spawn(nginx, ['-p', dir, '-c', path.join(dir, 'nginx.conf'), '-g', 'daemon off;'],
                      { stdio: ['ignore', 'ignore', 'pipe'] });
  let said = '';
  child.stderr.on('data', (d) => { said += d; });
  let exited = false;
  child.on('exit', () => { exited = true; });
  const close = () => {
    if (!exited) child.kill('SIGTERM');
    fs.rmSync(dir, { recursive: true, force: true });
  };
  for (let i = 0; i < 100 && !exited; ++i) {
    if (await answering(chosen)) return { url: `http://127.0.0.1:${chosen}/`, port: chosen, close, child };
    await new Promise((r) => setTimeout(r, 50));
  }
  let log = '';
  try { log = fs.readFileSync(path.join(dir, 'error.log'), 'utf8'); } catch (_) { /* none */ }
  close();
  throw new Error(`nginx did not start on 127.0.0.1:${chosen}: ${(said + log).trim()}`);
}

module.exports = { serve_site, config };

if (require.main === module) {
  const [root, port] = process.argv.slice(2);
  if (!root || !fs.existsSync(path.join(root, 'index.html'))) {
    process.stderr.write(`usage: serve.js SITE [PORT] (no site in ${root || '?'}: run ./scripts/web.sh --build-only)\n`);
    process.exit(2);
  }
  serve_site(root, Number(port) || 0).then((server) => {
    process.stdout.write(`Great Escape: ${server.url} (Ctrl-C stops the server)\n`);
    const stop = () => { server.close(); process.exit(0); };
    process.on('SIGINT', stop);
    process.on('SIGTERM', stop);
    server.child.on('exit', (code) => { process.stderr.write(`nginx stopped (${code})\n`); process.exit(1); });
  }, (error) => {
    process.stderr.write(`serve: ${error.message}\n`);
    process.exit(1);
  });
}
