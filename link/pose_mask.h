// A node's pose is 7 floats: translation x, y, z, rotation axis x, y, z and angle. A mask selects
// fields (bit i: field i), and a list of values gives the selected fields in field order: what
// supervisor_field_get asks for and supervisor_field_set sends.

#ifndef ARENA_LINK_POSE_MASK_H
#define ARENA_LINK_POSE_MASK_H

#include <array>
#include <vector>

namespace arena::link {

inline constexpr int pose_fields = 7;

// Replaces the fields of pose that mask selects by values, in field order; values past the
// selected fields are ignored, and fields without a value are kept.
inline void apply_pose_mask(std::array<float, pose_fields>& pose, int mask,
                            const std::vector<float>& values) {
  std::size_t slot = 0;
  for (int field = 0; field < pose_fields && slot < values.size(); ++field)
    if (mask & (1 << field)) pose[field] = values[slot++];
}

// How many fields the mask selects: the length of the values that go with it.
inline int selected_field_count(int mask) {
  int count = 0;
  for (int field = 0; field < pose_fields; ++field)
    if (mask & (1 << field)) ++count;
  return count;
}

// The fields of pose that mask selects, in field order.
inline std::vector<float> selected_fields(const std::array<float, pose_fields>& pose, int mask) {
  std::vector<float> values;
  for (int field = 0; field < pose_fields; ++field)
    if (mask & (1 << field)) values.push_back(pose[field]);
  return values;
}

}  // namespace arena::link

#endif  // ARENA_LINK_POSE_MASK_H
