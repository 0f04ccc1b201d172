// Sounds through Web Audio: the clips as the synthesis worker renders them, a music group and
// an effects group with their own levels (the mixers' parameters in decibels). Browsers start
// the audio suspended until the first press; one-shot effects asked for before that are
// skipped, loops start sounding once it is unlocked. A loop asked for before its clip is
// rendered starts when it arrives.

const CHANNELS = { music: 4, effects: 28 };  // the oldest gives way when a group is full

export class Sound {
  // The audio context is made on the first press (making one takes a phone's page a quarter of
  // a second, and a phone lets it run only after a gesture); clips and loops asked for before
  // wait for it.
  constructor() {
    this.Context = window.AudioContext || window.webkitAudioContext || null;
    this.context = null;
    this.clips = new Map();
    this.playing = [];  // { clip, group, loop, source }
    this.groups = {};
    this.levels = {};  // group -> gain, as last set
    this.waiting = new Map();  // loops asked for before their clip or the context came: clip -> { group }
    document.addEventListener('visibilitychange', () => {
      if (!this.unlocked || !this.context) return;
      if (document.hidden) this.context.suspend(); else this.context.resume();
    });
  }

  start_context() {
    if (this.context || !this.Context) return;
    this.context = new this.Context();
    for (const group of Object.keys(CHANNELS)) {
      const gain = this.context.createGain();
      gain.connect(this.context.destination);
      if (this.levels[group] !== undefined) gain.gain.value = this.levels[group];
      this.groups[group] = gain;
    }
    const loops = [...this.waiting];
    this.waiting.clear();
    for (const [clip, { group }] of loops) this.play(clip, group, true);
  }

  // A rendered clip: mono samples at `rate` per second.
  add(name, samples, rate) {
    if (!this.Context) return;
    const buffer = new AudioBuffer({ numberOfChannels: 1, length: Math.max(samples.length, 1), sampleRate: rate });
    buffer.copyToChannel(samples, 0);
    this.clips.set(name, buffer);
    const waiting = this.waiting.get(name);
    if (!waiting || !this.context) return;
    this.waiting.delete(name);
    this.play(name, waiting.group, true);
  }

  // Inside a press's or release's handler: until the audio runs, each asks for it again (a
  // phone lets it start only on the release of a touch).
  unlock() {
    if (!this.Context) return;
    this.start_context();
    this.unlocked = true;
    if (this.context.state === 'running') return;
    this.context.resume().catch(() => { /* not allowed yet: the next gesture asks again */ });
  }

  group(name) {
    return name === 'music' ? 'music' : 'effects';
  }

  play(clip, group_name, loop) {
    const buffer = this.clips.get(clip);
    if (this.Context && (!buffer || !this.context) && loop) this.waiting.set(clip, { group: group_name });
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
    this.waiting.delete(clip);
    for (const p of this.playing.filter((q) => q.clip === clip)) this.end(p);
  }

  stop_all() {
    this.waiting.clear();
    for (const p of [...this.playing]) this.end(p);
  }

  // -80 dB and below is silence, 0 dB full level.
  set_level(group_name, decibels) {
    const gain = decibels > -80 ? Math.pow(10, Math.min(decibels, 0) / 20) : 0;
    const group = this.group(group_name);
    this.levels[group] = gain;
    if (this.context) this.groups[group].gain.value = gain;
  }
}
