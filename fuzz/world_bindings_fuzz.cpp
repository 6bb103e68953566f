// World bindings: the custom texts and response tables of a world, mutated, on models that MuJoCo
// loaded once. Any binding texts either give robots whose element numbers lie within the model
// and whose response tables answer, or fail with a WorldFileError.
//
// The project's worlds are loaded at start-up. An input picks one with its first byte; the rest is
// its custom section, one element a line, "NAME<tab>DATA": a text element, or a numeric one when
// NAME starts with "response:" or "resistivity:" (DATA then holds its numbers). The model's own
// custom section is replaced by these, so MuJoCo's parsing stays out of the loop.

#include <mujoco/mujoco.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arena/world/loading/world_file.h"

namespace {

using arena::world::RobotBinding;

struct CustomElement {
  std::string name;
  std::string data;
};

bool is_numeric(const std::string& name) {
  return name.rfind("response:", 0) == 0 || name.rfind("resistivity:", 0) == 0;
}

// A model that shares everything with a loaded one but its custom texts and numerics.
class ModelWithCustom {
 public:
  ModelWithCustom(const mjModel& base, const std::vector<CustomElement>& elements)
      : model_(base), names_(base.names, static_cast<std::size_t>(base.nnames)) {
    for (const CustomElement& element : elements) {
      int name_address = static_cast<int>(names_.size());
      names_ += element.name;
      names_ += '\0';
      if (is_numeric(element.name)) {
        numeric_names_.push_back(name_address);
        numeric_addresses_.push_back(static_cast<int>(numeric_data_.size()));
        std::istringstream numbers(element.data);
        int count = 0;
        for (mjtNum number; numbers >> number; ++count) numeric_data_.push_back(number);
        numeric_sizes_.push_back(count);
      } else {
        text_names_.push_back(name_address);
        text_addresses_.push_back(static_cast<int>(text_data_.size()));
        text_data_ += element.data;
        text_data_ += '\0';
        text_sizes_.push_back(static_cast<int>(element.data.size()) + 1);
      }
    }
    model_.names = names_.data();
    model_.nnames = static_cast<int>(names_.size());
    model_.ntext = static_cast<int>(text_names_.size());
    model_.ntextdata = static_cast<int>(text_data_.size());
    model_.name_textadr = text_names_.data();
    model_.text_adr = text_addresses_.data();
    model_.text_size = text_sizes_.data();
    model_.text_data = text_data_.data();
    model_.nnumeric = static_cast<int>(numeric_names_.size());
    model_.nnumericdata = static_cast<int>(numeric_data_.size());
    model_.name_numericadr = numeric_names_.data();
    model_.numeric_adr = numeric_addresses_.data();
    model_.numeric_size = numeric_sizes_.data();
    model_.numeric_data = numeric_data_.data();
  }

  const mjModel* get() const { return &model_; }

 private:
  mjModel model_;
  std::string names_;
  std::vector<int> text_names_, text_addresses_, text_sizes_;
  std::string text_data_;
  std::vector<int> numeric_names_, numeric_addresses_, numeric_sizes_;
  std::vector<mjtNum> numeric_data_;
};

// Loaded once, freed as the process ends (so that the leak check at exit stays quiet).
std::vector<arena::world::ModelPointer>& worlds() {
  static std::vector<arena::world::ModelPointer> loaded;
  return loaded;
}

// The custom section of a loaded model, as an input would give it.
std::string custom_section(const mjModel& model) {
  std::string section;
  for (int i = 0; i < model.ntext; ++i)
    section += std::string(model.names + model.name_textadr[i]) + "\t" +
               (model.text_data + model.text_adr[i]) + "\n";
  for (int i = 0; i < model.nnumeric; ++i) {
    section += std::string(model.names + model.name_numericadr[i]) + "\t";
    for (int k = 0; k < model.numeric_size[i]; ++k)
      section += std::to_string(model.numeric_data[model.numeric_adr[i] + k]) + " ";
    section += "\n";
  }
  return section;
}

void load_worlds() {
  std::vector<std::filesystem::path> files = {std::filesystem::path(ARENA_SOURCE_DIR) /
                                              "tests/worlds/probes.xml"};
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(ARENA_SOURCE_DIR) / "worlds"))
    if (entry.path().extension() == ".xml") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  char message[1024] = "";
  for (const auto& file : files) {
    mjModel* model = mj_loadXML(file.c_str(), nullptr, message, sizeof message);
    if (!model) {
      std::fprintf(stderr, "world_bindings_fuzz: %s: %s\n", file.c_str(), message);
      std::abort();
    }
    worlds().emplace_back(model);
  }
}

void write_seeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (std::size_t i = 0; i < worlds().size(); ++i)
    std::ofstream(folder / ("world_" + std::to_string(i)), std::ios::binary)
        << static_cast<char>(i) << custom_section(*worlds()[i]);
}

std::vector<CustomElement> elements_of(const std::string& text) {
  std::vector<CustomElement> elements;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    elements.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return elements;
}

// What a run relies on: every element number names an element of the model.
void check_robots(const mjModel& model, const std::vector<RobotBinding>& robots) {
  auto within = [](int id, int count) {
    if (id < -1 || id >= count) __builtin_trap();
  };
  for (const RobotBinding& robot : robots) {
    within(robot.body, model.nbody);
    within(robot.left_wheel, model.nu);
    within(robot.right_wheel, model.nu);
    // Each device kind checks its own elements as it is bound; what is left to see here is
    // that every device came out whole and named.
    for (const auto& device : robot.devices)
      if (!device || device->name().empty()) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  mju_user_warning = [](const char*) {};
  load_worlds();
  if (const char* folder = std::getenv("ARENA_FUZZ_WRITE_SEEDS")) write_seeds(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const mjModel& base = *worlds()[data[0] % worlds().size()];
  ModelWithCustom model(
      base, elements_of(std::string(reinterpret_cast<const char*>(data) + 1, size - 1)));
  try {
    check_robots(base, arena::world::read_bindings("fuzz.xml", model.get()));
  } catch (const arena::world::WorldFileError&) {
  }
  return 0;
}
