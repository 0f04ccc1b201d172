// Pointer events of type touch and mouse, as the engine's one pointer: the first finger down
// inside the game area drives it until it lifts; other fingers, and touches that start on the
// bars, do nothing. The mouse also moves the pointer while no button is held (hover).

import { to_canvas, inside } from './view.js';

const DOWN = 0, MOVE = 1, UP = 2;

// `core`: the core's functions; `view()`: the fitted game area; `on_gesture()`: called inside
// every press's and release's handler before the game has it (browsers unlock sound only there:
// a phone on the release of a touch, a desktop on the press of the mouse); `after_input()`: right
// after the game has had the event, so what it asks for (a link, a sound) happens inside the
// handler of the player's own gesture.
export function listen(canvas, core, view, on_gesture, after_input) {
  let active = null;  // the pointer id driving the game
  let last = null;    // where it was last, in canvas pixels
  // Where the mouse hovers (for a cursor drawn by hand); how many touches reached the game.
  const state = { mouse: null, touches: 0 };

  const point = (e) => to_canvas(view(), e.clientX, e.clientY);

  canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    on_gesture();
    if (active !== null) return;  // a second finger
    if (e.pointerType === 'mouse' && e.button !== 0) return;
    const p = point(e);
    if (!inside(p)) return;  // on the bars
    active = e.pointerId;
    last = p;
    if (e.pointerType === 'touch') ++state.touches;
    try { canvas.setPointerCapture(e.pointerId); } catch (_) { /* already gone */ }
    core.pointer(DOWN, p.x, p.y);
    after_input();
  }, { passive: false });

  canvas.addEventListener('pointermove', (e) => {
    e.preventDefault();
    const p = point(e);
    if (e.pointerType === 'mouse') state.mouse = p;
    if (e.pointerId === active) {
      last = p;
      core.pointer(MOVE, p.x, p.y);
      after_input();
    } else if (active === null && e.pointerType === 'mouse') {
      core.pointer(MOVE, p.x, p.y);  // hover
    }
  }, { passive: false });

  const end = (e) => {
    e.preventDefault();
    if (e.type === 'pointerup') on_gesture();
    if (e.pointerId !== active) return;
    active = null;
    const p = e.type === 'pointercancel' ? last : point(e);
    core.pointer(UP, p.x, p.y);
    after_input();
  };
  canvas.addEventListener('pointerup', end, { passive: false });
  canvas.addEventListener('pointercancel', end, { passive: false });
  canvas.addEventListener('pointerleave', (e) => {
    if (e.pointerType === 'mouse') state.mouse = null;
  });

  // No scrolling, zooming, long-press menus or double-tap zoom anywhere on the page.
  for (const type of ['touchstart', 'touchmove', 'gesturestart', 'dblclick', 'contextmenu'])
    document.addEventListener(type, (e) => {
      if (!e.target.closest || !e.target.closest('#problems')) e.preventDefault();
    }, { passive: false });
  document.addEventListener('wheel', (e) => { if (e.ctrlKey) e.preventDefault(); },
                            { passive: false });
  return state;
}

// Keys as the engine names them ("space", "escape", "a", "left", "shift+tab").
export function key_name(e) {
  if (e.key === ' ') return 'space';
  if (e.key === 'Enter') return 'return';
  if (e.key === 'Tab') return e.shiftKey ? 'shift+tab' : 'tab';
  if (e.key.startsWith('Arrow')) return e.key.slice(5).toLowerCase();
  if (e.key.length === 1) return e.key.toLowerCase();
  return e.key.toLowerCase().replace(/ /g, '_');
}
