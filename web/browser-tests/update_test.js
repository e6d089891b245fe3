// A new version of the page takes over cleanly: the site serves version A, a player plays
// and leaves; the site then serves version B, and the player's next visit starts on B's
// files, with B's cache alone kept, the credits kept, and the page saying once that it was
// updated. PA_WEB_SITE names the built site folder (A; B is A with its files marked).
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import { launchBrowser } from './browser.js';
import { openGame } from './game_page.js';
import { serveFolder } from './static_server.js';

const SITE = process.env.PA_WEB_SITE;
const folders = [];
after(async () => {
  for (const folder of folders) await rm(folder, { recursive: true, force: true });
});

async function tempFolder(prefix) {
  const folder = await mkdtemp(path.join(os.tmpdir(), prefix));
  folders.push(folder);
  return folder;
}

// Version B of the site in folder: another cache name for its worker and a mark in its page.
async function makeVersionB(folder) {
  const worker = path.join(folder, 'service-worker.js');
  const text = await readFile(worker, 'utf8');
  const renamed = text.replace(/const CACHE = '([^']*)'/, "const CACHE = '$1-b'");
  assert.notEqual(renamed, text, 'the worker names its cache');
  await writeFile(worker, renamed);
  const page = path.join(folder, 'index.html');
  await writeFile(page, (await readFile(page, 'utf8')).replace('</body>', '<!-- version B --></body>'));
}

const onVersionB = () => document.documentElement.innerHTML.includes('<!-- version B -->');
const notice = () => document.getElementById('notice').textContent;

test('a new version takes over with the credits kept and says so once', async () => {
  const site = await tempFolder('pa-web-site-');
  await cp(SITE, site, { recursive: true });
  const server = await serveFolder(site);
  const browser = await launchBrowser(await tempFolder('pa-web-profile-'));
  try {
    const game = await openGame(browser, `${server.url}?seed=1`);
    await game.load();
    await game.waitForLobby();
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    // Seed 1 wins Little Mary's first run; the win is taken and stored.
    await game.tap('BTN_PlayDuVi01');
    await game.waitForFlow('Cs_PlayMaLi_UI', 'PA_Play');
    await game.tap('MyBTN_BetAll');
    await game.tap('MyBTN_Start');
    await game.waitForFlow('Cs_PlayMaLi_UI', 'PA_Compare', 30000);
    await game.tap('MyBTN_WinScore');
    const taken = await game.waitFor('the win counted in', (d) =>
      d.flows.Cs_PlayMaLi_UI === 'PA_Play' && d.store.DuVi01_Credit === d.credits.MaLiData01.MyCoins);
    const kept = taken.store.DuVi01_Credit;
    assert.notEqual(kept, 1000);
    assert.equal(await game.page.evaluate(notice), '', 'no notice before any update');

    await makeVersionB(site);
    // The visit after the update: the old worker serves the old page, finds the new
    // worker, which takes over, and the page starts again on the new files.
    await game.page.reload({ waitUntil: 'load' });
    await game.page.waitForFunction(
      () => /updated/i.test(document.getElementById('notice')?.textContent ?? ''), { timeout: 30000 });
    assert.equal(await game.page.evaluate(onVersionB), true);
    await game.page.waitForFunction(() => window.paGame, { timeout: 30000 });
    const caches = await game.page.evaluate(() => caches.keys());
    assert.equal(caches.length, 1);
    assert.match(caches[0], /-b$/);
    const back = await game.waitForLobby();
    assert.equal(back.store.DuVi01_Credit, kept, 'the credits kept');

    await game.load(() => game.page.reload({ waitUntil: 'load' }));
    assert.equal(await game.page.evaluate(onVersionB), true);
    assert.equal(await game.page.evaluate(notice), '', 'said once');
    assert.deepEqual(game.errors, []);
  } finally {
    await browser.close();
    await server.close();
  }
});
