// The MJCF text that MuJoCo compiles for a world: the world file as it stands, or, when one of
// arena's rewrites has something to do (many robots written once, a robot on a planar drive, ...),
// the file's document after them. A world file stays one that MuJoCo's own tools load; what arena
// adds to it is spelled in its custom section and expanded here, before MuJoCo sees it.
//
// A rewrite is a function over the parsed document, listed once in world_source.cpp in the order
// in which they run; each says whether it changed anything. A world that none changes is loaded
// from its file exactly as before, so its model is byte for byte the one MuJoCo's tools compile.

#ifndef ARENA_WORLD_LOADING_WORLD_SOURCE_H
#define ARENA_WORLD_LOADING_WORLD_SOURCE_H

#include <mujoco/mujoco.h>
#include <tinyxml2.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "copy_names.h"
#include "world_parameters.h"

namespace arena::world {

// The parsed world file that rewrites work on, with what they need to say where a problem is.
struct WorldDocument {
  tinyxml2::XMLDocument xml;
  std::filesystem::path file;
  const WorldParameters& parameters;
  // The copies that the copies texts made, text by text, as the rewrite of copies adds them.
  std::vector<RobotCopies> copies = {};
  // The document as it stood before the copies texts were expanded, each copied robot in it once
  // as written: what the first model (FirstModel) is compiled from. Null in a world without copies.
  std::unique_ptr<tinyxml2::XMLDocument> before_copies = nullptr;

  // Throws WorldFileError naming the file, the element and its line: "FILE:LINE: <body name="x">:
  // problem".
  [[noreturn]] void fail(const tinyxml2::XMLElement& element, const std::string& problem) const;
  // The element's attribute, or "" when it has none.
  static std::string attribute(const tinyxml2::XMLElement& element, const char* name);
};

// A rewrite of the document; true when it changed it.
using WorldRewrite = bool (*)(WorldDocument& document);
// What a ModelRewrite reads: MuJoCo's model of the document as the rewrites above left it (what
// classes and defaults resolve: an actuator's gain, a geom's size), compiled with the free joints
// of its top-level bodies left out; in a world with copies, of the document before they were
// expanded (WorldDocument::before_copies): each copied robot once, under the names the file gives
// it, which copy K of it holds suffixed _K. Copies are alike but for their names and places, so
// that what the robot's model says holds for every copy, and a model of ten thousand copies is
// never compiled twice: MuJoCo keeps a table of actuators x degrees of freedom, which for ten
// thousand two-wheeled robots is twenty thousand squared. MuJoCo's compiler solves with the mass
// matrix of every degree of freedom for each body, a cost of bodies x degrees of freedom: a
// thousand robots on free joints take seconds, without them a fraction of one. Bodies, geoms and
// actuators keep their numbers; joints do not, and are found by name.
struct FirstModel {
  const mjModel& model;
  int free_dofs_left_out = 0;
  // Whether the model holds each copied robot once (before_copies), not the copies themselves.
  bool copies_once = false;
};

// A rewrite that reads the first model: may_change says from the document alone whether it could
// change anything (the first model is compiled only for a world where one could); rewrite does it.
// These run after every WorldRewrite; when one changes the document, it is compiled once more.
struct ModelRewrite {
  bool (*may_change)(WorldDocument& document);
  bool (*rewrite)(WorldDocument& document, const FirstModel& first);
};

// MuJoCo's model of the world file after every rewrite; nullptr with MuJoCo's message in error
// when MuJoCo refuses it (a file that is not well-formed XML among them). Throws WorldFileError
// when a rewrite refuses what the file asks of it. The copies that the world's copies texts made
// go to copies when given.
mjModel* compile_world(const std::filesystem::path& file, const WorldParameters& parameters,
                       char* error, int error_size, std::vector<RobotCopies>* copies = nullptr);

// MuJoCo's model of an MJCF file, read from the file system vfs when given; nullptr with MuJoCo's
// message in error when MuJoCo refuses it. Throws LoadStopped when a stop was requested before;
// a stop during it ends arena at once (load_stop.h).
mjModel* compile_mjcf(const std::filesystem::path& file, const mjVFS* vfs, char* error,
                      int error_size);

// MuJoCo's model of text read as if it were the world file's own (includes, meshes and textures
// found beside the file); nullptr with MuJoCo's message in error when MuJoCo refuses it.
mjModel* compile_world_text(const std::filesystem::path& file, const std::string& text, char* error,
                            int error_size);

// The document as MuJoCo is given it after the rewrites.
std::string document_text(const WorldDocument& document);

// The text MuJoCo would compile, for tools that show it (empty when no rewrite changed the file).
std::string rewritten_world_text(const std::filesystem::path& file,
                                 const WorldParameters& parameters);

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_WORLD_SOURCE_H
