// What a scenario serves of each device kind whose values a program reads, described once for
// every consumer: the scenario's reader (the field and the shape of its values), the scripted host
// (where in a step's state it serves them) and trace-to-scenario (which call of a trace shows a
// value that the program read). A receiver's messages and a supervisor's nodes have shapes of
// their own and are read where they are (scenario.cpp).

#ifndef ARENA_SCRIPT_SCENARIO_DEVICES_H
#define ARENA_SCRIPT_SCENARIO_DEVICES_H

#include <string>
#include <string_view>
#include <vector>

#include "link/wire.h"

namespace arena::script {

// The shape of a device's value in a scenario: one value that holds for every step, or a
// non-empty list of them (element k during step k, the last for later steps).
enum class ScenarioValueShape {
  reading,  // an integer from 0 to 65535, served as StepState::readings
  matrix,   // a GPS matrix: 16 numbers within the range of a 32-bit float, as StepState::gps
  number,   // a number within the range of a 32-bit float, as the field's served_as list
  ranges,   // a laser's scan: a list of numbers within the range of a 32-bit float (metres, one
            // per ray), as StepState::ranges; a list of such lists gives one per step
};

struct ScenarioDeviceField {
  const char* kind;        // as a world binds it (device_kinds.cpp)
  const char* field;       // the scenario's field: device name -> value(s)
  const char* trace_call;  // the call whose result in a trace is the value the program read
  ScenarioValueShape shape;
  const char* value_name;  // what a value is called in a message about a trace
  // For a number: the list of the step's state that serves it.
  std::vector<std::pair<std::string, float>> link::StepState::*served_as = nullptr;
};

inline const ScenarioDeviceField scenario_device_fields[] = {
    {"distance", "readings", "distance_sensor_get_value", ScenarioValueShape::reading, "a reading"},
    {"light", "readings", "light_sensor_get_value", ScenarioValueShape::reading, "a reading"},
    {"touch", "readings", "touch_sensor_get_value", ScenarioValueShape::reading, "a reading"},
    {"gps", "gps", "gps_get_matrix", ScenarioValueShape::matrix, "a GPS matrix value"},
    {"servo", "positions", "servo_get_position", ScenarioValueShape::number, "a position",
     &link::StepState::positions},
    {"gripper", "positions", "gripper_get_position", ScenarioValueShape::number, "a position",
     &link::StepState::positions},
    {"gripper", "resistivities", "gripper_get_resistivity", ScenarioValueShape::number,
     "a resistivity", &link::StepState::resistivities},
    {"laser", "ranges", "laser_get_ranges", ScenarioValueShape::ranges, "a laser's range"},
    {"laser", "fields_of_view", "laser_get_field_of_view", ScenarioValueShape::number,
     "a field of view", &link::StepState::fields_of_view},
    {"laser", "min_ranges", "laser_get_min_range", ScenarioValueShape::number, "a range",
     &link::StepState::min_ranges},
    {"laser", "max_ranges", "laser_get_max_range", ScenarioValueShape::number, "a range",
     &link::StepState::max_ranges},
};

// The description whose trace_call is call; nullptr for a call that reads no scenario field.
inline const ScenarioDeviceField* scenario_field_read_by(std::string_view call) {
  for (const ScenarioDeviceField& each : scenario_device_fields)
    if (call == each.trace_call) return &each;
  return nullptr;
}

// Each field once, in the order of the table (the order in which a scenario written from a trace
// lists them): the first description of each.
inline std::vector<const ScenarioDeviceField*> scenario_fields() {
  std::vector<const ScenarioDeviceField*> fields;
  for (const ScenarioDeviceField& each : scenario_device_fields) {
    bool seen = false;
    for (const ScenarioDeviceField* field : fields)
      seen = seen || std::string_view(field->field) == each.field;
    if (!seen) fields.push_back(&each);
  }
  return fields;
}

}  // namespace arena::script

#endif  // ARENA_SCRIPT_SCENARIO_DEVICES_H
