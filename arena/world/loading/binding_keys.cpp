/*
 * Splits a binding's text into a map from key to value at construction, then converts values as
 * they are asked for, throwing WorldFileError at the first problem. The typed reads fetch a
 * present key through text, which also marks it as used. check_all_used compares the map with
 * those marks, so it belongs after the last read, and override_key before the first. Notes throw
 * nothing and gather in a list until notes() is called.
 */
#include "binding_keys.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace arena::world {
namespace {

// The digits at text[at...], moving at past them; how many there were.
std::size_t skip_digits(const std::string& text, std::size_t& at) {
  std::size_t start = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  return at - start;
}

// A plain decimal number: digits with an optional sign, point and exponent ("0.25", "-1", "2e-3").
// strtod alone would also read "0x10" as 16, and "nan" and "inf".
bool is_decimal(const std::string& text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t digits = skip_digits(text, at);
  // The point is stepped over before counting, and digits on both sides add up: ".5" and "5."
  // pass, "." alone does not.
  if (at < text.size() && text[at] == '.') digits += skip_digits(text, ++at);
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    // An exponent without digits is refused here because strtod would read "2e" as 2 and ignore
    // the rest.
    if (skip_digits(text, at) == 0) return false;
  }
  // Anything left over makes the text invalid: "1.5m" stops at index 3 of 4.
  return at == text.size();
}

}  // namespace

BindingKeys::BindingKeys(std::string file, std::string element_name, const std::string& data)
    : file_(std::move(file)), element_(std::move(element_name)) {
  std::istringstream words(data);
  std::string word;
  while (words >> word) {
    // Only the first '=' splits the word, so "a=b=c" gives key "a" the value "b=c". Whitespace
    // separates words, so a value cannot contain any.
    auto equals = word.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == word.size())
      fail("'" + word + "' is not key=value");
    std::string key = word.substr(0, equals);
    if (values_.count(key)) fail("key '" + key + "' is given twice");
    values_[key] = word.substr(equals + 1);
  }
}

void BindingKeys::fail(const std::string& problem) const {
  throw WorldFileError(file_ + ": custom text '" + element_ + "': " + problem);
}

void BindingKeys::note(const std::string& text, bool of_this_binding) {
  notes_.push_back(file_ + ": " + (of_this_binding ? "custom text '" + element_ + "': " : "") +
                   text);
}

void BindingKeys::override_key(const std::string& key, const std::string& value,
                               const std::string& setting) {
  if (value.empty())
    values_.erase(key);
  else
    values_[key] = value;
  settings_[key] = setting;
}

std::string BindingKeys::text(const std::string& key) {
  // Marked even when the lookup then fails. Reads with a fallback test has first, so an absent key
  // never gets here through them.
  used_.insert(key);
  auto value = values_.find(key);
  if (value == values_.end()) fail("missing key '" + key + "'");
  return value->second;
}

double BindingKeys::number(const std::string& key, double fallback) {
  // The fallback skips the checks below, so a caller may pass an infinity to mean no bound.
  if (!has(key)) return fallback;
  std::string value = text(key);
  if (!is_decimal(value)) fail("key '" + key + "': '" + value + "' is not a decimal number");
  double number = std::strtod(value.c_str(), nullptr);
  // Well-formed text can still overflow: "1e999" becomes infinity.
  if (!std::isfinite(number)) fail("key '" + key + "': '" + value + "' is not a finite number");
  return number;
}

double BindingKeys::positive(const std::string& key, double fallback) {
  double value = number(key, fallback);
  // The fallback is tested too and must be positive itself; with the key absent, a fallback of 0
  // ends in text's missing-key error.
  if (value <= 0) fail("key '" + key + "': '" + text(key) + "' is not positive");
  return value;
}

double BindingKeys::non_negative(const std::string& key, double fallback) {
  double value = number(key, fallback);
  if (value < 0) fail("key '" + key + "': '" + text(key) + "' is negative");
  return value;
}

int BindingKeys::integer(const std::string& key, int fallback) {
  double value = number(key, fallback);
  // The bound keeps the cast within int. "1e3" is accepted as 1000, "2.5" is not.
  if (value != std::floor(value) || std::fabs(value) > 1e9)
    fail("key '" + key + "': expected a whole number");
  return static_cast<int>(value);
}

bool BindingKeys::flag(const std::string& key, bool fallback) {
  if (!has(key)) return fallback;
  std::string value = text(key);
  if (value == "true") return true;
  if (value == "false") return false;
  fail("key '" + key + "': expected true or false, found '" + value + "'");
}

std::vector<float> BindingKeys::numbers(const std::string& key, std::size_t count, double low,
                                        double high) {
  std::string value = text(key);
  std::vector<float> numbers;
  std::stringstream parts(value);
  std::string part;
  while (std::getline(parts, part, ',')) {
    double number = is_decimal(part) ? std::strtod(part.c_str(), nullptr) : NAN;
    // Written as a negation so that NAN, which stands for a malformed or empty part, fails: every
    // comparison with it is false.
    if (!(number >= low && number <= high))
      fail("key '" + key + "': '" + value + "' is not " + std::to_string(count) +
           " comma-separated numbers in [" + std::to_string(low) + ", " + std::to_string(high) +
           "]");
    numbers.push_back(static_cast<float>(number));
  }
  if (numbers.size() != count)
    fail("key '" + key + "': expected " + std::to_string(count) + " comma-separated numbers");
  return numbers;
}

std::vector<double> BindingKeys::decimals(const std::string& key, std::size_t count) {
  std::string value = text(key);
  std::vector<double> numbers;
  std::stringstream parts(value);
  std::string part;
  while (std::getline(parts, part, ',')) {
    double number = is_decimal(part) ? std::strtod(part.c_str(), nullptr) : NAN;
    if (!std::isfinite(number)) {
      // Without this, "1,2,x" with a count of 2 would leave two good numbers and pass the size
      // check.
      numbers.clear();
      break;
    }
    numbers.push_back(number);
  }
  if (numbers.size() != count)
    fail("key '" + key + "': '" + value + "' is not " + std::to_string(count) +
         " comma-separated decimal numbers");
  return numbers;
}

void BindingKeys::check_all_used(const std::string& expected) const {
  for (const auto& [key, value] : values_) {
    if (used_.count(key)) continue;
    auto setting = settings_.find(key);
    // A key that came from an override is blamed on its setting, since the file's text may not
    // contain it.
    if (setting != settings_.end())
      fail("--set " + setting->second + ": this binding takes no key '" + key + "' (it takes " +
           expected + ")");
    fail("unknown key '" + key + "' (expected " + expected + ")");
  }
}

}  // namespace arena::world
