/*
 * Reads a sweep file's JSON into a Sweep, checking names, ranges and files up front so that a
 * mistake stops the sweep before it has started a run. load_sweep reads the text, parse_sweep
 * parses it, and a Reader first checks the field names and then takes the fields one after
 * another. The first problem ends the reading with a SweepError that names the source, so the
 * caller gets a complete Sweep or none. Relative world and measure paths are resolved against the
 * sweep file's folder, not the current one.
 */
#include "arena/sweep/sweep_file.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "arena/files/bounded_json.h"

namespace arena::sweep {

namespace {

using Json = nlohmann::ordered_json;

// Both bounds are included, and hold for durations and record_every alike. The message in
// seconds() spells them out, so it must change with them.
constexpr double shortest_duration = 0.000001;
constexpr double longest_duration = 1e9;

// Options that print something and run no world: every run of the grid would be one of them.
constexpr std::array<const char*, 3> options_that_run_nothing = {"-h", "--help", "--help-all"};

// Options that the sweep gives each run itself, and options whose files every run would write over.
constexpr std::array<const char*, 12> options_not_allowed = {
    "--record", "--record-every", "--duration", "--seed",   "--set",   "--quiet",
    "--status", "--picture",      "--video",    "--replay", "--trace", "--camera-dir"};

// Keeps only the source name, for messages, and the folder, for relative paths. Each method
// returns a checked value or throws, so read puts nothing unchecked into the Sweep.
class Reader {
 public:
  Reader(const std::string& source_name, const std::filesystem::path& folder)
      : source_name_(source_name), folder_(folder) {}

  Sweep read(const Json& root) {
    if (!root.is_object()) fail("", "an object");
    for (const auto& [key, value] : root.items()) {
      // Unknown names are refused so that a slip such as "seed" for "seeds" does not quietly give
      // a sweep without seeds. A new field needs its name here, in the array's size and in the
      // message below.
      static const std::array<const char*, 10> known = {
          "worlds",  "seeds", "set",          "durations", "repeat",
          "options", "slurm", "record_every", "measure",   "cluster_distance"};
      if (std::find(known.begin(), known.end(), key) == known.end())
        throw SweepError(
            fmt::format("{}: unknown field \"{}\" (known: worlds, seeds, set, durations, "
                        "repeat, options, slurm, record_every, measure, cluster_distance)",
                        source_name_, key));
    }
    Sweep sweep;
    for (const std::string& world : strings(root, "worlds", true)) {
      // An absolute world path replaces the folder when joined. The text as written is kept beside
      // the path, as the summary and progress lines show that.
      std::filesystem::path path = folder_ / world;
      std::error_code error;
      if (!std::filesystem::is_regular_file(path, error))
        throw SweepError(
            fmt::format("{}: \"worlds\": no world file {} (paths are relative to the "
                        "sweep file's folder)",
                        source_name_, path.string()));
      sweep.worlds.push_back({world, path});
    }
    if (root.contains("seeds")) sweep.seeds = seeds(root["seeds"]);
    if (root.contains("set")) sweep.settings = settings(root["set"]);
    // Called without a contains check, unlike its neighbours, because the field is required and
    // durations() reports it missing.
    sweep.durations = durations(root);
    if (root.contains("repeat")) {
      const Json& repeat = root["repeat"];
      // The type is tested first, since get would throw a JSON error on a string. 2.0 is refused
      // as a floating-point number, and a value from 2^63 up turns negative as int64 and fails the
      // lower bound. What passes fits an int.
      if (!repeat.is_number_integer() || repeat.get<std::int64_t>() < 1 ||
          repeat.get<std::int64_t>() > 100000)
        fail("repeat", "a whole number from 1 to 100000", repeat);
      sweep.repeat = repeat.get<int>();
    }
    if (root.contains("options")) sweep.options = options(root);
    if (root.contains("slurm")) sweep.slurm_options = strings(root, "slurm", false);
    if (root.contains("record_every"))
      sweep.record_every = seconds(root["record_every"], "record_every");
    if (root.contains("measure")) sweep.measure = measure_program(root["measure"]);
    if (root.contains("cluster_distance")) {
      const Json& distance = root["cluster_distance"];
      // Written as negated comparisons so that a NaN, for which each comparison is false, would be
      // refused too.
      if (!distance.is_number() || !(distance.get<double>() > 0) ||
          !(distance.get<double>() <= 1e6))
        fail("cluster_distance", "metres, more than 0 and at most 1e6", distance);
      sweep.cluster_distance = distance.get<double>();
    }
    return sweep;
  }

