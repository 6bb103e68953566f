// The key=value pairs of one binding: the data of a custom text in a world file, such as
// "kind=distance sensor=front response=infrared". Every read names the file, the element and the
// key when it fails, and a key that nothing reads is an error (a misspelt key is not a silent
// default).

#ifndef ARENA_WORLD_LOADING_BINDING_KEYS_H
#define ARENA_WORLD_LOADING_BINDING_KEYS_H

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace arena::world {

// A world file that cannot be used; the message names the file, the element and the problem.
class WorldFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BindingKeys {
 public:
  // Parses data, the custom text named element_name of file.
  BindingKeys(std::string file, std::string element_name, const std::string& data);

  [[noreturn]] void fail(const std::string& problem) const;
  // Something that loads but looks wrong, said once before the run: "FILE: custom text 'E': text",
  // or "FILE: text" for what is not this binding's own (a response table that many share).
  void note(const std::string& text, bool of_this_binding = true);
  const std::vector<std::string>& notes() const { return notes_; }

  // Key is value from now on, as the command line's setting says (an empty value removes it).
  void override_key(const std::string& key, const std::string& value, const std::string& setting);

  bool has(const std::string& key) const { return values_.count(key) > 0; }
  std::string text(const std::string& key);
  // A plain finite decimal ("0.25", "-1", "2e-3"), or fallback when the key is absent.
  double number(const std::string& key, double fallback);
  double positive(const std::string& key, double fallback);
  double non_negative(const std::string& key, double fallback);
  int integer(const std::string& key, int fallback);
  bool flag(const std::string& key, bool fallback);
  // A comma-separated list of count numbers, each within [low, high].
  std::vector<float> numbers(const std::string& key, std::size_t count, double low, double high);
  // A comma-separated list of count finite decimals, at full precision.
  std::vector<double> decimals(const std::string& key, std::size_t count);
  // Fails on a key that no read asked for; expected lists the keys of this kind of binding.
  void check_all_used(const std::string& expected) const;

 private:
  std::string file_;
  std::string element_;
  std::map<std::string, std::string> values_;
  std::set<std::string> used_;
  std::map<std::string, std::string> settings_;  // key -> the --set that gave it
  std::vector<std::string> notes_;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_BINDING_KEYS_H
