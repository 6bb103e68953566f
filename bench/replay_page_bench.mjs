// The replay page's size and speed: pages of 60 s runs of the bumper world (one robot) and of the
// soccer world, their size, the time to their first frame in Chromium and the frame rate while
// they play.
//
//   node bench/replay_page_bench.mjs [BUILD_DIR]     (default build; web/ holds playwright-core)
//
// Chromium draws headless with its software renderer (SwiftShader) here: a browser with a GPU
// draws faster.

import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const arena = path.resolve(process.argv[2] ?? path.join(source, 'build'), 'arena/arena');
const { chromium } = createRequire(path.join(source, 'web/package.json'))('playwright-core');
const folder = mkdtempSync(path.join(tmpdir(), 'arena-replay-bench-'));
const seconds = 60;
const playSeconds = 5;

function page(world) {
  const html = path.join(folder, `${world}.html`);
  const run = spawnSync(arena, ['run', path.join(source, 'worlds', `${world}.xml`), '--duration', String(seconds), '--quiet',
    '--record', path.join(folder, `${world}.jsonl`), '--replay', html], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`arena run ${world} failed: ${run.stderr}`);
  return html;
}

const browser = await chromium.launch({ executablePath: '/usr/lib/chromium/chromium',
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'] });
try {
  for (const world of ['bumper_escape', 'soccer']) {
    const html = page(world);
    const tab = await browser.newPage({ viewport: { width: 1280, height: 800 } });
    await tab.goto(pathToFileURL(html).href);
    await tab.waitForFunction(() => window.arenaReplay && window.arenaReplay.frames() > 0);
    const first = await tab.evaluate(() => window.arenaReplay.firstFrameMs());
    // Frames drawn while it plays, counted by the page, over wall-clock time in the page.
    const fps = await tab.evaluate((duration) => new Promise((done) => {
      const replay = window.arenaReplay;
      replay.setTime(replay.start);
      const frames = replay.frames(), began = performance.now();
      replay.play();
      setTimeout(() => { replay.pause(); done((replay.frames() - frames) / ((performance.now() - began) / 1000)); }, duration * 1000);
    }), playSeconds);
    const recording = statSync(path.join(folder, `${world}.jsonl`)).size;
    console.log(`${world}: page ${(statSync(html).size / 1e6).toFixed(2)} MB (recording ${(recording / 1e6).toFixed(2)} MB), `
      + `first frame ${first.toFixed(0)} ms after navigation, ${fps.toFixed(1)} frames/s while playing`);
    await tab.close();
  }
} finally {
  await browser.close();
  rmSync(folder, { recursive: true, force: true });
}
