// Every operation of the Controller interface, once: its name, and the kinds of its arguments and
// result as they cross the link. The enum, the names and the decoder's checks are all made from
// this one list, so they cannot drift apart.
//
// The codes are the positions in the list and travel on the wire: new operations go at the end.
// Kinds: i integer, f 32-bit float, d 64-bit float, s text, l list of 32-bit floats; a result of
// "" means the call has none. After its kinds, an operation may have a mark:
//   data     its calls may carry bytes besides their values (what emitter_send sends, what
//            receiver_get_buffer hands the program, the poses that arrive for the step robot_step
//            ends);
//   a value  the getter hands the program what a device served of that kind (link::Served in
//            wire.h: reading, position, resistivity, matrix, ranges, vector), as its result, or,
//            for a matrix, ranges or a vector, as the bytes its calls carry.
// The scenario's fields and the trace's records of a getter follow from its mark.

#ifndef ARENA_LINK_OPERATIONS_H
#define ARENA_LINK_OPERATIONS_H

// X(name, argument kinds, result kind[, mark])
#define ARENA_OPERATIONS(X)                            \
  X(robot_live, "", "")                                \
  X(robot_run, "", "")                                 \
  X(robot_die, "", "")                                 \
  X(robot_step, "i", "", data)                         \
  X(robot_get_device, "s", "i")                        \
  X(robot_get_name, "", "s")                           \
  X(robot_get_formated_string, "", "")                 \
  X(robot_console_print, "s", "")                      \
  X(distance_sensor_enable, "ii", "")                  \
  X(light_sensor_enable, "ii", "")                     \
  X(touch_sensor_enable, "ii", "")                     \
  X(gps_enable, "ii", "")                              \
  X(camera_enable, "ii", "")                           \
  X(receiver_enable, "ii", "")                         \
  X(servo_enable_position, "ii", "")                   \
  X(gripper_enable_position, "ii", "")                 \
  X(gripper_enable_resistivity, "ii", "")              \
  X(distance_sensor_get_value, "i", "i", reading)      \
  X(light_sensor_get_value, "i", "i", reading)         \
  X(touch_sensor_get_value, "i", "i", reading)         \
  X(camera_get_image, "i", "")                         \
  X(gps_get_matrix, "i", "", matrix)                   \
  X(differential_wheels_set_speed, "ii", "")           \
  X(led_set, "ii", "")                                 \
  X(servo_set_position, "if", "")                      \
  X(gripper_set_position, "if", "")                    \
  X(pen_set_ink_color, "iffff", "")                    \
  X(emitter_get_buffer, "i", "")                       \
  X(emitter_send, "ii", "", data)                      \
  X(receiver_get_buffer_size, "i", "i")                \
  X(receiver_get_buffer, "i", "", data)                \
  X(supervisor_node_get_from_def, "s", "i")            \
  X(supervisor_node_was_found, "i", "i")               \
  X(supervisor_field_get, "iii", "")                   \
  X(supervisor_field_set, "iil", "")                   \
  X(mtn_new, "s", "i")                                 \
  X(mtn_play, "i", "")                                 \
  X(mtn_is_over, "i", "i")                             \
  X(mtn_delete, "i", "")                               \
  X(mtn_get_error, "", "s")                            \
  X(servo_get_position, "i", "f", position)            \
  X(gripper_get_position, "i", "f", position)          \
  X(gripper_get_resistivity, "i", "f", resistivity)    \
  X(camera_get_width, "i", "i")                        \
  X(camera_get_height, "i", "i")                       \
  X(laser_enable, "ii", "")                            \
  X(laser_get_ranges, "i", "", ranges)                 \
  X(laser_get_ray_count, "i", "i")                     \
  X(laser_get_field_of_view, "i", "f")                 \
  X(laser_get_min_range, "i", "f")                     \
  X(laser_get_max_range, "i", "f")                     \
  X(position_sensor_enable, "ii", "")                  \
  X(position_sensor_get_value, "i", "f", position)     \
  X(inertial_unit_enable, "ii", "")                    \
  X(inertial_unit_get_roll_pitch_yaw, "i", "", vector) \
  X(accelerometer_enable, "ii", "")                    \
  X(accelerometer_get_values, "i", "", vector)         \
  X(gyro_enable, "ii", "")                             \
  X(gyro_get_values, "i", "", vector)                  \
  X(compass_enable, "ii", "")                          \
  X(compass_get_values, "i", "", vector)               \
  X(laser_get_ray_angle, "ii", "d")

#endif  // ARENA_LINK_OPERATIONS_H
