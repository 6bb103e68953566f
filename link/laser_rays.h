// Where a laser's rays point: one rule for the world, which casts them, and the library, which
// hands their angles to a program (laser_get_ray_angle), so the two cannot drift apart. Ray i of
// n lies in the site's x-y plane at the angle, radians counter-clockwise about the site's z axis
// from its x axis,
//
//   angle(i) = -fov / 2 + fov * i / (n - 1)      (0 for a single ray)
//   angle(i) = -pi + 2 pi * i / n                for a full circle, whose two ends would
//                                                otherwise be one direction
//
// A field of view within 0.01 % of 2 pi is the full circle: 2 pi written out in a few digits
// (6.2832, 6.283185) means it, and so does 2 pi rounded to a 32-bit float, as the greeting
// carries it.

#ifndef ARENA_LINK_LASER_RAYS_H
#define ARENA_LINK_LASER_RAYS_H

#include <numbers>

namespace arena::link {

inline constexpr double laser_full_circle = 2 * std::numbers::pi;

inline bool laser_is_full_circle(double field_of_view) {
  return field_of_view > laser_full_circle * (1 - 1e-4);
}

// The angle of ray i of rays in the field of view, radians; 0 for an i outside 0 to rays - 1.
inline double laser_ray_angle(int rays, double field_of_view, int i) {
  if (i < 0 || i >= rays || rays == 1) return 0;
  if (laser_is_full_circle(field_of_view)) return -std::numbers::pi + laser_full_circle * i / rays;
  return -field_of_view / 2 + field_of_view * i / (rays - 1);
}

}  // namespace arena::link

#endif  // ARENA_LINK_LASER_RAYS_H
