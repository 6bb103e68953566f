#include "body_parts.h"

#include <algorithm>

namespace arena::world {
namespace {

// Geoms of these groups and up are hidden from MuJoCo's own renderer by default, and so from
// every drawing of the world.
constexpr int first_hidden_group = 3;
// The default geom colour, which a material's colour replaces.
constexpr float default_rgba[4] = {0.5f, 0.5f, 0.5f, 1.0f};

bool is_drawn_shape(int type) {
  switch (type) {
    case mjGEOM_PLANE:
    case mjGEOM_SPHERE:
    case mjGEOM_CAPSULE:
    case mjGEOM_ELLIPSOID:
    case mjGEOM_CYLINDER:
    case mjGEOM_BOX:
    case mjGEOM_MESH:
      return true;
    default:
      return false;  // height fields and anything newer
  }
}

}  // namespace

std::string body_label(const mjModel* model, int body) {
  const char* name = model->names + model->name_bodyadr[body];
  return *name ? name : "#" + std::to_string(body);
}

std::array<float, 4> geom_colour(const mjModel* model, int geom) {
  const float* rgba = model->geom_rgba + 4 * geom;
  int material = model->geom_matid[geom];
  bool is_default = true;
  for (int i = 0; i < 4; ++i) is_default = is_default && rgba[i] == default_rgba[i];
  if (material >= 0 && is_default) rgba = model->mat_rgba + 4 * material;
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

bool is_drawn_geom(const mjModel* model, int geom) {
  return is_drawn_shape(model->geom_type[geom]) && model->geom_group[geom] < first_hidden_group &&
         geom_colour(model, geom)[3] > 0;
}

int part_of(const mjModel* model, int robot_body, int body) {
  while (body != robot_body && body > 0 && model->body_jntnum[body] == 0)
    body = model->body_parentid[body];
  return body > 0 ? body : robot_body;
}

std::vector<int> robot_parts(const mjModel* model, int robot_body) {
  std::vector<int> parts{robot_body};
  for (int geom = 0; geom < model->ngeom; ++geom) {
    int body = model->geom_bodyid[geom];
    if (model->body_rootid[body] != robot_body || !is_drawn_geom(model, geom)) continue;
    int part = part_of(model, robot_body, body);
    if (std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(part);
  }
  std::sort(parts.begin() + 1, parts.end());
  return parts;
}

}  // namespace arena::world
