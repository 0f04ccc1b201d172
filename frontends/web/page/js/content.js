// The content the core reads, fetched and written into its file system under /content: the
// scene and settings files, and an empty file per sprite (the core only needs their names; the
// page draws the SVGs itself). A file that is missing or unreadable is reported by name; the
// rest still loads.

import { report } from './problems.js';

export async function fetch_list() {
  const response = await fetch('content/files.json');
  if (!response.ok) throw new Error(`content/files.json: ${response.status} ${response.statusText}`);
  try {
    return await response.json();
  } catch (error) {
    throw new Error(`content/files.json: not valid JSON (${error.message})`);
  }
}

// A sprite is a plain name; a data file a path inside the content folder.
const plain_name = (name) => typeof name === 'string' && /^[^/\\]+$/.test(name) && name !== '..' && name !== '.';
const inside = (file) => typeof file === 'string' && file !== '' && !file.startsWith('/') &&
                         !file.split(/[/\\]/).some((part) => part === '..' || part === '');

// Fetches every data file; `progress(done, total)` after each. A name in the list that is not
// one is reported and passed over.
export async function write_content(FS, list, progress) {
  FS.mkdirTree('/content/sprites');
  FS.mkdirTree('/content/sounds');
  FS.mkdirTree('/content/scenes');
  const sprites = Array.isArray(list.sprites) ? list.sprites : [];
  const data = Array.isArray(list.data) ? list.data : [];
  if (!Array.isArray(list.sprites) || !Array.isArray(list.data))
    report('content/files.json: expects lists "sprites" and "data"');
  for (const name of sprites) {
    if (plain_name(name)) FS.writeFile(`/content/sprites/${name}.svg`, '');
    else report(`content/files.json: sprites: ${JSON.stringify(name)} is not a sprite name`);
  }
  let done = 0;
  await Promise.all(data.map(async (file) => {
    if (!inside(file)) {
      report(`content/files.json: data: ${JSON.stringify(file)} is not a path inside the content folder`);
      progress(++done, data.length);
      return;
    }
    try {
      const response = await fetch('content/' + file);
      if (!response.ok) throw new Error(`${response.status} ${response.statusText || 'not found'}`);
      const text = await response.text();
      const folder = ('/content/' + file).replace(/\/[^/]*$/, '');
      FS.mkdirTree(folder);
      FS.writeFile('/content/' + file, text);
    } catch (error) {
      report(`content/${file}: cannot be loaded (${error.message})`);
    }
    progress(++done, data.length);
  }));
}
