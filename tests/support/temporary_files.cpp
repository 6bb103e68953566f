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

std::filesystem::path fresh_directory(const std::string& prefix) {
  static std::atomic<int> counter{0};
  auto directory = std::filesystem::temp_directory_path() /
                   (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(directory);
  return directory;
}

}  // namespace arena::testing
