// The test server hands out files of its folder only, whatever the request's path says.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';

import { resolveInside } from './static_server.js';

const ROOT = path.resolve('/srv/site');

test('request paths resolve inside the served folder or not at all', () => {
  const cases = [
    ['/', '/srv/site/index.html'],
    ['/index.html?v=2', '/srv/site/index.html'],
    ['/fonts/', '/srv/site/fonts/index.html'],
    ['/a/../pocket-arcade.wasm', '/srv/site/pocket-arcade.wasm'],
    ['/../etc/passwd', '/srv/site/etc/passwd'],
    ['/%2e%2e/%2e%2e/etc/passwd', '/srv/site/etc/passwd'],
    ['/..%2f..%2fetc/passwd', '/srv/site/etc/passwd'],
    ['/%00index.html', null],
    ['/%E0%A4%A', null],
  ];
  for (const [url, expected] of cases) assert.equal(resolveInside(ROOT, url), expected, url);
});
