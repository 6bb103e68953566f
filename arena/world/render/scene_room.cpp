#include "scene_room.h"

#include <algorithm>
#include <climits>

namespace arena::world {
namespace {

// A frame's axes: three arrows.
constexpr std::size_t frame_geoms = 3;
// The selection point, the perturbed object and its force, and the world's frame, at most.
constexpr std::size_t loose_geoms = 8;

bool shown(const mjtByte* groups, int group) {
  return groups[std::clamp(group, 0, mjNGROUP - 1)] != 0;
}

// The elements of a kind whose group the options show.
std::size_t shown_count(int count, const int* group_of, const mjtByte* groups) {
  std::size_t shown_ones = 0;
  for (int i = 0; i < count; ++i) shown_ones += shown(groups, group_of[i]);
  return shown_ones;
}

}  // namespace

std::size_t engine_scene_geoms(const mjModel* model, const mjData* data, const mjvOption& options) {
  const mjtByte* flags = options.flags;
  const auto bodies = static_cast<std::size_t>(model->nbody);
  const auto joints = static_cast<std::size_t>(model->njnt);
  const auto wraps = static_cast<std::size_t>(model->nwrap);
  const auto contacts = static_cast<std::size_t>(data->ncon);
  std::size_t geoms = shown_count(model->ngeom, model->geom_group, options.geomgroup);
  std::size_t sites = shown_count(model->nsite, model->site_group, options.sitegroup);
  std::size_t total = geoms + sites + loose_geoms;
  // A tendon's path is a segment between each two of its points; a wrapping object adds two.
  if (flags[mjVIS_TENDON])
    total += shown_count(model->ntendon, model->tendon_group, options.tendongroup) + 2 * wraps;
  if (flags[mjVIS_JOINT])
    total += 2 * shown_count(model->njnt, model->jnt_group, options.jointgroup);
  // An actuator's arrows, or its tendon's path.
  if (flags[mjVIS_ACTUATOR])
    total += 2 * shown_count(model->nu, model->actuator_group, options.actuatorgroup) + 2 * wraps;
  if (flags[mjVIS_CAMERA]) total += 2 * static_cast<std::size_t>(model->ncam);
  if (flags[mjVIS_LIGHT]) total += static_cast<std::size_t>(model->nlight);
  if (flags[mjVIS_RANGEFINDER]) total += static_cast<std::size_t>(model->nsensor);
  if (flags[mjVIS_CONSTRAINT]) total += 3 * static_cast<std::size_t>(model->neq);
  if (flags[mjVIS_INERTIA]) total += bodies;
  if (flags[mjVIS_COM]) total += bodies;
  if (flags[mjVIS_AUTOCONNECT]) total += 2 * (bodies + joints);
  if (flags[mjVIS_CONTACTPOINT]) total += contacts;
  // A contact's force, split or not, on each of its two sides.
  if (flags[mjVIS_CONTACTFORCE]) total += 4 * contacts;
  switch (options.frame) {
    case mjFRAME_BODY:
      total += frame_geoms * bodies;
      break;
    case mjFRAME_GEOM:
      total += frame_geoms * geoms;
      break;
    case mjFRAME_SITE:
      total += frame_geoms * sites;
      break;
    case mjFRAME_CAMERA:
      total += frame_geoms * static_cast<std::size_t>(model->ncam);
      break;
    case mjFRAME_LIGHT:
      total += frame_geoms * static_cast<std::size_t>(model->nlight);
      break;
    case mjFRAME_CONTACT:
      total += frame_geoms * contacts;
      break;
    default:
      break;
  }
  return total;
}

void fit_scene(const mjModel* model, mjvScene& scene, std::size_t needed) {
  if (static_cast<std::size_t>(scene.maxgeom) >= needed) return;
  mjv_freeScene(&scene);
  mjv_makeScene(model, &scene,
                static_cast<int>(std::min<std::size_t>(needed + needed / 2, INT_MAX)));
}

}  // namespace arena::world