 private:
  [[noreturn]] void fail(const std::string& field, const std::string& expected,
                         const Json& found = Json()) const {
    // With source s.json and field repeat this gives: s.json: "repeat". The quotes are added here,
    // which settings() relies on for its nested field name.
    std::string where = field.empty() ? source_name_ : source_name_ + ": \"" + field + "\"";
    if (found.is_null() && field.empty())
      throw SweepError(fmt::format("{}: expected {}", where, expected));
    // The replace handler puts a substitute character for invalid UTF-8, where dump would
    // otherwise throw its own exception in place of the SweepError.
    throw SweepError(fmt::format("{}: expected {}, found {}", where, expected,
                                 found.dump(-1, ' ', false, Json::error_handler_t::replace)));
  }

  std::vector<std::string> strings(const Json& root, const std::string& field, bool required) {
    if (!root.contains(field)) {
      if (required) fail(field, "a list of strings (the field is missing)");
      return {};
    }
    const Json& list = root[field];
    // An optional list may be empty, a required one may not. Empty strings within the list are
    // refused in both cases.
    if (!list.is_array() || (required && list.empty()))
      fail(field, required ? "a list of at least one string" : "a list of strings", list);
    std::vector<std::string> result;
    for (const Json& item : list) {
      if (!item.is_string() || item.get<std::string>().empty())
        fail(field, "a list of non-empty strings", item);
      result.push_back(item.get<std::string>());
    }
    return result;
  }

  std::vector<std::uint64_t> seeds(const Json& list) {
    if (!list.is_array() || list.empty()) fail("seeds", "a list of at least one seed", list);
    std::vector<std::uint64_t> result;
    for (const Json& seed : list) {
      // The parser stores a whole number without a minus sign as unsigned, so -1 and 1.0 are
      // refused. 2^64 does not fit, is stored as floating point and is refused as well.
      if (!seed.is_number_unsigned()) fail("seeds", "whole numbers from 0 to 2^64-1", seed);
      result.push_back(seed.get<std::uint64_t>());
    }
    return result;
  }

  std::vector<SweepSetting> settings(const Json& object) {
    if (!object.is_object()) fail("set", "an object: \"ROBOT.KEY\": [values]", object);
    // A key is any --set's (`arena run --help`): of a robot, its device or a copies text.
    std::vector<SweepSetting> result;
    // The ordered JSON type keeps the keys as the file has them, and the result follows that
    // order.
    for (const auto& [key, values] : object.items()) {
      // The inner quotes pair with those that fail() adds, so key r.speed is reported as "set":
      // "r.speed".
      std::string field = "set\": \"" + key;
      // Refuses "speed" (no dot), ".speed" (no robot) and "r." (no key). An equals sign in the key
      // would blur where it ends once it is written as KEY=VALUE.
      std::size_t dot = key.find('.');
      if (dot == std::string::npos || dot == 0 || dot + 1 == key.size() ||
          key.find('=') != std::string::npos)
        throw SweepError(fmt::format(
            "{}: \"set\": \"{}\" is not ROBOT.KEY (nor ROBOT.DEVICE.KEY, copies:ROBOT.KEY)",
            source_name_, key));
      if (!values.is_array() || values.empty()) fail(field, "a list of at least one value", values);
      SweepSetting setting{key, {}};
      for (const Json& value : values) {
        // Strings are taken as they are, since dump would put quotes around them. Numbers and
        // booleans become their JSON text: 0.50 gives 0.5, true gives true.
        if (value.is_string())
          setting.values.push_back(value.get<std::string>());
        else if (value.is_number() || value.is_boolean())
          setting.values.push_back(value.dump());
        else
          fail(field, "strings, numbers or true/false", value);
      }
      result.push_back(std::move(setting));
    }
    return result;
  }

