// The replay page: reads the run's data from the page itself, shows the world in 3D with a time
// slider, play, speed and step controls, and the selected robot's plots, console and messages.
// window.arenaReplay lets a test (or a curious user) drive and read it.

import * as THREE from 'three';
import { OrbitControls } from 'three/examples/jsm/controls/OrbitControls.js';
import 'uplot/dist/uPlot.min.css';
import './style.css';
import { bodyTracks, consoleOf, groupByRobot, indexAt, laserScansOf, messagesOf, signalsOf } from './recording.js';
import { Plots, ScanPlots } from './plots.js';
import { buildScene, showBody, showRobot } from './scene.js';
import { raysShown, setRaysShown } from './rays.js';

const scriptStartMs = performance.now();
// When each stage of opening the page ended, in ms after navigation: what holds back the first frame.
const stages = {};
const data = JSON.parse(document.getElementById('arena-data').textContent);
stages.parsed = performance.now();
const robots = groupByRobot(data.lines);
const bodies = bodyTracks(data.lines);
const names = [...robots.keys()];
let start = Infinity, end = 0;
for (const line of data.lines) { start = Math.min(start, line.time); end = Math.max(end, line.time); }
start = Math.min(start, 0);
const allTimes = [...new Set(data.lines.map((line) => line.time))].sort((a, b) => a - b);

const element = (id) => document.getElementById(id);
const slider = element('slider'), playButton = element('play'), clock = element('clock');
slider.min = String(start);
slider.max = String(end);
element('title').textContent = `Arena replay: ${data.world ?? data.recording}` +
  `, ${names.length} robot${names.length === 1 ? '' : 's'}, ${end.toFixed(3)} s`;
element('title').title = `recording: ${data.recording}`;
document.title = `Arena replay: ${data.world ?? data.recording}`;

function note(text, error = false) {
  const paragraph = document.createElement('p');
  paragraph.textContent = text;
  if (error) paragraph.className = 'error';
  element('notes').append(paragraph);
}
for (const text of data.notes ?? []) note(text);

// A browser that draws WebGL in software (no GPU, or a headless one) smooths no edges: there,
// multisampling costs several times the frame rate.
function softwareRenderer() {
  try {
    const probe = document.createElement('canvas').getContext('webgl');
    const info = probe?.getExtension('WEBGL_debug_renderer_info');
    const name = info ? String(probe.getParameter(info.UNMASKED_RENDERER_WEBGL)) : '';
    probe?.getExtension('WEBGL_lose_context')?.loseContext();
    return /swiftshader|llvmpipe|softpipe|software/i.test(name);
  } catch {
    return false;
  }
}

// The 3D view. Without WebGL the page still plays its plots and lists.
stages.grouped = performance.now();
const canvas = element('scene');
let renderer = null;
try {
  // The first WebGL context a browser makes starts its GPU process: on the first page opened,
  // most of the time before the first frame goes here.
  const software = softwareRenderer();
  stages.probed = performance.now();
  renderer = new THREE.WebGLRenderer({ canvas, antialias: !software, preserveDrawingBuffer: true });
  renderer.setPixelRatio(Math.min(devicePixelRatio, 2));
} catch (error) {
  note(`This browser cannot draw the world in 3D (${error.message}); the plots and lists still work.`, true);
}
stages.renderer = performance.now();
const world = buildScene(data.scene, robots, bodies);
stages.built = performance.now();
const camera = new THREE.PerspectiveCamera(40, 1, 0.01, 200);
camera.up.set(0, 0, 1);
const centre = world.bounds.getCenter(new THREE.Vector3());
// The view looks at the world from the south, above: it stands as far off as the window's shape
// needs to take in every corner of the world's box, with a margin, whether the window is tall and
// narrow or wide and short.
const lookFrom = new THREE.Vector3(0, -0.9, 1.1).normalize();
function fitCamera() {
  const corners = [];
  for (const x of [world.bounds.min.x, world.bounds.max.x])
    for (const y of [world.bounds.min.y, world.bounds.max.y])
      for (const z of [world.bounds.min.z, world.bounds.max.z]) corners.push(new THREE.Vector3(x, y, z).sub(centre));
  const right = new THREE.Vector3().crossVectors(camera.up, lookFrom).normalize();
  const up = new THREE.Vector3().crossVectors(lookFrom, right);
  const margin = 0.9;
  const tanY = Math.tan(THREE.MathUtils.degToRad(camera.fov / 2)) * margin, tanX = tanY * camera.aspect;
  // A corner at q from the centre sits at depth d - q.lookFrom: it is in view once its sideways
  // and upward offsets are within the depth times the half-view's tangents.
  let distance = 0.05;
  for (const q of corners) {
    const along = q.dot(lookFrom);
    distance = Math.max(distance, Math.abs(q.dot(right)) / tanX + along, Math.abs(q.dot(up)) / tanY + along);
  }
  camera.position.copy(centre).addScaledVector(lookFrom, distance);
  camera.far = Math.max(200, 4 * distance);
  camera.updateProjectionMatrix();
  camera.lookAt(centre);
}
fitCamera();
let controls = null, viewMoved = false;
if (renderer) {
  controls = new OrbitControls(camera, canvas);
  controls.target.copy(centre);
  controls.update();
  controls.addEventListener('change', () => { dirty = true; });
  // Once the user turns or moves the view, a new window shape keeps their view.
  controls.addEventListener('start', () => { viewMoved = true; });
}

