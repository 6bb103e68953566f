// The shape of a recording line as docs/recording.md gives it: which fields every line has, and
// what each known field holds (a number, a list of numbers, a map of names to numbers, messages).
// The replay page draws from these fields without checking them again, so a line that breaks
// their shape is refused here, naming the field, rather than leaving the page blank.

#ifndef ARENA_REPLAY_RECORDING_LINE_SHAPE_H
#define ARENA_REPLAY_RECORDING_LINE_SHAPE_H

#include <nlohmann/json.hpp>
#include <string>

namespace arena::replay {

// What is wrong with the line's shape ("has no number \"time\"", "field \"sent\"[0]: expected
// an object ..., found null"); empty for a line of the right shape. Fields it does not know are
// left alone: later forms of the recording may add them.
std::string recording_line_problem(const nlohmann::ordered_json& line);

}  // namespace arena::replay

#endif  // ARENA_REPLAY_RECORDING_LINE_SHAPE_H