  // Simulated seconds within the bounds that `arena run` takes for a duration.
  double seconds(const Json& value, const std::string& field) {
    if (!value.is_number() || !(value.get<double>() >= shortest_duration) ||
        !(value.get<double>() <= longest_duration))
      fail(field, "simulated seconds from 0.000001 to 1e9", value);
    return value.get<double>();
  }

  // The measure program: a file beside the sweep file (or absolute), a Python script or an
  // executable.
  std::filesystem::path measure_program(const Json& value) {
    if (!value.is_string() || value.get<std::string>().empty())
      fail("measure", "the path of a program (a Python script or an executable)", value);
    // Joining keeps a path that is already absolute. The result no longer depends on the current
    // folder when the program is started later.
    std::filesystem::path path = std::filesystem::absolute(folder_ / value.get<std::string>());
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
      throw SweepError(fmt::format(
          "{}: \"measure\": no program {} (paths are relative to the sweep file's folder)",
          source_name_, path.string()));
    // access returns 0 when this user may execute the file. A .py file needs no execute
    // permission, so the test is skipped for it.
    if (path.extension() != ".py" && ::access(path.c_str(), X_OK) != 0)
      throw SweepError(fmt::format(
          "{}: \"measure\": {} is not executable (a .py file runs on Python; any other program "
          "must be executable)",
          source_name_, path.string()));
    return path;
  }

  std::vector<double> durations(const Json& root) {
    if (!root.contains("durations"))
      fail("durations", "a list of simulated seconds (the field is missing)");
    const Json& list = root["durations"];
    if (!list.is_array() || list.empty())
      fail("durations", "a list of at least one number of simulated seconds", list);
    // Order and repeated values are kept: [5, 5] gives two entries.
    std::vector<double> result;
    for (const Json& duration : list) {
      // The bounds of `arena run --duration`, so that no run of the grid is refused by arena.
      result.push_back(seconds(duration, "durations"));
    }
    return result;
  }

  std::vector<std::string> options(const Json& root) {
    std::vector<std::string> result = strings(root, "options", false);
    for (const std::string& option : result) {
      // Cuts "--seed=3" to "--seed"; without an equals sign find gives npos and the whole text is
      // the name. Both spellings, "--seed=3" and "--seed" followed by "3", are therefore caught.
      std::string name = option.substr(0, option.find('='));
      if (std::find(options_that_run_nothing.begin(), options_that_run_nothing.end(), name) !=
          options_that_run_nothing.end())
        throw SweepError(fmt::format(
            "{}: \"options\": {} is not allowed (it runs no world; see `arena run --help`)",
            source_name_, name));
      if (std::find(options_not_allowed.begin(), options_not_allowed.end(), name) !=
          options_not_allowed.end())
        throw SweepError(fmt::format(
            "{}: \"options\": {} is not allowed (the sweep sets --duration, --seed, --set, "
            "--record, --record-every, --status and --quiet itself; picture, video, replay, trace "
            "and camera files "
            "would be written over by each run)",
            source_name_, name));
    }
    return result;
  }

  std::string source_name_;
  std::filesystem::path folder_;
};

}  // namespace

// Takes the text apart from any file: source_name serves the messages only, and folder is where
// relative paths start.
Sweep parse_sweep(const std::string& json_text, const std::string& source_name,
                  const std::filesystem::path& folder) {
  Json root;
  try {
    root = host::parse_bounded_json<Json, SweepError>(json_text, source_name);
  } catch (const Json::exception& error) {
    // Turned into a SweepError because that is the one type run_sweep catches around loading.
    throw SweepError(fmt::format("{}: not valid JSON: {}", source_name, error.what()));
  }
  return Reader(source_name, folder).read(root);
}

Sweep load_sweep(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  std::error_code error;
  // On Linux a folder can be opened as a stream and fails only when read, which would look like an
  // empty file, so it is tested for by name.
  if (!input || std::filesystem::is_directory(file, error))
    throw SweepError(fmt::format("cannot read the sweep file {}", file.string()));
  std::ostringstream text;
  text << input.rdbuf();
  // For a plain "sweep.json" the parent path is empty, and joining it with "w.json" leaves
  // "w.json", which is then looked up in the current folder.
  return parse_sweep(text.str(), file.string(), file.parent_path());
}

}  // namespace arena::sweep
