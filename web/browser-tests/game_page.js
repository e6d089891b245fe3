// The game's page as a player meets it: opened in a tab, read through the same state dump as
// the headless driver (window.paGame.dump()) and tapped with a finger where the named
// buttons are drawn (window.paGame.where(name)).
import assert from 'node:assert/strict';
import { writeFile, mkdir } from 'node:fs/promises';
import path from 'node:path';

import { openPage } from './browser.js';
import { readPng } from './png_pixels.js';

const POLL_MS = 50;

// language: the browser's language (navigator.language), as a phone's settings give it.
export async function openGame(browser, url, { language = 'en', outDir, prefix = 'page' } = {}) {
  const { page, errors } = await openPage(browser);
  // Headless Chromium keeps its own language whatever it is told (--lang, a locale
  // override): the page is shown the phone's language before any of its scripts runs.
  await page.evaluateOnNewDocument((tag) => {
    Object.defineProperty(Navigator.prototype, 'language', { get: () => tag });
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => [tag] });
  }, language);
  const game = { page, errors, shots: [] };

  game.load = async (how = () => page.goto(url, { waitUntil: 'load' })) => {
    await how();
    await page.waitForFunction(() => window.paGame, { timeout: 30000 });
  };
  game.dump = () => page.evaluate(() => window.paGame.dump());

  // Polls the dump until check(dump) holds; fails with the last dump after timeoutMs.
  game.waitFor = async (what, check, timeoutMs = 30000) => {
    const end = Date.now() + timeoutMs;
    let dump;
    for (;;) {
      dump = await game.dump();
      if (check(dump)) return dump;
      if (Date.now() > end) {
        assert.fail(`waited ${timeoutMs} ms for ${what}: screen ${dump.screen}, flows ` +
          `${JSON.stringify(dump.flows)}, advert ${dump.advert_on_screen}`);
      }
      await new Promise((r) => setTimeout(r, POLL_MS));
    }
  };
  game.waitForFlow = (machine, flow, timeoutMs) =>
    game.waitFor(`${machine} ${flow}`, (d) => d.flows?.[machine] === flow, timeoutMs);
  // The lobby with nothing over it: its buttons can be tapped.
  game.waitForLobby = (timeoutMs = 40000) => game.waitFor('the lobby',
    (d) => d.screen === 'MyGameLobby' && !d.advert_on_screen, timeoutMs);

  // A finger's tap where the button (or named object) is drawn, once it can be pressed.
  game.tap = async (name, timeoutMs = 20000) => {
    const end = Date.now() + timeoutMs;
    let at;
    for (;;) {
      at = await page.evaluate((n) => window.paGame.where(n), name);
      if (!at.error) break;
      if (Date.now() > end) assert.fail(`cannot tap ${name}: ${at.error}`);
      await new Promise((r) => setTimeout(r, POLL_MS));
    }
    await page.touchscreen.tap(at.x, at.y);
    // The tap reaches the game in its next frame.
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  };

  // A screenshot of the canvas, saved, and checked to hold a drawn picture (many colours,
  // not a blank or a single fill).
  game.shot = async (name) => {
    // The page as shown, cut to the canvas: a shot that draws the page anew (an element's,
    // or beyond the viewport) finds WebGL's buffer already cleared after a still frame.
    const clip = await page.evaluate(() => {
      const box = document.getElementById('canvas').getBoundingClientRect();
      return { x: box.left, y: box.top, width: box.width, height: box.height };
    });
    const shot = await page.screenshot({ type: 'png', clip, captureBeyondViewport: false });
    if (outDir) {
      await mkdir(outDir, { recursive: true });
      const file = path.join(outDir, `${prefix}-${name}.png`);
      await writeFile(file, shot);
      game.shots.push(file);
    }
    const png = readPng(shot);
    const colours = new Set();
    for (let y = 0; y < png.height; y += 4) {
      for (let x = 0; x < png.width; x += 4) colours.add(png.rgba(x, y).slice(0, 3).join());
    }
    assert.ok(colours.size > 40, `${name}: only ${colours.size} colours drawn`);
    return png;
  };

  // From the lobby, Little Mary's first run with the most on every symbol, to its win on show
  // (seed 1 wins it): the dump then.
  game.winFirstLittleMaryRun = async () => {
    await game.tap('BTN_PlayDuVi01');
    await game.waitForFlow('Cs_PlayMaLi_UI', 'PA_Play');
    await game.tap('MyBTN_BetAll');
    await game.tap('MyBTN_Start');
    return game.waitForFlow('Cs_PlayMaLi_UI', 'PA_Compare', 30000);
  };

  // Every label on the screen draws with the shipped fonts.
  game.expectLabelsDrawable = async (where) => {
    const labels = Object.values((await game.dump()).labels ?? {}).join('\n');
    const missing = await page.evaluate((t) => window.paGame.missingGlyphs(t), labels);
    assert.deepEqual(missing, [], `${where}: no glyph for ${missing.map((c) => c.toString(16))}`);
  };
  return game;
}
