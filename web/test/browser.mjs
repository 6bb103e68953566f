// What the browser tests of the replay page share: Chromium started once through playwright-core
// (a skip, exit 77, said loudly, when none is installed), a folder for the runs' files, and a page
// opened from one of them, with the console errors and uncaught errors it shows and every request
// beyond the file.

import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { pathToFileURL } from 'node:url';

// Starts Chromium (or skips, before any run, when there is none) and makes a fresh folder, both
// ended with the tests: file(name) is a path in the folder, open(name) opens its page.
export function browserTests(what, prefix) {
  const launched = launchChromium(what);
  const folder = mkdtempSync(path.join(tmpdir(), prefix));
  const file = (name) => path.join(folder, name);
  let browser;
  before(async () => { browser = await launched; });
  after(async () => {
    await browser?.close();
    rmSync(folder, { recursive: true, force: true });
  });
  return { file, open: (name, viewport) => openPage(browser, file(name), viewport) };
}

export async function launchChromium(what) {
  const chromium = [process.env.CHROMIUM, '/usr/lib/chromium/chromium', '/usr/bin/chromium']
    .find((candidate) => candidate && existsSync(candidate));
  if (!chromium) {
    console.error('\n*** SKIPPED: the replay page browser test needs Chromium (apt-get install chromium; '
      + `scripts/setup.sh installs it). Nothing about ${what} was checked. ***\n`);
    process.exit(77);
  }
  const { chromium: playwright } = await import('playwright-core');
  return playwright.launch({
    executablePath: chromium,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
}

// Opens the page of the file, in a window of the viewport's size, once its first frame is drawn.
export async function openPage(browser, path, viewport = { width: 1280, height: 800 }) {
  const page = await browser.newPage({ viewport });
  const problems = [];
  const url = pathToFileURL(path).href;
  page.on('console', (message) => { if (message.type() === 'error') problems.push(`console: ${message.text()}`); });
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  page.on('request', (request) => { if (request.url() !== url) problems.push(`request: ${request.url()}`); });
  await page.goto(url);
  await page.waitForFunction(() => window.arenaReplay && window.arenaReplay.frames() > 0);
  return { page, problems };
}
