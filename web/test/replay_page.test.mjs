// The replay page in a real browser (Debian's Chromium, driven by playwright-core): pages made by
// arena from runs of the bumper, beacon and gripper worlds, and from a recording cut short.
//
//   node web/test/replay_page.test.mjs     (ARENA_BINARY: the arena to run; CHROMIUM: the browser)
//
// Exits 77 (a skip for CTest), saying so loudly, only when no Chromium is installed.

import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath, pathToFileURL } from 'node:url';

const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const arena = process.env.ARENA_BINARY ?? path.join(source, 'build/arena/arena');
const chromium = [process.env.CHROMIUM, '/usr/lib/chromium/chromium', '/usr/bin/chromium']
  .find((candidate) => candidate && existsSync(candidate));
if (!chromium) {
  console.error('\n*** SKIPPED: the replay page browser test needs Chromium (apt-get install chromium; '
    + 'scripts/setup.sh installs it). Nothing about the page was checked. ***\n');
  process.exit(77);
}
const { chromium: playwright } = await import('playwright-core');

const folder = mkdtempSync(path.join(tmpdir(), 'arena-replay-test-'));
const file = (name) => path.join(folder, name);
const readLines = (name) => readFileSync(file(name), 'utf8').split('\n').filter(Boolean).map((text) => JSON.parse(text));

function runArena(...args) {
  const result = spawnSync(arena, args, { encoding: 'utf8' });
  assert.equal(result.status, 0, `arena ${args.join(' ')} failed: ${result.stderr}`);
  return result;
}

// Runs of the worlds, and pages of them: the bumper world's by `arena replay`, the beacon
// world's (a supervisor, messages, console lines) straight from the run.
runArena('run', path.join(source, 'worlds/bumper_escape.xml'), '--duration', '12', '--quiet', '--record', file('bumper.jsonl'));
runArena('replay', file('bumper.jsonl'), path.join(source, 'worlds/bumper_escape.xml'), '-o', file('bumper.html'));
runArena('run', path.join(source, 'worlds/beacon_emitter.xml'), '--duration', '4', '--quiet', '--record', file('beacon.jsonl'),
  '--replay', file('beacon.html'));
// The gripper world lifts its loose block and carries it off: a run until it is carried.
runArena('run', path.join(source, 'worlds/gripper_routine.xml'), '--duration', '7', '--quiet', '--record', file('gripper.jsonl'),
  '--replay', file('gripper.html'));
// A robot without wheels (its plots show only what it has).
runArena('run', path.join(source, 'tests/worlds/replay_shapes.xml'), '--duration', '1', '--quiet', '--replay', file('shapes.html'));
// Sensors of three numbers and position sensors, recorded as maps of device names.
runArena('run', path.join(source, 'tests/worlds/motion_sensors.xml'), '--duration', '1', '--quiet', '--record', file('motion.jsonl'),
  '--replay', file('motion.html'));
// A run killed while writing: the last line stops half-way.
const bumperText = readFileSync(file('bumper.jsonl'), 'utf8');
const cut = bumperText.lastIndexOf('\n', bumperText.length / 2) + 40;
writeFileSync(file('cut.jsonl'), bumperText.slice(0, cut));
runArena('replay', file('cut.jsonl'), path.join(source, 'worlds/bumper_escape.xml'), '-o', file('cut.html'));
// The bumper run as if its controller had crashed at step 20: the later lines repeat that step and
// name the end, as a run writes them.
const crashedLines = bumperText.split('\n').filter(Boolean).map((text) => JSON.parse(text));
const crash = { how: 'crashed', step: 20, time: crashedLines[19].time };
crashedLines.forEach((line, k) => { if (k >= 19) Object.assign(line, { step: 20, stopped: true, end: crash }); });
writeFileSync(file('crashed.jsonl'), crashedLines.map((line) => JSON.stringify(line)).join('\n') + '\n');
runArena('replay', file('crashed.jsonl'), path.join(source, 'worlds/bumper_escape.xml'), '-o', file('crashed.html'));