const plots = new Plots(element('plots'), 410);
const scanPlots = new ScanPlots(element('scans'), 180);
element('raw-plots').addEventListener('change', (event) => {
  plots.showRaw = event.target.checked;
  if (selected) select(selected);
});
let time = start, playing = false, speed = 1, dirty = true, selected = null;
let frames = 0, firstFrameMs = null;
let renderMs = 0, updateMs = 0; // time spent drawing frames, and moving the page to a new time
let consoleEntries = [], messageEntries = [];

function fillList(list, entries) {
  delete list.dataset.shown;
  list.replaceChildren(...entries.map((entry) => {
    const item = document.createElement('li');
    item.textContent = `${entry.time.toFixed(3)}  ${entry.text}`;
    return item;
  }));
}

// Marks what is still to come in a list, and the latest entry, which it scrolls to (when that
// changes: playing touches no list otherwise).
function markList(list, entries) {
  const shown = indexAt(entries.map((entry) => entry.time), time);
  if (list.dataset.shown === String(shown)) return;
  list.dataset.shown = String(shown);
  list.childNodes.forEach((item, k) => { item.className = k > shown ? 'future' : k === shown ? 'current' : ''; });
  // The list scrolls, not the page around it.
  if (shown >= 0) {
    const item = list.childNodes[shown];
    if (item.offsetTop < list.scrollTop || item.offsetTop + item.offsetHeight > list.scrollTop + list.clientHeight)
      list.scrollTop = item.offsetTop + item.offsetHeight - list.clientHeight;
  }
}

function select(name) {
  if (!robots.has(name)) return false;
  selected = name;
  const robot = robots.get(name);
  for (const item of element('robots').children) item.classList.toggle('selected', item.dataset.robot === name);
  element('selected-title').textContent = `${name}: ${robot.lines.length} steps`;
  plots.show(robot, signalsOf(robot, world.views.get(name)?.declared));
  scanPlots.show(laserScansOf(robot), world.views.get(name)?.declared?.lasers);
  consoleEntries = consoleOf(robot);
  messageEntries = messagesOf(robot);
  fillList(element('console'), consoleEntries);
  fillList(element('messages'), messageEntries);
  dirty = true;
  update();
  return true;
}

function robotList() {
  const list = element('robots');
  const bodiless = (data.scene?.robots ?? []).filter((robot) => robot.body === null);
  for (const name of names) {
    const item = document.createElement('li');
    item.dataset.robot = name;
    const colour = world.views.get(name).declared?.path_color ?? [0.1, 0.3, 0.9];
    const swatch = document.createElement('span');
    swatch.className = 'swatch';
    swatch.style.background = `rgb(${colour.map((c) => Math.round(255 * c)).join(',')})`;
    item.append(swatch, `${name} (${world.views.get(name).declared?.program ?? 'recorded'})`);
    item.addEventListener('click', () => select(name));
    list.append(item);
  }
  for (const robot of bodiless) {
    const item = document.createElement('li');
    item.className = 'bodiless';
    item.textContent = `${robot.name} (${robot.program}, ${robot.supervisor ? 'supervisor' : 'robot'} without a body: not in the recording)`;
    list.append(item);
  }
}

