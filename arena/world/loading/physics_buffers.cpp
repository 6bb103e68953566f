#include "physics_buffers.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace arena::world {
namespace {

// MuJoCo's own sizes when a model sets none.
constexpr int default_nconmax = 100;
constexpr int default_njmax = 500;

// A geom meets a partner it can touch in this many places at once: shapes that rest on a face
// (cylinders, boxes, meshes) at up to four corners of it on a plane; box on box at up to eight
// corners; convex shapes on each other at one (a capsule along another at two).
int contacts_with_plane(int type) {
  switch (type) {
    case mjGEOM_SPHERE:
    case mjGEOM_ELLIPSOID:
      return 1;
    case mjGEOM_CAPSULE:
      return 2;
    default:
      return 4;
  }
}

int contacts_with_shape(int type) {
  switch (type) {
    case mjGEOM_BOX:
    case mjGEOM_HFIELD:
      return 8;
    case mjGEOM_CAPSULE:
      return 2;
    default:
      return 1;
  }
}

// How many shapes a geom touches at once besides the ground: it pushes against one thing and is
// pushed by another.
constexpr int shape_partners = 2;

// The rows of one contact: its normal, and its friction directions as a cone of that many
// dimensions or as a pyramid of twice as many edges.
int rows_per_contact(int condim, int cone) {
  if (condim <= 1) return 1;
  return cone == mjCONE_ELLIPTIC ? condim : 2 * (condim - 1);
}

bool can_touch(const mjModel* model, int a, int b) {
  return (model->geom_contype[a] & model->geom_conaffinity[b]) ||
         (model->geom_contype[b] & model->geom_conaffinity[a]);
}

// A contact takes the dimensions of the geom of higher priority, or the larger of the two.
int contact_condim(const mjModel* model, int a, int b) {
  if (model->geom_priority[a] != model->geom_priority[b])
    return model->geom_priority[a] > model->geom_priority[b] ? model->geom_condim[a]
                                                             : model->geom_condim[b];
  return std::max(model->geom_condim[a], model->geom_condim[b]);
}

bool is_static(const mjModel* model, int geom) {
  return model->body_weldid[model->geom_bodyid[geom]] == 0;
}

struct Demand {
  long contacts = 0;
  long rows = 0;
};

// The contacts and rows that one moving geom may bring: against the ground (planes) and against
// other shapes. Partners are told apart by what decides the contact (collision bits, dimensions,
// priority, plane or not), so that a world of many alike robots looks at a few partners per geom.
Demand geom_demand(const mjModel* model, int geom, const std::vector<int>& partners) {
  Demand demand;
  int plane_rows = 0, shape_rows = 0;
  for (int partner : partners) {
    if (!can_touch(model, geom, partner)) continue;
    int rows = rows_per_contact(contact_condim(model, geom, partner), model->opt.cone);
    if (model->geom_type[partner] == mjGEOM_PLANE)
      plane_rows = std::max(plane_rows, rows);
    else
      shape_rows = std::max(shape_rows, rows);
  }
  int type = model->geom_type[geom];
  if (plane_rows > 0) {
    demand.contacts += contacts_with_plane(type);
    demand.rows += contacts_with_plane(type) * plane_rows;
  }
  if (shape_rows > 0) {
    demand.contacts += shape_partners * contacts_with_shape(type);
    demand.rows += shape_partners * contacts_with_shape(type) * shape_rows;
  }
  return demand;
}

// One geom for each kind of partner.
std::vector<int> partner_kinds(const mjModel* model) {
  std::set<std::tuple<bool, int, int, int, int>> seen;
  std::vector<int> kinds;
  for (int geom = 0; geom < model->ngeom; ++geom) {
    auto kind = std::make_tuple(model->geom_type[geom] == mjGEOM_PLANE, model->geom_contype[geom],
                                model->geom_conaffinity[geom], model->geom_condim[geom],
                                model->geom_priority[geom]);
    if (seen.insert(kind).second) kinds.push_back(geom);
  }
  return kinds;
}

// Rows besides contacts: equality constraints (up to six rows each), joint and tendon limits, and
// dry friction of degrees of freedom and tendons.
long other_rows(const mjModel* model) {
  long rows = 6L * model->neq;
  for (int joint = 0; joint < model->njnt; ++joint) rows += model->jnt_limited[joint] ? 2 : 0;
  for (int tendon = 0; tendon < model->ntendon; ++tendon)
    rows += (model->tendon_limited[tendon] ? 2 : 0) + (model->tendon_frictionloss[tendon] > 0);
  for (int dof = 0; dof < model->nv; ++dof) rows += model->dof_frictionloss[dof] > 0;
  return rows;
}

bool is_sparse(const mjModel* model) {
  return model->opt.jacobian == mjJAC_SPARSE ||
         (model->opt.jacobian == mjJAC_AUTO && model->nv >= 60);
}

// MuJoCo's working memory, in mjtNums, for a step with this many constraint rows. Collision
// detection keeps a table of body pairs; the conjugate-gradient solver works on vectors of rows
// and degrees of freedom, as everything does where Jacobians are sparse. Newton's method keeps a
// dense matrix of all degrees of freedom, the projected Gauss-Seidel solver one of all rows, the
// implicit integrator one more of all degrees of freedom, and dense Jacobians make everything
// square in both: then MuJoCo's own estimate stands.
double stack_needed(const mjModel* model, double rows) {
  double nv = model->nv, nbody = model->nbody;
  if (!is_sparse(model)) return 5 * (rows + nv) * (rows + nv);
  double stack = 1000 + nbody * nbody / 2 + 40 * (rows + nv);
  if (model->opt.solver == mjSOL_NEWTON) stack += 6 * nv * nv;
  if (model->opt.solver == mjSOL_PGS) stack += 5 * rows * rows;
  if (model->opt.integrator == mjINT_IMPLICIT) stack += 10 * nv * nv;
  return stack;
}

int clamp_to_int(double value) {
  return static_cast<int>(std::min(value, static_cast<double>(INT_MAX)));
}

// The sizes that the <size> elements of a document set, and the files it takes in with <include>.
// The elements are visited from a list, not by recursion, and read by the XML parser that MuJoCo
// reads the file with: a comment, a text or an attribute's value (a custom text's data) is no
// element, whatever it holds, and costs no more than its length to pass.
void read_sizes(const tinyxml2::XMLDocument& document, OwnBufferSizes& own,
                std::vector<std::string>& included) {
  std::vector<const tinyxml2::XMLElement*> pending;
  if (const tinyxml2::XMLElement* root = document.RootElement()) pending.push_back(root);
  while (!pending.empty()) {
    const tinyxml2::XMLElement* element = pending.back();
    pending.pop_back();
    if (std::strcmp(element->Name(), "size") == 0) {
      own.nconmax = own.nconmax || element->Attribute("nconmax");
      own.njmax = own.njmax || element->Attribute("njmax");
      own.nstack = own.nstack || element->Attribute("nstack");
    } else if (std::strcmp(element->Name(), "include") == 0 && element->Attribute("file")) {
      included.emplace_back(element->Attribute("file"));
    }
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child;
         child = child->NextSiblingElement())
      pending.push_back(child);
  }
}

}  // namespace

