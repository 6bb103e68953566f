// What loading a world that should not load says, for the tests of bad world files.

#ifndef ARENA_TESTS_SUPPORT_LOAD_ERROR_H
#define ARENA_TESTS_SUPPORT_LOAD_ERROR_H

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "arena/world/loading/world_file.h"

namespace arena::testing {

// The message with which loading the world fails, checked to start with the file's name
// ("FILE: ..." or, from a rewrite of the document, "FILE:LINE: ...") and to hold expected; a
// test failure when the world loads.
inline std::string expect_load_error(const std::filesystem::path& file,
                                     const std::string& expected) {
  try {
    arena::world::load_world(file);
    ADD_FAILURE() << file << ": the world loaded";
    return "";
  } catch (const arena::world::WorldFileError& error) {
    std::string message = error.what();
    EXPECT_EQ(message.rfind(file.string() + ":", 0), 0u) << message;
    EXPECT_NE(message.find(expected), std::string::npos) << message;
    return message;
  }
}

}  // namespace arena::testing

#endif  // ARENA_TESTS_SUPPORT_LOAD_ERROR_H
