// The world in three.js: the model's geoms (z is up, as in the model), each robot's in a group per
// part (its body and each body a joint moves) that the part's recorded pose places, so that a
// fallen robot lies and servos, fingers and legs move as they did; a recording without poses
// (an older one) moves the robot's parts rigidly, as they start, by its position and heading. Its
// path and pen trail are drawn up to the current time, its LEDs lit and its sensors' rays drawn
// (rays.js) as recorded.
// How a device shows (an LED's colours, brightness and glow, a pen's tip) is in the scene's data,
// written by the device's kind (Device::present), not known here.
// Each loose body's geoms are a group that its recorded position moves; the recording has no
// orientation for them, so they keep the turn the model starts them with.

import * as THREE from 'three';
import { buildRays, showRays } from './rays.js';

const pathHeight = 0.0015; // metres above the floor, under any pen trail
const trailHeight = 0.003;
const markerRadius = 0.04; // a robot drawn without its world's geoms
const bodyMarkerRadius = 0.02; // a loose body drawn without its world's geoms
const checkerSquare = 0.15; // metres: the floor's squares

function geometryOf(geom, meshes) {
  const [a, b, c] = geom.size;
  switch (geom.type) {
    case 'box': return new THREE.BoxGeometry(2 * a, 2 * b, 2 * c);
    case 'sphere': return new THREE.SphereGeometry(a, 24, 16);
    case 'ellipsoid': return new THREE.SphereGeometry(1, 24, 16).scale(a, b, c);
    // three.js builds cylinders and capsules along y; the model's lie along z.
    case 'cylinder': return new THREE.CylinderGeometry(a, a, 2 * b, 32).rotateX(Math.PI / 2);
    case 'capsule': return new THREE.CapsuleGeometry(a, 2 * b, 8, 16).rotateX(Math.PI / 2);
    case 'plane': return new THREE.PlaneGeometry(2 * a, 2 * b);
    case 'mesh': {
      const mesh = meshes[geom.mesh];
      const geometry = new THREE.BufferGeometry();
      geometry.setAttribute('position', new THREE.Float32BufferAttribute(mesh.vertices, 3));
      geometry.setIndex(mesh.faces);
      geometry.computeVertexNormals();
      return geometry;
    }
    default: return null;
  }
}

function checkerTexture(size) {
  const texture = new THREE.DataTexture(new Uint8Array([255, 255, 255, 255, 220, 220, 220, 255,
    220, 220, 220, 255, 255, 255, 255, 255]), 2, 2);
  texture.magFilter = THREE.NearestFilter;
  texture.wrapS = texture.wrapT = THREE.RepeatWrapping;
  texture.repeat.set(size[0] / checkerSquare, size[1] / checkerSquare);
  texture.needsUpdate = true;
  return texture;
}

function materialOf(geom) {
  const [r, g, b, a] = geom.rgba;
  const material = new THREE.MeshLambertMaterial({ color: new THREE.Color(r, g, b), transparent: a < 1, opacity: a });
  if (geom.type === 'plane') material.map = checkerTexture(geom.size);
  return material;
}

function placed(object, pose) {
  object.position.set(pose.pos[0], pose.pos[1], pose.pos[2]);
  object.quaternion.set(pose.quat[1], pose.quat[2], pose.quat[3], pose.quat[0]);
  return object;
}

// A pen tip's place in the world when its robot stands at the line's pose.
function tipAt(line, tip) {
  const c = Math.cos(line.yaw), s = Math.sin(line.yaw);
  return [line.x + c * tip[0] - s * tip[1], line.y + s * tip[0] + c * tip[1]];
}

