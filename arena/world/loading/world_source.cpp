#include "world_source.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "arena/files/stop_request.h"
#include "binding_keys.h"
#include "drive_rewrites.h"
#include "engine_choice.h"
#include "load_stop.h"
#include "robot_copies.h"
#include "robot_models.h"

namespace arena::world {
namespace {

// Every rewrite, in the order in which they run: a later one sees what an earlier one made.
constexpr WorldRewrite rewrites[] = {
    place_robot_models,   // first: a placed robot is one that the file writes to every other
    expand_robot_copies,  // then copies are robots like any other to every later rewrite
    size_box2d_worlds_for_compiling,
};

// Every rewrite that reads the first compiled model, in order.
constexpr ModelRewrite model_rewrites[] = {
    {may_rewrite_drives, put_planar_robots_on_planar_joints},
    {may_rewrite_drives, apply_wheel_motor_laws_in_large_worlds},
};

// What arena is doing while the XML library or MuJoCo works on the whole world: neither can be
// asked to stop, and a stop then ends arena at once (load_stop.h).
constexpr const char* compiling = "compiling the world";

// False when the file is not well-formed XML: MuJoCo then reads it itself and says what is wrong
// in its own words, with the line, as it always has.
bool read_document(WorldDocument& document) {
  host::StopEndsAtOnce ends_at_once(compiling);
  end_load_if_stopped(document.file);
  return document.xml.LoadFile(document.file.c_str()) == tinyxml2::XML_SUCCESS;
}

bool apply_rewrites(WorldDocument& document) {
  bool changed = false;
  for (WorldRewrite rewrite : rewrites)
    if (rewrite && rewrite(document)) changed = true;
  return changed;
}

bool is_free_joint(const tinyxml2::XMLElement& element) {
  return std::strcmp(element.Name(), "freejoint") == 0 ||
         (std::strcmp(element.Name(), "joint") == 0 &&
          WorldDocument::attribute(element, "type") == "free");
}

// The first model (FirstModel); nullptr when MuJoCo refuses the document.
mjModel* first_model(const WorldDocument& document, int& free_dofs_left_out) {
  host::StopEndsAtOnce ends_at_once(compiling);
  end_load_if_stopped(document.file);
  tinyxml2::XMLDocument light;
  (document.before_copies ? *document.before_copies : document.xml).DeepCopy(&light);
  free_dofs_left_out = 0;
  tinyxml2::XMLElement* root = light.RootElement();
  for (auto* worldbody = root ? root->FirstChildElement("worldbody") : nullptr; worldbody;
       worldbody = worldbody->NextSiblingElement("worldbody"))
    for (auto* body = worldbody->FirstChildElement("body"); body;
         body = body->NextSiblingElement("body"))
      for (auto* each = body->FirstChildElement(); each;) {
        auto* next = each->NextSiblingElement();
        if (is_free_joint(*each)) {
          body->DeleteChild(each);
          free_dofs_left_out += 6;
        }
        each = next;
      }
  tinyxml2::XMLPrinter printer;
  light.Print(&printer);
  char error[1000] = "";
  return compile_world_text(document.file, printer.CStr(), error, sizeof error);
}

// True when a model rewrite changed the document.
bool apply_model_rewrites(WorldDocument& document) {
  bool wanted = false;
  for (const ModelRewrite& each : model_rewrites) wanted = wanted || each.may_change(document);
  if (!wanted) return false;
  int free_dofs_left_out = 0;
  std::unique_ptr<mjModel, void (*)(mjModel*)> model(first_model(document, free_dofs_left_out),
                                                     mj_deleteModel);
  // MuJoCo refuses the document: it says why when the world itself is compiled.
  if (!model) return false;
  FirstModel first{*model, free_dofs_left_out, document.before_copies != nullptr};
  bool changed = false;
  for (const ModelRewrite& each : model_rewrites)
    if (each.may_change(document) && each.rewrite(document, first)) changed = true;
  return changed;
}

struct VfsDeleter {
  void operator()(mjVFS* vfs) const {
    mj_deleteVFS(vfs);
    delete vfs;
  }
};

}  // namespace

// MuJoCo compiles text held in memory through its virtual file system. The text stands in under
// the world file's own name, so that MuJoCo takes the file's folder as the model's: includes,
// meshes and textures are found beside the world file as they are when it is read from disk.
mjModel* compile_world_text(const std::filesystem::path& file, const std::string& text, char* error,
                            int error_size) {
  std::unique_ptr<mjVFS, VfsDeleter> vfs(new mjVFS);
  mj_defaultVFS(vfs.get());
  const std::string name = file.string();
  if (mj_makeEmptyFileVFS(vfs.get(), name.c_str(), static_cast<int>(text.size())) != 0) {
    std::snprintf(error, static_cast<std::size_t>(error_size),
                  "the rewritten world (%zu bytes) does not fit MuJoCo's file system", text.size());
    return nullptr;
  }
  int index = mj_findFileVFS(vfs.get(), name.c_str());
  std::memcpy(vfs->filedata[index], text.data(), text.size());
  return compile_mjcf(file, vfs.get(), error, error_size);
}

mjModel* compile_mjcf(const std::filesystem::path& file, const mjVFS* vfs, char* error,
                      int error_size) {
  host::StopEndsAtOnce ends_at_once(compiling);
  end_load_if_stopped(file);
  return mj_loadXML(file.c_str(), vfs, error, error_size);
}

std::string document_text(const WorldDocument& document) {
  tinyxml2::XMLPrinter printer;
  document.xml.Print(&printer);
  return std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1));
}

void WorldDocument::fail(const tinyxml2::XMLElement& element, const std::string& problem) const {
  std::string name = attribute(element, "name");
  std::string what = name.empty() ? fmt::format("<{}>", element.Name())
                                  : fmt::format("<{} name=\"{}\">", element.Name(), name);
  throw WorldFileError(
      fmt::format("{}:{}: {}: {}", file.string(), element.GetLineNum(), what, problem));
}

std::string WorldDocument::attribute(const tinyxml2::XMLElement& element, const char* name) {
  const char* value = element.Attribute(name);
  return value ? value : "";
}

mjModel* compile_world(const std::filesystem::path& file, const WorldParameters& parameters,
                       char* error, int error_size, std::vector<RobotCopies>* copies) {
  WorldDocument document{{}, file, parameters};
  if (!read_document(document)) return compile_mjcf(file, nullptr, error, error_size);
  bool changed = apply_rewrites(document);
  if (copies) *copies = document.copies;
  changed = apply_model_rewrites(document) || changed;
  if (!changed) return compile_mjcf(file, nullptr, error, error_size);
  host::StopEndsAtOnce ends_at_once(compiling);
  end_load_if_stopped(file);
  return compile_world_text(file, document_text(document), error, error_size);
}

std::string rewritten_world_text(const std::filesystem::path& file,
                                 const WorldParameters& parameters) {
  WorldDocument document{{}, file, parameters};
  if (!read_document(document)) return {};
  bool changed = apply_rewrites(document);
  changed = apply_model_rewrites(document) || changed;
  return changed ? document_text(document) : std::string();
}

}  // namespace arena::world
