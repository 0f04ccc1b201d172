// The sprite packs: one file per scene of the build index with every sprite its scene names
// (its SVG, or for the largest its picture's file),
// and one with the sprites no scene names (those the game sets by code). The scene on screen
// asks for its pack first; the others follow in the background in build index order. A sprite
// the scene draws that neither its pack nor the other one holds is reported, naming the scene
// and the sprite; a pack that does not load or parse is reported by name, and the game goes on
// with the sprites it has.

import { report } from './problems.js';
import { fetch_json } from './site.js';
import * as sprites from './sprites.js';

export class Packs {
  constructor(index) {
    this.index = index;
    this.scenes = new Map(index.scenes.map((s) => [s.name, s]));
    this.loading = new Map();  // pack url -> promise of its names (null when it failed)
    this.names = new Map();    // pack url -> Set of its sprite names, once here
    this.scene = '';           // the scene on screen
    this.reported = new Set();
    sprites.on_unknown((name) => this.unknown(name));
  }

  pack_of(scene) {
    const s = this.scenes.get(scene);
    return s ? s.sprites : null;
  }

  // Fetches a pack once; its sprites are decoded when drawn or in idle time.
  want(file) {
    if (!file) return Promise.resolve(null);
    let loading = this.loading.get(file.url);
    if (loading) return loading;
    loading = fetch_json(file).then((pack) => {
      if (!pack || typeof pack !== 'object' || Array.isArray(pack)) throw new Error(`${file.url}: not a pack of sprites`);
      const names = new Set();
      for (const [name, svg] of Object.entries(pack)) {
        const picture = svg && typeof svg === 'object' && typeof svg.url === 'string' && typeof svg.sha256 === 'string';
        if (typeof svg !== 'string' && !picture) {
          report(`${file.url}: sprite "${name}": neither the text of an SVG nor a picture's file`);
          continue;
        }
        sprites.add(name, svg, file.url);
        names.add(name);
      }
      this.names.set(file.url, names);
      return names;
    }).catch((error) => {
      report(error.message);
      this.names.set(file.url, new Set());
      return null;
    });
    this.loading.set(file.url, loading);
    return loading;
  }

  // The scene on screen changed: its pack first, and its sprites decoded first in idle time.
  show(scene) {
    this.scene = scene;
    this.want(this.pack_of(scene)).then((names) => {
      if (names && this.scene === scene) sprites.prefer([...names]);
    });
  }

  // Every other pack, one after the other, the scenes in build index order and then the rest.
  async background() {
    for (const s of this.index.scenes) await this.want(s.sprites);
    await this.want(this.index.extra);
  }

  // A sprite asked for that has not been given: waited for while the packs that should hold it
  // are on their way, else reported once.
  unknown(name) {
    const own = this.pack_of(this.scene);
    const waiting = [own, this.index.extra].filter((f) => f && !this.names.has(f.url));
    if (waiting.length) {
      for (const f of waiting) this.want(f);
      return null;
    }
    const key = `${this.scene}|${name}`;
    if (!this.reported.has(key)) {
      this.reported.add(key);
      report(`scene ${this.scene}: sprite "${name}" is not in its pack (${own ? own.url : 'the scene has none'})`);
    }
    sprites.fail(name);
    return null;
  }
}