function update() {
  for (const [name, robot] of robots) showRobot(world.views.get(name), robot, indexAt(robot.times, time));
  for (const [name, track] of bodies) showBody(world.bodyViews.get(name), track, indexAt(track.times, time));
  if (selected) {
    const group = world.views.get(selected).group;
    world.marker.visible = true;
    world.marker.position.set(group.position.x, group.position.y, 0.004);
  }
  slider.value = String(time);
  clock.textContent = `${time.toFixed(3)} s / ${end.toFixed(3)} s${selected ? `, ${stepLabel(robots.get(selected))}` : ''}`;
  plots.setTime(time);
  scanPlots.setTime(time, indexAt);
  markList(element('console'), consoleEntries);
  markList(element('messages'), messageEntries);
  dirty = true;
}

// The selected robot's step at the slider's time, or where its controller failed once it has.
function stepLabel(robot) {
  const index = indexAt(robot.times, time);
  const failure = robot.lines[index]?.end;
  if (failure && typeof failure === 'object' && Number.isFinite(failure.time))
    return `${failure.how} at step ${failure.step}, ${failure.time.toFixed(3)} s`;
  return `step ${index + 1}`;
}

function setTime(t) {
  time = Math.min(Math.max(Number(t), start), end);
  update();
}

function setPlaying(on) {
  playing = on && time < end;
  playButton.textContent = playing ? 'Pause' : 'Play';
}

// Step mode: to the selected robot's next (or previous) line, or any robot's when none is chosen.
function step(direction) {
  setPlaying(false);
  const times = selected ? robots.get(selected).times : allTimes;
  const k = indexAt(times, time);
  const target = direction > 0 ? times[Math.min(k + 1, times.length - 1)]
    : times[Math.max((times[k] === time ? k : k + 1) - 1, 0)];
  if (target !== undefined) setTime(target);
}

playButton.addEventListener('click', () => {
  if (time >= end) setTime(start);
  setPlaying(!playing);
});
element('step-back').addEventListener('click', () => step(-1));
element('step-forward').addEventListener('click', () => step(1));
element('speed').addEventListener('change', (event) => { speed = Number(event.target.value); });
slider.addEventListener('input', () => { setPlaying(false); setTime(slider.value); });
// The sensors' rays, shown or hidden (the box, or R).
function showRays(on) {
  setRaysShown(on);
  element('rays').checked = on;
  update();
}
element('rays').addEventListener('change', (event) => showRays(event.target.checked));
document.addEventListener('keydown', (event) => {
  if (event.target.tagName === 'SELECT') return;
  if (event.key === ' ') { event.preventDefault(); playButton.click(); }
  if (event.key === 'ArrowRight') step(1);
  if (event.key === 'ArrowLeft') step(-1);
  if (event.key === 'r' || event.key === 'R') showRays(!raysShown());
});

// A click (not a drag of the view) on a robot selects it.
let pressedAt = null;
canvas.addEventListener('pointerdown', (event) => { pressedAt = [event.clientX, event.clientY]; });
canvas.addEventListener('pointerup', (event) => {
  if (!pressedAt || Math.hypot(event.clientX - pressedAt[0], event.clientY - pressedAt[1]) > 4) return;
  const box = canvas.getBoundingClientRect();
  const pointer = new THREE.Vector2(((event.clientX - box.left) / box.width) * 2 - 1, -((event.clientY - box.top) / box.height) * 2 + 1);
  const ray = new THREE.Raycaster();
  ray.setFromCamera(pointer, camera);
  const groups = [...world.views.values()].filter((view) => !view.unrecorded).map((view) => view.group);
  for (const hit of ray.intersectObjects(groups, true)) {
    let object = hit.object;
    while (object && object.userData.robot === undefined) object = object.parent;
    if (object) { select(object.userData.robot); return; }
  }
});

function resize() {
  const width = canvas.clientWidth, height = canvas.clientHeight;
  if (!renderer || (canvas.width === Math.floor(width * renderer.getPixelRatio()) && camera.aspect === width / height)) return;
  renderer.setSize(width, height, false);
  camera.aspect = width / Math.max(height, 1);
  camera.updateProjectionMatrix();
  if (!viewMoved) {
    fitCamera();
    controls?.update();
  }
  dirty = true;
}

