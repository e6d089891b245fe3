// Measures the built page, as a benchmark does (not a test: it prints figures and checks
// nothing): the machine's load before and after, the transfer size of the site's files, the
// time from navigation to the first drawn frame and to a usable lobby on loopback (also
// with 4x CPU slowdown and a 9 Mbit/s link, and as a 390 x 844 phone at 3x slowed 4x), the
// frame time and script time a frame of Little Mary's auto-play in windows of several
// shapes and densities (the canvas's drawing size follows each) and on that slow phone, the
// longest frame while the help's figures are worked out on it, and the tab's memory after a
// stretch of auto-play.
// Usage: node measure.js SITE_FOLDER [AUTOPLAY_SECONDS]
import { readdir, readFile, mkdtemp, rm } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import os from 'node:os';
import path from 'node:path';

import { launchBrowser } from './browser.js';
import { openGame } from './game_page.js';
import { serveFolder } from './static_server.js';

const site = process.argv[2];
const autoplaySeconds = Number(process.argv[3] || 60);
if (!site) {
  console.error('usage: node measure.js SITE_FOLDER [AUTOPLAY_SECONDS]');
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

// Navigation start to the first frame the game drew, and to the lobby with nothing over it.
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
    const firstFrame = await game.page.evaluate(() => new Promise((done) => {
      (function look() {
        if (window.paGame.dump().frame >= 1) done(performance.now());
        else requestAnimationFrame(look);
      })();
    }));
    await game.waitForLobby(120000);
    const lobby = await game.page.evaluate(() => performance.now());
    console.log(`  ${label.padEnd(28)} first frame ${(firstFrame / 1000).toFixed(2)} s, usable lobby ` +
      `${(lobby / 1000).toFixed(2)} s (${((lobby - firstFrame) / 1000).toFixed(2)} s after it; the ` +
      `loading screen's advert window is ${LOADING_WINDOW_S} s)`);
  } finally {
    await browser.close();
    await rm(profile, { recursive: true, force: true });
  }
}

// The loading screen's 16 blinks of 0.3 s.
const LOADING_WINDOW_S = 4.8;
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Frame gaps while an animation frame loop runs for seconds, and the page's script time a
// frame (Performance.getMetrics) over the same stretch.
async function frameGaps(game, session, seconds) {
  const metric = async () => Object.fromEntries(
    (await session.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const before = await metric();
  const frames = await game.page.evaluate((seconds) => new Promise((done) => {
    const times = [];
    const end = performance.now() + seconds * 1000;
    (function frame(t) {
      times.push(t);
      if (t < end) requestAnimationFrame(frame);
      else done(times);
    })(performance.now());
  }), seconds);
  const after = await metric();
  const gaps = frames.slice(1).map((t, i) => t - frames[i]).sort((a, b) => a - b);
  const script = (after.ScriptDuration - before.ScriptDuration) * 1000 / gaps.length;
  return { gaps, script };
}

function describeGaps({ gaps, script }, seconds) {
  return `${gaps.length} frames in ${seconds} s: ${(gaps.length / seconds).toFixed(1)} frames/s, ` +
    `median ${gaps[gaps.length >> 1].toFixed(2)} ms, 99th ${gaps[Math.floor(gaps.length * 0.99)].toFixed(2)} ms, ` +
    `longest ${gaps[gaps.length - 1].toFixed(2)} ms, script ${script.toFixed(2)} ms a frame`;
}

// Little Mary's help pages on the slow phone: their figures are worked out a step a frame;
// the longest frame while they are.
async function helpFigures(server) {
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
    await game.tap('MyBTN_Help');
    const seconds = 5;
    console.log(`  help opened, slowed 4x: ${describeGaps(await frameGaps(game, session, seconds), seconds)}`);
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
  console.log('transfer sizes');
  await transferSizes();
  console.log('start (loopback, no cache)');
  await startTimes(server, 'loopback', {});
  await startTimes(server, '4x CPU slowdown', { cpu: 4 });
  await startTimes(server, '9 Mbit/s', { bitsPerSecond: 9e6 });
  await startTimes(server, '4x CPU and 9 Mbit/s', { cpu: 4, bitsPerSecond: 9e6 });
  await startTimes(server, 'phone 390x844 at 3x, 4x CPU', { cpu: 4, viewport: PHONE });
  console.log('Little Mary auto-play');
  await autoplay(server, 'phone 390x844 3x, 4x CPU', PHONE, 10, 4);
  for (const [label, viewport] of Object.entries(WINDOWS)) {
    // The first window's stretch is the whole one, for the memory after it.
    await autoplay(server, label, viewport, label === Object.keys(WINDOWS)[0] ? autoplaySeconds : 10);
  }
  console.log('Little Mary help');
  await helpFigures(server);
  console.log(`machine: load ${load()}`);
} finally {
  await server.close();
}
