// What a scenario serves of the devices whose values a program reads, described once for every
// consumer: the scenario's reader (the field and the shape of its values), the scripted host
// (what it serves in a step's state, or in the greeting) and trace-to-scenario (which call of a
// trace shows a value that the program read: a getter marked in link/operations.h with what it
// reads, so a new kind of an existing shape adds nothing here). A receiver's messages and a
// supervisor's nodes have shapes of their own and are read where they are (scenario.cpp).

#ifndef ARENA_SCRIPT_SCENARIO_DEVICES_H
#define ARENA_SCRIPT_SCENARIO_DEVICES_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "link/wire.h"

namespace arena::script {

// The shape of a device's value in a scenario: one value that holds for every step, or a
// non-empty list of them (element k during step k, the last for later steps).
enum class ScenarioValueShape {
  reading,  // an integer from 0 to 65535
  matrix,   // a GPS matrix: 16 numbers within the range of a 32-bit float
  number,   // a number within the range of a 32-bit float
  ranges,   // a laser's scan: a list of numbers within the range of a 32-bit float (metres, one
            // per ray); a list of such lists gives one per step, each as long as the first
  vector,   // three finite numbers
};

struct ScenarioDeviceField {
  const char* field;  // the scenario's field: device name -> value(s)
  ScenarioValueShape shape;
  const char* value_name;  // what a value is called in a message about a trace
  // What it serves in a step's state; the getters marked with it in operations.h read it.
  std::optional<link::Served> served;
  // Else a part of a laser's fixed shape, which the greeting holds (one value for every step),
  // and the call whose result in a trace is the value the program read.
  float link::LaserShape::*laser_shape = nullptr;
  const char* trace_call = nullptr;
};

// In the order in which a scenario written from a trace lists them.
inline const ScenarioDeviceField scenario_fields[] = {
    {"readings", ScenarioValueShape::reading, "a reading", link::Served::reading},
    {"gps", ScenarioValueShape::matrix, "a GPS matrix value", link::Served::matrix},
    {"positions", ScenarioValueShape::number, "a position", link::Served::position},
    {"resistivities", ScenarioValueShape::number, "a resistivity", link::Served::resistivity},
    {"ranges", ScenarioValueShape::ranges, "a laser's range", link::Served::ranges},
    {"fields_of_view", ScenarioValueShape::number, "a field of view", std::nullopt,
     &link::LaserShape::field_of_view, "laser_get_field_of_view"},
    {"min_ranges", ScenarioValueShape::number, "a range", std::nullopt,
     &link::LaserShape::min_range, "laser_get_min_range"},
    {"max_ranges", ScenarioValueShape::number, "a range", std::nullopt,
     &link::LaserShape::max_range, "laser_get_max_range"},
    {"vectors", ScenarioValueShape::vector, "three numbers", link::Served::vector},
};

// The field whose value the call hands the program; nullptr for a call that reads no field.
inline const ScenarioDeviceField* scenario_field_read_by(std::string_view call) {
  std::optional<link::Operation> operation = link::operation_named(call);
  std::optional<link::Served> served = operation ? link::served_read_by(*operation) : std::nullopt;
  for (const ScenarioDeviceField& each : scenario_fields)
    if ((served && each.served == served) || (each.trace_call && call == each.trace_call))
      return &each;
  return nullptr;
}

}  // namespace arena::script

#endif  // ARENA_SCRIPT_SCENARIO_DEVICES_H
