// Names for the cases of parameterised tests, which GoogleTest shows after the test's name
// ("Table/Suite.Test/NAME") and allows only letters, digits and underscores in.
//   INSTANTIATE_TEST_SUITE_P(Table, Suite, ::testing::Values(...), arena::testing::case_name);
//   INSTANTIATE_TEST_SUITE_P(Table, Suite, ::testing::Values("a b", ""),
//   arena::testing::text_name);

#ifndef ARENA_TESTS_SUPPORT_CASE_NAMES_H
#define ARENA_TESTS_SUPPORT_CASE_NAMES_H

#include <gtest/gtest.h>

#include <string>

namespace arena::testing {

// The text with every other character than a letter, digit or underscore written as '_';
// "empty" for no text.
inline std::string name_from_text(const std::string& text) {
  if (text.empty()) return "empty";
  std::string name = text;
  for (char& c : name) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && !(c >= '0' && c <= '9') && c != '_') c = '_';
  }
  return name;
}

// A case of a table whose rows carry a name.
inline constexpr auto case_name = [](const auto& info) {
  return name_from_text(std::string(info.param.name));
};

// A case that is a text itself.
inline constexpr auto text_name = [](const auto& info) {
  return name_from_text(std::string(info.param));
};

}  // namespace arena::testing

#endif  // ARENA_TESTS_SUPPORT_CASE_NAMES_H
