// The clips synthesised from their recipes off the main thread: two workers, one for the short
// effects and one for the music (the loops), each running our sound generator's wasm. The scene
// on screen goes first: `prefer(names)` moves its clips to the front of both queues.

import { report } from './problems.js';

export class Synth {
  // `files`: the worker and the generator's js and wasm in the site index; `recipes`: the text of
  // the recipe file, `label` its name; `on_clip(name, samples, rate)` as each is rendered.
  constructor(files, recipes, label, on_clip) {
    this.workers = [];
    this.times = {};  // clip -> when it was ready (milliseconds since navigation)
    for (const role of ['effects', 'music']) {
      let worker;
      try {
        worker = new Worker(files.worker.url);
      } catch (error) {
        report(`${files.worker.url}: cannot be started (${error.message})`);
        return;
      }
      worker.onmessage = ({ data }) => {
        if (data.problem) report(data.problem);
        if (data.clip) {
          this.times[data.clip] = performance.now();
          on_clip(data.clip, data.samples, data.rate);
        }
      };
      worker.onerror = (e) => report(`${files.worker.url}: ${e.message || 'failed'}`);
      worker.postMessage({ role, js: files.js, wasm: files.wasm, recipes, label, worker: files.worker.url });
      this.workers.push(worker);
    }
  }

  prefer(names) {
    for (const worker of this.workers) worker.postMessage({ prefer: names });
  }
}
