// What tests and the console may call on the page (`window.greatEscape`): the page's state, the
// core's, and the play-script driver: a script plays in the game, and each touch and picture it
// asks for goes out to the test's `window.geDriver`, which makes it a real touch on the screen.

import { open_link } from './cursor.js';
import { F, KIND } from './draw_layout.js';
import { to_client } from './view.js';

// The hooks that need no core: where a game point is on screen, links, the touches so far.
export function page_hooks(page, { view, pointer }) {
  page.to_client = (x, y) => to_client(view(), x, y);
  page.open_link = open_link;
  page.touches = () => pointer.touches;
}

// The hooks on the running core. `waiting()`: how many sprites of the last frame are not
// drawable yet; `synth()`: the synthesis, once it runs.
export function core_hooks(page, { core, index, sound, synth, store, keep_progress, waiting }) {
  page.store_written = () => (store ? store.written() : Promise.resolve(false));
  // Resumes a saved run at once, timed: { ms, error }.
  page.resume = (scene) => {
    const started = performance.now();
    const error = core.resume(scene);
    keep_progress(core, store);
    return { ms: performance.now() - started, error };
  };
  // Steps `n` frames of 1/60 s at once, each with its save (if it made one) taken from the core
  // as the store takes it, timed: [{ ms, saved }]. The saves are not written: for measuring.
  page.frames_timed = (n) => {
    const out = [];
    for (let i = 0; i < n; ++i) {
      const started = performance.now();
      core.frame(1 / 60);
      core.events();
      const saved = core.store_take() !== '';
      out.push({ ms: performance.now() - started, saved });
    }
    return out;
  };
  page.script_frames = () => core.script_frames();
  page.clock = () => core.clock();
  page.site_clips = index.clips;
  page.clip_times = () => ({ ...(synth() ? synth().times : {}) });
  page.sounds = () => ({
    listed: index.clips.length, decoded: sound.clips.size,
    state: sound.context ? sound.context.state : 'none', unlocked: !!sound.unlocked,
    playing: sound.playing.filter((p) => !p.ended).map((p) => `${p.clip} ${p.group}${p.loop ? ' loop' : ''}`),
  });
  page.sprites_waiting = waiting;  // sprites of the last frame not drawable yet
  page.texts = () => {  // the texts of the last frame drawn
    const { items, count } = core.items();
    const out = [];
    for (let i = 0; i < count; ++i)
      if (items[i * core.fields + F.kind] === KIND.text) out.push(core.string(items[i * core.fields + F.string]));
    return out;
  };
  return new ScriptDriver(page, core);
}

// A play script in the game. Plays on a fresh game: `page.play_script(text, file, options)`
// returns "" when it started, else its malformed lines; when it has ended, `page.script_result`
// holds its failures and notes ("" when it all held). With { store: true } it plays on the
// player's stored progress. `page.speed`: frames it advances per displayed frame.
class ScriptDriver {
  constructor(page, core) {
    this.page = page;
    this.core = core;
    this.playing = false;
    this.busy = 0;  // touches and pictures out with the test
    page.speed = 1;
    page.play_script = (text, file, options) => {
      page.script_result = null;
      const errors = core.script_begin(text, file, options && options.store ? 1 : 0);
      this.playing = errors === '';
      return errors;
    };
  }

  // Game frames to advance in this displayed frame, while `idle()`.
  steps() {
    return this.playing ? this.page.speed : 1;
  }

  idle() {
    return this.busy === 0;
  }

  // A touch or a picture the script asks for (`e`, at `client` on screen): to the test's driver,
  // or with none, the touch straight to the game and no picture.
  ask(e, client) {
    if (window.geDriver) {
      ++this.busy;
      window.geDriver(JSON.stringify({ ...e, client })).then(() => {
        --this.busy;
        this.core.script_done_one();
      });
      return;
    }
    if (e.event === 'touch') this.core.pointer({ down: 0, move: 1, up: 2 }[e.kind], e.x, e.y);
    this.core.script_done_one();
  }

  // After each displayed frame: a script that has ended gives its result.
  after_frame() {
    if (!this.playing || this.core.script_playing() || this.busy !== 0) return;
    this.playing = false;
    this.page.script_result = this.core.script_result();
    if (window.geDriver) window.geDriver(JSON.stringify({ event: 'finished', result: this.page.script_result }));
  }
}
