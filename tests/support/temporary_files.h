// Files and folders that tests write and read back.

#ifndef ARENA_TESTS_SUPPORT_TEMPORARY_FILES_H
#define ARENA_TESTS_SUPPORT_TEMPORARY_FILES_H

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace arena::testing {

// The whole file as text; empty when it cannot be read.
std::string read_file(const std::filesystem::path& file);

// A JSON Lines file (a recording, a trace): one object per line that is not empty.
std::vector<nlohmann::json> read_json_lines(const std::filesystem::path& file);

// A new, empty folder under the system's temporary folder, unique to this process and call.
std::filesystem::path fresh_directory(const std::string& prefix);

}  // namespace arena::testing

#endif  // ARENA_TESTS_SUPPORT_TEMPORARY_FILES_H
