// The game's cursor on desktop browsers: the sprite as the system cursor (at most 64 pixels,
// its hot spot scaled with it), or, when the game asks for a cursor drawn by hand, hidden and
// drawn over the game at the mouse.

import * as sprites from './sprites.js';

const LARGEST = 64;

export class Cursor {
  constructor(canvas) {
    this.canvas = canvas;
    this.sprite = '';
    this.by_hand = false;
    this.hot = { x: 0, y: 0 };
    this.scale = 1;
    this.wanted = 0;  // which request is current, as images load in the background
  }

  set(sprite, x, y, software) {
    const request = ++this.wanted;
    this.sprite = sprite;
    this.by_hand = false;
    if (!sprite) {
      this.canvas.style.cursor = '';
      return;
    }
    const apply = (entry) => {
      if (request !== this.wanted) return;
      const w = entry.image.naturalWidth || entry.image.width || LARGEST;
      const h = entry.image.naturalHeight || entry.image.height || LARGEST;
      this.scale = Math.min(1, LARGEST / Math.max(w, h));
      this.hot = { x: x * this.scale, y: y * this.scale };
      this.size = { w: Math.round(w * this.scale), h: Math.round(h * this.scale) };
      if (software) {
        this.by_hand = true;
        this.canvas.style.cursor = 'none';
        return;
      }
      const c = document.createElement('canvas');
      c.width = this.size.w;
      c.height = this.size.h;
      c.getContext('2d').drawImage(entry.image, 0, 0, c.width, c.height);
      const hx = Math.min(Math.max(Math.round(this.hot.x), 0), c.width - 1);
      const hy = Math.min(Math.max(Math.round(this.hot.y), 0), c.height - 1);
      this.canvas.style.cursor = `url(${c.toDataURL()}) ${hx} ${hy}, auto`;
    };
    sprites.when_ready(sprite, apply);
  }

  // Over the frame, in CSS pixels scaled by `ratio`, where the mouse is.
  draw(ctx, mouse_client, ratio) {
    if (!this.by_hand || !mouse_client) return;
    const image = sprites.copy(this.sprite, this.size.w * ratio, this.size.h * ratio, 1, 1, 1);
    if (!image) return;
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    ctx.globalAlpha = 1;
    ctx.drawImage(image, mouse_client.x - this.hot.x, mouse_client.y - this.hot.y,
                  this.size.w, this.size.h);
  }
}

// Links open in a new tab, and only web links.
export function open_link(url) {
  if (!/^https?:\/\//i.test(url)) {
    console.warn(`Great Escape: link not opened (not an http or https address): ${url}`);
    return;
  }
  window.open(url, '_blank', 'noopener,noreferrer');
}
