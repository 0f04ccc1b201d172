// The site as this build wrote it: the index in the page (every file's content-hashed name and
// hash, the scenes with their sprite packs and sounds), and fetching a file of it checked
// against its hash by the browser (`fetch` with `integrity`), so a file of another build or a
// damaged one is never used.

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

// The integrity string of a file of the index: the browser checks the bytes against it.
export const integrity = (file) => `sha256-${file.sha256}`;

// The file as fetched with its hash given to the browser, which refuses other bytes: a
// response only when it is the file the index names; throws naming the file.
export async function fetch_response(file) {
  let response;
  try {
    response = await fetch(file.url, { integrity: integrity(file) });
  } catch (error) {
    throw new Error(`${file.url}: cannot be loaded or does not match its hash (${error.message})`);
  }
  if (!response.ok) throw new Error(`${file.url}: ${response.status} ${response.statusText || 'not found'}`);
  return response;
}

// The file's bytes once checked; throws naming the file.
export async function fetch_checked(file) {
  return (await fetch_response(file)).arrayBuffer();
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
