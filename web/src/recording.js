// The recording as the page uses it: each robot's lines in order, found by time, and the signals
// of its lines as columns to plot. Fields the page does not know are plotted as they come: a
// number, a list of numbers, or a map of names to numbers or to lists of numbers.

const knownFields = new Set(['time', 'robot', 'step', 'x', 'y', 'z', 'yaw', 'tilt', 'wheels', 'leds',
  'servos', 'ink', 'sent', 'received', 'contacts', 'stopped', 'end', 'console', 'bodies']);

export function groupByRobot(lines) {
  const robots = new Map();
  for (const line of lines) {
    let robot = robots.get(line.robot);
    if (!robot) {
      robot = { name: line.robot, lines: [], times: [] };
      robots.set(line.robot, robot);
    }
    robot.lines.push(line);
    robot.times.push(line.time);
  }
  return robots;
}

// The loose bodies' recorded positions: body name -> {times, positions}, in time order. Every
// robot's line holds them, so lines of several robots at one time say the same: one is kept.
export function bodyTracks(lines) {
  const tracks = new Map();
  const ordered = lines.filter((line) => line.bodies && typeof line.bodies === 'object')
    .map((line, k) => [line, k]).sort(([a, j], [b, k]) => a.time - b.time || j - k);
  for (const [line] of ordered) {
    for (const [name, position] of Object.entries(line.bodies)) {
      if (!Array.isArray(position) || position.length !== 3 || !position.every(Number.isFinite)) continue;
      let track = tracks.get(name);
      if (!track) tracks.set(name, track = { times: [], positions: [] });
      if (track.times.at(-1) === line.time) track.positions[track.positions.length - 1] = position;
      else { track.times.push(line.time); track.positions.push(position); }
    }
  }
  return tracks;
}

// The index of the last time at or before t, -1 when all come later.
export function indexAt(times, t) {
  let low = 0, high = times.length - 1, found = -1;
  while (low <= high) {
    const middle = (low + high) >> 1;
    if (times[middle] <= t) { found = middle; low = middle + 1; } else high = middle - 1;
  }
  return found;
}

// The names under a map field in any of the lines, in the order first seen.
function keysOf(lines, field) {
  const keys = [];
  const seen = new Set();
  for (const line of lines) {
    const value = line[field];
    if (value === null || typeof value !== 'object' || Array.isArray(value)) continue;
    for (const key of Object.keys(value)) if (!seen.has(key)) { seen.add(key); keys.push(key); }
  }
  return keys;
}

function numberOr(value) {
  return typeof value === 'number' && Number.isFinite(value) ? value : (value === true ? 1 : value === false ? 0 : null);
}

function bytes(messages) {
  if (!Array.isArray(messages)) return 0;
  let total = 0;
  for (const message of messages) total += numberOr(message.size) ?? 0;
  return total;
}

// The plots of a robot: [{title, labels, columns}] where columns hold one value (or null) per line.
// declared is the robot's entry of the scene, when the page has one: it says which signals the
// robot has (a robot without wheels gets no wheel plot).
export function signalsOf(robot, declared) {
  const lines = robot.lines;
  const plots = [];
  const column = (pick) => lines.map((line) => numberOr(pick(line)));
  const add = (title, series) => {
    const kept = series.filter(([, values]) => values.some((value) => value !== null));
    if (kept.length) plots.push({ title, labels: kept.map(([label]) => label), columns: kept.map(([, values]) => values) });
  };
  if (declared?.wheels !== false)
    add('Wheel speeds', [['left', column((l) => l.wheels?.[0])], ['right', column((l) => l.wheels?.[1])]]);
  add('Servo positions', keysOf(lines, 'servos').map((key) => [key, column((l) => l.servos?.[key])]));
  add('LEDs', keysOf(lines, 'leds').map((key) => [key, column((l) => l.leds?.[key])]));
  add('Pen ink', ['red', 'green', 'blue', 'level'].map((label, i) => [label, column((l) => l.ink?.[i])]));
  if (lines.some((line) => line.sent || line.received))
    add('Messages (bytes)', [['sent', column((l) => bytes(l.sent))], ['received', column((l) => bytes(l.received))]]);
  add('Contacts', [['touching', column((l) => (Array.isArray(l.contacts) ? l.contacts.length : null))]]);
  add('Position (m)', [['x', column((l) => l.x)], ['y', column((l) => l.y)], ['z', column((l) => l.z)]]);
  add('Heading and tilt (rad)', [['yaw', column((l) => l.yaw)], ['tilt', column((l) => l.tilt)]]);
  add('Loose bodies (m)', keysOf(lines, 'bodies').flatMap((name) =>
    ['x', 'y', 'z'].map((axis, i) => [`${name} ${axis}`, column((l) => l.bodies?.[name]?.[i])])));

  // Fields of later recordings (a gripper's readings, a touch sensor's): plotted by their name.
  const extra = [];
  const seen = new Set();
  for (const line of lines)
    for (const key of Object.keys(line)) if (!knownFields.has(key) && !seen.has(key)) { seen.add(key); extra.push(key); }
  for (const key of extra) {
    const sample = lines.find((line) => line[key] !== undefined)[key];
    if (typeof sample === 'number' || typeof sample === 'boolean') add(key, [[key, column((l) => l[key])]]);
    else if (Array.isArray(sample))
      add(key, sample.map((_, i) => [`${key}[${i}]`, column((l) => (Array.isArray(l[key]) ? l[key][i] : null))]));
    else if (sample && typeof sample === 'object')
      add(key, keysOf(lines, key).flatMap((name) => {
        // A device's list of numbers (an inertial unit's three angles) is a series per element.
        const first = lines.find((line) => line[key]?.[name] !== undefined)[key][name];
        if (!Array.isArray(first)) return [[name, column((l) => l[key]?.[name])]];
        return first.map((_, i) => [`${name}[${i}]`, column((l) => (Array.isArray(l[key]?.[name]) ? l[key][name][i] : null))]);
      }));
  }
  return plots;
}

// The console lines of a robot: {time, text}, split at line ends.
export function consoleOf(robot) {
  const entries = [];
  for (const line of robot.lines) {
    if (!Array.isArray(line.console)) continue;
    for (const text of line.console)
      for (const part of String(text).replace(/\n$/, '').split('\n')) entries.push({ time: line.time, text: part });
  }
  return entries;
}

function printable(hex) {
  let text = '';
  for (let i = 0; i + 1 < hex.length; i += 2) {
    const byte = parseInt(hex.slice(i, i + 2), 16);
    text += byte >= 32 && byte < 127 ? String.fromCharCode(byte) : '.';
  }
  return text;
}

// What a robot sent and received: {time, text}.
export function messagesOf(robot) {
  const entries = [];
  for (const line of robot.lines) {
    for (const [field, verb] of [['sent', 'sent'], ['received', 'received']]) {
      if (!Array.isArray(line[field])) continue;
      for (const message of line[field]) {
        const hex = typeof message.hex === 'string' ? message.hex : '';
        const queued = typeof message.queued === 'number' && message.queued > 0 ? `, ${message.queued} queued` : '';
        entries.push({ time: line.time, text: `${verb} ${message.device ?? '?'} ch ${message.channel ?? '?'}: ${message.size ?? hex.length / 2} B ${hex} "${printable(hex)}"${queued}` });
      }
    }
  }
  return entries;
}
