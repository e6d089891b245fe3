// The built site (PA_WEB_SITE) served for the tests of one file, and the browser profiles
// they make, removed when the file's tests are done.
import { before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import { serveFolder } from './static_server.js';

export const SITE = process.env.PA_WEB_SITE;

// Registers the serving for the calling file; the returned site's url is set once served.
export function servedSite() {
  const site = { url: null };
  let server;
  const profiles = [];
  before(async () => {
    assert.ok(SITE, 'PA_WEB_SITE must name the built site folder');
    server = await serveFolder(SITE);
    site.url = server.url;
  });
  after(async () => {
    await server?.close();
    for (const profile of profiles) await rm(profile, { recursive: true, force: true });
  });
  // A fresh browser profile folder, removed with the others.
  site.newProfile = async () => {
    const profile = await mkdtemp(path.join(os.tmpdir(), 'pa-web-profile-'));
    profiles.push(profile);
    return profile;
  };
  return site;
}
