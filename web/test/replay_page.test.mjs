// The replay page in a real browser (Debian's Chromium, driven by playwright-core): pages made by
// arena from runs of the bumper, beacon, gripper, humanoid, judo and motion player worlds, from a
// recording cut short and from one of an older form, without the parts' poses.
//
//   node web/test/replay_page.test.mjs     (ARENA_BINARY: the arena to run; CHROMIUM: the browser)
//
// Exits 77 (a skip for CTest), saying so loudly, only when no Chromium is installed.

import { execFileSync, spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { browserTests } from './browser.mjs';

const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const arena = process.env.ARENA_BINARY ?? path.join(source, 'build/arena/arena');
// Chromium starts first: without one, the test skips before any run.
const { file, open } = browserTests('the page', 'arena-replay-test-');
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
// Articulated robots: a humanoid swinging its limbs and two judoka, one of whom falls.
runArena('run', path.join(source, 'worlds/humanoid_oscillator.xml'), '--duration', '2', '--quiet', '--record', file('humanoid.jsonl'),
  '--replay', file('humanoid.html'));
runArena('run', path.join(source, 'worlds/judo.xml'), '--duration', '3', '--quiet', '--record', file('judo.jsonl'),
  '--replay', file('judo.html'));
// A dog stepping as its motion file says.
runArena('run', path.join(source, 'worlds/motion_player.xml'), '--duration', '2', '--quiet', '--record', file('dog.jsonl'),
  '--replay', file('dog.html'));
// The gripper run as an older recording has it, without the parts' poses.
writeFileSync(file('gripper_rigid.jsonl'), readLines('gripper.jsonl').map(({ poses, ...line }) => JSON.stringify(line)).join('\n') + '\n');
runArena('replay', file('gripper_rigid.jsonl'), path.join(source, 'worlds/gripper_routine.xml'), '-o', file('gripper_rigid.html'));
// A laser: its nearest range, as the recording has it, among the plots.
runArena('run', path.join(source, 'worlds/laser_wall_follower.xml'), '--duration', '2', '--quiet', '--record', file('laser.jsonl'),
  '--replay', file('laser.html'));
// The scout with its sixteen distance sensors.
runArena('run', path.join(source, 'worlds/braitenberg_scout.xml'), '--duration', '3', '--quiet', '--record', file('scout.jsonl'),
  '--replay', file('scout.html'));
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
      assert.ok((await page.evaluate(() => window.arenaReplay.plotTitles())).includes('Messages'));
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

// How far apart two poses [x, y, z, qw, qx, qy, qz] are: metres between the positions,
// 1 - |cos| of half the angle between the turns (0 for the same turn, whichever sign), and that
// angle in radians.
function poseGap(one, other) {
  const norm = (q) => Math.hypot(...q);
  const dot = one.slice(3).reduce((sum, value, i) => sum + value * other[3 + i], 0) / (norm(one.slice(3)) * norm(other.slice(3)));
  const cos = Math.min(Math.abs(dot), 1);
  return { metres: Math.hypot(one[0] - other[0], one[1] - other[1], one[2] - other[2]), turn: 1 - cos, radians: 2 * Math.acos(cos) };
}

// Whether a part moved visibly between two poses: a centimetre, or a tenth of a radian (a servo's
// arm turning about the hinge at its origin).
const movedVisibly = (gap) => gap.metres > 0.01 || gap.radians > 0.1;

// A part's pose in its robot's frame (the line's position and heading): a limb's place and turn
// on the robot, whichever way the robot walks. The robot's body is taken as it stands in the world.
function poseOnRobot(line, part, body) {
  const [x, y, z, w, qx, qy, qz] = line.poses[part];
  if (part === body) return line.poses[part];
  const c = Math.cos(line.yaw), s = Math.sin(line.yaw), dx = x - line.x, dy = y - line.y;
  // The turn less the heading: (cos(yaw/2), 0, 0, -sin(yaw/2)) times the part's turn.
  const hc = Math.cos(line.yaw / 2), hs = Math.sin(line.yaw / 2);
  return [c * dx + s * dy, -s * dx + c * dy, z - line.z,
    hc * w + hs * qz, hc * qx + hs * qy, hc * qy - hs * qx, hc * qz - hs * w];
}

// Each articulated robot's moving parts are drawn at their recorded poses: the line of the part's
// widest move on the robot from its first place, and a time between two lines (the earlier one
// holds).
describe('a replay of articulated robots draws each part where the recording has it', () => {
  const cases = [
    { page: 'gripper.html', recording: 'gripper.jsonl', robot: 'robot', parts: ['arm', 'left_finger', 'right_finger'] },
    { page: 'humanoid.html', recording: 'humanoid.jsonl', robot: 'humanoid', parts: ['humanoid_left_knee', 'humanoid_right_elbow', 'humanoid_left_ankle_2'] },
    // The judoka who falls: its body lies on the mat.
    { page: 'judo.html', recording: 'judo.jsonl', robot: 'judoka_0', parts: ['JUDOKA_0', 'left_knee_0'] },
    { page: 'dog.html', recording: 'dog.jsonl', robot: 'dog', parts: ['front_left_knee', 'hind_right_knee'] },
  ];
  for (const { page: name, recording, robot, parts } of cases) {
    test(`${name}: ${parts.join(', ')}`, async () => {
      const mine = readLines(recording).filter((line) => line.robot === robot);
      const { page, problems } = await open(name);
      const drawnParts = await page.evaluate((name) => window.arenaReplay.parts(name), robot);
      for (const part of parts) {
        assert.ok(drawnParts.includes(part), `${part} is not among the drawn parts ${drawnParts}`);
        const moved = (line) => poseGap(poseOnRobot(line, part, drawnParts[0]), poseOnRobot(mine[0], part, drawnParts[0]));
        const size = (line) => moved(line).metres + 0.1 * moved(line).radians;
        let widest = 0;
        mine.forEach((line, k) => { if (size(line) > size(mine[widest])) widest = k; });
        assert.ok(movedVisibly(moved(mine[widest])), `${part} never moves a centimetre or turns a tenth of a radian on the robot`);
        const times = [mine[0].time, mine[widest].time, (mine[widest].time + mine[widest + 1 === mine.length ? widest : widest + 1].time) / 2];
        const drawn = [];
        for (const t of times) {
          await page.locator('#slider').fill(String(t));
          const shown = await page.evaluate(([name, part]) => window.arenaReplay.partAt(name, part), [robot, part]);
          assert.ok(shown.geoms.length > 0, `${part} draws no geom`);
          const pose = [...shown.position, ...shown.turn];
          const gap = poseGap(pose, lineAt(mine, robot, t).poses[part]);
          assert.ok(gap.metres < 1e-5 && gap.turn < 1e-6, `at ${t} s ${part} is drawn at ${pose}, recorded ${lineAt(mine, robot, t).poses[part]}`);
          drawn.push(pose);
        }
        assert.ok(movedVisibly(poseGap(drawn[0], drawn[1])), `${part} is drawn alike at ${times[0]} s and ${times[1]} s`);
      }
      if (name === 'judo.html') {
        const fallen = mine.find((line) => line.tilt > 1.2);
        assert.ok(fallen, 'the judoka never falls');
        await page.locator('#slider').fill(String(fallen.time));
        const body = await page.evaluate((name) => window.arenaReplay.partAt(name, 'JUDOKA_0'), robot);
        // The body's z axis, turned by the drawn turn, lies near the mat's plane.
        const [w, x, y, z] = body.turn;
        const up = 1 - 2 * (x * x + y * y);
        assert.ok(Math.abs(Math.acos(up) - fallen.tilt) < 1e-4, `drawn tilted ${Math.acos(up)}, recorded ${fallen.tilt}`);
      }
      assert.deepEqual(problems, []);
    });
  }

  test('the gripper closes: its fingers are drawn as far apart as the recording has them', async () => {
    const mine = readLines('gripper.jsonl');
    const { page } = await open('gripper.html');
    const apart = (left, right) => Math.hypot(...left.map((value, i) => value - right[i]));
    const closed = mine.findIndex((line) => line.grippers.gripper.resistivity > 0);
    assert.ok(closed > 0, 'the gripper never holds the block');
    const gaps = [];
    for (const line of [mine[0], mine[closed + 5]]) {
      await page.locator('#slider').fill(String(line.time));
      const [left, right] = await page.evaluate(() => ['left_finger', 'right_finger'].map((part) => window.arenaReplay.partAt('robot', part).position));
      gaps.push(apart(left, right));
      assert.ok(Math.abs(gaps.at(-1) - apart(line.poses.left_finger.slice(0, 3), line.poses.right_finger.slice(0, 3))) < 1e-5);
    }
    assert.ok(gaps[1] < gaps[0] - 0.01, `the fingers are ${gaps[0]} m apart open and ${gaps[1]} m holding the block`);
  });

  test('an older recording without poses still replays, each robot rigid as it starts', async () => {
    const lines = readLines('gripper_rigid.jsonl');
    assert.ok(lines.every((line) => line.poses === undefined));
    const { page, problems } = await open('gripper_rigid.html');
    const notes = await page.evaluate(() => window.arenaReplay.notes());
    assert.ok(notes.some((text) => text.includes('"poses"')), notes.join(' | '));
    const starts = await page.evaluate(() => JSON.parse(document.getElementById('arena-data').textContent)
      .scene.robots.find((robot) => robot.name === 'robot').parts);
    for (const t of [lines[3].time, lines.at(-1).time]) {
      await page.locator('#slider').fill(String(t));
      const line = lineAt(lines, 'robot', t);
      for (const start of starts) {
        // The part where it starts in the robot's frame, moved by the line's position and heading.
        const { position } = await page.evaluate((part) => window.arenaReplay.partAt('robot', part), start.name);
        const c = Math.cos(line.yaw), s = Math.sin(line.yaw);
        const expected = [line.x + c * start.pos[0] - s * start.pos[1], line.y + s * start.pos[0] + c * start.pos[1], line.z + start.pos[2]];
        assert.ok(Math.hypot(...position.map((value, i) => value - expected[i])) < 1e-5,
          `at ${t} s ${start.name} is drawn at ${position}, rigidly ${expected}`);
      }
    }
    assert.deepEqual(problems, []);
  });
});

describe('a replay of a robot that touches nothing', () => {
  test('labels its flat contact plot about the value it keeps', async () => {
    const lines = readLines('humanoid.jsonl');
    assert.ok(lines.every((line) => line.contacts.length === 0), 'the humanoid touches something');
    const { page, problems } = await open('humanoid.html');
    const labels = (await page.evaluate(() => window.arenaReplay.plotValueLabels('Contacts'))).map(Number);
    assert.ok(Math.min(...labels) < 0 && Math.max(...labels) > 0 && Math.max(...labels) - Math.min(...labels) <= 2, `labels ${labels}`);
    assert.deepEqual(problems, []);
  });
});

describe('a replay of the laser wall follower', () => {
  const lines = readLines('laser.jsonl');
  let page, problems;
  before(async () => ({ page, problems } = await open('laser.html')));

  test('plots the nearest range of its laser at every recorded line from the first scan', async () => {
    const titles = await page.evaluate(() => window.arenaReplay.plotTitles());
    assert.ok(titles.includes('Laser nearest range'), titles.join(' | '));
    assert.ok(lines.filter((line) => line.laser_nearest?.laser !== undefined).length > 20);
    // One series, the laser's, over every line of the robot, its axis naming the laser and metres.
    const points = await page.evaluate(() => window.arenaReplay.plotPoints('Laser nearest range'));
    assert.deepEqual(points, [lines.length]);
    const shown = await page.evaluate(() => window.arenaReplay.plotShown('Laser nearest range'));
    assert.equal(shown.axisLabel, 'laser (m)');
    assert.deepEqual(problems, []);
  });

  test('the page holds the scans, and its polar plot shows the last scan at or before the slider\'s time', async () => {
    const scanned = lines.filter((line) => Array.isArray(line.laser_scans?.laser));
    assert.ok(scanned.length > 10, `${scanned.length} scans recorded`);
    const held = await page.evaluate(() => JSON.parse(document.getElementById('arena-data').textContent)
      .lines.filter((line) => line.laser_scans?.laser).length);
    assert.equal(held, scanned.length);
    // The scene gives the laser's shape, which places each range at its ray's angle.
    const laser = await page.evaluate(() => JSON.parse(document.getElementById('arena-data').textContent)
      .scene.robots.find((robot) => robot.name === 'robot').lasers?.laser);
    assert.deepEqual(laser, { rays: scanned[0].laser_scans.laser.length, field_of_view: 2 * Math.PI, min_range: 0.03, max_range: 2 });
    // On a scan's line, between it and the next scan, and before the first.
    const k = Math.floor(scanned.length / 2);
    const cases = [[scanned[k].time, scanned[k]], [(scanned[k].time + scanned[k + 1].time) / 2, scanned[k]],
      [scanned.at(-1).time, scanned.at(-1)]];
    for (const [t, expected] of cases) {
      await page.evaluate((time) => window.arenaReplay.setTime(time), t);
      const [scan] = await page.evaluate(() => window.arenaReplay.scans());
      assert.equal(scan.device, 'laser');
      assert.equal(scan.time, expected.time, `at ${t} s the plot shows the scan of ${scan.time} s`);
      assert.deepEqual(scan.ranges, expected.laser_scans.laser);
      assert.equal(scan.points, expected.laser_scans.laser.length);
    }
    if (scanned[0].time > lines[0].time) {
      await page.evaluate((time) => window.arenaReplay.setTime(time), lines[0].time);
      assert.equal((await page.evaluate(() => window.arenaReplay.scans()))[0].time, null);
    }
    assert.deepEqual(problems, []);
  });

  test('the polar plot is drawn beside the 3D view, its scan in it', async () => {
    await page.evaluate((time) => window.arenaReplay.setTime(time), lines.at(-1).time);
    const canvas = page.locator('#scans canvas[data-device="laser"]');
    assert.ok(await canvas.isVisible(), 'no polar plot of the laser is shown');
    const box = await canvas.boundingBox(), view = await page.locator('#view').boundingBox();
    assert.ok(box.x >= view.x && box.x + box.width <= view.x + view.width && box.y >= view.y
      && box.y + box.height <= view.y + view.height, `the plot at ${JSON.stringify(box)} is not on the view ${JSON.stringify(view)}`);
    // Pixels of the scan's colour: the rays that met a wall.
    const blue = await canvas.evaluate((element) => {
      const pixels = element.getContext('2d').getImageData(0, 0, element.width, element.height).data;
      let count = 0;
      for (let i = 0; i < pixels.length; i += 4) if (pixels[i] < 80 && pixels[i + 1] > 80 && pixels[i + 1] < 140 && pixels[i + 2] > 150) ++count;
      return count;
    });
    assert.ok(blue > 200, `${blue} pixels of the scan's colour`);
    const title = await page.locator('#scans .title').textContent();
    assert.match(title, /^Laser scan: laser \(m\), at \d/);
  });

  test('the raw poses plot is hidden until asked for, and labelled', async () => {
    assert.ok(lines[0].poses, 'the recording has no poses');
    const hidden = await page.evaluate(() => window.arenaReplay.plotTitles());
    assert.ok(!hidden.some((title) => /pose/i.test(title)), hidden.join(' | '));
    assert.match(await page.locator('label#raw-toggle').textContent(), /raw part poses/);
    await page.locator('#raw-plots').check();
    const titles = await page.evaluate(() => window.arenaReplay.plotTitles());
    const poses = titles.find((title) => /^Part poses/.test(title));
    assert.ok(poses, titles.join(' | '));
    const parts = Object.keys(lines[0].poses).length;
    assert.equal((await page.evaluate((title) => window.arenaReplay.plotPoints(title), poses)).length, 7 * parts);
    await page.locator('#raw-plots').uncheck();
    assert.ok(!(await page.evaluate(() => window.arenaReplay.plotTitles())).includes(poses));
  });
});

describe('a replay of the scout world', () => {
  const lines = readLines('scout.jsonl');
  let page, problems;
  before(async () => ({ page, problems } = await open('scout.html')));

  test('plots its distance sensors in one plot titled in words, a series per device, with their unit', async () => {
    const devices = Object.keys(lines[0].distance_sensors ?? {});
    assert.equal(devices.length, 16, `the recording reads ${devices.join(', ')}`);
    const shown = await page.evaluate(() => window.arenaReplay.plotShown('Distance sensors'));
    assert.ok(shown, (await page.evaluate(() => window.arenaReplay.plotTitles())).join(' | '));
    assert.equal(shown.heading, 'Distance sensors (sensor units)');
    assert.equal(shown.axisLabel, 'sensor units');
    assert.deepEqual(shown.series.map((series) => series.label), devices);
    for (const { label, values } of shown.series)
      assert.deepEqual(values, lines.map((line) => line.distance_sensors[label]), `${label}'s series is not its readings`);
  });

  test('every plot is titled in words', async () => {
    const headings = await page.locator('#plots .plot .title').allTextContents();
    assert.ok(headings.length >= 5, headings.join(' | '));
    for (const heading of headings) assert.match(heading, /^[A-Z][a-z]+( [a-zA-Z]+)*( \(.+\))?$/, heading);
  });

  // The scout starts facing west, its heading near pi, and passes it within a second.
  test('the heading is plotted unwrapped: no neighbours more than pi apart', async () => {
    const shown = await page.evaluate(() => window.arenaReplay.plotShown('Heading and tilt'));
    const yaw = shown.series.find((series) => series.label === 'yaw').values;
    const recorded = lines.map((line) => line.yaw);
    assert.ok(recorded.some((value, k) => k > 0 && Math.abs(value - recorded[k - 1]) > Math.PI),
      'the recorded heading never passes pi: the run shows no wrap');
    yaw.forEach((value, k) => {
      if (k > 0) assert.ok(Math.abs(value - yaw[k - 1]) <= Math.PI, `yaw jumps from ${yaw[k - 1]} to ${value} at line ${k}`);
      const turns = (value - recorded[k]) / (2 * Math.PI);
      assert.ok(Math.abs(turns - Math.round(turns)) < 1e-9, `yaw ${value} at line ${k} is not the recorded ${recorded[k]} and whole turns`);
    });
  });

  test('loads without errors and fetches nothing', () => {
    assert.deepEqual(problems, []);
  });
});

// The view takes in the whole world whatever the window's shape: a tall narrow one, a wide short
// one, and one narrow enough to stack the plots below the view.
describe('the 3D view frames the world in any window shape', () => {
  for (const [width, height] of [[1100, 1400], [1600, 450], [560, 1000], [1280, 800]]) {
    test(`${width} by ${height}`, async () => {
      const { page } = await open('scout.html', { width, height });
      const canvas = await page.locator('#scene').boundingBox();
      assert.ok(canvas.width > 200 && canvas.height > 200, `the view is ${canvas.width} by ${canvas.height}`);
      const corners = await page.evaluate(() => window.arenaReplay.boundsInView());
      for (const [x, y] of corners) assert.ok(Math.abs(x) <= 1 && Math.abs(y) <= 1, `a corner of the world is out of view at ${x}, ${y}`);
      // Framed, not lost in the middle: the world spans most of the view across or up.
      const span = (axis) => Math.max(...corners.map((c) => c[axis])) - Math.min(...corners.map((c) => c[axis]));
      assert.ok(Math.max(span(0), span(1)) > 1.5, `the world spans ${span(0)} across and ${span(1)} up of 2`);
      await page.close();
    });
  }
});

describe('a replay of a robot without wheels', () => {
  test('plots its pose but no wheel speeds', async () => {
    const { page, problems } = await open('shapes.html');
    const titles = await page.evaluate(() => window.arenaReplay.plotTitles());
    assert.ok(!titles.includes('Wheel speeds'), titles.join(' | '));
    assert.ok(titles.includes('Position'), titles.join(' | '));
    assert.deepEqual(problems, []);
  });
});

describe('a replay of a robot with motion sensors', () => {
  test('plots each device\'s recorded numbers, a series for each of three', async () => {
    const lines = readLines('motion.jsonl').filter((line) => line.robot === 'turner');
    const { page, problems } = await open('motion.html');
    await page.evaluate(() => window.arenaReplay.select('turner'));
    const titles = await page.evaluate(() => window.arenaReplay.plotTitles());
    for (const title of ['Joint position sensors', 'Inertial units', 'Gyros', 'Compasses'])
      assert.ok(titles.includes(title), titles.join(' | '));
    const steps = lines.length;
    assert.deepEqual(await page.evaluate(() => window.arenaReplay.plotPoints('Gyros')), [steps, steps, steps]);
    assert.deepEqual(await page.evaluate(() => window.arenaReplay.plotPoints('Joint position sensors')), [steps, steps, steps]);
    // Each kind's unit on its value axis, with the device's name where the robot has one of it.
    const gyros = Object.keys(lines[0].gyros);
    const gyro = await page.evaluate(() => window.arenaReplay.plotShown('Gyros'));
    assert.equal(gyro.axisLabel, gyros.length === 1 ? `${gyros[0]} (rad/s)` : 'rad/s');
    assert.deepEqual(gyro.series.map((series) => series.label), gyros.flatMap((name) => ['x', 'y', 'z'].map((axis) => `${name} ${axis}`)));
    await page.evaluate(() => window.arenaReplay.select('resting'));
    assert.equal((await page.evaluate(() => window.arenaReplay.plotShown('Accelerometers')))?.axisLabel, 'accelerometer (m/s^2)');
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
