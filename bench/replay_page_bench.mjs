// The replay page's size and speed: pages of 60 s runs of the bumper world (one wheeled robot),
// the humanoid world (one robot of 20 moving parts) and the soccer world, their size, the time to
// their first frame in Chromium (and when each stage before it ended: the data parsed, the scene
// built, the plots made, the frame drawn) and the frame rate while they play.
//
//   node bench/replay_page_bench.mjs [BUILD_DIR]     (default build; web/ holds playwright-core)
//
// Chromium draws headless with its software renderer (SwiftShader) here: a browser with a GPU
// draws faster.

import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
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
const load = () => readFileSync('/proc/loadavg', 'utf8').split(' ')[0];

function page(world) {
  const html = path.join(folder, `${world}.html`);
  const run = spawnSync(arena, ['run', path.join(source, 'worlds', `${world}.xml`), '--duration', String(seconds), '--quiet',
    '--record', path.join(folder, `${world}.jsonl`), '--replay', html], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`arena run ${world} failed: ${run.stderr}`);
  return html;
}

const browser = await chromium.launch({ executablePath: '/usr/lib/chromium/chromium',
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'] });
console.log(`load average ${load()} at the start`);
try {
  for (const world of ['bumper_escape', 'humanoid_oscillator', 'soccer']) {
    const html = page(world);
    const tab = await browser.newPage({ viewport: { width: 1280, height: 800 } });
    await tab.goto(pathToFileURL(html).href);
    await tab.waitForFunction(() => window.arenaReplay && window.arenaReplay.frames() > 0);
    const first = await tab.evaluate(() => window.arenaReplay.firstFrameMs());
    // Frames drawn while it plays, counted by the page, over wall-clock time in the page.
    const script = await tab.evaluate(() => window.arenaReplay.scriptStartMs());
    // (A page of an older arena, measured for comparison, has no stages.)
    const stages = await tab.evaluate(() => window.arenaReplay.stages?.() ?? {});
    // Frames drawn while it plays, and the time each took to draw and to move the page on.
    const { fps, render, update } = await tab.evaluate((duration) => new Promise((done) => {
      const replay = window.arenaReplay;
      replay.setTime(replay.start);
      const before = replay.costs(), began = performance.now();
      replay.play();
      setTimeout(() => {
        replay.pause();
        const after = replay.costs(), frames = after.frames - before.frames;
        done({ fps: frames / ((performance.now() - began) / 1000), render: (after.renderMs - before.renderMs) / frames,
          update: (after.updateMs - before.updateMs) / frames });
      }, duration * 1000);
    }), playSeconds);
    const recording = statSync(path.join(folder, `${world}.jsonl`)).size;
    console.log(`${world}: page ${(statSync(html).size / 1e6).toFixed(2)} MB (recording ${(recording / 1e6).toFixed(2)} MB), `
      + `script started ${script.toFixed(0)} ms and first frame ${first.toFixed(0)} ms after navigation, `
      + `${fps.toFixed(1)} frames/s while playing (per frame: ${render.toFixed(1)} ms drawing, ${update.toFixed(2)} ms moving the page on)`);
    if (Object.keys(stages).length)
      console.log(`  stages ended (ms after navigation): ${Object.entries(stages).map(([stage, ms]) => `${stage} ${ms.toFixed(0)}`).join(', ')}`);
    await tab.close();
  }
} finally {
  await browser.close();
  rmSync(folder, { recursive: true, force: true });
}