// The scene of the replay: robots maps a robot's name to its recorded lines, bodies a loose body's
// name to its recorded positions (recording.js).
export function buildScene(sceneData, robots, bodies) {
  const scene = new THREE.Scene();
  scene.background = new THREE.Color(0xdfe6ee);
  scene.add(new THREE.HemisphereLight(0xffffff, 0x888888, 1.6));
  const sun = new THREE.DirectionalLight(0xffffff, 1.4);
  sun.position.set(0.5, -0.8, 2);
  scene.add(sun);

  const bounds = new THREE.Box3();
  const views = new Map(); // robot name -> {group, leds, path, trail}
  const declared = new Map((sceneData?.robots ?? []).map((robot) => [robot.name, robot]));
  for (const [name, robot] of robots) {
    const group = new THREE.Group();
    group.userData.robot = name;
    scene.add(group);
    views.set(name, { group, leds: [], declared: declared.get(name), parts: partsOf(group, declared.get(name)) });
    for (const line of robot.lines) bounds.expandByPoint(new THREE.Vector3(line.x, line.y, line.z));
  }

  // A robot of the world that the recording never reached stays where it starts.
  for (const [name, robot] of declared) {
    if (views.has(name) || !robot.start) continue;
    const group = new THREE.Group();
    group.position.set(robot.start[0], robot.start[1], robot.start[2]);
    group.rotation.set(0, 0, robot.start[3]);
    scene.add(group);
    views.set(name, { group, leds: [], declared: robot, unrecorded: true, parts: partsOf(group, robot) });
  }

  // Loose bodies: the world's, placed where they start, and any the recording follows that the
  // world lacks (no world given), placed at their first recorded position.
  const bodyViews = new Map(); // body name -> {group, start}
  for (const body of sceneData?.bodies ?? []) {
    const group = new THREE.Group();
    group.position.set(...body.start);
    scene.add(group);
    bodyViews.set(body.name, { group, start: body.start });
  }
  for (const [name, track] of bodies) {
    for (const position of track.positions) bounds.expandByPoint(new THREE.Vector3(...position));
    if (bodyViews.has(name)) continue;
    const group = new THREE.Group();
    group.position.set(...track.positions[0]);
    scene.add(group);
    bodyViews.set(name, { group, start: null });
  }

  for (const geom of sceneData?.geoms ?? []) {
    const geometry = geometryOf(geom, sceneData.meshes ?? []);
    if (!geometry) continue;
    const mesh = placed(new THREE.Mesh(geometry, materialOf(geom)), geom);
    mesh.userData.geom = geom.id;
    const view = geom.robot !== null ? views.get(geom.robot) : undefined;
    const body = geom.body ? bodyViews.get(geom.body) : undefined;
    if (view) {
      (view.parts.get(geom.part)?.group ?? view.group).add(mesh);
    } else if (body) {
      body.group.add(mesh);
      bounds.expandByObject(mesh);
    } else {
      scene.add(mesh);
      if (geom.type !== 'plane') bounds.expandByObject(mesh);
    }
  }

  for (const [name, view] of views) {
    const robot = robots.get(name);
    if (!robot) continue;
    if (!view.group.getObjectByProperty('isMesh', true)) {
      const marker = new THREE.Mesh(new THREE.CylinderGeometry(markerRadius, markerRadius, 0.03, 24).rotateX(Math.PI / 2),
        new THREE.MeshLambertMaterial({ color: 0x3366cc }));
      view.group.add(marker);
    }
    const colour = view.declared?.path_color ?? [0.1, 0.3, 0.9];
    for (const [device, led] of Object.entries(view.declared?.leds ?? {})) {
      const mesh = findGeom(view.group, led.geom);
      // Shown by the LED's own rule: its colour times its brightness, on or off, glowing when on.
      if (mesh) {
        view.leds.push({ device, mesh, color: new THREE.Color(...led.color),
          on: led.on_brightness, off: led.off_brightness, glow: led.on_glow });
      }
    }

    // The path: the body's place at every line, shown up to the current one.
    const points = new Float32Array(3 * robot.lines.length);
    robot.lines.forEach((line, k) => points.set([line.x, line.y, pathHeight], 3 * k));
    const pathGeometry = new THREE.BufferGeometry();
    pathGeometry.setAttribute('position', new THREE.BufferAttribute(points, 3));
    view.path = new THREE.Line(pathGeometry, new THREE.LineBasicMaterial({ color: new THREE.Color(...colour) }));
    view.path.frustumCulled = false;
    scene.add(view.path);

    // The pen's trail: the stretch to each line's tip in the ink that the line before set.
    const pen = view.declared?.pen;
    if (pen && robot.lines.some((line) => Array.isArray(line.ink))) {
      const count = Math.max(robot.lines.length - 1, 0);
      const positions = new Float32Array(6 * count), colours = new Float32Array(6 * count);
      for (let k = 1; k < robot.lines.length; ++k) {
        const ink = robot.lines[k - 1].ink;
        const from = tipAt(robot.lines[k - 1], pen.pos), to = tipAt(robot.lines[k], pen.pos);
        const inked = Array.isArray(ink) && ink[3] > 0;
        positions.set([from[0], from[1], trailHeight, inked ? to[0] : from[0], inked ? to[1] : from[1], trailHeight], 6 * (k - 1));
        if (inked) colours.set([ink[0], ink[1], ink[2], ink[0], ink[1], ink[2]], 6 * (k - 1));
      }
      const trailGeometry = new THREE.BufferGeometry();
      trailGeometry.setAttribute('position', new THREE.BufferAttribute(positions, 3));
      trailGeometry.setAttribute('color', new THREE.BufferAttribute(colours, 3));
      view.trail = new THREE.LineSegments(trailGeometry, new THREE.LineBasicMaterial({ vertexColors: true }));
      view.trail.frustumCulled = false;
      scene.add(view.trail);
    }
    buildRays(view, robot);
  }

  // The view takes in each robot as it is drawn at its first line, limbs and all.
  for (const [name, view] of views) {
    const line = robots.get(name)?.lines[0];
    if (!line) continue;
    view.group.position.set(line.x, line.y, line.z);
    view.group.rotation.set(0, 0, line.yaw);
    placeParts(view, line);
    bounds.expandByObject(view.group);
  }

  for (const body of bodyViews.values()) {
    if (body.group.children.length > 0) continue;
    body.group.add(new THREE.Mesh(new THREE.SphereGeometry(bodyMarkerRadius, 16, 12),
      new THREE.MeshLambertMaterial({ color: 0xcc7a1f })));
  }

  const marker = new THREE.Mesh(new THREE.RingGeometry(0.07, 0.085, 48),
    new THREE.MeshBasicMaterial({ color: 0xff2d55, side: THREE.DoubleSide }));
  marker.visible = false;
  scene.add(marker);
  if (bounds.isEmpty()) bounds.set(new THREE.Vector3(-1, -1, 0), new THREE.Vector3(1, 1, 0.1));
  return { scene, views, bodyViews, marker, bounds };
}

