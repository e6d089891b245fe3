// Measures the built page, as a benchmark does (not a test: it prints figures and checks
// nothing): the machine's load before and after, the transfer size of the site's files, the
// time from navigation to the first drawn frame and to a usable lobby on loopback (also
// with 4x CPU slowdown and a 9 Mbit/s link, and as a 390 x 844 phone at 3x slowed 4x), the
// frame time and script time a frame of Little Mary's auto-play in windows of several
// shapes and densities (the canvas's drawing size follows each) and on that slow phone, the
// longest frame while the help's figures are worked out on it, and the tab's memory after a
// stretch of auto-play.
// PARTS picks some of them (comma-separated: sizes, start, phone (the slowed phone's start
// alone), autoplay, help; all but phone by default).
// Usage: node measure.js SITE_FOLDER [AUTOPLAY_SECONDS] [PARTS]
import { readdir, readFile, mkdtemp, rm } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import os from 'node:os';
import path from 'node:path';

import { launchBrowser } from './browser.js';
import { openGame } from './game_page.js';
import { serveFolder } from './static_server.js';

const site = process.argv[2];
const autoplaySeconds = Number(process.argv[3] || 60);
const PARTS = ['sizes', 'start', 'phone', 'autoplay', 'help'];
const parts = (process.argv[4] || 'sizes,start,autoplay,help').split(',');
if (!site || parts.some((p) => !PARTS.includes(p))) {
  console.error(`usage: node measure.js SITE_FOLDER [AUTOPLAY_SECONDS] [PARTS: ${PARTS.join(',')}]`);
  process.exit(2);
}

async function transferSizes() {
  let raw = 0, gzip = 0;
  for (const name of (await readdir(site)).sort()) {
    if (!/\.(js|wasm|data|html|webmanifest)$/.test(name)) continue;
    const bytes = await readFile(path.join(site, name));
    const packed = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzip += packed;
    console.log(`  ${name.padEnd(24)} ${String(bytes.length).padStart(9)} B  ${String(packed).padStart(9)} B gzip`);
  }
  console.log(`  ${'all'.padEnd(24)} ${String(raw).padStart(9)} B  ${String(gzip).padStart(9)} B gzip`);
}

// The page's own clock (ms from navigation) when the dump first shows what is waited for,
// read in the page every 20 ms; for the lobby, once a frame has been drawn after it.
function pageTimeOf(page, what, timeoutMs = 120000) {
  return page.evaluate((what, timeoutMs) => new Promise((done, fail) => {
    const checks = {
      frame: (d) => d.frame >= 1,
      advert: (d) => d.advert_on_screen,
      advertGone: (d) => !d.advert_on_screen,
      lobby: (d) => d.screen === 'MyGameLobby' && !d.advert_on_screen,
    };
    const end = performance.now() + timeoutMs;
    (function look() {
      if (checks[what](window.paGame.dump())) {
        if (what !== 'lobby') return done(performance.now());
        return requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now())));
      }
      if (performance.now() > end) return fail(new Error(`no ${what} in ${timeoutMs} ms`));
      setTimeout(look, 20);
    })();
  }), what, timeoutMs);
}

const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;

// Navigation start to the first frame the game drew, to the loading screen's app-open
// advert and to the lobby with nothing over it. The advert is watched to its end, or, with
// closeAdvert, closed by the player as soon as it shows: either way the loading screen
// leaves once it has gone, so the lobby's own wait is the time from the advert's end.
async function startTimes(server, label, conditions) {
  const profile = await mkdtemp(path.join(os.tmpdir(), 'pa-measure-'));
  const browser = await launchBrowser(profile);
  try {
    const game = await openGame(browser, server.url);
    if (conditions.viewport) await game.page.setViewport(conditions.viewport);
    const session = await game.page.createCDPSession();
    await session.send('Network.enable');
    await session.send('Network.setCacheDisabled', { cacheDisabled: true });
    if (conditions.cpu) await session.send('Emulation.setCPUThrottlingRate', { rate: conditions.cpu });
    if (conditions.bitsPerSecond) {
      await session.send('Network.emulateNetworkConditions', { offline: false, latency: 20,
        downloadThroughput: conditions.bitsPerSecond / 8, uploadThroughput: conditions.bitsPerSecond / 8 });
    }
    await game.load();
    const firstFrame = await pageTimeOf(game.page, 'frame');
    const advert = await pageTimeOf(game.page, 'advert');
    if (conditions.closeAdvert) await game.tap('AdvertButton');
    const advertEnd = await pageTimeOf(game.page, 'advertGone');
    const lobby = await pageTimeOf(game.page, 'lobby');
    console.log(`  ${label.padEnd(36)} first frame ${seconds(firstFrame)}, advert ${seconds(advert)}` +
      `${conditions.closeAdvert ? ' closed at once' : ''}, gone ${seconds(advertEnd)}, usable lobby ` +
      `${seconds(lobby)} (${seconds(lobby - advertEnd)} after the advert's end; the loading ` +
      `screen's advert window is ${LOADING_WINDOW_S} s)`);
  } finally {
    await browser.close();
    await rm(profile, { recursive: true, force: true });
  }
}

