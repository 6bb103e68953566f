/*
 * Finds XML robot models on disk, one by name or all of them for a listing. Both searches take the
 * folder list that robot_model_folders can build, and both let the earlier folder win, so a
 * listing and a lookup agree. Nothing is cached, and a folder that cannot be read counts as empty.
 */
#include "robot_model_files.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

namespace arena::world {

namespace fs = std::filesystem;

std::vector<fs::path> robot_model_folders() {
  std::vector<fs::path> folders;
  if (const char* listed = std::getenv("ARENA_ROBOTS")) {
    std::string list = listed;
    // For "/a::/b" this adds /a, skips the empty entry, then adds /b: min turns the last find's
    // npos into the size, 6, and start = 7 ends the loop.
    for (std::size_t start = 0; start <= list.size();) {
      std::size_t end = std::min(list.find(':', start), list.size());
      if (end > start) folders.emplace_back(list.substr(start, end - start));
      start = end + 1;
    }
  }
  // An installed arena is PREFIX/bin/arena beside PREFIX/share/arena/robots; any other executable
  // (arena in its build tree, a test) reads the models of the sources it was built from.
  std::error_code error;
  fs::path executable = fs::read_symlink("/proc/self/exe", error);
  fs::path installed = executable.parent_path().parent_path() / ARENA_INSTALLED_ROBOTS;
  // The error of read_symlink must be tested first, as is_directory overwrites it.
  if (!error && fs::is_directory(installed, error))
    folders.push_back(installed);
  else
    folders.emplace_back(ARENA_ROBOTS_SOURCE_DIR);
  return folders;
}

std::vector<RobotModelFile> robot_model_files(const std::vector<fs::path>& folders) {
  // The map sorts by name, and emplace keeps an entry already there.
  std::map<std::string, fs::path> found;
  for (const fs::path& folder : folders) {
    std::error_code error;
    // A failed is_regular_file does not end the scan, because increment resets error.
    for (fs::directory_iterator each(folder, error), end; !error && each != end;
         each.increment(error)) {
      const fs::path& file = each->path();
      if (file.extension() == ".xml" && fs::is_regular_file(file, error))
        found.emplace(file.stem().string(), file);
    }
  }
  std::vector<RobotModelFile> models;
  for (const auto& [name, file] : found)
    models.push_back({name, file, robot_model_description(file)});
  return models;
}

fs::path find_robot_model(const std::string& model, const std::vector<fs::path>& folders) {
  for (const fs::path& folder : folders) {
    std::error_code error;
    fs::path file = folder / (model + ".xml");
    if (fs::is_regular_file(file, error)) return file;
  }
  return {};
}

std::string robot_model_description(const fs::path& file) {
  tinyxml2::XMLDocument xml;
  if (xml.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS || !xml.RootElement()) return "";
  for (auto* custom = xml.RootElement()->FirstChildElement("custom"); custom;
       custom = custom->NextSiblingElement("custom"))
    for (auto* text = custom->FirstChildElement("text"); text;
         text = text->NextSiblingElement("text")) {
      const char* name = text->Attribute("name");
      const char* data = text->Attribute("data");
      // A match without data is passed over; the returned string is a copy that outlives xml.
      if (name && data && std::strcmp(name, "model:description") == 0) return data;
    }
  return "";
}

}  // namespace arena::world