OwnBufferSizes own_buffer_sizes(const std::string& world_text) {
  OwnBufferSizes own;
  tinyxml2::XMLDocument document;
  // A text that is not well-formed XML sets nothing: MuJoCo refuses it, in its own words.
  if (document.Parse(world_text.data(), world_text.size()) != tinyxml2::XML_SUCCESS) return own;
  std::vector<std::string> included;
  read_sizes(document, own, included);
  return own;
}

namespace {

// MuJoCo has refused a file that includes itself before this reads it; the bound keeps this
// reader finite whatever it is given.
constexpr int deepest_include = 32;

void add_own_sizes(const std::filesystem::path& folder, const std::filesystem::path& file,
                   int depth, OwnBufferSizes& own) {
  tinyxml2::XMLDocument document;
  if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS) return;
  std::vector<std::string> included;
  read_sizes(document, own, included);
  if (depth >= deepest_include) return;
  for (const std::string& name : included) {
    std::filesystem::path path = folder / name;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) add_own_sizes(folder, path, depth + 1, own);
  }
}

}  // namespace

OwnBufferSizes own_buffer_sizes_of_file(const std::filesystem::path& world_file) {
  OwnBufferSizes own;
  add_own_sizes(world_file.parent_path(), world_file, 0, own);
  return own;
}

