// SVG minified for the site: no comments, declarations or white space between tags, numbers in
// their shortest form, six-digit colours in three where that says the same. The drawing is
// unchanged.
'use strict';

// A number as short as it can be written: "0.50" -> ".5", "-0.25" -> "-.25", "12.000" -> "12".
function short_number(text) {
  const value = Number(text);
  if (!Number.isFinite(value)) return text;
  let out = String(value);
  if (/e/i.test(out)) return text;  // keep the author's form of very large or small numbers
  out = out.replace(/^(-?)0\./, '$1.');
  return out === '-0' ? '0' : out;
}

function minify_svg(svg) {
  return svg
    .replace(/<\?xml[\s\S]*?\?>/g, '')
    .replace(/<!--[\s\S]*?-->/g, '')
    .replace(/>\s+</g, '><')
    .replace(/\s+/g, ' ')
    // Decimals that stand alone (not inside a name or a colour).
    .replace(/(^|[^\w.#-])(-?\d*\.\d+)(?![\w.])/g, (_, before, n) => before + short_number(n))
    .replace(/(?<!(?:url\(|href=["']))#([0-9a-fA-F])\1([0-9a-fA-F])\2([0-9a-fA-F])\3(?![0-9a-fA-F])/g, '#$1$2$3')
    .trim();
}

module.exports = { minify_svg, short_number };
