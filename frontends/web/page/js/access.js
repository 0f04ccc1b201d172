// What a screen reader hears of the game: a visually hidden list of real buttons, one for each
// stop of the keyboard's focus with its player's name, changing as the screen changes (pressing
// one is the keyboard's Enter on its object, held items included); and the game's lines (pickup
// notices, what it says, the level's result) through a polite live region.

const EVERY = 6;  // frames between looks at what the screen offers

export class Access {
  // `after_input()`: right after the game has had a press, as for the pointer.
  constructor(core, after_input) {
    this.core = core;
    this.after_input = after_input;
    this.list = document.getElementById('game-buttons');
    this.live = document.getElementById('game-lines');
    this.shown = null;  // the list as last drawn
    this.frames = 0;
  }

  // True for what the list owns: its buttons take their own keys.
  owns(target) {
    return !!(target && this.list && this.list.contains(target));
  }

  // Once a displayed frame.
  update() {
    const lines = this.core.lines();
    if (lines) this.say(JSON.parse(lines));
    if (this.frames++ % EVERY !== 0 || !this.list) return;
    const text = this.core.focus_list();
    if (text === this.shown) return;
    this.shown = text;
    this.draw(JSON.parse(text));
  }

  // Buttons are kept and renamed in place, so the one a reader stands on stays.
  draw(stops) {
    const buttons = this.list.children;
    stops.forEach((stop, i) => {
      let button = buttons[i];
      if (!button) {
        button = document.createElement('button');
        button.type = 'button';
        button.addEventListener('click', () => this.press(button));
        this.list.append(button);
      }
      button.dataset.stop = String(i);
      if (button.textContent !== stop.name) button.textContent = stop.name;
      if (stop.held) button.setAttribute('aria-pressed', 'true');
      else button.removeAttribute('aria-pressed');
    });
    while (buttons.length > stops.length) buttons[buttons.length - 1].remove();
  }

  press(button) {
    this.core.focus_activate(Number(button.dataset.stop), button.textContent);
    this.after_input();
    this.shown = null;  // look again at once
    this.frames = 0;
  }

  say(lines) {
    if (!this.live || !lines.length) return;
    this.live.textContent = lines.join(' ');
  }
}
