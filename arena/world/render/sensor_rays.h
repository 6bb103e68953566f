// The rays of the robots' ray sensors (distance sensors, lasers) as they are drawn in pictures,
// videos and the viewer's window: each from its sensor's site as the shown state places it, as
// far as it went at the sensor's last sample (to what it met, or to its range), coloured by how
// near that is. The replay page draws the same rays from the recording (web/src/rays.js), in the
// same colours.

#ifndef ARENA_WORLD_RENDER_SENSOR_RAYS_H
#define ARENA_WORLD_RENDER_SENSOR_RAYS_H

#include <mujoco/mujoco.h>

#include <array>
#include <cstddef>

#include "arena/world/world.h"

namespace arena::world {

// The colour of a ray that went fraction (0..1) of its sensor's range: red where it meets
// something at the sensor, through yellow halfway, to green at its range (nothing met):
//
//   fraction 0 -> (0.95, 0.10, 0.05),  0.5 -> (0.95, 0.80, 0.05),  1 -> (0.10, 0.75, 0.15)
//
// with straight lines between.
std::array<float, 3> ray_colour(double fraction);

// The scene geoms that add_sensor_rays needs at most now: one per ray of each sensor sampled.
std::size_t sensor_ray_geoms(const World& world);

// Adds each ray as a thin line, a pixel and a half of pixel metres wide (a laser's a pixel), from
// its site in shown (data of a copy of the world's model, placed as show_state places it).
void add_sensor_rays(const World& world, const mjData* shown, mjvScene& scene, double pixel);

}  // namespace arena::world

#endif  // ARENA_WORLD_RENDER_SENSOR_RAYS_H