let browser;
before(async () => {
  browser = await playwright.launch({
    executablePath: chromium,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
});
after(async () => {
  await browser?.close();
  rmSync(folder, { recursive: true, force: true });
});

// Opens a page; collects its console errors, uncaught errors and every request beyond the file.
async function open(name) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  const problems = [];
  const url = pathToFileURL(file(name)).href;
  page.on('console', (message) => { if (message.type() === 'error') problems.push(`console: ${message.text()}`); });
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  page.on('request', (request) => { if (request.url() !== url) problems.push(`request: ${request.url()}`); });
  await page.goto(url);
  await page.waitForFunction(() => window.arenaReplay && window.arenaReplay.frames() > 0);
  return { page, problems };
}

// The line that the page should show at time t: the robot's last at or before it.
function lineAt(lines, robot, t) {
  let found = null;
  for (const line of lines) if (line.robot === robot && line.time <= t) found = line;
  return found ?? lines.find((line) => line.robot === robot);
}

describe('a replay of the bumper world', () => {
  const lines = readLines('bumper.jsonl');
  let page, problems;
  before(async () => ({ page, problems } = await open('bumper.html')));

  test('draws the world: the canvas is far from one flat colour', async () => {
    const differing = await page.evaluate(() => {
      const source = document.getElementById('scene');
      const copy = document.createElement('canvas');
      copy.width = source.width, copy.height = source.height;
      const context = copy.getContext('2d');
      context.drawImage(source, 0, 0);
      const pixels = context.getImageData(0, 0, copy.width, copy.height).data;
      let count = 0;
      for (let i = 0; i < pixels.length; i += 4)
        if (Math.abs(pixels[i] - pixels[0]) + Math.abs(pixels[i + 1] - pixels[1]) + Math.abs(pixels[i + 2] - pixels[2]) > 30) ++count;
      return count / (pixels.length / 4);
    });
    assert.ok(differing > 0.2, `only ${(100 * differing).toFixed(1)}% of the canvas differs from its corner`);
  });

  test('the slider puts the robot and its marker where the recording has it', async () => {
    const robot = lines[0].robot;
    const mine = lines.filter((line) => line.robot === robot);
    // Times on a line, between two lines, and past a bump, where the robot has turned.
    const times = [mine[5].time, (mine[40].time + mine[41].time) / 2, mine[mine.length - 3].time, mine.at(-1).time];
    for (const t of times) {
      await page.locator('#slider').fill(String(t));
      const shown = await page.evaluate((name) => window.arenaReplay.poseAt(name), robot);
      const expected = lineAt(lines, robot, t);
      for (const field of ['x', 'y', 'z', 'yaw'])
        assert.ok(Math.abs(shown[field] - expected[field]) < 1e-6, `at ${t} s ${field} is ${shown[field]}, recorded ${expected[field]}`);
      assert.ok(Math.abs(shown.marker.x - expected.x) < 1e-6 && Math.abs(shown.marker.y - expected.y) < 1e-6,
        `at ${t} s the marker is at ${JSON.stringify(shown.marker)}`);
    }
  });

  test('the wheel plot has a point per recorded step, with the recorded speeds', async () => {
    const robot = lines[0].robot;
    const steps = lines.filter((line) => line.robot === robot).length;
    assert.deepEqual(await page.evaluate(() => window.arenaReplay.plotPoints('Wheel speeds')), [steps, steps]);
  });

  test('every plot labels its value axis with values that span what it shows', async () => {
    const robot = lines[0].robot;
    const mine = lines.filter((line) => line.robot === robot);
    const titles = await page.evaluate(() => window.arenaReplay.plotTitles());
    for (const title of titles) {
      const labels = await page.evaluate((name) => window.arenaReplay.plotValueLabels(name), title);
      assert.ok(labels && new Set(labels).size >= 2, `${title}: value labels ${JSON.stringify(labels)}`);
      assert.ok(labels.every((label) => Number.isFinite(Number(label))), `${title}: ${labels}`);
    }
    const wheels = (await page.evaluate(() => window.arenaReplay.plotValueLabels('Wheel speeds'))).map(Number);
    const speeds = mine.flatMap((line) => line.wheels);
    assert.ok(Math.min(...wheels) <= Math.min(...speeds) && Math.max(...wheels) >= Math.max(...speeds),
      `wheel labels ${wheels} do not span the speeds ${Math.min(...speeds)} to ${Math.max(...speeds)}`);
  });

  test('play advances time, and step mode moves one recorded step', async () => {
    await page.locator('#slider').fill('0');
    await page.click('#play');
    await page.waitForFunction(() => window.arenaReplay.time() > 0.3);
    await page.click('#play');
    assert.equal(await page.evaluate(() => window.arenaReplay.playing()), false);
    const before = await page.evaluate(() => window.arenaReplay.time());
    await page.click('#step-forward');
    const after = await page.evaluate(() => window.arenaReplay.time());
    const next = lines.find((line) => line.time > before);
    assert.equal(after, next.time);
  });

  test('loads without errors and fetches nothing', () => {
    assert.deepEqual(problems, []);
  });
});

describe('a replay of the beacon world', () => {
  const lines = readLines('beacon.jsonl');
  let page, problems;
  before(async () => ({ page, problems } = await open('beacon.html')));

  test('lists every robot, the supervisor among them, and selects one by a click on it', async () => {
    const listed = await page.evaluate(() => window.arenaReplay.listedRobots());
    assert.ok(listed.some((text) => text.startsWith('watch') && text.includes('supervisor')), listed.join(' | '));
    const robots = [...new Set(lines.map((line) => line.robot))];
    assert.deepEqual(await page.evaluate(() => window.arenaReplay.robots()), robots);
    const other = robots.find((name) => name !== robots[0]);
    await page.locator('#slider').fill('1');
    const point = await page.evaluate((name) => window.arenaReplay.screenPosition(name), other);
    const box = await page.locator('#scene').boundingBox();
    await page.mouse.click(box.x + point.x, box.y + point.y);
    assert.equal(await page.evaluate(() => window.arenaReplay.selected()), other);
  });

  test('shows the messages each robot sent and received, and its console lines', async () => {
    for (const field of ['sent', 'received']) {
      const line = lines.find((candidate) => candidate[field]?.length);
      assert.ok(line, `the run has no ${field} message`);
      await page.evaluate((name) => window.arenaReplay.select(name), line.robot);
      const shown = await page.evaluate(() => window.arenaReplay.messageLines());
      const message = line[field][0];
      assert.ok(shown.some((entry) => entry.time === line.time && entry.text.startsWith(field) && entry.text.includes(message.hex)),
        `${line.robot}'s ${field} ${message.hex} at ${line.time} s is not shown`);
      assert.ok((await page.evaluate(() => window.arenaReplay.plotTitles())).includes('Messages (bytes)'));
    }
    const printed = lines.find((line) => line.console?.length);
    assert.ok(printed, 'the run printed nothing');
    await page.evaluate((name) => window.arenaReplay.select(name), printed.robot);
    const consoleLines = await page.evaluate(() => window.arenaReplay.consoleLines());
    assert.ok(consoleLines.some((entry) => entry.time === printed.time && entry.text === printed.console[0].replace(/\n$/, '')));
  });

  test('loads without errors and fetches nothing', () => {
    assert.deepEqual(problems, []);
  });
});

describe('a replay of the gripper world', () => {
  const lines = readLines('gripper.jsonl');
  let page, problems;
  before(async () => ({ page, problems } = await open('gripper.html')));

  test('the slider moves the loose block, its geoms with it, where the recording has it', async () => {
    const { start, geoms } = await page.evaluate(() => {
      const scene = JSON.parse(document.getElementById('arena-data').textContent).scene;
      const block = scene.bodies.find((body) => body.name === 'block');
      return { start: block.start, geoms: scene.geoms.filter((geom) => geom.body === 'block').map((geom) => geom.id) };
    });
    assert.ok(geoms.length > 0, 'the scene marks no geom of the block');
    const carried = lines.findIndex((line) => line.bodies.block[2] > start[2] + 0.05);
    assert.ok(carried > 0, 'the block is never lifted');
    // Resting, lifted, between two lines while carried, and at the end.
    const times = [lines[3].time, lines[carried].time, (lines.at(-3).time + lines.at(-2).time) / 2, lines.at(-1).time];
    for (const t of times) {
      await page.locator('#slider').fill(String(t));
      const shown = await page.evaluate(() => window.arenaReplay.bodyAt('block'));
      const expected = lineAt(lines, 'robot', t).bodies.block;
      ['x', 'y', 'z'].forEach((axis, i) =>
        assert.ok(Math.abs(shown[axis] - expected[i]) < 1e-6, `at ${t} s the block's ${axis} is ${shown[axis]}, recorded ${expected[i]}`));
      assert.deepEqual(shown.geoms, geoms);
    }
    // Before the first line, where the model starts it.
    await page.locator('#slider').fill('0');
    const first = await page.evaluate(() => window.arenaReplay.bodyAt('block'));
    assert.deepEqual([first.x, first.y, first.z], start);
  });

  test('loads without errors and fetches nothing', () => {
    assert.deepEqual(problems, []);
  });
});

describe('a replay of a robot without wheels', () => {
  test('plots its pose but no wheel speeds', async () => {
    const { page, problems } = await open('shapes.html');
    const titles = await page.evaluate(() => window.arenaReplay.plotTitles());
    assert.ok(!titles.includes('Wheel speeds'), titles.join(' | '));
    assert.ok(titles.includes('Position (m)'), titles.join(' | '));
    assert.deepEqual(problems, []);
  });
});

describe('a replay of a robot with motion sensors', () => {
  test('plots each device\'s recorded numbers, a series for each of three', async () => {
    const lines = readLines('motion.jsonl').filter((line) => line.robot === 'turner');
    const { page, problems } = await open('motion.html');
    await page.evaluate(() => window.arenaReplay.select('turner'));
    const titles = await page.evaluate(() => window.arenaReplay.plotTitles());
    for (const title of ['position_sensors', 'inertial_units', 'gyros', 'compasses'])
      assert.ok(titles.includes(title), titles.join(' | '));
    const steps = lines.length;
    assert.deepEqual(await page.evaluate(() => window.arenaReplay.plotPoints('gyros')), [steps, steps, steps]);
    assert.deepEqual(await page.evaluate(() => window.arenaReplay.plotPoints('position_sensors')), [steps, steps, steps]);
    assert.deepEqual(problems, []);
  });
});

describe('a replay of a recording cut short', () => {
  test('shows the lines there are and says the last is missing', async () => {
    const complete = readLines('bumper.jsonl').slice(0, readFileSync(file('cut.jsonl'), 'utf8').split('\n').length - 1);
    const { page, problems } = await open('cut.html');
    const notes = await page.evaluate(() => window.arenaReplay.notes());
    assert.ok(notes.some((text) => text.includes('cut short')), notes.join(' | '));
    assert.equal(await page.evaluate(() => window.arenaReplay.end), complete.at(-1).time);
    assert.deepEqual(problems, []);
  });
});

describe('a replay of a robot whose controller crashed', () => {
  test('the clock counts its steps until the crash, then says where it stopped', async () => {
    const lines = readLines('crashed.jsonl');
    const { page, problems } = await open('crashed.html');
    await page.evaluate((name) => window.arenaReplay.select(name), lines[0].robot);
    const clockAt = async (t) => {
      await page.locator('#slider').fill(String(t));
      return page.evaluate(() => document.getElementById('clock').textContent);
    };
    assert.match(await clockAt(lines[5].time), /, step 6$/);
    const label = `, crashed at step 20, ${lines[19].time.toFixed(3)} s`;
    for (const t of [lines[19].time, lines.at(-1).time]) assert.ok((await clockAt(t)).endsWith(label), await clockAt(t));
    assert.deepEqual(problems, []);
  });
});
