// The player's progress in the page's own storage: IndexedDB "great-escape", table "store",
// record "progress", read once before the game starts. Each save is written in one transaction
// of its own, one after the other. Beside the store, record "stamp" names the last write: when
// another tab wrote since this one, the save is merged with what it wrote (in the core), in the
// same transaction, so two tabs lose nothing. A store the game refuses moves to "progress.bad"
// (or "progress.bad-2", "-3"... where taken). Storage cleared while playing is opened again,
// and a full quota tried again; meanwhile the player is told on screen, in the game's words.

const DB = 'great-escape';
const TABLE = 'store';
const RETRY_MS = 5000;

function done(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function open_db() {
  const opening = indexedDB.open(DB, 1);
  opening.onupgradeneeded = () => opening.result.createObjectStore(TABLE);
  return done(opening);
}

// The line on screen while saving fails; hidden again once a save is kept.
function notice(text) {
  let line = document.getElementById('store-notice');
  if (!text) {
    if (line) line.hidden = true;
    return;
  }
  if (!line) {
    line = document.createElement('div');
    line.id = 'store-notice';
    line.setAttribute('role', 'status');
    line.style.cssText = 'position:fixed;left:50%;bottom:4vh;transform:translateX(-50%);' +
      'max-width:80vw;padding:0.6em 1.2em;border-radius:0.5em;background:rgba(20,16,10,0.88);' +
      'color:#ffe9b0;font:2.6vh DejaVu Sans,sans-serif;text-align:center;pointer-events:none;z-index:10';
    document.body.appendChild(line);
  }
  line.textContent = text;
  line.hidden = false;
  line.dataset.shown = String(Number(line.dataset.shown || 0) + 1);  // for the page's checks
}

// A name of its own for a store set aside.
function aside_name(keys) {
  for (let n = 1; ; ++n) {
    const name = n === 1 ? 'progress.bad' : `progress.bad-${n}`;
    if (!keys.includes(name)) return name;
  }
}

// The store, or null where the page has none (a private window may refuse it): then nothing
// is kept and `problem` says why.
export async function open_store() {
  if (!window.indexedDB) return { store: null, problem: 'this browser keeps no page storage' };
  let db;
  let stored;
  let stamp;
  try {
    db = await open_db();
    const table = db.transaction(TABLE).objectStore(TABLE);
    [stored, stamp] = await Promise.all([done(table.get('progress')), done(table.get('stamp'))]);
  } catch (error) {
    return { store: null, problem: `the page's storage cannot be opened (${error}): progress is not kept` };
  }
  let mine = stamp;          // the stamp of the last write this page knows of
  let merging = false;       // another tab has written: every save merges from then on
  let busy = false;          // a transaction is under way
  let again = null;          // the core whose save waits for the transaction under way
  let idle = [];             // what waits for every save asked for to be written
  let failing = '';          // why the last write failed ('' when it was kept)
  let retrying = false;      // a try again is set

  // Writes what the core has waiting (and sets aside what it refused), in one transaction:
  // 'kept' once a save is written, null when there was none to write, else the error.
  const write = (core) => new Promise((resolve) => {
    let t;
    try {
      t = db.transaction(TABLE, 'readwrite');
    } catch (error) {  // the storage was cleared and its connection closed
      resolve(error);
      return;
    }
    const table = t.objectStore(TABLE);
    const set_aside = core.store_set_aside();
    const stamp_now = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;
    let wrote = false;
    const put = (theirs) => {
      const text = theirs === undefined ? core.store_take() : core.store_take_merged(theirs);
      if (!text) return;
      table.put(text, 'progress');
      table.put(stamp_now, 'stamp');
      wrote = true;
    };
    const save = () => {
      table.get('stamp').onsuccess = (e) => {
        if (e.target.result !== undefined && e.target.result !== mine) merging = true;
        if (!merging) return put(undefined);
        table.get('progress').onsuccess = (p) => {
          const theirs = p.target.result;
          put(typeof theirs === 'string' ? theirs : undefined);
        };
      };
    };
    if (set_aside) {
      table.getAllKeys().onsuccess = (keys) => {
        table.get('progress').onsuccess = (p) => {
          if (p.target.result !== undefined) {
            table.put(p.target.result, aside_name(keys.target.result));
            table.delete('progress');
          }
          save();
        };
      };
    } else {
      save();
    }
    t.oncomplete = () => {
      if (wrote) mine = stamp_now;
      resolve(wrote ? 'kept' : null);
    };
    t.onerror = t.onabort = () => resolve(t.error || new Error('the transaction was aborted'));
  });

  const settle = () => {
    if (busy || again) return;
    for (const resolve of idle) resolve(!failing);
    idle = [];
  };

  // Writes now, or after the transaction under way; on failure tries again a little later.
  const request = (core) => {
    if (busy) {
      again = core;
      return;
    }
    busy = true;
    write(core).then(async (result) => {
      busy = false;
      const error = result === 'kept' ? null : result;
      if (error) {
        failing = String(error);
        console.warn(`Great Escape: progress not saved: ${failing}`);
        notice(core.store_line(1));
        if (error.name === 'InvalidStateError') {  // the storage was cleared: open it again
          try { db = await open_db(); } catch (e) { /* tried again on the next save */ }
        }
        if (!retrying) {
          retrying = true;
          setTimeout(() => { retrying = false; core.save(); request(core); }, RETRY_MS);
        }
      } else if (failing && result === 'kept') {
        failing = '';
        notice('');
      }
      if (again) {
        const next = again;
        again = null;
        request(next);
      }
      settle();
    });
  };

  return {
    store: {
      // Not a text: something else wrote it; the game refuses it and sets it aside.
      text: stored === undefined ? '' : typeof stored === 'string' ? stored : '(not a text)',
      request,
      // Resolves once every save asked for is written: true when all were kept.
      written: () => new Promise((resolve) => { idle.push(resolve); settle(); }),
    },
    problem: '',
  };
}

let told = false;  // that this page keeps no progress, on screen once

// Hands the core's newest save to the store; the game writes nothing itself in a page.
export function keep_progress(core, store) {
  if (!store) {
    if (!told) {
      told = true;
      notice(core.store_line(0));
      setTimeout(() => notice(''), 8000);
    }
    return;
  }
  if (core.store_waiting()) store.request(core);
}
