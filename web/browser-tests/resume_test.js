// A round cut off by the page going away comes back: a reload in the very frame a poker hand
// is dealt brings the same cards back with the stake taken, and a tab closed while a Little
// Mary win is counted in keeps the whole win in the stored credits.
// PA_WEB_SITE names the built site folder.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { launchBrowser } from './browser.js';
import { openGame } from './game_page.js';
import { servedSite } from './served_site.js';

const server = servedSite();

// In the page: after each of the game's frames from the next one on, looks at the game; in
// the first that has the dealt round in its store, keeps that dump in sessionStorage (it
// outlives a reload) and reloads at once, before the page can do anything more.
function reloadWhenDealt(page) {
  return page.evaluate(() => {
    function look() {
      const dump = window.paGame.dump();
      if (dump.store.Round_5PK === undefined) {
        requestAnimationFrame(look);
        return;
      }
      sessionStorage.setItem('pa-dealt', JSON.stringify(dump));
      location.reload();
    }
    requestAnimationFrame(look);
  });
}

async function tapWithoutWaiting(game, name) {
  const at = await game.page.evaluate((n) => window.paGame.where(n), name);
  assert.ok(!at.error, `${name}: ${at.error}`);
  await game.page.touchscreen.tap(at.x, at.y);
}

test('a reload in the frame a poker hand is dealt brings the same hand back', async () => {
  const browser = await launchBrowser(await server.newProfile());
  try {
    const game = await openGame(browser, `${server.url}?seed=3`);
    await game.load();
    await game.waitForLobby();
    await game.tap('BTN_Play5PK');
    await game.waitForFlow('Play5PK', 'PA_Bet');
    await game.tap('Fun_Btn_BetAdd');
    await reloadWhenDealt(game.page);
    const reloaded = game.page.waitForNavigation({ waitUntil: 'load' });
    await tapWithoutWaiting(game, 'Fun_Btn_DEAL');
    await game.load(() => reloaded);
    const dealt = JSON.parse(await game.page.evaluate(() => sessionStorage.getItem('pa-dealt')));
    const dealtRound = JSON.parse(dealt.store.Round_5PK).round;

    await game.waitForLobby();
    assert.equal((await game.dump()).store.DuVi01_Credit, dealt.store.DuVi01_Credit,
      'the stake stays taken');
    await game.tap('BTN_Play5PK');
    const back = await game.waitForFlow('Play5PK', 'PA_SltHold');
    assert.deepEqual(JSON.parse(back.store.Round_5PK).round.AllPa, dealtRound.AllPa, 'the deck');
    // The big hand is dealt the kept deck's first five cards, as the uninterrupted deal is.
    assert.deepEqual(back.poker.PlayerCi.slice(0, 5), dealtRound.AllPa.slice(0, 5), 'the cards');
    assert.equal(back.credits.GsData.MyCoins, dealt.store.DuVi01_Credit);
    assert.deepEqual(game.errors, []);
  } finally {
    await browser.close();
  }
});

test('a tab closed while a win is counted in keeps the whole win', async () => {
  const browser = await launchBrowser(await server.newProfile());
  try {
    const game = await openGame(browser, `${server.url}?seed=1`);
    await game.load();
    await game.waitForLobby();
    // Taken, the win is counted into the credits over a second or so.
    const won = await game.winFirstLittleMaryRun();
    const whole = won.credits.MaLiData01.MyCoins + won.little_mary.TotalWinScore;
    assert.ok(won.little_mary.TotalWinScore > 0);
    await game.tap('MyBTN_WinScore');
    const counting = await game.waitForFlow('Cs_PlayMaLi_UI', 'Add_WinScore');
    assert.ok(counting.credits.MaLiData01.MyCoins < whole, 'the count-up is under way');
    await game.page.close();

    const again = await openGame(browser, server.url);
    await again.load();
    await again.waitForLobby();
    assert.equal((await again.dump()).store.DuVi01_Credit, whole);
    assert.deepEqual(again.errors, []);
  } finally {
    await browser.close();
  }
});
