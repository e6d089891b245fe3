// The page in browser windows of other shapes than a portrait phone's: the canvas covers the
// whole window and draws as many pixels as it is shown at (capped), the game keeps its
// aspect in the middle, a landscape window shows each machine's table beside the game, taps
// land on the buttons drawn, and a window resized or a phone turned mid-hand is followed at
// once, without a reload and without losing a credit.
// PA_WEB_SITE names the built site folder, PA_WEB_OUT where the screenshots go.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import os from 'node:os';

import { launchBrowser } from './browser.js';
import { openGame } from './game_page.js';
import { servedSite } from './served_site.js';

const OUT = process.env.PA_WEB_OUT || os.tmpdir();
const DESKTOP = { width: 1280, height: 720, deviceScaleFactor: 1, isMobile: false, hasTouch: true };
const PHONE_TURNED = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const server = servedSite();

async function withGame(body) {
  const browser = await launchBrowser(await server.newProfile());
  try {
    await body(await openGame(browser, `${server.url}?seed=1`, { outDir: OUT, prefix: 'shape' }));
  } finally {
    await browser.close();
  }
}

// The canvas's box, its drawing size, and the viewport, once the game has drawn a frame
// since the viewport last changed.
async function canvasFrame(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    const doc = document.scrollingElement;
    return { box: [box.left, box.top, box.width, box.height], drawn: [canvas.width, canvas.height],
      viewport: [innerWidth, innerHeight], ratio: devicePixelRatio,
      scrolls: doc.scrollHeight > innerHeight || doc.scrollWidth > innerWidth };
  });
}

// The canvas covers the viewport, drawn at drawn pixels.
function expectCoversTheViewport(frame, drawn) {
  assert.deepEqual(frame.box, [0, 0, ...frame.viewport], JSON.stringify(frame));
  assert.deepEqual(frame.drawn, drawn, JSON.stringify(frame));
  assert.equal(frame.scrolls, false);
}

// Pixels of the side plate's title colour (a bright gold the shaded backdrop never reaches)
// in the columns [from, to) of a screenshot.
function titleGoldPixels(png, from, to) {
  let count = 0;
  for (let y = 0; y < png.height; y += 1) {
    for (let x = Math.max(0, from); x < Math.min(png.width, to); x += 1) {
      const [r, g, b] = png.rgba(x, y);
      if (r > 235 && g > 195 && g < 235 && b < 120) count += 1;
    }
  }
  return count;
}

test('a landscape desktop window: the canvas covers it, taps and keys play, tables beside',
  async () => {
    await withGame(async (game) => {
      await game.page.setViewport(DESKTOP);
      await game.load();
      await game.waitForLobby();
      expectCoversTheViewport(await canvasFrame(game.page), [1280, 720]);
      await game.shot('landscape-lobby');

      // The lobby's buttons sit in the middle column: a tap there opens the machine.
      await game.tap('BTN_Play5PK');
      await game.waitForFlow('Play5PK', 'PA_Bet');
      const start = await game.page.evaluate(() => window.paGame.where('Fun_Btn_DEAL'));
      assert.ok(start.x > 1280 / 3 && start.x < 1280 * 2 / 3, `DEAL at ${JSON.stringify(start)}`);
      const poker = await game.shot('landscape-poker');
      const game_left = 1280 / 2 - 720 * 480 / 854 / 2;
      assert.ok(titleGoldPixels(poker, 0, game_left) > 50, 'the paytable is drawn beside the game');
      assert.equal(titleGoldPixels(poker, 1280 - game_left + 1, 1280), 0, 'nothing on the right');

      // Keys play as they do in a portrait window: up raises the bet, space deals.
      await game.page.keyboard.press('ArrowUp');
      await game.waitFor('the bet raised by a key', (d) => d.labels.Txt_TotalBet === '10');
      await game.page.keyboard.press('Space');
      await game.waitForFlow('Play5PK', 'PA_SltHold');
      assert.deepEqual(game.errors, []);
    });
  });

test('a phone turned mid-hand: the game follows without a reload and keeps every credit',
  async () => {
    await withGame(async (game) => {
      await game.load();
      await game.waitForLobby();
      // A phone at 3x: capped at the pixel budget, not all 1170 x 2532.
      expectCoversTheViewport(await canvasFrame(game.page), [608, 1316]);
      await game.page.evaluate(() => { window.sameDocument = true; });
      await game.tap('BTN_Play5PK');
      await game.waitForFlow('Play5PK', 'PA_Bet');
      await game.tap('Fun_Btn_BetAdd');
      await game.tap('Fun_Btn_DEAL');
      const dealt = await game.waitForFlow('Play5PK', 'PA_SltHold');

      await game.page.setViewport(PHONE_TURNED);
      expectCoversTheViewport(await canvasFrame(game.page), [1316, 608]);
      const turned = await game.dump();
      assert.equal(await game.page.evaluate(() => window.sameDocument), true, 'not reloaded');
      assert.equal(turned.flows.Play5PK, 'PA_SltHold');
      assert.deepEqual(turned.credits, dealt.credits);
      await game.shot('turned-poker');

      // Taps still land on their buttons at the new shape, and the hand plays on.
      await game.tap('Fun_Btn_Hold01');
      await game.tap('Fun_Btn_CHANGE_DEAL');
      const drawn = await game.waitFor('the hand drawn',
        (d) => ['PA_WaitShowWin', 'PA_WaitNext02'].includes(d.flows.Play5PK));
      if (drawn.flows.Play5PK === 'PA_WaitShowWin') await game.tap('Fun_Btn_SCORE');
      await game.waitForFlow('Play5PK', 'PA_WaitNext02');

      await game.page.setViewport({ ...PHONE_TURNED, width: 390, height: 844 });
      expectCoversTheViewport(await canvasFrame(game.page), [608, 1316]);
      await game.tap('Fun_Btn_GameExit');
      await game.tap('MyBTN_GO');
      const lobby = await game.waitForLobby();
      assert.equal(lobby.credits.GsData.MyCoins, lobby.store.DuVi01_Credit);
      assert.deepEqual(game.errors, []);
    });
  });
