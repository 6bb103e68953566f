/*
 * Makes the checks that CLI11 runs on a number's text as it parses an option. number_between
 * filters the characters, converts with std::stod and compares the value with the limits;
 * seconds_between is the same check with its unit fixed. A check accepts the text by returning an
 * empty string, and otherwise returns the message to show.
 */
#include "arena/cli/number_options.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

namespace arena::cli {

namespace {

// A limit as people write it: 0.000001, 240, 1000000000 (no exponent, no trailing zeros).
std::string plain_number(double value) {
  std::string text = fmt::format("{:.6f}", value);
  // 240 is formatted as 240.000000; the erase stops at the point, so 240 keeps its own zero.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

CLI::Validator number_between(const std::string& unit, double lowest, double highest,
                              bool zero_allowed) {
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        std::string not_one = "'" + text + "' is not a number of " + unit;
        double value = 0;
        // Needed before std::stod, which would also take nan, inf, 0x10 and leading spaces.
        if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos)
          return not_one;
        try {
          std::size_t used = 0;
          value = std::stod(text, &used);
          // 1-2 passes the filter, but std::stod stops after the 1.
          if (used != text.size()) return not_one;
        } catch (const std::exception&) {
          return not_one;
        }
        if (!std::isfinite(value) || value > highest ||
            (value < lowest && !(zero_allowed && value == 0)))
          return fmt::format("{} from {} to {}{}", not_one, plain_number(lowest),
                             plain_number(highest), zero_allowed ? " (or 0)" : "");
        return {};
      },
      unit == "seconds" ? "SECONDS" : "NUMBER");
}

CLI::Validator seconds_between(double lowest, double highest, bool zero_allowed) {
  return number_between("seconds", lowest, highest, zero_allowed);
}

}  // namespace arena::cli
