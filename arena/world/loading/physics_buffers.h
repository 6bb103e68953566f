// MuJoCo keeps a world's contacts and constraint rows in buffers of fixed size, made with the
// world's data: 100 contacts, 500 rows and a stack that grows with the square of both unless the
// model says otherwise. A world of many robots needs more; a world of few needs no more. The sizes
// are estimated from the world's geoms before its data is made; a size that the world's own
// <size> element sets is kept as it is.

#ifndef ARENA_WORLD_LOADING_PHYSICS_BUFFERS_H
#define ARENA_WORLD_LOADING_PHYSICS_BUFFERS_H

#include <mujoco/mujoco.h>

#include <filesystem>
#include <string>

#include "world_parameters.h"

namespace arena::world {

// Which of the buffer sizes the world file sets itself.
struct OwnBufferSizes {
  bool nconmax = false;
  bool njmax = false;
  bool nstack = false;
};

struct BufferSizes {
  int nconmax = 0;  // contacts
  int njmax = 0;    // constraint rows
  int nstack = 0;   // mjtNums of working memory
};

// The sizes that a world file's text sets in its <size> element.
OwnBufferSizes own_buffer_sizes(const std::string& world_text);

// The sizes that a world file sets, in its own text or in any file it takes in with <include>
// (MuJoCo reads an included file's path from the folder of the world file).
OwnBufferSizes own_buffer_sizes_of_file(const std::filesystem::path& world_file);

// What the world needs: each geom that can touch something counts the contacts its shape makes
// with each kind of partner, each contact the rows of its friction cone, and the stack grows
// linearly with rows and degrees of freedom where MuJoCo's matrices are sparse.
BufferSizes needed_buffer_sizes(const mjModel* model);

// The bytes of the data that MuJoCo would make with these sizes (it counts them in an int).
double data_bytes(const mjModel* model, const BufferSizes& sizes);

// What a world that Box2D steps needs (engine_choice.h): no contacts, the rows of its other
// constraints, and a stack for positions and sensors (no collision detection's table of body
// pairs), so that ten thousand robots' data fits in memory.
BufferSizes planar_buffer_sizes(const mjModel* model);

// Sets the sizes that the world does not set itself, for the engine that steps it; throws
// std::runtime_error naming the sizes when the data would be larger than MuJoCo can make.
void size_physics_buffers(mjModel* model, const OwnBufferSizes& own,
                          Engine engine = Engine::mujoco);

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_PHYSICS_BUFFERS_H
