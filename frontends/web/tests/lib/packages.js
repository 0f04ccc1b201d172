// The browser tests' Node packages, installed from package-lock.json on first use (as
// ./scripts/setup.sh does), so a fresh checkout after ./scripts/web.sh alone can run them.
'use strict';
const { execFileSync } = require('child_process');
const path = require('path');

const tests_dir = path.resolve(__dirname, '..');

function require_package(name) {
  try {
    return require(name);
  } catch (error) {
    if (error.code !== 'MODULE_NOT_FOUND') throw error;
  }
  process.stderr.write(`Installing the browser tests' Node packages (npm ci --prefix ${tests_dir})\n`);
  try {
    execFileSync('npm', ['ci', '--prefix', tests_dir, '--no-audit', '--no-fund', '--loglevel=error'],
                 { stdio: 'inherit' });
  } catch (error) {
    throw new Error(`${name} is not installed and npm could not install it (${error.message}): ` +
                    'run ./scripts/setup.sh, which installs npm and the packages');
  }
  return require(name);
}

module.exports = { require_package };
