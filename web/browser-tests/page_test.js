// The built page in a real browser: it starts, draws text with its bundled font on a
// portrait canvas that fits the screen, keeps its start counter in IndexedDB across a
// reload and a browser restart, and starts offline from its service worker's cache.
// PA_WEB_SITE names the built site folder; PA_WEB_OUT where the screenshot goes.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile, mkdir } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import { launchBrowser, openPage } from './browser.js';
import { readPng } from './png_pixels.js';
import { serveFolder } from './static_server.js';

const SITE = process.env.PA_WEB_SITE;
const OUT = process.env.PA_WEB_OUT || os.tmpdir();
const WIDTH = 480;
const HEIGHT = 854;

let server;
let profile;

before(async () => {
  assert.ok(SITE, 'PA_WEB_SITE must name the built site folder');
  server = await serveFolder(SITE);
  profile = await mkdtemp(path.join(os.tmpdir(), 'pa-web-profile-'));
});

after(async () => {
  await server?.close();
  if (profile) await rm(profile, { recursive: true, force: true });
});

// What the program published once its counter reached starts and was stored.
async function startedState(page, starts) {
  await page.waitForFunction(
    (n) => window.paProbe?.starts === n && window.paSave?.stores > 0 && !window.paSave.storing,
    { timeout: 30000 }, starts);
  return page.evaluate(() => ({ ...window.paProbe, save: window.paSave }));
}

function near(colour, expected, slack = 24) {
  return colour.slice(0, 3).every((c, i) => Math.abs(c - expected[i]) <= slack);
}

test('the page starts, draws, fits the screen and keeps its counter', async () => {
  let browser = await launchBrowser(profile);
  try {
    const { page, errors } = await openPage(browser);
    await page.goto(server.url, { waitUntil: 'load' });
    const first = await startedState(page, 1);
    assert.equal(first.fontLoaded, true);
    assert.equal(first.missingGlyphs, 0);
    assert.equal(first.saveLoaded, true);
    assert.equal(first.saveWritten, true);
    assert.equal(first.save.error, null);
    assert.deepEqual(first.canvas, [WIDTH, HEIGHT]);

    // Portrait frame, aspect kept, as wide as the phone, no scrolling.
    const frame = await page.evaluate(() => {
      const box = document.getElementById('canvas').getBoundingClientRect();
      const doc = document.scrollingElement;
      return { width: box.width, height: box.height, top: box.top, viewport: [innerWidth, innerHeight],
        scrolls: doc.scrollHeight > innerHeight || doc.scrollWidth > innerWidth };
    });
    assert.equal(frame.width, frame.viewport[0]);
    assert.ok(Math.abs(frame.width / frame.height - WIDTH / HEIGHT) < 0.01, JSON.stringify(frame));
    assert.ok(frame.height <= frame.viewport[1]);
    assert.equal(frame.scrolls, false);

    // What was drawn: background, the gold band, and white text under it.
    const shot = await (await page.$('#canvas')).screenshot({ type: 'png' });
    await mkdir(OUT, { recursive: true });
    await writeFile(path.join(OUT, 'page.png'), shot);
    const png = readPng(shot);
    const scale = png.height / HEIGHT;
    assert.ok(near(png.rgba(5, 5), [16, 64, 32]), `background ${png.rgba(5, 5)}`);
    assert.ok(near(png.rgba(png.width >> 1, Math.round((HEIGHT / 3 + 4) * scale)), [230, 190, 40]));
    let white = 0;
    for (let y = Math.round((HEIGHT / 3 + 40) * scale); y < Math.round((HEIGHT / 3 + 180) * scale); y++) {
      for (let x = 0; x < png.width; x++) if (near(png.rgba(x, y), [255, 255, 255], 40)) white++;
    }
    assert.ok(white > 200, `only ${white} text pixels`);

    // The browser reads the manifest without complaint: installable, portrait, standalone.
    const session = await page.createCDPSession();
    const manifest = await session.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const declared = JSON.parse(manifest.data);
    assert.equal(declared.name, 'Pocket Arcade');
    assert.equal(declared.display, 'standalone');
    assert.equal(declared.orientation, 'portrait');

    // Writes while a store runs are folded into one more run after it, not left out and
    // not raced against it.
    const storesBefore = first.save.stores;
    await page.evaluate(() => { Module._ProbeBump(); Module._ProbeBump(); Module._ProbeBump(); });
    assert.equal((await startedState(page, 4)).save.stores, storesBefore + 2);
    await page.reload({ waitUntil: 'load' });
    assert.equal((await startedState(page, 5)).starts, 5);
    assert.deepEqual(errors, []);
    await browser.close();

    // A new browser on the same profile finds the counter in IndexedDB.
    browser = await launchBrowser(profile);
    const again = await openPage(browser);
    await again.page.goto(server.url, { waitUntil: 'load' });
    assert.equal((await startedState(again.page, 6)).starts, 6);
    assert.deepEqual(again.errors, []);
  } finally {
    await browser.close();
  }
});

test('a second visit starts offline from the service worker cache', async () => {
  const offlineProfile = await mkdtemp(path.join(os.tmpdir(), 'pa-web-offline-'));
  const browser = await launchBrowser(offlineProfile);
  try {
    const { page, errors } = await openPage(browser);
    await page.goto(server.url, { waitUntil: 'load' });
    await startedState(page, 1);
    const cached = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const names = await caches.keys();
      const cache = await caches.open(names[0]);
      const kept = (await cache.keys()).map((r) => new URL(r.url).pathname);
      return { names, kept };
    });
    assert.equal(cached.names.length, 1);
    assert.match(cached.names[0], /^pocket-arcade-[0-9a-f]{16}$/);
    for (const file of ['/', '/index.html', '/pocket-arcade.js', '/pocket-arcade.wasm']) {
      assert.ok(cached.kept.includes(file), `${file} not cached: ${cached.kept}`);
    }
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    assert.equal((await startedState(page, 2)).starts, 2);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    await rm(offlineProfile, { recursive: true, force: true });
  }
});
