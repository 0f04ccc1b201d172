// Sounds through Web Audio: every clip decoded at start-up, a music group and an effects group
// with their own levels (the mixers' parameters in decibels). Browsers start the audio
// suspended until the first press; one-shot effects asked for before that are skipped, loops
// start sounding once it is unlocked.

import { report } from './problems.js';

const CHANNELS = { music: 4, effects: 28 };  // the oldest gives way when a group is full

export class Sound {
  constructor() {
    const Context = window.AudioContext || window.webkitAudioContext;
    this.context = Context ? new Context() : null;
    this.clips = new Map();
    this.playing = [];  // { clip, group, loop, source }
    this.groups = {};
    if (!this.context) return;
    for (const group of Object.keys(CHANNELS)) {
      const gain = this.context.createGain();
      gain.connect(this.context.destination);
      this.groups[group] = gain;
    }
    document.addEventListener('visibilitychange', () => {
      if (!this.unlocked) return;
      if (document.hidden) this.context.suspend(); else this.context.resume();
    });
  }

  async load(names) {
    if (!this.context) return;
    await Promise.all(names.map(async (name) => {
      try {
        const response = await fetch(`content/sounds/${encodeURIComponent(name)}.wav`);
        if (!response.ok) throw new Error(`${response.status} ${response.statusText || 'not found'}`);
        const data = await response.arrayBuffer();
        this.clips.set(name, await this.context.decodeAudioData(data));
      } catch (error) {
        report(`content/sounds/${name}.wav: cannot be played (${error.message || error})`);
      }
    }));
  }

  // Inside a press's or release's handler: until the audio runs, each asks for it again (a
  // phone lets it start only on the release of a touch).
  unlock() {
    if (!this.context) return;
    this.unlocked = true;
    if (this.context.state === 'running') return;
    this.context.resume().catch(() => { /* not allowed yet: the next gesture asks again */ });
  }

  group(name) {
    return name === 'music' ? 'music' : 'effects';
  }

  play(clip, group_name, loop) {
    const buffer = this.clips.get(clip);
    if (!this.context || !buffer) return;
    const group = this.group(group_name);
    this.playing = this.playing.filter((p) => !p.ended);
    if (loop && this.playing.some((p) => p.loop && p.clip === clip)) return;  // one loop a clip
    if (!loop && this.context.state !== 'running') return;
    const in_group = this.playing.filter((p) => p.group === group);
    if (in_group.length >= CHANNELS[group]) this.end(in_group[0]);
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    source.loop = loop;
    source.connect(this.groups[group]);
    const entry = { clip, group, loop, source, ended: false };
    source.onended = () => { entry.ended = true; };
    source.start();
    this.playing.push(entry);
  }

  end(entry) {
    entry.ended = true;
    try { entry.source.stop(); } catch (_) { /* never started */ }
    this.playing = this.playing.filter((p) => p !== entry);
  }

  stop(clip) {
    for (const p of this.playing.filter((q) => q.clip === clip)) this.end(p);
  }

  stop_all() {
    for (const p of [...this.playing]) this.end(p);
  }

  // -80 dB and below is silence, 0 dB full level.
  set_level(group_name, decibels) {
    if (!this.context) return;
    const gain = decibels > -80 ? Math.pow(10, Math.min(decibels, 0) / 20) : 0;
    this.groups[this.group(group_name)].gain.value = gain;
  }
}
