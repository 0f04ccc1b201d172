// The draw list's layout, as the core writes it: an item's fields in order, and the kinds of
// item. The core has the same table (core/draw_export.h); a test holds the two equal.
export const FIELDS = ['kind', 'x', 'y', 'w', 'h', 'rotation', 'r', 'g', 'b', 'a', 'font_size', 'align', 'string'];
export const KINDS = ['sprite', 'text', 'rect', 'missing'];

// An item's field by name (F.x is where x is in an item), and a kind's number by name.
export const F = Object.freeze(Object.fromEntries(FIELDS.map((name, i) => [name, i])));
export const KIND = Object.freeze(Object.fromEntries(KINDS.map((name, i) => [name, i])));
