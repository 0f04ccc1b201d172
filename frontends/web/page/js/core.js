// The core's C functions, wrapped for the page. Its script is loaded with its hash for the
// browser to check; its wasm is fetched checked against its hash: a core of another build is
// never started.

import { FIELDS } from './draw_layout.js';
import { fetch_response } from './site.js';

function load_script(file) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = file.url;
    script.integrity = `sha256-${file.sha256}`;
    script.onload = resolve;
    script.onerror = () => reject(new Error(`${file.url}: cannot be loaded or does not match its hash`));
    document.head.append(script);
  });
}

function instantiate(file, imports, receive, failed) {
  WebAssembly.instantiateStreaming(fetch_response(file), imports).then((result) => receive(result.instance), failed);
  return {};
}

// `files`: the core's js and wasm in the site index.
export async function start_core(files) {
  await load_script(files.js);
  if (typeof window.GreatEscapeCore !== 'function')
    throw new Error(`${files.js.url}: cannot be loaded or does not match its hash`);
  let failed;
  const broken = new Promise((_, reject) => { failed = reject; });
  const Module = await Promise.race([broken, window.GreatEscapeCore({
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    instantiateWasm: (imports, receive) => instantiate(files.wasm, imports, receive, failed),
  })]);
  const c = (name, result, args) => Module.cwrap(name, result, args);
  const draw_items = c('ge_draw_items', 'number', []);
  const draw_count = c('ge_draw_count', 'number', []);
  const draw_string = c('ge_draw_string', 'string', ['number']);
  const fields = c('ge_draw_fields', 'number', [])();
  if (fields !== FIELDS.length)
    throw new Error(`${files.wasm.url}: writes ${fields} fields a drawn item, the page reads ${FIELDS.length}: a core of another build`);
  const store_buffer = c('ge_store_buffer', 'number', ['number']);
  const store_set = c('ge_store_set', null, []);
  const sprites_set = c('ge_sprites_set', null, []);
  const store_take = c('ge_store_take', 'string', ['number']);
  const encoder = new TextEncoder();
  const hand_in = (text) => {
    const bytes = encoder.encode(text);
    const at = store_buffer(bytes.length);
    Module.HEAPU8.set(bytes, at);  // read after the call: the memory may have grown
  };
  // The core's strings as far as read; forgotten every 300 frames, as the core lets go of
  // strings unused for 600 (so a number is never read back for another string).
  let strings = new Map();
  let frames_read = 0;
  return {
    FS: Module.FS,
    prepare: c('ge_prepare', 'string', []),
    start: c('ge_start', 'string', ['string']),
    has_scene: c('ge_has_scene', 'number', []),
    scene: c('ge_scene', 'string', []),
    frame: c('ge_frame', null, ['number']),
    fields,
    events: c('ge_events', 'string', []),
    pointer: c('ge_pointer', null, ['number', 'number', 'number']),
    key: c('ge_key', null, ['string']),
    focus_list: c('ge_focus_list', 'string', []),
    focus_activate: c('ge_focus_activate', 'number', ['number', 'string']),
    lines: c('ge_lines', 'string', []),
    script_begin: c('ge_script_begin', 'string', ['string', 'string', 'number']),
    // The store's texts may be of any size: handed over through a buffer in the core's memory,
    // never as string arguments, which go onto the core's stack.
    store_set(text) { hand_in(text); store_set(); },
    sprites_set(names) { hand_in(names.join('\n')); sprites_set(); },
    store_waiting: c('ge_store_waiting', 'number', []),
    store_take: () => store_take(0),
    store_take_merged(theirs) { hand_in(theirs); return store_take(1); },
    store_set_aside: c('ge_store_set_aside', 'number', []),
    store_line: c('ge_store_line', 'string', ['number']),
    save: c('ge_save', null, []),
    resume: c('ge_resume', 'string', ['string']),
    script_done_one: c('ge_script_done_one', null, []),
    script_playing: c('ge_script_playing', 'number', []),
    script_result: c('ge_script_result', 'string', []),
    script_frames: c('ge_frames', 'number', []),
    clock: c('ge_clock', 'number', []),
    // The draw list of the last frame: a view into the core's memory, valid until the next call.
    items() {
      if (++frames_read % 300 === 0) strings = new Map();
      const count = draw_count();
      const start = draw_items() / 4;
      return { count, items: Module.HEAPF32.subarray(start, start + count * this.fields) };
    },
    string(number) {
      let s = strings.get(number);
      if (s === undefined) strings.set(number, s = draw_string(number));
      return s;
    },
  };
}
