// The loading screen: drawn every frame while the core and the content load, so the page is
// seen to be alive.

export class LoadingScreen {
  constructor(ctx) {
    this.ctx = ctx;
    this.done = 0;
    this.total = 0;
    this.running = true;
    this.start = performance.now();
    const frame = (now) => {
      if (!this.running) return;
      this.draw(now);
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }

  progress(done, total) {
    this.done = done;
    this.total = total;
  }

  stop() {
    this.running = false;
  }

  draw(now) {
    const ctx = this.ctx;
    const { width, height } = ctx.canvas;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#0e0c16';
    ctx.fillRect(0, 0, width, height);
    const unit = Math.min(width / 1920, height / 1080);
    ctx.setTransform(unit, 0, 0, unit, (width - 1920 * unit) / 2, (height - 1080 * unit) / 2);
    ctx.fillStyle = '#f3d58a';
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.font = 'bold 120px "DejaVu Sans", sans-serif';
    ctx.fillText('Great Escape', 960, 400);
    // Eight dots going round.
    const t = (now - this.start) / 1000;
    for (let i = 0; i < 8; ++i) {
      const angle = (i / 8) * Math.PI * 2;
      ctx.globalAlpha = 0.25 + 0.75 * (((i - t * 8) % 8 + 8) % 8) / 8;
      ctx.beginPath();
      ctx.arc(960 + Math.cos(angle) * 70, 640 + Math.sin(angle) * 70, 16, 0, Math.PI * 2);
      ctx.fill();
    }
    ctx.globalAlpha = 1;
    ctx.font = '48px "DejaVu Sans", sans-serif';
    ctx.fillStyle = '#ffffff';
    const share = this.total ? ` ${Math.round((100 * this.done) / this.total)} %` : '';
    ctx.fillText('Loading' + share, 960, 820);
  }
}
