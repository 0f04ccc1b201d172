// The content the core reads, written into its file system under /content: the scene and
// settings files and the sound recipes from the site's data pack. The sprites' names go to the
// core in one list (it only needs their names; the page draws the SVGs itself). A pack that does
// not load, and a name in it or in the index that is not a file inside the content folder, are
// reported by name and passed over; the rest still loads.

import { report } from './problems.js';
import { fetch_json } from './site.js';

// A sprite is a plain name; a data file a path inside the content folder.
const plain_name = (name) => typeof name === 'string' && /^[^/\\]+$/.test(name) && name !== '..' && name !== '.';
const inside = (file) => typeof file === 'string' && file !== '' && !file.startsWith('/') &&
                         !file.split(/[/\\]/).some((part) => part === '..' || part === '');

// The data pack on its way: { files } or { error }.
export function fetch_content(index) {
  return fetch_json(index.data).then((files) => ({ files }), (error) => ({ error }));
}

// Writes the data pack's files (`data`: from fetch_content); returns them by name ({} when the
// pack could not be had).
export async function write_content(core, index, data) {
  const FS = core.FS;
  FS.mkdirTree('/content/sounds');
  FS.mkdirTree('/content/scenes');
  const sprites = Array.isArray(index.sprites) ? index.sprites : [];
  if (!Array.isArray(index.sprites)) report('index.html: the site index has no list "sprites"');
  for (const name of sprites)
    if (!plain_name(name)) report(`index.html: sprites: ${JSON.stringify(name)} is not a sprite name`);
  core.sprites_set(sprites.filter(plain_name));
  const { files, error } = await data;
  if (error) {
    report(error.message);
    return {};
  }
  const written = {};
  for (const [name, text] of Object.entries(files)) {
    if (!inside(name)) {
      report(`${index.data.url}: ${JSON.stringify(name)} is not a path inside the content folder`);
      continue;
    }
    if (typeof text !== 'string') {
      report(`${index.data.url}: content/${name}: not a file of text`);
      continue;
    }
    const file = '/content/' + name;
    FS.mkdirTree(file.replace(/\/[^/]*$/, ''));
    FS.writeFile(file, text);
    written[name] = text;
  }
  return written;
}
