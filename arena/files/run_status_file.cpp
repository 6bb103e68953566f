/*
 * Writes how a run ended as one line of JSON and reads it back by the same six keys. The reader
 * checks size, nesting, types and ranges before it fills a RunStatus, and answers nullopt to
 * whatever fails a check, without saying which.
 */
#include "arena/files/run_status_file.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "arena/files/bounded_json.h"
#include "arena/files/pending_file.h"

namespace arena::host {

namespace {

using Json = nlohmann::ordered_json;

// A status file is a line of a few hundred bytes; anything much longer is not one.
constexpr std::streamsize largest_status_file = 1 << 20;

bool is_figure(const Json& value) {
  return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0;
}

}  // namespace

std::string write_run_status(const std::filesystem::path& file, int exit_status,
                             const RunEnd& end) {
  // 60 simulated seconds in 15 of wall time give a speed factor of 4. No wall time gives 0, since
  // dividing by it would make a value that JSON cannot hold and that read_run_status refuses.
  Json status = {
      {"exit_status", exit_status},
      {"simulated_seconds", end.simulated_seconds},
      {"wall_seconds", end.wall_seconds},
      {"speed_factor", end.wall_seconds > 0 ? end.simulated_seconds / end.wall_seconds : 0.0},
      {"stopped", end.stopped},
      {"failure", end.failure.empty() ? Json() : Json(end.failure)}};
  // Bytes of the failure text that are not UTF-8 are replaced; the default handler would throw.
  return write_whole_file(file, status.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n',
                          "the run's status");
}

std::optional<RunStatus> read_run_status(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  if (!input) return std::nullopt;
  std::string text(static_cast<std::size_t>(largest_status_file) + 1, '\0');
  // Asks for one byte beyond the limit, so that a file of exactly 1048576 bytes passes and a
  // longer one shows itself.
  input.read(text.data(), largest_status_file + 1);
  if (input.gcount() > largest_status_file) return std::nullopt;
  text.resize(static_cast<std::size_t>(input.gcount()));
  Json status;
  try {
    // Malformed JSON does not throw here but yields a discarded value, which is_object() refuses
    // below; the nesting and repeated-key rules throw all the same.
    status = parse_bounded_json<Json>(text, file.string(), false);
  } catch (const BoundedJsonError&) {
    return std::nullopt;
  }
  if (!status.is_object()) return std::nullopt;
  // A missing key reads as null, which the checks below refuse, except for failure, where null
  // means that there was none.
  auto field = [&](const char* name) { return status.value(name, Json()); };
  const Json exit_status = field("exit_status");
  if (!exit_status.is_number_integer() || exit_status.get<std::int64_t>() < 0 ||
      exit_status.get<std::int64_t>() > 255)
    return std::nullopt;
  for (const char* name : {"simulated_seconds", "wall_seconds", "speed_factor"})
    if (!is_figure(field(name))) return std::nullopt;
  const Json failure = field("failure");
  if (!field("stopped").is_boolean() || !(failure.is_null() || failure.is_string()))
    return std::nullopt;
  RunStatus result;
  result.exit_status = exit_status.get<int>();
  result.end = {status["simulated_seconds"].get<double>(), status["wall_seconds"].get<double>(),
                status["stopped"].get<bool>(),
                failure.is_string() ? failure.get<std::string>() : std::string()};
  result.speed_factor = status["speed_factor"].get<double>();
  return result;
}

}  // namespace arena::host