let last = null;
function frame(now) {
  if (playing && last !== null) {
    const began = performance.now();
    setTime(time + ((now - last) / 1000) * speed);
    updateMs += performance.now() - began;
    if (time >= end) setPlaying(false);
  }
  last = now;
  resize();
  if (renderer && dirty) {
    const began = performance.now();
    renderer.render(world.scene, camera);
    renderMs += performance.now() - began;
    dirty = false;
    frames += 1;
    if (firstFrameMs === null) firstFrameMs = performance.now();
  }
  requestAnimationFrame(frame);
}

robotList();
if (names.length) select(names[0]);
update();
stages.plotted = performance.now();
requestAnimationFrame(frame);

window.arenaReplay = {
  start, end,
  robots: () => names,
  time: () => time,
  setTime,
  play: () => setPlaying(true),
  pause: () => setPlaying(false),
  playing: () => playing,
  setSpeed: (value) => { speed = value; },
  step,
  select,
  selected: () => selected,
  // Where the robot is drawn now, and where the selection marker is when it is the selected one.
  poseAt: (name) => {
    const view = world.views.get(name);
    if (!view) return null;
    const { group } = view;
    return {
      x: group.position.x, y: group.position.y, z: group.position.z, yaw: group.rotation.z,
      marker: name === selected && world.marker.visible ? { x: world.marker.position.x, y: world.marker.position.y } : null,
    };
  },
  // A robot's parts, and where one is drawn now in the world: position and turn [w, x, y, z].
  parts: (name) => [...(world.views.get(name)?.parts.keys() ?? [])],
  partAt: (name, part) => {
    const group = world.views.get(name)?.parts.get(part)?.group;
    if (!group) return null;
    const position = group.getWorldPosition(new THREE.Vector3());
    const turn = group.getWorldQuaternion(new THREE.Quaternion());
    const geoms = group.children.map((child) => child.userData.geom).filter((id) => id !== undefined);
    return { position: position.toArray(), turn: [turn.w, turn.x, turn.y, turn.z], geoms };
  },
  // Where a loose body is drawn now (its group of geoms, or its marker without the world).
  bodies: () => [...world.bodyViews.keys()],
  bodyAt: (name) => {
    const view = world.bodyViews.get(name);
    if (!view) return null;
    const { position } = view.group;
    // The model's geoms the group holds, by id (none when only a marker stands for the body).
    const geoms = view.group.children.map((child) => child.userData.geom).filter((id) => id !== undefined);
    return { x: position.x, y: position.y, z: position.z, geoms };
  },
  // Where the robot's body is on the canvas, in CSS pixels from its top left corner.
  screenPosition: (name) => {
    const point = world.views.get(name).group.position.clone().project(camera);
    return { x: ((point.x + 1) / 2) * canvas.clientWidth, y: ((1 - point.y) / 2) * canvas.clientHeight };
  },
  plotTitles: () => plots.titles(),
  plotPoints: (title) => plots.points(title),
  plotValueLabels: (title) => plots.valueLabels(title),
  plotShown: (title) => plots.shown(title),
  showRawPlots: (on) => { element('raw-plots').checked = on; element('raw-plots').dispatchEvent(new Event('change')); },
  scans: () => scanPlots.shownScans(),
  // Where the corners of the world's box fall in the view: x and y from -1 to 1 across the canvas.
  boundsInView: () => {
    const { min, max } = world.bounds;
    const corners = [];
    for (const x of [min.x, max.x]) for (const y of [min.y, max.y]) for (const z of [min.z, max.z]) {
      const point = new THREE.Vector3(x, y, z).project(camera);
      corners.push([point.x, point.y]);
    }
    return corners;
  },
  consoleLines: () => consoleEntries,
  messageLines: () => messageEntries,
  listedRobots: () => [...element('robots').children].map((item) => item.textContent),
  notes: () => [...element('notes').children].map((item) => item.textContent),
  frames: () => frames,
  firstFrameMs: () => firstFrameMs,
  scriptStartMs: () => scriptStartMs,
  stages: () => ({ ...stages, drawn: firstFrameMs }),
  costs: () => ({ frames, renderMs, updateMs }),
  renders3d: () => renderer !== null,
  setRays: showRays,
  raysShown,
};