// The loading screen's 16 blinks of 0.3 s.
const LOADING_WINDOW_S = 4.8;
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Frame gaps while an animation frame loop runs for seconds, and the page's script time a
// frame (Performance.getMetrics) over the same stretch; timed: each gap with the time its
// frame ended, in the order they came. during runs once the loop has started.
async function frameGaps(game, session, seconds, during = async () => {}) {
  const metric = async () => Object.fromEntries(
    (await session.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const before = await metric();
  const loop = game.page.evaluate((seconds) => new Promise((done) => {
    const times = [];
    const end = performance.now() + seconds * 1000;
    (function frame(t) {
      times.push(t);
      if (t < end) requestAnimationFrame(frame);
      else done(times);
    })(performance.now());
  }), seconds);
  await during();
  const frames = await loop;
  const after = await metric();
  const timed = frames.slice(1).map((t, i) => [t, t - frames[i]]);
  const gaps = timed.map(([, gap]) => gap).sort((a, b) => a - b);
  const script = (after.ScriptDuration - before.ScriptDuration) * 1000 / gaps.length;
  return { gaps, script, timed };
}

function describeGaps({ gaps, script }, seconds) {
  return `${gaps.length} frames in ${seconds} s: ${(gaps.length / seconds).toFixed(1)} frames/s, ` +
    `median ${gaps[gaps.length >> 1].toFixed(2)} ms, 99th ${gaps[Math.floor(gaps.length * 0.99)].toFixed(2)} ms, ` +
    `longest ${gaps[gaps.length - 1].toFixed(2)} ms, script ${script.toFixed(2)} ms a frame`;
}

// Little Mary's help on the slow phone, opened inside the stretch, at once or after the
// player has looked at the machine for a few seconds (while the window paints the hidden
// panels' pictures ahead): the frame it opens in (the longest in the second after the tap:
// the panel drawn whole for the first time) and the longest after it, while its figures
// are worked out a step a frame.
async function helpFigures(server, lookSeconds) {
  const profile = await mkdtemp(path.join(os.tmpdir(), 'pa-measure-'));
  const browser = await launchBrowser(profile);
  try {
    const game = await openGame(browser, `${server.url}?seed=1`);
    await game.page.setViewport(PHONE);
    await game.load();
    await game.waitForLobby();
    await game.tap('BTN_PlayDuVi01');
    await game.waitForFlow('Cs_PlayMaLi_UI', 'PA_Play');
    const session = await game.page.createCDPSession();
    await session.send('Performance.enable');
    await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await new Promise((r) => setTimeout(r, lookSeconds * 1000));
    const seconds = 5;
    let tapAt = 0;
    const measured = await frameGaps(game, session, seconds, async () => {
      tapAt = await game.page.evaluate(() => performance.now());
      await game.tap('MyBTN_Help');
    });
    const opening = measured.timed.filter(([end]) => end > tapAt && end < tapAt + 1000)
      .reduce((a, b) => (b[1] > a[1] ? b : a), [0, 0]);
    const after = measured.timed.filter(([end]) => end > opening[0]).map(([, gap]) => gap);
    console.log(`  help opened ${lookSeconds ? `after ${lookSeconds} s on the machine` : 'at once'}, ` +
      `slowed 4x: ${describeGaps(measured, seconds)}`);
    console.log(`    the frame it opens in ${opening[1].toFixed(2)} ms; after it: longest ` +
      `${Math.max(...after).toFixed(2)} ms, ${after.filter((g) => g > 25).length} of ` +
      `${after.length} frames over 25 ms`);
  } finally {
    await browser.close();
    await rm(profile, { recursive: true, force: true });
  }
}

const WINDOWS = {
  'phone 390x844 at 3x': PHONE,
  'phone turned 844x390 at 3x': { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  'phone 390x844 at 1x': { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
  'desktop 1280x720 at 1x': { width: 1280, height: 720, deviceScaleFactor: 1, isMobile: false, hasTouch: true },
  'desktop 1920x1080 at 2x': { width: 1920, height: 1080, deviceScaleFactor: 2, isMobile: false, hasTouch: true },
};

async function autoplay(server, label, viewport, seconds, cpu = 1) {
  const profile = await mkdtemp(path.join(os.tmpdir(), 'pa-measure-'));
  const browser = await launchBrowser(profile);
  try {
    const game = await openGame(browser, `${server.url}?seed=1`);
    await game.page.setViewport(viewport);
    await game.load();
    await game.waitForLobby();
    await game.tap('BTN_PlayDuVi01');
    await game.waitForFlow('Cs_PlayMaLi_UI', 'PA_Play');
    // The smallest stake, so that auto-play goes on for the whole stretch.
    await game.tap('MyBTN_Bet_0');
    await game.tap('MyBTN_AutoPlay');
    const session = await game.page.createCDPSession();
    await session.send('Performance.enable');
    if (cpu > 1) await session.send('Emulation.setCPUThrottlingRate', { rate: cpu });
    const window = 10;
    const gaps = await frameGaps(game, session, window);
    const drawn = await game.page.evaluate(() => [Module.canvas.width, Module.canvas.height].join('x'));
    console.log(`  ${label.padEnd(28)} canvas ${drawn}: ${describeGaps(gaps, window)}`);
    if (seconds <= window) return;
    await new Promise((r) => setTimeout(r, (seconds - window) * 1000));
    const memory = await game.page.evaluate(() => ({
      wasm: Module.HEAP8.length, js: performance.memory?.usedJSHeapSize ?? 0 }));
    const dump = await game.dump();
    console.log(`  after ${seconds} s of auto-play (${dump.flows.Cs_PlayMaLi_UI}, frame ` +
      `${dump.frame}, balance ${dump.credits.MaLiData01.MyCoins}): wasm memory ${(memory.wasm / 1048576).toFixed(1)} MB, ` +
      `JS heap ${(memory.js / 1048576).toFixed(1)} MB, errors ${game.errors.length}`);
  } finally {
    await browser.close();
    await rm(profile, { recursive: true, force: true });
  }
}

const load = () => os.loadavg().map((l) => l.toFixed(1)).join(' ');
const server = await serveFolder(site);
try {
  console.log(`machine: ${os.cpus().length} cores, load ${load()}`);
  if (parts.includes('sizes')) {
    console.log('transfer sizes');
    await transferSizes();
  }
  if (parts.includes('start')) {
    console.log('start (loopback, no cache)');
    await startTimes(server, 'loopback', {});
    await startTimes(server, '4x CPU slowdown', { cpu: 4 });
    await startTimes(server, '9 Mbit/s', { bitsPerSecond: 9e6 });
    await startTimes(server, '4x CPU and 9 Mbit/s', { cpu: 4, bitsPerSecond: 9e6 });
  }
  if (parts.includes('start') || parts.includes('phone')) {
    await startTimes(server, 'phone 390x844 at 3x, 4x CPU', { cpu: 4, viewport: PHONE });
    await startTimes(server, 'phone 390x844 at 3x, 4x CPU', { cpu: 4, viewport: PHONE, closeAdvert: true });
  }
  if (parts.includes('autoplay')) {
    console.log('Little Mary auto-play');
    await autoplay(server, 'phone 390x844 3x, 4x CPU', PHONE, 10, 4);
    for (const [label, viewport] of Object.entries(WINDOWS)) {
      // The first window's stretch is the whole one, for the memory after it.
      await autoplay(server, label, viewport, label === Object.keys(WINDOWS)[0] ? autoplaySeconds : 10);
    }
  }
  if (parts.includes('help')) {
    console.log('Little Mary help');
    await helpFigures(server, 0);
    await helpFigures(server, 3);
  }
  console.log(`machine: load ${load()}`);
} finally {
  await server.close();
}
