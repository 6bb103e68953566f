// Where the robot models that a world places by name are found (robot_models.h): robots/MODEL.xml
// in the folders of the search path, in order. The path is the folders that ARENA_ROBOTS lists
// (colon-separated), then the models shipped with arena: PREFIX/share/arena/robots for an
// installed arena (PREFIX/bin/arena), the source tree's robots/ for one run from its build tree.

#ifndef ARENA_WORLD_LOADING_ROBOT_MODEL_FILES_H
#define ARENA_WORLD_LOADING_ROBOT_MODEL_FILES_H

#include <filesystem>
#include <string>
#include <vector>

namespace arena::world {

// The folders that models are looked for in, in order.
std::vector<std::filesystem::path> robot_model_folders();

// A model as `arena robots` lists it.
struct RobotModelFile {
  std::string name;  // the file's name without .xml
  std::filesystem::path file;
  std::string description;  // its model:description text, or "" without one
};

// Every model of the folders, sorted by name; a name found in two folders is the first folder's.
std::vector<RobotModelFile> robot_model_files(const std::vector<std::filesystem::path>& folders);

// The file of model MODEL: the first folder's MODEL.xml; empty when none holds one.
std::filesystem::path find_robot_model(const std::string& model,
                                       const std::vector<std::filesystem::path>& folders);

// A model's one-line description: the data of its custom text model:description ("" without one,
// or when the file is not well-formed XML).
std::string robot_model_description(const std::filesystem::path& file);

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_ROBOT_MODEL_FILES_H
