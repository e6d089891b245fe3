// The whole game, compiled for the browser, played through the script driver in a page:
// a Little Mary round won with seed 1, the win counted in, and the saved credits found again
// in IndexedDB after a reload and after a browser restart; the coach's hint at the poker table.
// PA_WEB_DRIVER_SITE names the built driver folder.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import { launchBrowser, openPage } from './browser.js';
import { serveFolder } from './static_server.js';

const SITE = process.env.PA_WEB_DRIVER_SITE;

let server;
let profile;

before(async () => {
  assert.ok(SITE, 'PA_WEB_DRIVER_SITE must name the built driver folder');
  server = await serveFolder(SITE);
  profile = await mkdtemp(path.join(os.tmpdir(), 'pa-web-driver-'));
});

after(async () => {
  await server?.close();
  if (profile) await rm(profile, { recursive: true, force: true });
});

async function openGame(browser) {
  const opened = await openPage(browser);
  await opened.page.goto(`${server.url}?seed=1`, { waitUntil: 'load' });
  await opened.page.waitForFunction(() => window.paDriver, { timeout: 30000 });
  opened.run = async (line) => {
    const reply = await opened.page.evaluate((l) => window.paDriver.run(l), line);
    assert.equal(reply.status, 0, `${line}: ${reply.err}`);
    return reply;
  };
  opened.dump = async () => JSON.parse((await opened.run('dump')).out);
  // Stored: no store running and none waiting.
  opened.stored = () => opened.page.waitForFunction(() => !window.paSave.storing, { timeout: 30000 });
  return opened;
}

test('a round won in the page is in the store after a reload and a restart', async () => {
  let browser = await launchBrowser(profile);
  try {
    const game = await openGame(browser);
    assert.equal(await game.page.evaluate(() => window.paDriver.saveLoaded), true);
    await game.run('until screen MyGameLobby 40');
    const before = (await game.dump()).store;
    for (const line of ['press BTN_PlayDuVi01', 'until flows.Cs_PlayMaLi_UI PA_Play 2',
      'press MyBTN_BetAll', 'press MyBTN_Start', 'until flows.Cs_PlayMaLi_UI PA_Compare 20',
      'press MyBTN_WinScore', 'wait 5']) {
      await game.run(line);
    }
    const won = await game.dump();
    assert.notDeepEqual(won.store, before, 'the round changed nothing');
    assert.equal(won.store.DuVi01_Credit, won.credits.MaLiData01.MyCoins);
    await game.stored();

    // A second tab on the same stored credits does not start while the first plays.
    const second = await openPage(browser);
    await second.page.goto(`${server.url}?seed=1`, { waitUntil: 'load' });
    await second.page.waitForFunction(() => window.paDriver, { timeout: 30000 });
    assert.deepEqual(await second.page.evaluate(() => window.paDriver),
      { started: false, error: 'Pocket Arcade is already open in another tab' });
    await second.page.close();

    // A bad command is reported and changes nothing.
    const bad = await game.page.evaluate(() => window.paDriver.run('press NoSuchButton'));
    assert.equal(bad.status, 1);
    assert.match(bad.err, /^script: line 1: /);

    await game.page.reload({ waitUntil: 'load' });
    await game.page.waitForFunction(() => window.paDriver, { timeout: 30000 });
    assert.deepEqual((await game.dump()).store, won.store);
    assert.deepEqual(game.errors, []);
    await browser.close();

    browser = await launchBrowser(profile);
    const again = await openGame(browser);
    await again.run('until screen MyGameLobby 40');
    assert.deepEqual((await again.dump()).store, won.store);
    assert.deepEqual(again.errors, []);
  } finally {
    await browser.close();
  }
});

test('the hint at the poker table gives the best holds of the deal in the page', async () => {
  const browser = await launchBrowser(profile);
  try {
    const game = await openGame(browser);
    for (const line of ['until screen MyGameLobby 40', 'press BTN_Play5PK',
      'until flows.Play5PK PA_Bet 5', 'press Fun_Btn_BetAdd', 'press Fun_Btn_DEAL',
      'until flows.Play5PK PA_SltHold 5']) {
      await game.run(line);
    }
    assert.equal((await game.dump()).poker.hint, undefined, 'nothing shown before it is asked');
    await game.run('press Fun_Btn_Hint');
    const hint = (await game.dump()).poker.hint;
    assert.equal(hint.state, 'ready');
    assert.equal(hint.holds.length, 3);
    const values = hint.holds.map((h) => Number(h.value));
    assert.deepEqual([...values].sort((a, b) => b - a), values, 'best first');
    assert.deepEqual(hint.best, hint.holds[0].keep);
    assert.deepEqual(game.errors, []);
  } finally {
    await browser.close();
  }
});
