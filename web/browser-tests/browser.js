// Starts the machine's Chromium headless through the DevTools protocol, with a profile of
// the caller's and nothing that reaches out to the network by itself.
import puppeteer from 'puppeteer-core';

const CHROMIUM = process.env.PA_CHROMIUM || '/usr/bin/chromium';

export function launchBrowser(profileDir) {
  const args = [
    '--disable-gpu',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    `--user-data-dir=${profileDir}`,
  ];
  // Chromium's sandbox refuses to start as root; anywhere else it stays on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true, // --headless=new
    args,
    defaultViewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  });
}

// Opens a tab that records every console error and uncaught page error.
export async function openPage(browser) {
  const page = await browser.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => errors.push(`page: ${error.message}`));
  return { page, errors };
}
