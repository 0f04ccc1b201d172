// The site served by nginx on 127.0.0.1 on a free port, as ./scripts/web.sh serves it. With
// `content`, a site made from that content folder instead (as escape-play --content takes it),
// with the same page, core and sound generator; the font comes from the game's content when
// the folder has none.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve_site } = require('../../site/serve');
const { make_site } = require('../../site/make');

// What the build made the site from (written beside it).
function inputs_of(site) {
  const file = `${site}.inputs.json`;
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch (error) {
    throw new Error(`${file}: cannot be read (${error.code || error.message}): run ./scripts/web.sh --build-only`);
  }
}

// A site like the build's, from other content (or with `change(inputs)` applied to a copy of
// the content first); the caller removes `out`.
function make_like(site, content, change) {
  const inputs = inputs_of(site);
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'ge-site-'));
  let from = content || inputs.content;
  if (change) {
    from = path.join(out, 'content');
    fs.cpSync(content || inputs.content, from, { recursive: true });
    change(from);
  }
  const made = path.join(out, 'site');
  make_site({ ...inputs, content: from, fonts: path.join(inputs.content, 'fonts'), out: made });
  return { dir: out, site: made };
}

async function serve(site, content) {
  if (!content) return serve_site(site);
  const made = make_like(site, content);
  const server = await serve_site(made.site);
  return { ...server, close: () => { server.close(); fs.rmSync(made.dir, { recursive: true, force: true }); } };
}

module.exports = { serve, make_like, inputs_of };
