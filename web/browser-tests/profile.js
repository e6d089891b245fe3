// Profiles the built page inside Chromium (the DevTools protocol's sampling profiler), as a
// 390 x 844 phone at 3x with the CPU slowed 4x: where the script time of a stretch goes,
// each function's own time and the time spent in it and what it calls, heaviest first. A
// page linked with --profiling-funcs names the game's own functions. It checks nothing.
// start: from navigation to the usable lobby; first: to the first drawn frame.
// Usage: node profile.js SITE_FOLDER [autoplay|start|first|help] [SECONDS] [ROWS]
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import { launchBrowser } from './browser.js';
import { openGame } from './game_page.js';
import { serveFolder } from './static_server.js';

const [site, stretch = 'autoplay', secondsText = '5', rowsText = '40'] = process.argv.slice(2);
if (!site || !['autoplay', 'start', 'first', 'help'].includes(stretch)) {
  console.error('usage: node profile.js SITE_FOLDER [autoplay|start|first|help] [SECONDS] [ROWS]');
  process.exit(2);
}
const seconds = Number(secondsText);
const rows = Number(rowsText);
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Each function's own and inclusive milliseconds over the samples of a profile.
function summary(profile) {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children ?? []) parent.set(c, n.id);
  const name = (n) => `${n.callFrame.functionName || '(anonymous)'} ${n.callFrame.url ?
    path.basename(n.callFrame.url) : ''}`.trim();
  const self = new Map();
  const total = new Map();
  let all = 0;
  profile.samples.forEach((id, i) => {
    const ms = (profile.timeDeltas[i + 1] ?? 0) / 1000;
    all += ms;
    const node = byId.get(id);
    self.set(name(node), (self.get(name(node)) ?? 0) + ms);
    const seen = new Set();
    for (let at = id; at !== undefined; at = parent.get(at)) {
      const n = name(byId.get(at));
      if (!seen.has(n)) total.set(n, (total.get(n) ?? 0) + ms);
      seen.add(n);
    }
  });
  return { self, total, all };
}

// The runs of samples spent in the game's frame function, longest first.
function frameRuns(profile) {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children ?? []) parent.set(c, n.id);
  const inFrame = (id) => {
    for (let at = id; at !== undefined; at = parent.get(at)) {
      if (byId.get(at).callFrame.functionName.includes('Frame()')) return true;
    }
    return false;
  };
  const runs = [];
  let run = null, t = 0;
  profile.samples.forEach((id, i) => {
    const d = (profile.timeDeltas[i + 1] ?? 0) / 1000;
    if (inFrame(id)) {
      if (!run) runs.push(run = { from: i, to: i, ms: 0, start: t });
      run.ms += d;
      run.to = i + 1;
    } else run = null;
    t += d;
  });
  return runs.sort((a, b) => b.ms - a.ms).map((r) => ({ ...r, profile: { ...profile,
    samples: profile.samples.slice(r.from, r.to),
    timeDeltas: profile.timeDeltas.slice(r.from, r.to + 1) } }));
}

function print(title, table, all, frames) {
  console.log(title);
  const perFrame = frames ? ' ms a frame' : ' ms';
  for (const [n, ms] of [...table].sort((a, b) => b[1] - a[1]).slice(0, rows)) {
    const shown = frames ? ms / frames : ms;
    console.log(`  ${shown.toFixed(3).padStart(9)}${perFrame} ${(100 * ms / all).toFixed(1).padStart(5)} %  ${n}`);
  }
}

async function profileStretch(game, session, run) {
  await session.send('Profiler.enable');
  await session.send('Profiler.setSamplingInterval', { interval: 200 });
  await session.send('Profiler.start');
  const frames = await run();
  const { profile } = await session.send('Profiler.stop');
  const { self, total, all } = summary(profile);
  console.log(`${all.toFixed(0)} ms sampled${frames ? `, ${frames} frames` : ''}`);
  print('own time', self, all, frames);
  print('time in it and what it calls', total, all, frames);
  // PA_LONGEST=N: where the time of the N longest frames went, one by one.
  for (const run of frameRuns(profile).slice(0, Number(process.env.PA_LONGEST ?? 0))) {
    console.log(`frame of ${run.ms.toFixed(1)} ms from ${run.start.toFixed(0)} ms`);
    const part = summary(run.profile);
    print('its time in it and what it calls', part.total, part.all, 0);
  }
}

const countFrames = (page, s) => page.evaluate((s) => new Promise((done) => {
  let frames = 0;
  const end = performance.now() + s * 1000;
  (function frame(t) {
    frames += 1;
    if (t < end) requestAnimationFrame(frame);
    else done(frames);
  })(performance.now());
}), s);

const server = await serveFolder(site);
const profileDir = await mkdtemp(path.join(os.tmpdir(), 'pa-profile-'));
const browser = await launchBrowser(profileDir);
try {
  console.log(`load ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
  const game = await openGame(browser, `${server.url}?seed=1`);
  await game.page.setViewport(PHONE);
  const session = await game.page.createCDPSession();
  if (stretch === 'start' || stretch === 'first') {
    await session.send('Network.enable');
    await session.send('Network.setCacheDisabled', { cacheDisabled: true });
    await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await profileStretch(game, session, async () => {
      await game.load();
      if (stretch === 'first') await game.waitFor('a drawn frame', (d) => d.frame >= 1, 120000);
      else await game.waitForLobby(120000);
      return 0;
    });
  } else {
    await game.load();
    await game.waitForLobby();
    await game.tap('BTN_PlayDuVi01');
    await game.waitForFlow('Cs_PlayMaLi_UI', 'PA_Play');
    if (stretch === 'autoplay') {
      await game.tap('MyBTN_Bet_0');
      await game.tap('MyBTN_AutoPlay');
    }
    await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    // The help opens inside the stretch: its first frames are the heaviest.
    await profileStretch(game, session, async () => {
      const frames = countFrames(game.page, seconds);
      if (stretch === 'help') await game.tap('MyBTN_Help');
      return frames;
    });
  }
} finally {
  await browser.close();
  await server.close();
  await rm(profileDir, { recursive: true, force: true });
}
