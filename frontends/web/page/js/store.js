// The player's progress in the page's own storage: IndexedDB "great-escape", one record
// "progress", read once before the game starts. Every save replaces it whole in one
// transaction; a record the game refuses moves to "progress.bad" in one transaction too.

const DB = 'great-escape';
const TABLE = 'store';

function done(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

// The store, or null where the page has none (a private window may refuse it): then nothing
// is kept and `problem` says why.
export async function open_store() {
  if (!window.indexedDB) return { store: null, problem: 'this browser keeps no page storage' };
  try {
    const opening = indexedDB.open(DB, 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore(TABLE);
    const db = await done(opening);
    const stored = await done(db.transaction(TABLE).objectStore(TABLE).get('progress'));
    let queue = Promise.resolve();  // one transaction after the other, in the order asked
    const write = (work) => {
      queue = queue.then(() => new Promise((resolve) => {
        const t = db.transaction(TABLE, 'readwrite');
        work(t.objectStore(TABLE));
        t.oncomplete = () => resolve(true);
        t.onerror = t.onabort = () => {
          console.warn(`Great Escape: progress not saved: ${t.error}`);
          resolve(false);
        };
      }));
      return queue;
    };
    return {
      store: {
        // Not a text: something else wrote it; the game refuses it and sets it aside.
        text: stored === undefined ? '' : typeof stored === 'string' ? stored : '(not a text)',
        save: (text) => write((table) => table.put(text, 'progress')),
        set_aside: () => write((table) => {
          table.get('progress').onsuccess = (e) => {
            table.put(e.target.result, 'progress.bad');
            table.delete('progress');
          };
        }),
        written: () => queue,
      },
      problem: '',
    };
  } catch (error) {
    return { store: null, problem: `the page's storage cannot be opened (${error}): progress is not kept` };
  }
}

// Hands the core's newest save to the store; the game writes nothing itself in a page.
export function keep_progress(core, store) {
  if (!store) return;
  if (core.store_set_aside()) store.set_aside();
  const text = core.store_take();
  if (text) store.save(text);
}
