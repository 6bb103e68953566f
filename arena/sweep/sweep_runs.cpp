/*
 * Turns a sweep's grid into runs that can be started one by one. expand_sweep lays out the grid
 * and numbers its runs, and count_runs gives the same total by multiplication alone. The path
 * functions build on a run's id, so they need runs that expand_sweep has numbered, and
 * run_arguments uses them to tell arena where to write. write_run_list stores such runs a line
 * each, and read_listed_run fetches one back by its index. A SweepRun points into the Sweep's
 * worlds, so the Sweep must outlive its runs and its worlds must stay unchanged meanwhile.
 */
#include "arena/sweep/sweep_runs.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "arena/files/bounded_json.h"

namespace arena::sweep {

namespace {

// The settings' combinations, the first setting varying slowest.
std::vector<std::vector<std::pair<std::string, std::string>>> combinations(
    const std::vector<SweepSetting>& settings) {
  // Starts from one empty combination, not from none: without settings the grid still has one
  // pass, and the loops below need something to extend. Settings a = 1, 2 and b = x, y give a1 bx,
  // a1 by, a2 bx, a2 by. A setting without values leaves no combination at all.
  std::vector<std::vector<std::pair<std::string, std::string>>> result{{}};
  for (const SweepSetting& setting : settings) {
    std::vector<std::vector<std::pair<std::string, std::string>>> longer;
    for (const auto& combination : result)
      for (const std::string& value : setting.values) {
        longer.push_back(combination);
        longer.back().emplace_back(setting.key, value);
      }
    result = std::move(longer);
  }
  return result;
}

}  // namespace

std::optional<std::size_t> count_runs(const Sweep& sweep) {
  // No seeds count as one, matching the single seedless pass in expand_sweep; any other empty list
  // makes the product zero. Two worlds, no seeds, three durations, repeat 2 and one setting of
  // four values give 2 x 1 x 3 x 2 x 4 = 48.
  std::vector<std::size_t> factors{sweep.worlds.size(),
                                   std::max<std::size_t>(sweep.seeds.size(), 1),
                                   sweep.durations.size(), static_cast<std::size_t>(sweep.repeat)};
  for (const SweepSetting& setting : sweep.settings) factors.push_back(setting.values.size());
  std::size_t count = 1;
  // The builtin returns true when the product does not fit, so a wrapped count is never returned.
  for (std::size_t factor : factors)
    if (__builtin_mul_overflow(count, factor, &count)) return std::nullopt;
  return count;
}

std::vector<SweepRun> expand_sweep(const Sweep& sweep) {
  std::vector<std::optional<std::uint64_t>> seeds;
  for (std::uint64_t seed : sweep.seeds) seeds.emplace_back(seed);
  // One empty seed keeps the seed loop running once, for runs without --seed.
  if (seeds.empty()) seeds.emplace_back(std::nullopt);
  auto settings = combinations(sweep.settings);

  // The nesting of these loops is the grid order, and so decides each run's id. Ids stay empty
  // here because their width depends on the total.
  std::vector<SweepRun> runs;
  for (const SweepWorld& world : sweep.worlds)
    for (const auto& seed : seeds)
      for (const auto& combination : settings)
        for (double duration : sweep.durations)
          for (int repeat = 1; repeat <= sweep.repeat; ++repeat)
            runs.push_back({"", &world, seed, combination, duration, repeat});
  // The width is that of the largest index, not of the count: 10 runs end at 9 and get one digit,
  // 11 runs end at 10 and go from 00 to 10. Without runs, size() - 1 would wrap around, hence the
  // 0.
  int digits = static_cast<int>(fmt::format("{}", runs.empty() ? 0 : runs.size() - 1).size());
  for (std::size_t i = 0; i < runs.size(); ++i) runs[i].id = fmt::format("{:0{}}", i, digits);
  return runs;
}

std::filesystem::path run_folder(const std::filesystem::path& output, const SweepRun& run) {
  return output / "runs" / run.id;
}
std::filesystem::path run_recording(const std::filesystem::path& output, const SweepRun& run) {
  return run_folder(output, run) / "recording.jsonl";
}
std::filesystem::path run_errors(const std::filesystem::path& output, const SweepRun& run) {
  return run_folder(output, run) / "stderr.txt";
}
std::filesystem::path run_status(const std::filesystem::path& output, const SweepRun& run) {
  return run_folder(output, run) / "status.json";
}
std::filesystem::path run_arena_status(const std::filesystem::path& output, const SweepRun& run) {
  return run_folder(output, run) / "run_status.json";
}

std::vector<std::string> run_arguments(const Sweep& sweep, const SweepRun& run,
                                       const std::filesystem::path& output,
                                       const std::vector<std::string>& programs) {
  std::vector<std::string> arguments;
  for (const std::string& folder : programs) {
    arguments.push_back("--programs");
    arguments.push_back(folder);
  }
  arguments.push_back("run");
  // Absolute, so that a run started elsewhere (a Slurm task) finds it too.
  arguments.push_back(std::filesystem::absolute(run.world->path).string());
  arguments.push_back("--duration");
  arguments.push_back(fmt::format("{}", run.duration));
  // Tests whether there is a seed, not its value, so seed 0 is passed on too.
  if (run.seed) {
    arguments.push_back("--seed");
    arguments.push_back(fmt::format("{}", *run.seed));
  }
  for (const auto& [key, value] : run.settings) {
    arguments.push_back("--set");
    arguments.push_back(key + "=" + value);
  }
  arguments.insert(arguments.end(), sweep.options.begin(), sweep.options.end());
  arguments.push_back("--record");
  arguments.push_back(run_recording(output, run).string());
  if (sweep.record_every > 0) {
    arguments.push_back("--record-every");
    arguments.push_back(fmt::format("{}", sweep.record_every));
  }
  arguments.push_back("--status");
  arguments.push_back(run_arena_status(output, run).string());
  arguments.push_back("--quiet");
  return arguments;
}

// Without indentation dump keeps an object on one line and escapes line breaks inside strings,
// which read_listed_run relies on when it counts lines. Invalid UTF-8 is replaced, where dump
// would otherwise throw.
void write_run_list(const std::filesystem::path& file, const std::vector<ListedRun>& runs) {
  std::ofstream output(file, std::ios::binary);
  for (const ListedRun& run : runs) {
    nlohmann::ordered_json line = {{"id", run.id},
                                   {"arguments", run.arguments},
                                   {"errors", run.errors.string()},
                                   {"status", run.status.string()}};
    output << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  }
  // Closing flushes what is still buffered, so the check comes after it and catches a late write
  // error as well as a file that never opened.
  output.close();
  if (!output) throw RunListError(fmt::format("cannot write the run list {}", file.string()));
}

ListedRun read_listed_run(const std::filesystem::path& file, std::size_t index) {
  std::ifstream input(file, std::ios::binary);
  if (!input) throw RunListError(fmt::format("cannot read the run list {}", file.string()));
  std::string line;
  // Reads and drops the lines before the wanted one. When the file ends early, i is the number of
  // lines it had: index 5 in a list of three fails at i = 3.
  for (std::size_t i = 0; i <= index; ++i)
    if (!std::getline(input, line))
      throw RunListError(
          fmt::format("the run list {} has no run {} (it lists {})", file.string(), index, i));
  // A missing field or one of the wrong type throws a JSON exception, which becomes a RunListError
  // naming the line, counted from 1.
  try {
    nlohmann::json entry = host::parse_bounded_json<nlohmann::json, RunListError>(
        line, fmt::format("{}: line {}", file.string(), index + 1));
    return {entry.at("id").get<std::string>(),
            entry.at("arguments").get<std::vector<std::string>>(),
            entry.at("errors").get<std::string>(), entry.at("status").get<std::string>()};
  } catch (const nlohmann::json::exception& error) {
    throw RunListError(
        fmt::format("{}: line {} is not a run: {}", file.string(), index + 1, error.what()));
  }
}

}  // namespace arena::sweep
