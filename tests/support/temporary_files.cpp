#include "temporary_files.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace arena::testing {

std::string read_file(const std::filesystem::path& file) {
  std::ifstream input(file);
  std::stringstream text;
  text << input.rdbuf();
  return text.str();
}

std::vector<nlohmann::json> read_json_lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream input(file);
  std::string line;
  while (std::getline(input, line))
    if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

std::filesystem::path fresh_directory(const std::string& prefix) {
  static std::atomic<int> counter{0};
  auto directory = std::filesystem::temp_directory_path() /
                   (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(directory);
  return directory;
}

}  // namespace arena::testing
