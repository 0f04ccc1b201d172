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

// Fetches every data file; `progress(done, total)` after each.
export async function write_content(FS, list, progress) {
  FS.mkdirTree('/content/sprites');
  FS.mkdirTree('/content/sounds');
  FS.mkdirTree('/content/scenes');
  for (const name of list.sprites) FS.writeFile(`/content/sprites/${name}.svg`, '');
  let done = 0;
  await Promise.all(list.data.map(async (file) => {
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
    progress(++done, list.data.length);
  }));
}