BufferSizes needed_buffer_sizes(const mjModel* model) {
  std::vector<int> partners = partner_kinds(model);
  Demand total;
  for (int geom = 0; geom < model->ngeom; ++geom) {
    if (is_static(model, geom)) continue;
    Demand demand = geom_demand(model, geom, partners);
    total.contacts += demand.contacts;
    total.rows += demand.rows;
  }
  // Pairs that the world names in <contact>, whatever their collision bits.
  for (int pair = 0; pair < model->npair; ++pair) {
    total.contacts += 4;
    total.rows += 4 * rows_per_contact(model->pair_dim[pair], model->opt.cone);
  }
  BufferSizes sizes;
  sizes.nconmax = clamp_to_int(std::max<double>(default_nconmax, total.contacts));
  double rows = std::max<double>(default_njmax, total.rows + other_rows(model));
  sizes.njmax = clamp_to_int(rows);
  sizes.nstack = clamp_to_int(stack_needed(model, rows));
  return sizes;
}

BufferSizes planar_buffer_sizes(const mjModel* model) {
  BufferSizes sizes;
  sizes.nconmax = 1;
  sizes.njmax = clamp_to_int(std::max<double>(1, other_rows(model)));
  sizes.nstack = clamp_to_int(1000 + 40.0 * (sizes.njmax + model->nv));
  return sizes;
}

double data_bytes(const mjModel* model, const BufferSizes& sizes) {
  double rows = sizes.njmax, nv = model->nv;
  // Rows by rows (the constraint matrix and its pattern), rows by degrees of freedom (the
  // Jacobian, its transpose and their patterns), the stack and the contacts; the rest is small.
  return rows * rows * (sizeof(mjtNum) + sizeof(int)) +
         rows * nv * 2 * (sizeof(mjtNum) + sizeof(int)) + sizes.nstack * sizeof(mjtNum) +
         sizes.nconmax * sizeof(mjContact) + 1024 * (nv + model->nbody + model->ngeom);
}

void size_physics_buffers(mjModel* model, const OwnBufferSizes& own, Engine engine) {
  BufferSizes sizes =
      engine == Engine::box2d ? planar_buffer_sizes(model) : needed_buffer_sizes(model);
  if (own.nconmax) sizes.nconmax = model->nconmax;
  if (own.njmax) sizes.njmax = model->njmax;
  // A small world keeps at least the stack that MuJoCo would give it (its estimate from its own
  // sizes), up to 64 MB: room for what the estimate above does not foresee.
  constexpr int small_stack = (64 << 20) / sizeof(mjtNum);
  sizes.nstack =
      own.nstack ? model->nstack : std::max(sizes.nstack, std::min(model->nstack, small_stack));
  double bytes = data_bytes(model, sizes);
  // MuJoCo counts the bytes of a world's data in an int.
  if (bytes > INT_MAX * 0.95 || sizes.nstack == INT_MAX || sizes.njmax == INT_MAX)
    throw std::runtime_error(fmt::format(
        "the world needs room for {} contacts and {} constraint rows with {} degrees of freedom, "
        "about {:.1f} GB of physics data; MuJoCo holds at most 2 GB in one world{}",
        sizes.nconmax, sizes.njmax, model->nv, bytes / 1e9,
        engine == Engine::mujoco
            ? " (a world whose moving bodies are all planar fits on Box2D: --engine box2d)"
            : ""));
  model->nconmax = sizes.nconmax;
  model->njmax = sizes.njmax;
  model->nstack = sizes.nstack;
}

}  // namespace arena::world
