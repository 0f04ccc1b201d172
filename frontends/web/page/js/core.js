// The core's C functions, wrapped for the page.

export async function start_core() {
  const Module = await window.GreatEscapeCore({
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  });
  const c = (name, result, args) => Module.cwrap(name, result, args);
  const draw_items = c('ge_draw_items', 'number', []);
  const draw_count = c('ge_draw_count', 'number', []);
  const draw_string = c('ge_draw_string', 'string', ['number']);
  // The core's strings as far as read; forgotten every 300 frames, as the core lets go of
  // strings unused for 600 (so a number is never read back for another string).
  let strings = new Map();
  let frames_read = 0;
  return {
    FS: Module.FS,
    start: c('ge_start', 'string', ['string']),
    has_scene: c('ge_has_scene', 'number', []),
    frame: c('ge_frame', null, ['number']),
    fields: c('ge_draw_fields', 'number', [])(),
    events: c('ge_events', 'string', []),
    pointer: c('ge_pointer', null, ['number', 'number', 'number']),
    key: c('ge_key', null, ['string']),
    script_begin: c('ge_script_begin', 'string', ['string', 'string']),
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
