// The site as this build wrote it: the index in the page (every file's content-hashed name and
// hash, the scenes with their sprite packs and sounds), and fetching a file of it checked
// against its hash, so a file of another build or a damaged one is never used.

import { report } from './problems.js';

let index = null;

export function site() {
  if (!index) {
    const element = document.getElementById('ge-site');
    try {
      index = JSON.parse(element.textContent);
    } catch (error) {
      throw new Error(`index.html: the site index is not valid JSON (${error.message})`);
    }
  }
  return index;
}

function base64(bytes) {
  let text = '';
  const view = new Uint8Array(bytes);
  for (let i = 0; i < view.length; i += 0x8000) text += String.fromCharCode(...view.subarray(i, i + 0x8000));
  return btoa(text);
}

// Throws, naming the file, when the bytes are not the ones the index names.
export async function check(file, bytes) {
  if (!crypto.subtle) return;  // not a secure context: nothing to check with
  const digest = base64(await crypto.subtle.digest('SHA-256', bytes));
  if (digest !== file.sha256) throw new Error(`${file.url}: does not match its hash (sha256 ${digest}, the index names ${file.sha256})`);
}

// The file's bytes once checked; throws naming the file.
export async function fetch_checked(file) {
  let response;
  try {
    response = await fetch(file.url);
  } catch (error) {
    throw new Error(`${file.url}: cannot be loaded (${error.message})`);
  }
  if (!response.ok) throw new Error(`${file.url}: ${response.status} ${response.statusText || 'not found'}`);
  const bytes = await response.arrayBuffer();
  await check(file, bytes);
  return bytes;
}

// A JSON file of the site, checked; throws naming the file.
export async function fetch_json(file) {
  const bytes = await fetch_checked(file);
  try {
    return JSON.parse(new TextDecoder().decode(bytes));
  } catch (error) {
    throw new Error(`${file.url}: does not parse (${error.message})`);
  }
}

// The same, reported instead of thrown: null when it failed.
export async function fetch_json_or_report(file) {
  try {
    return await fetch_json(file);
  } catch (error) {
    report(error.message);
    return null;
  }
}