// The groups of a robot's parts, by name, each placed where it starts in the robot's frame.
function partsOf(group, declared) {
  const parts = new Map();
  for (const part of declared?.parts ?? []) {
    const partGroup = placed(new THREE.Group(), part);
    group.add(partGroup);
    parts.set(part.name, { group: partGroup, start: part });
  }
  return parts;
}

function findGeom(group, id) {
  let found = null;
  group.traverse((object) => { if (object.isMesh && object.userData.geom === id) found ??= object; });
  return found;
}

const partWorld = new THREE.Matrix4(), robotInverse = new THREE.Matrix4();
const partPosition = new THREE.Vector3(), partTurn = new THREE.Quaternion();
const unitScale = new THREE.Vector3(1, 1, 1), partScale = new THREE.Vector3();

// Places each part at its pose of the line ([x, y, z, qw, qx, qy, qz] in the world), within the
// robot's group that the line's position and heading place; a part the line has no pose of stays
// where it starts in the robot's frame.
function placeParts(view, line) {
  const poses = line.poses && typeof line.poses === 'object' ? line.poses : null;
  if (poses) {
    view.group.updateMatrix();
    robotInverse.copy(view.group.matrix).invert();
  }
  for (const [name, part] of view.parts) {
    const pose = poses?.[name];
    if (!Array.isArray(pose) || pose.length !== 7) {
      placed(part.group, part.start);
      continue;
    }
    partPosition.set(pose[0], pose[1], pose[2]);
    partTurn.set(pose[4], pose[5], pose[6], pose[3]).normalize();
    partWorld.compose(partPosition, partTurn, unitScale).premultiply(robotInverse);
    partWorld.decompose(part.group.position, part.group.quaternion, partScale);
  }
}

// Puts each robot where its line at index shows it; before its first line (index -1), where that
// line shows it, with no path yet.
export function showRobot(view, robot, index) {
  const line = robot.lines[Math.max(index, 0)];
  view.group.position.set(line.x, line.y, line.z);
  view.group.rotation.set(0, 0, line.yaw);
  placeParts(view, line);
  view.path.geometry.setDrawRange(0, index + 1);
  if (view.trail) view.trail.geometry.setDrawRange(0, 2 * Math.max(index, 0));
  showRays(view, robot, index);
  for (const led of view.leds) {
    const on = line.leds?.[led.device] === 1;
    led.mesh.material.color.copy(led.color).multiplyScalar(on ? led.on : led.off);
    led.mesh.material.emissive.copy(led.color).multiplyScalar(on ? led.glow : 0);
  }
}

// Puts a loose body at its recorded position at index; before its first (index -1), where the
// model starts it (or, without the world, at its first recorded position).
export function showBody(view, track, index) {
  const position = index < 0 && view.start ? view.start : track.positions[Math.max(index, 0)];
  view.group.position.set(position[0], position[1], position[2]);
}
