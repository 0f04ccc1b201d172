// Problems a player should see: shown on the page in a readable panel and written to the
// console. The game goes on behind the panel.

const panel = document.getElementById('problems');
const shown = new Set();

export function report(message) {
  console.error('Great Escape: ' + message);
  if (shown.has(message)) return;
  shown.add(message);
  if (!panel.firstChild) {
    const close = document.createElement('button');
    close.textContent = '×';
    close.setAttribute('aria-label', 'Close');
    close.addEventListener('click', () => { panel.style.display = 'none'; });
    const title = document.createElement('h2');
    title.textContent = 'Something in the game could not be loaded';
    panel.append(close, title);
  }
  const line = document.createElement('div');
  line.textContent = message;
  panel.append(line);
  panel.style.display = 'block';
}

export function problems() {
  return [...shown];
}
