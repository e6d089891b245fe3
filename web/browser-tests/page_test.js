// The built page in a real browser, played as a player plays it: the loading screen, the
// lobby, a Little Mary round and a poker hand, tapped with a finger where their buttons are
// drawn, in both languages of the browser; the balance kept in IndexedDB across a reload and
// a browser restart; the free-credit video; a stored file that cannot be read; the
// manifest and its painted icons; an offline start from the service worker's cache.
// PA_WEB_SITE names the built site folder, PA_WEB_OUT where the screenshots go,
// PA_WEB_USED_CHARACTERS the characters the game shows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import { launchBrowser } from './browser.js';
import { openGame } from './game_page.js';
import { readPng } from './png_pixels.js';
import { SITE, servedSite } from './served_site.js';

const OUT = process.env.PA_WEB_OUT || os.tmpdir();
const USED_CHARACTERS = process.env.PA_WEB_USED_CHARACTERS;

const server = servedSite();
const newProfile = server.newProfile;

// The balance as stored, once no store of the save folder is running or waiting.
async function storedBalance(game) {
  await game.page.waitForFunction(() => window.paSave?.stores > 0 && !window.paSave.storing,
    { timeout: 30000 });
  return (await game.dump()).store.DuVi01_Credit;
}

async function expectFitsThePhone(page) {
  const frame = await page.evaluate(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    const doc = document.scrollingElement;
    return { box: [box.width, box.height], viewport: [innerWidth, innerHeight],
      scrolls: doc.scrollHeight > innerHeight || doc.scrollWidth > innerWidth };
  });
  assert.deepEqual(frame.box, frame.viewport);
  assert.equal(frame.scrolls, false);
}

async function playLittleMaryRound(game) {
  await game.tap('BTN_PlayDuVi01');
  await game.waitForFlow('Cs_PlayMaLi_UI', 'PA_Play');
  await game.shot('little-mary');
  await game.expectLabelsDrawable('Little Mary');
  await game.tap('MyBTN_BetAll');
  await game.tap('MyBTN_Start');
  // Seed 1 wins the first run; the win waits in the compare step to be taken.
  await game.waitForFlow('Cs_PlayMaLi_UI', 'PA_Compare', 30000);
  await game.shot('little-mary-win');
  await game.tap('MyBTN_WinScore');
  const taken = await game.waitFor('the win counted in', (d) =>
    d.flows.Cs_PlayMaLi_UI === 'PA_Play' && d.store.DuVi01_Credit === d.credits.MaLiData01.MyCoins);
  await game.tap('MyBTN_QuitGame');
  await game.tap('MyBTN_GO');
  await game.waitForFlow('Cs_PlayMaLi_UI', 'PA_WaitShowAds');
  await game.tap('Fun_Btn_Next');
  await game.waitForLobby();
  return taken.store.DuVi01_Credit;
}

async function playPokerHand(game) {
  await game.tap('BTN_Play5PK');
  await game.waitForFlow('Play5PK', 'PA_Bet');
  await game.tap('Fun_Btn_BetAdd');
  await game.tap('Fun_Btn_DEAL');
  await game.waitForFlow('Play5PK', 'PA_SltHold');
  await game.tap('Fun_Btn_Hold01');
  await game.shot('poker-held');
  await game.expectLabelsDrawable('poker');
  await game.tap('Fun_Btn_CHANGE_DEAL');
  const drawn = await game.waitFor('the hand drawn',
    (d) => ['PA_WaitShowWin', 'PA_WaitNext02'].includes(d.flows.Play5PK));
  if (drawn.flows.Play5PK === 'PA_WaitShowWin') await game.tap('Fun_Btn_SCORE');
  await game.waitForFlow('Play5PK', 'PA_WaitNext02');
  await game.shot('poker-drawn');
  await game.tap('Fun_Btn_GameExit');
  await game.tap('MyBTN_GO');
  await game.waitForLobby();
}

for (const language of ['zh-TW', 'en']) {
  test(`a session in ${language}: the lobby, a Little Mary round and a poker hand`, async () => {
    const profile = await newProfile();
    let browser = await launchBrowser(profile);
    try {
      const game = await openGame(browser, `${server.url}?seed=1`, { language, outDir: OUT, prefix: language });
      await game.load();
      assert.equal(await game.page.evaluate(() => navigator.language), language);
      assert.equal(await game.page.evaluate(() => window.paGame.saveLoaded), true);
      const lobby = await game.waitForLobby();
      assert.equal(lobby.language_mode, language === 'zh-TW' ? 0 : 1);
      await expectFitsThePhone(game.page);
      await game.shot('lobby');
      await game.expectLabelsDrawable('lobby');

      if (language === 'en') {
        // The free-credit video, watched to its end, pays 300.
        const before = lobby.credits.GsData.MyCoins;
        await game.tap('BTN_AdsCoins');
        await game.waitFor('the advert', (d) => d.advert_on_screen, 10000);
        await game.shot('advert');
        await game.waitFor('the reward', (d) => d.credits.GsData.MyCoins === before + 300, 20000);
        await game.shot('reward');
        await game.tap('MyBTN_OK');  // the notice of the reward
      }

      const won = await playLittleMaryRound(game);
      await playPokerHand(game);
      assert.notEqual(won, 1000, 'the round changed nothing');
      const kept = await storedBalance(game);
      assert.equal(kept, (await game.dump()).credits.GsData.MyCoins);
      assert.deepEqual(game.errors, []);
      if (language !== 'zh-TW') return;

      await game.load(() => game.page.reload({ waitUntil: 'load' }));
      await game.waitForLobby();
      assert.equal((await game.dump()).store.DuVi01_Credit, kept, 'after a reload');
      assert.deepEqual(game.errors, []);
      await browser.close();

      browser = await launchBrowser(profile);
      const again = await openGame(browser, server.url, { language });
      await again.load();
      await again.waitForLobby();
      assert.equal((await again.dump()).store.DuVi01_Credit, kept, 'after a browser restart');
      assert.deepEqual(again.errors, []);
    } finally {
      await browser.close();
    }
  });
}

