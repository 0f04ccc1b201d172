// The page's JavaScript modules in one file: each module becomes a function run once, in the
// order of their imports, returning what it exports. The forms understood are the ones the page
// uses: `import { a, b as c } from './x.js'`, `import * as x from './x.js'`, and `export`
// before a function, class, const or let, or `export { a, b }`. Anything else is an error naming
// the file and the line.
'use strict';
const fs = require('fs');
const path = require('path');

const IMPORT = /^import\s+(?:\{([^}]*)\}|\*\s+as\s+(\w+))\s+from\s+'(\.\/[\w.-]+\.js)';?\s*$/;
const EXPORT_DECL = /^export\s+((?:async\s+)?function\*?|class|const|let)\s+(\w+)/;
const EXPORT_LIST = /^export\s*\{([^}]*)\};?\s*$/;

function module_id(file) {
  return '$' + path.basename(file, '.js').replace(/\W/g, '_');
}

function bundle(entry) {
  const order = [];
  const seen = new Map();  // file -> 'visiting' | 'done'
  const out = new Map();   // file -> code
  const visit = (file, from) => {
    const state = seen.get(file);
    if (state === 'done') return;
    if (state === 'visiting') throw new Error(`${from}: imports ${path.basename(file)} in a circle`);
    seen.set(file, 'visiting');
    let text;
    try {
      text = fs.readFileSync(file, 'utf8');
    } catch (error) {
      throw new Error(`${from || file}: cannot read ${file} (${error.code || error.message})`);
    }
    const exported = [];
    const lines = text.split('\n').map((line, i) => {
      const where = `${file}:${i + 1}`;
      if (/^\s*import\b(?!\()/.test(line)) {
        const m = IMPORT.exec(line);
        if (!m) throw new Error(`${where}: an import form the bundler does not know: ${line.trim()}`);
        const dep = path.join(path.dirname(file), m[3]);
        visit(dep, where);
        if (m[2]) return `const ${m[2]} = ${module_id(dep)};`;
        const names = m[1].split(',').map((s) => s.trim()).filter(Boolean)
          .map((s) => s.replace(/^(\w+)\s+as\s+(\w+)$/, '$1: $2'));
        return `const { ${names.join(', ')} } = ${module_id(dep)};`;
      }
      if (/^export\b/.test(line)) {
        const decl = EXPORT_DECL.exec(line);
        if (decl) {
          exported.push(decl[2]);
          return line.replace(/^export\s+/, '');
        }
        const list = EXPORT_LIST.exec(line);
        if (!list) throw new Error(`${where}: an export form the bundler does not know: ${line.trim()}`);
        exported.push(...list[1].split(',').map((s) => s.trim()).filter(Boolean)
          .map((s) => s.replace(/^(\w+)\s+as\s+(\w+)$/, '$2: $1')));
        return '';
      }
      return line;
    });
    out.set(file, `// ${path.basename(file)}\nconst ${module_id(file)} = (() => {\n${lines.join('\n')}\nreturn { ${exported.join(', ')} };\n})();\n`);
    seen.set(file, 'done');
    order.push(file);
  };
  visit(path.resolve(entry), '');
  const ids = order.map(module_id);
  const clash = ids.find((id, i) => ids.indexOf(id) !== i);
  if (clash) throw new Error(`${entry}: two modules named ${clash.slice(1)}.js`);
  return order.map((f) => out.get(f)).join('\n');
}

module.exports = { bundle };
