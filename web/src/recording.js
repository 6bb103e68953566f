// The recording as the page uses it: each robot's lines in order, found by time, and the signals
// of its lines as columns to plot. Fields the page does not know are plotted as they come: a
// number, a list of numbers, or a map of names to numbers or to lists of numbers.

const knownFields = new Set(['time', 'robot', 'step', 'x', 'y', 'z', 'yaw', 'tilt', 'wheels', 'leds',
  'servos', 'ink', 'sent', 'received', 'contacts', 'stopped', 'end', 'console', 'bodies', 'poses',
  'laser_scans', 'grippers']);

// The sensors' readings, one plot per kind of device: its title, the unit of its value axis, and
// the names of the elements of a reading that is a list (a series per element and device).
// Angles that turn round (an inertial unit's) are unwrapped, as the heading is.
const sensorKinds = [
  { field: 'distance_sensors', title: 'Distance sensors', unit: 'sensor units' },
  { field: 'light_sensors', title: 'Light sensors', unit: 'sensor units' },
  { field: 'touch', title: 'Touch sensors', unit: '1 touching, 0 not' },
  { field: 'laser_nearest', title: 'Laser nearest range', unit: 'm' },
  { field: 'laser_nearest_bearings', title: 'Laser nearest bearing', unit: 'rad', angle: true },
  { field: 'gps', title: 'GPS position', unit: 'm', elements: ['x', 'y', 'z'] },
  { field: 'position_sensors', title: 'Joint position sensors', unit: 'rad, m for a slide' },
  { field: 'inertial_units', title: 'Inertial units', unit: 'rad', elements: ['roll', 'pitch', 'yaw'], angle: true },
  { field: 'accelerometers', title: 'Accelerometers', unit: 'm/s^2', elements: ['x', 'y', 'z'] },
  { field: 'gyros', title: 'Gyros', unit: 'rad/s', elements: ['x', 'y', 'z'] },
  { field: 'compasses', title: 'Compasses', unit: 'north vector', elements: ['x', 'y', 'z'] },
];
for (const { field } of sensorKinds) knownFields.add(field);

// An angle's series without its jumps of a whole turn: each value moved by the turns that keep it
// within half a turn of the one before (a heading that passes pi goes on to 3.2, not to -3.08).
export function unwrapped(values) {
  const out = [];
  let previous = null, turns = 0;
  for (const value of values) {
    if (value === null) { out.push(null); continue; }
    if (previous !== null) turns += Math.round((previous - value) / (2 * Math.PI));
    out.push(value + 2 * Math.PI * turns);
    previous = value;
  }
  return out;
}

// A field's name in words: "grippers" -> "Grippers", "wheel_slip" -> "Wheel slip".
function inWords(key) {
  const words = key.replace(/_/g, ' ');
  return words.charAt(0).toUpperCase() + words.slice(1);
}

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