test('a win on show is stored as leaving settles it, and hiding the tab keeps it', async () => {
  const profile = await newProfile();
  const browser = await launchBrowser(profile);
  try {
    const game = await openGame(browser, `${server.url}?seed=1`);
    await game.load();
    await game.waitForLobby();
    const shown = await game.winFirstLittleMaryRun();
    const figure = (label) => Number(shown.labels[label].replace(/,/g, ''));
    const leaving = figure('Txt_MyCoins') + figure('Txt_MyWinScore');
    assert.ok(figure('Txt_MyCoins') < 1000 && figure('Txt_MyWinScore') > 0, JSON.stringify(shown.labels));
    // The round in progress is kept, so the store already holds the credits and the win.
    assert.equal(await storedBalance(game), leaving, 'the win on show is stored');
    // Another tab in front hides this one.
    const other = await browser.newPage();
    await other.bringToFront();
    await game.page.waitForFunction(() => document.visibilityState === 'hidden');
    const settled = await storedBalance(game);
    assert.equal(settled, leaving, 'hiding the tab keeps the win');
    await other.close();
    await game.page.bringToFront();
    await game.load(() => game.page.reload({ waitUntil: 'load' }));
    await game.waitForLobby();
    assert.equal((await game.dump()).store.DuVi01_Credit, settled, 'stored in IndexedDB');
    assert.deepEqual(game.errors, []);
  } finally {
    await browser.close();
  }
});

test('every character the game can show has a glyph in the shipped fonts', async () => {
  assert.ok(USED_CHARACTERS, 'PA_WEB_USED_CHARACTERS must name the list of characters');
  const text = await readFile(USED_CHARACTERS, 'utf8');
  const browser = await launchBrowser(await newProfile());
  try {
    const game = await openGame(browser, server.url);
    await game.load();
    assert.ok([...text].length > 200, 'the list holds the sources\' characters');
    assert.deepEqual(await game.page.evaluate((t) => window.paGame.missingGlyphs(t), text), []);
    assert.deepEqual(game.errors, []);
  } finally {
    await browser.close();
  }
});

test('a stored settings file that cannot be read is kept aside and the page still starts',
  async () => {
    const browser = await launchBrowser(await newProfile());
    try {
      const game = await openGame(browser, server.url);
      await game.load();
      await game.waitForLobby();
      await storedBalance(game);
      // Spoil the stored file while the game is held still, as a broken write would leave it.
      await game.page.evaluate(() => {
        Module.pauseMainLoop();
        FS.writeFile('/save/settings.json', '{"DuVi01_Credit": 12');
        localStorage.setItem('pocket-arcade /save/settings.json', '{"DuVi01_Credit": 12');
        return new Promise((done) => FS.syncfs(false, done));
      });
      await game.load(() => game.page.reload({ waitUntil: 'load' }));
      await game.waitForLobby();
      const files = await game.page.evaluate(() =>
        FS.readdir('/save').filter((f) => f !== '.' && f !== '..').map((f) =>
          ({ name: f, text: FS.readFile('/save/' + f, { encoding: 'utf8' }) })));
      const aside = files.filter((f) => f.name !== 'settings.json');
      assert.equal(aside.length, 1, JSON.stringify(files));
      assert.equal(aside[0].text, '{"DuVi01_Credit": 12');
      assert.equal((await game.dump()).credits.GsData.MyCoins, 1000, 'a fresh start');
      assert.deepEqual(game.errors.filter((e) => !/settings/.test(e)), []);
    } finally {
      await browser.close();
    }
  });

test('the page installs with its painted icons and starts offline on a second visit', async () => {
  const browser = await launchBrowser(await newProfile());
  try {
    const game = await openGame(browser, server.url);
    await game.load();
    await game.waitForLobby();
    const session = await game.page.createCDPSession();
    const manifest = await session.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const declared = JSON.parse(manifest.data);
    assert.equal(declared.name, 'Pocket Arcade');
    assert.equal(declared.display, 'standalone');
    assert.equal(declared.orientation, 'portrait');
    assert.deepEqual(declared.icons.map((i) => i.sizes), ['192x192', '512x512']);
    for (const icon of declared.icons) {
      const size = Number(icon.sizes.split('x')[0]);
      const png = readPng(await readFile(path.join(SITE, icon.src)));
      assert.deepEqual([png.width, png.height], [size, size]);
      assert.equal(png.rgba(2, 2)[3], 255, 'full bleed, opaque');
    }
    const cached = await game.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const names = await caches.keys();
      const cache = await caches.open(names[0]);
      const kept = (await cache.keys()).map((r) => new URL(r.url).pathname);
      return { names, kept };
    });
    assert.equal(cached.names.length, 1);
    assert.match(cached.names[0], /^pocket-arcade-[0-9a-f]{16}$/);
    for (const file of ['/', '/index.html', '/pocket-arcade.js', '/pocket-arcade.wasm',
      '/pocket-arcade.data', '/icons/icon-192.png', '/icons/icon-512.png']) {
      assert.ok(cached.kept.includes(file), `${file} not cached: ${cached.kept}`);
    }
    await game.page.setOfflineMode(true);
    await game.load(() => game.page.reload({ waitUntil: 'load' }));
    await game.waitForLobby();
    assert.deepEqual(game.errors, []);
  } finally {
    await browser.close();
  }
});
