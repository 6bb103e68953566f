// The rays of each robot's ray sensors (distance sensors, lasers), drawn at each step from the
// recording's ray_lengths: each from its sensor's site, mounted on the part it moves with as the
// scene gives it (its pose in the part's frame, its range, its rays' directions), as far as the
// sensor's last lengths at or before the step say, coloured by how near: red at the sensor,
// yellow halfway, green at its range, as pictures and the viewer draw them
// (arena/world/render/sensor_rays.cpp).

import * as THREE from 'three';

const colourScale = [
  [0, [0.95, 0.10, 0.05]],
  [0.5, [0.95, 0.80, 0.05]],
  [1, [0.10, 0.75, 0.15]],
];

export function rayColour(fraction) {
  const f = Math.min(Math.max(fraction, 0), 1);
  const k = f <= colourScale[1][0] ? 0 : 1;
  const [lowAt, low] = colourScale[k], [highAt, high] = colourScale[k + 1];
  const along = (f - lowAt) / (highAt - lowAt);
  return low.map((c, i) => c + along * (high[i] - c));
}

let shown = true;
export function setRaysShown(on) { shown = on; }
export function raysShown() { return shown; }

// The ray drawings of a robot's view, each in the group of the part its sensor moves with.
export function buildRays(view, robot) {
  view.rays = [];
  for (const sensor of view.declared?.rays ?? []) {
    const directions = Array.isArray(sensor.angles)
      ? sensor.angles.map((angle) => [Math.cos(angle), Math.sin(angle), 0])
      : sensor.directions ?? [];
    const geometry = new THREE.BufferGeometry();
    geometry.setAttribute('position', new THREE.BufferAttribute(new Float32Array(6 * directions.length), 3));
    geometry.setAttribute('color', new THREE.BufferAttribute(new Float32Array(6 * directions.length), 3));
    const lines = new THREE.LineSegments(geometry, new THREE.LineBasicMaterial({ vertexColors: true }));
    lines.frustumCulled = false;
    const mount = new THREE.Group();
    mount.position.set(...sensor.pos);
    mount.quaternion.set(sensor.quat[1], sensor.quat[2], sensor.quat[3], sensor.quat[0]);
    mount.add(lines);
    (view.parts.get(sensor.part)?.group ?? view.group).add(mount);
    // For each line, the last at or before it that holds this sensor's lengths (-1: none yet).
    const last = new Int32Array(robot.lines.length);
    let found = -1;
    robot.lines.forEach((line, k) => {
      if (line.ray_lengths?.[sensor.device] !== undefined) found = k;
      last[k] = found;
    });
    view.rays.push({ sensor, directions, geometry, mount, last, drawn: null });
  }
}

// Shows the rays as the line at index has them (before the first line, none).
export function showRays(view, robot, index) {
  for (const ray of view.rays ?? []) {
    ray.mount.visible = shown;
    const k = index >= 0 ? ray.last[index] : -1;
    if (!shown || k === ray.drawn) continue;
    ray.drawn = k;
    const recorded = k >= 0 ? robot.lines[k].ray_lengths[ray.sensor.device] : null;
    const lengths = Array.isArray(recorded) ? recorded : [recorded];
    const positions = ray.geometry.attributes.position, colours = ray.geometry.attributes.color;
    ray.directions.forEach((direction, i) => {
      const length = Number.isFinite(lengths[i]) ? lengths[i] : 0;
      const colour = rayColour(ray.sensor.range > 0 ? length / ray.sensor.range : 1);
      positions.array.set([0, 0, 0, ...direction.map((c) => c * length)], 6 * i);
      colours.array.set([...colour, ...colour], 6 * i);
    });
    positions.needsUpdate = true;
    colours.needsUpdate = true;
  }
}
