// The sensors' rays on the replay page, in a real browser (Chromium, driven by playwright-core):
// pages made by arena from runs of the ray wall world (tests/worlds/ray_wall.xml), whose distance
// sensor looks along +x at a wall 0.3 m ahead and whose laser fans along -x at a wall 0.4 m
// behind, both rays on the line y = 0 through the robot.
//
//   node web/test/replay_rays.test.mjs     (ARENA_BINARY: the arena to run; CHROMIUM: the browser)
//
// Exits 77 (a skip for CTest), saying so loudly, only when no Chromium is installed.

import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { browserTests } from './browser.mjs';

const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const arena = process.env.ARENA_BINARY ?? path.join(source, 'build/arena/arena');
// Chromium starts first: without one, the test skips before any run.
const { file, open } = browserTests('the rays', 'arena-rays-test-');
const world = path.join(source, 'tests/worlds/ray_wall.xml');

function runArena(...args) {
  const result = spawnSync(arena, args, { encoding: 'utf8' });
  assert.equal(result.status, 0, `arena ${args.join(' ')} failed: ${result.stderr}`);
}
// The distance sensor's range: 0.5 m on its long table (it meets the wall), 0.2 m on its short one.
runArena('run', world, '--duration', '0.3', '--quiet', '--replay', file('long.html'));
runArena('run', world, '--duration', '0.3', '--quiet', '--set', 'rays.distance.response=short', '--replay', file('short.html'));


// The canvas's row whose two outermost runs of ray pixels are longest together, as
// tests/support/ray_pixels.h finds it in pictures and windows: rays are red, yellow or green
// (less blue than green, which keeps the pink selection ring out), walls blue.
async function rayRow(page) {
  // A frame drawn after this one: asking for the time it shows again draws it anew.
  const frames = await page.evaluate(() => {
    const drawn = window.arenaReplay.frames();
    window.arenaReplay.setTime(window.arenaReplay.time());
    return drawn;
  });
  await page.waitForFunction((before) => window.arenaReplay.frames() > before, frames);
  return page.evaluate(() => {
    const source = document.getElementById('scene');
    const copy = document.createElement('canvas');
    copy.width = source.width, copy.height = source.height;
    const context = copy.getContext('2d');
    context.drawImage(source, 0, 0);
    const { data, width, height } = context.getImageData(0, 0, copy.width, copy.height);
    const ray = (i) => { const warm = Math.max(data[i], data[i + 1]); return warm > 120 && 2 * data[i + 2] < warm && data[i + 2] <= data[i + 1] + 12; };
    const wall = (i) => data[i + 2] > 80 && data[i + 2] > 2 * data[i] && 2 * data[i + 2] > 3 * data[i + 1];
    let best = null, rayPixels = 0;
    for (let y = 0; y < height; ++y) {
      const columns = [];
      for (let x = 0; x < width; ++x) if (ray(4 * (y * width + x))) columns.push(x);
      rayPixels += columns.length;
      if (columns.length < 2) continue;
      let westEnd = columns[0], eastStart = columns[columns.length - 1];
      for (let k = 1; k < columns.length && columns[k] - westEnd <= 4; ++k) westEnd = columns[k];
      for (let k = columns.length - 2; k >= 0 && eastStart - columns[k] <= 4; --k) eastStart = columns[k];
      if (westEnd >= eastStart) continue;
      const row = { row: y, westStart: columns[0], westEnd, eastStart, eastEnd: columns[columns.length - 1] };
      row.west = row.westEnd - row.westStart + 1;
      row.east = row.eastEnd - row.eastStart + 1;
      if (best && row.west + row.east <= best.west + best.east) continue;
      row.eastGap = -1, row.westGap = -1;
      for (let x = row.eastEnd + 1; x < width && row.eastGap < 0; ++x) if (wall(4 * (y * width + x))) row.eastGap = x - row.eastEnd;
      for (let x = row.westStart - 1; x >= 0 && row.westGap < 0; --x) if (wall(4 * (y * width + x))) row.westGap = row.westStart - x;
      best = row;
    }
    return { ...best, rayPixels };
  });
}

for (const { name, page: pageFile, east } of [
  { name: 'a distance sensor that reaches its wall', page: 'long.html', east: 0.3 },
  { name: 'a distance sensor whose range falls short of its wall', page: 'short.html', east: 0.2 },
]) {
  describe(`the rays of ${name}`, () => {
    let page, problems;
    before(async () => ({ page, problems } = await open(pageFile)));

    test('the scene holds each ray sensor\'s mounting: part, pose, range and ray directions', async () => {
      const data = JSON.parse(readFileSync(file(pageFile), 'utf8').match(/<script id="arena-data" type="application\/json">(.*?)<\/script>/s)[1]);
      const rays = data.scene.robots[0].rays;
      assert.deepEqual(rays.map((ray) => ray.device), ['distance', 'laser']);
      assert.equal(rays[0].part, 'ROBOT');
      assert.deepEqual(rays[0].pos, [0.03, 0, 0]);
      assert.equal(rays[0].range, east === 0.3 ? 0.5 : 0.2);
      assert.deepEqual(rays[0].directions, [[0, 0, 1]]);
      assert.equal(rays[1].range, 1);
      assert.equal(rays[1].angles.length, 9);
      assert.ok(Math.abs(rays[1].angles[0] + 0.2) < 1e-6 && Math.abs(rays[1].angles[8] - 0.2) < 1e-6, rays[1].angles.join(' '));
    });

    test('the drawn rays end at their walls, or at their range', async () => {
      await page.evaluate(() => window.arenaReplay.setTime(window.arenaReplay.end));
      const row = await rayRow(page);
      assert.ok(row.row !== undefined && row.west > 40, `no row holds both rays: ${JSON.stringify(row)}`);
      const ratio = row.east / row.west;
      assert.ok(Math.abs(ratio - east / 0.4) < 0.06, `east ${row.east} px, west ${row.west} px: ${ratio.toFixed(3)}, not ${east / 0.4}`);
      assert.ok(row.westGap >= 0 && row.westGap <= 3, `the laser's ray ends ${row.westGap} px from its wall`);
      const perMetre = row.west / 0.4;
      const expected = (0.3 - east) * perMetre;
      assert.ok(row.eastGap >= 0 && Math.abs(row.eastGap - expected) <= 0.03 * perMetre + 3,
        `the distance sensor's ray ends ${row.eastGap} px from its wall, not ${expected.toFixed(0)}`);
      assert.deepEqual(problems, []);
    });

    test('the rays toggle off and on', async () => {
      await page.evaluate(() => window.arenaReplay.setRays(false));
      assert.equal(await page.evaluate(() => document.getElementById('rays').checked), false);
      assert.equal((await rayRow(page)).rayPixels, 0);
      await page.click('#rays');
      assert.equal(await page.evaluate(() => window.arenaReplay.raysShown()), true);
      assert.ok((await rayRow(page)).rayPixels > 40);
    });
  });
}
