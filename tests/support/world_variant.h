// Variants of a shipped world for tests: the world file's text with some passages replaced,
// written to a temporary folder.

#ifndef ARENA_TESTS_SUPPORT_WORLD_VARIANT_H
#define ARENA_TESTS_SUPPORT_WORLD_VARIANT_H

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/script_run.h"
#include "support/world_run.h"

namespace arena::testing {

using Replacements = std::vector<std::pair<std::string, std::string>>;

// The world with the first occurrence of each `from` replaced by its `to`; a `from` that does not
// occur fails the test, since the variant would silently be the world itself.
inline std::filesystem::path world_variant(const std::filesystem::path& world,
                                           const std::string& name,
                                           const Replacements& replacements) {
  std::ifstream in(world);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  for (const auto& [from, to] : replacements) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "'" << from << "' is not in " << world;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return write_temporary(name, text);
}

// The probes world (tests/worlds/probes.xml) with every occurrence of each placeholder
// ("NAME_A", "PROGRAM_A", ...) replaced, written as name.
inline std::filesystem::path probes_world(const std::string& name,
                                          const Replacements& replacements) {
  std::ifstream in(source_directory() / "tests/worlds/probes.xml");
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  for (const auto& [from, to] : replacements)
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from))
      text.replace(at, from.size(), to);
  return write_temporary(name, text);
}

}  // namespace arena::testing

#endif  // ARENA_TESTS_SUPPORT_WORLD_VARIANT_H
