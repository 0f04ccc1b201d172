// The 1920 x 1080 game area fitted into the window with black bars, in CSS pixels, and the
// mapping between the two.

export const CANVAS_WIDTH = 1920;
export const CANVAS_HEIGHT = 1080;

export function fit(width, height) {
  const scale = Math.min(width / CANVAS_WIDTH, height / CANVAS_HEIGHT);
  return {
    width, height, scale,
    x: (width - CANVAS_WIDTH * scale) / 2,
    y: (height - CANVAS_HEIGHT * scale) / 2,
  };
}

export function to_canvas(view, client_x, client_y) {
  return { x: (client_x - view.x) / view.scale, y: (client_y - view.y) / view.scale };
}

export function to_client(view, canvas_x, canvas_y) {
  return { x: view.x + canvas_x * view.scale, y: view.y + canvas_y * view.scale };
}

export function inside(point) {
  return point.x >= 0 && point.x < CANVAS_WIDTH && point.y >= 0 && point.y < CANVAS_HEIGHT;
}