// The plots of a robot: [{title, unit, labels, columns, raw}] where columns hold one value (or
// null) per line; raw marks a plot the page shows only when asked (the parts' poses: seven raw
// coordinates of each part). declared is the robot's entry of the scene, when the page has one:
// it says which signals the robot has (a robot without wheels gets no wheel plot).
export function signalsOf(robot, declared) {
  const lines = robot.lines;
  const plots = [];
  const column = (pick) => lines.map((line) => numberOr(pick(line)));
  // axis: the value axis's label, by default the unit.
  const add = (title, unit, series, { raw = false, axis = unit } = {}) => {
    const kept = series.filter(([, values]) => values.some((value) => value !== null));
    if (kept.length) plots.push({ title, unit, axis, raw, labels: kept.map(([label]) => label), columns: kept.map(([, values]) => values) });
  };
  if (declared?.wheels !== false)
    add('Wheel speeds', 'program units', [['left', column((l) => l.wheels?.[0])], ['right', column((l) => l.wheels?.[1])]]);
  add('Servo positions', 'rad, m for a slide', keysOf(lines, 'servos').map((key) => [key, column((l) => l.servos?.[key])]));
  add('LEDs', '1 on, 0 off', keysOf(lines, 'leds').map((key) => [key, column((l) => l.leds?.[key])]));
  add('Pen ink', '0 to 1', ['red', 'green', 'blue', 'level'].map((label, i) => [label, column((l) => l.ink?.[i])]));
  if (lines.some((line) => line.sent || line.received))
    add('Messages', 'bytes', [['sent', column((l) => bytes(l.sent))], ['received', column((l) => bytes(l.received))]]);
  add('Contacts', 'count', [['touching', column((l) => (Array.isArray(l.contacts) ? l.contacts.length : null))]]);
  add('Position', 'm', [['x', column((l) => l.x)], ['y', column((l) => l.y)], ['z', column((l) => l.z)]]);
  add('Heading and tilt', 'rad', [['yaw', unwrapped(column((l) => l.yaw))], ['tilt', column((l) => l.tilt)]]);
  add('Gripper opening', 'm', keysOf(lines, 'grippers').map((key) => [key, column((l) => l.grippers?.[key]?.opening)]));
  add('Loose bodies', 'm', keysOf(lines, 'bodies').flatMap((name) =>
    ['x', 'y', 'z'].map((axis, i) => [`${name} ${axis}`, column((l) => l.bodies?.[name]?.[i])])));

  // The value axis of a kind's plot names its device when the robot has one of the kind.
  for (const kind of sensorKinds) {
    const devices = keysOf(lines, kind.field);
    add(kind.title, kind.unit, devices.flatMap((device) => {
      const pick = (i) => column((l) => (i === undefined ? l[kind.field]?.[device] : l[kind.field]?.[device]?.[i]));
      const series = kind.elements ? kind.elements.map((element, i) => [`${device} ${element}`, pick(i)]) : [[device, pick()]];
      return kind.angle ? series.map(([label, values]) => [label, unwrapped(values)]) : series;
    }), { axis: devices.length === 1 ? `${devices[0]} (${kind.unit})` : kind.unit });
  }

  // Fields of later recordings: plotted by their name.
  const extra = [];
  const seen = new Set();
  for (const line of lines)
    for (const key of Object.keys(line)) if (!knownFields.has(key) && !seen.has(key)) { seen.add(key); extra.push(key); }
  for (const key of extra) add(inWords(key), '', seriesOf(lines, key, column));

  add('Part poses (raw x, y, z, qw, qx, qy, qz of each part)', 'm, quaternion', seriesOf(lines, 'poses', column), { raw: true });
  return plots;
}

// The series of a field the page plots as it comes: a number, a list of numbers, or a map of names
// to numbers or to lists of numbers (a series per element).
function seriesOf(lines, key, column) {
  const sample = lines.find((line) => line[key] !== undefined)?.[key];
  if (typeof sample === 'number' || typeof sample === 'boolean') return [[key, column((l) => l[key])]];
  if (Array.isArray(sample))
    return sample.map((_, i) => [`${key}[${i}]`, column((l) => (Array.isArray(l[key]) ? l[key][i] : null))]);
  if (!sample || typeof sample !== 'object') return [];
  return keysOf(lines, key).flatMap((name) => {
    const first = lines.find((line) => line[key]?.[name] !== undefined)[key][name];
    if (!Array.isArray(first)) return [[name, column((l) => l[key]?.[name])]];
    return first.map((_, i) => [`${name}[${i}]`, column((l) => (Array.isArray(l[key]?.[name]) ? l[key][name][i] : null))]);
  });
}

// A robot's laser scans: device name -> {times, scans}, the lines at which the laser took a scan
// and its ranges then, in time order.
export function laserScansOf(robot) {
  const scans = new Map();
  for (const line of robot.lines) {
    if (!line.laser_scans || typeof line.laser_scans !== 'object') continue;
    for (const [device, ranges] of Object.entries(line.laser_scans)) {
      if (!Array.isArray(ranges)) continue;
      let track = scans.get(device);
      if (!track) scans.set(device, track = { times: [], scans: [] });
      track.times.push(line.time);
      track.scans.push(ranges);
    }
  }
  return scans;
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
