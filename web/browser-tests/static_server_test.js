// The test server hands out files of its folder only, whatever the request's path or the
// folder's links say; it picks the precompressed file by Accept-Encoding, and streams.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, mkdir, rm, symlink, truncate, writeFile } from 'node:fs/promises';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

import { serveFolder } from './static_server.js';

let top; // holds the served folder `site` and a file beside it that must never be served
let site;
let server;

before(async () => {
  top = await mkdtemp(path.join(os.tmpdir(), 'pa-serve-'));
  site = path.join(top, 'site');
  await mkdir(path.join(site, 'fonts'), { recursive: true });
  await writeFile(path.join(top, 'secret.txt'), 'secret');
  await mkdir(path.join(top, 'outside'));
  await writeFile(path.join(top, 'outside', 'a.js'), 'outside');
  const files = {
    'index.html': '<p>page</p>',
    'game.js': 'plain',
    'game.js.br': 'brotli',
    'game.js.gz': 'gzip',
    'game.data': 'data',
    'fonts/index.html': 'fonts',
  };
  for (const [name, text] of Object.entries(files)) await writeFile(path.join(site, name), text);
  await symlink(path.join(top, 'secret.txt'), path.join(site, 'passwd'));
  await symlink(path.join(top, 'outside'), path.join(site, 'linked'));
  await symlink(path.join(site, 'game.js'), path.join(site, 'alias.js'));
  await writeFile(path.join(site, 'lure.js'), 'lure');
  await symlink(path.join(top, 'secret.txt'), path.join(site, 'lure.js.br'));
  server = await serveFolder(site);
});

after(async () => {
  await server?.close();
  await rm(top, { recursive: true, force: true });
});

// The raw path is sent as it stands: no client-side clean-up of "..".
function get(rawPath, headers = {}, method = 'GET') {
  return new Promise((resolve, reject) => {
    const request = http.request(`${server.url}x`, { path: rawPath, headers, method }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () =>
        resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks).toString() }),
      );
    });
    request.on('error', reject);
    request.end();
  });
}

test('serves on the loopback address only, GET and HEAD only', async () => {
  assert.equal(server.address, '127.0.0.1');
  assert.equal((await get('/game.js', {}, 'POST')).status, 405);
  const head = await get('/game.js', {}, 'HEAD');
  assert.equal(head.status, 200);
  assert.equal(head.body, '');
});

test('a file, its index or its precompressed form by Accept-Encoding', async () => {
  const cases = [
    ['/', '', '<p>page</p>', 'text/html', undefined],
    ['/fonts/', '', 'fonts', 'text/html', undefined],
    ['/game.js?v=2', '', 'plain', 'text/javascript', undefined],
    ['/game.js', 'gzip, deflate', 'gzip', 'text/javascript', 'gzip'],
    ['/game.js', 'gzip, deflate, br', 'brotli', 'text/javascript', 'br'],
    ['/game.data', 'br', 'data', 'application/octet-stream', undefined],
    ['/alias.js', '', 'plain', 'text/javascript', undefined], // a link that stays inside
  ];
  for (const [url, accept, body, type, encoding] of cases) {
    const response = await get(url, { 'Accept-Encoding': accept });
    assert.equal(response.status, 200, url);
    assert.equal(response.body, body, `${url} ${accept}`);
    assert.ok(response.headers['content-type'].startsWith(type), `${url} ${response.headers['content-type']}`);
    assert.equal(response.headers['content-encoding'], encoding, `${url} ${accept}`);
    assert.equal(response.headers['cache-control'], 'no-cache', url);
  }
  assert.equal((await get('/game.js', { 'Accept-Encoding': 'br' })).headers.vary, 'Accept-Encoding');
});

test('nothing outside the folder, by a path or by a link', async () => {
  const outside = [
    '/../secret.txt',
    '/%2e%2e/secret.txt',
    '/..%2f..%2fsecret.txt',
    '/fonts/../../secret.txt',
    '/%00index.html',
    '/%E0%A4%A',
    '/passwd', // a link to a file outside
    '/linked/a.js', // a linked folder outside
    '/missing.js',
  ];
  for (const url of outside) {
    const response = await get(url, { 'Accept-Encoding': 'br' });
    assert.equal(response.status, 404, url);
    assert.ok(!/secret|outside/.test(response.body), url);
  }
  // A precompressed form that leads outside spoils the request, whatever is asked for.
  assert.equal((await get('/lure.js', { 'Accept-Encoding': 'br' })).status, 404);
  assert.equal((await get('/lure.js')).status, 404);
});

// Readers that stop reading hold back the file, not the server's memory: each response
// streams, so 12 of a 48 MB file keep a few buffers, not 12 copies of it.
test('slow readers of a large file cost little memory', async () => {
  await writeFile(path.join(site, 'big.data'), '');
  await truncate(path.join(site, 'big.data'), 48 * 1024 * 1024);
  const start = process.memoryUsage().arrayBuffers;
  const requests = [];
  const waiting = [];
  for (let i = 0; i < 12; ++i) {
    waiting.push(
      new Promise((resolve, reject) => {
        const request = http.get(`${server.url}big.data`, (response) => {
          response.pause();
          resolve(response.statusCode);
        });
        request.on('error', reject);
        requests.push(request);
      }),
    );
  }
  assert.deepEqual(await Promise.all(waiting), Array(12).fill(200));
  await new Promise((resolve) => setTimeout(resolve, 500));
  const grown = process.memoryUsage().arrayBuffers - start;
  for (const request of requests) request.destroy();
  assert.ok(grown < 64 * 1024 * 1024, `${Math.round(grown / 1048576)} MB held`);
});
