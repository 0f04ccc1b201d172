// The sound generator's worker: reads the recipe file, then renders its clips one at a time,
// those of the scene on screen first, and posts each one's samples back. A recipe it cannot
// read, or one that gives no finite sound, is reported by the file and the key and left out.
// Role "effects" renders the clips that do not loop, "music" the ones that do.
'use strict';

let queue = [];  // clip names still to render, in order
let doc = null;
let api = null;
let label = '';

// The file's bytes, checked by the browser against the hash the page's index names.
async function fetch_checked(file) {
  let response;
  try {
    response = await fetch(file.url, { integrity: `sha256-${file.sha256}` });
  } catch (error) {
    throw new Error(`${file.url}: cannot be loaded or does not match its hash (${error.message})`);
  }
  if (!response.ok) throw new Error(`${file.url}: ${response.status} ${response.statusText || 'not found'}`);
  return response.arrayBuffer();
}

async function start(message) {
  label = message.label;
  try {
    doc = JSON.parse(message.recipes);
    if (!doc || typeof doc.clips !== 'object') throw new Error('no "clips" object');
  } catch (error) {
    postMessage({ problem: `${label}: cannot be read (${error.message}); the game goes on without sound` });
    return;
  }
  const music = message.role === 'music';
  queue = Object.keys(doc.clips).filter((name) => !!(doc.clips[name] && doc.clips[name].loop) === music);
  try {
    const [js, wasm] = await Promise.all([fetch_checked(message.js), fetch_checked(message.wasm)]);
    importScripts(URL.createObjectURL(new Blob([js], { type: 'text/javascript' })));
    const module = await self.Soundgen({ wasmBinary: wasm });
    api = {
      module,
      read: module.cwrap('sg_read', 'string', ['string', 'string']),
      render: module.cwrap('sg_render', 'number', ['number']),
      samples: module.cwrap('sg_samples', 'number', []),
      rate: module.cwrap('sg_rate', 'number', [])(),
    };
  } catch (error) {
    postMessage({ problem: `${error.message || error}; the game goes on without sound` });
    return;
  }
  next();
}

function render(name) {
  const error = api.read(JSON.stringify({ clips: { [name]: doc.clips[name] } }), label);
  if (error) {
    postMessage({ problem: `${error}: the clip "${name}" is left out` });
    return;
  }
  const at = api.render(0);
  if (!at) {
    postMessage({ problem: `${label}: clips/${name}: the recipe gives no finite sound: the clip is left out` });
    return;
  }
  const samples = api.module.HEAPF32.slice(at / 4, at / 4 + api.samples());
  postMessage({ clip: name, samples, rate: api.rate }, [samples.buffer]);
}

// One clip a turn, so a change of scene is heard between two clips.
function next() {
  if (!queue.length) return;
  const name = queue.shift();
  try {
    render(name);
  } catch (error) {
    postMessage({ problem: `${label}: clips/${name}: ${error.message || error}: the clip is left out` });
  }
  setTimeout(next, 0);
}

onmessage = ({ data }) => {
  if (data.prefer) {
    const first = queue.filter((name) => data.prefer.includes(name));
    queue = first.concat(queue.filter((name) => !data.prefer.includes(name)));
  } else {
    start(data);
  }
};
