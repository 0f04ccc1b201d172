// The page's JavaScript modules in one minified file, made by esbuild (Debian's `esbuild`
// package, or $GE_ESBUILD). What esbuild cannot bundle is an error naming the file and the line.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

function esbuild_program() {
  if (process.env.GE_ESBUILD) return process.env.GE_ESBUILD;
  for (const dir of (process.env.PATH || '').split(':').concat('/usr/bin'))
    if (dir && fs.existsSync(`${dir}/esbuild`)) return `${dir}/esbuild`;
  throw new Error('esbuild is not installed: ./scripts/setup.sh web installs it');
}

function bundle(entry) {
  try {
    return execFileSync(esbuild_program(), [
      entry, '--bundle', '--minify', '--format=iife', '--target=es2020', '--charset=utf8',
      '--log-level=error', '--color=false',
    ], { cwd: path.dirname(entry), encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], maxBuffer: 64 * 1024 * 1024 });
  } catch (error) {
    const said = error.stderr ? error.stderr.toString().trim() : error.message;
    throw new Error(`${entry}: cannot be bundled:\n${said}`);
  }
}

module.exports = { bundle };
