#include "offscreen_context.h"

#include <GL/osmesa.h>
#include <dlfcn.h>

#include <algorithm>

namespace arena::world {

// OSMesa is opened only when something is drawn: linked into arena, its LLVM would make every
// start of arena (and every test) a tenth of a second slower.
struct Osmesa {
  decltype(&OSMesaCreateContextExt) create_context = nullptr;
  decltype(&OSMesaMakeCurrent) make_current = nullptr;
  decltype(&OSMesaDestroyContext) destroy_context = nullptr;
};

namespace {

const Osmesa* open_osmesa() {
  static Osmesa osmesa;
  static bool opened = false;
  if (!opened) {
    opened = true;
    void* library = nullptr;
    for (const char* name : {"libOSMesa.so.8", "libOSMesa.so.6", "libOSMesa.so"})
      if ((library = dlopen(name, RTLD_NOW | RTLD_GLOBAL))) break;
    if (library) {
      osmesa.create_context = reinterpret_cast<decltype(osmesa.create_context)>(
          dlsym(library, "OSMesaCreateContextExt"));
      osmesa.make_current =
          reinterpret_cast<decltype(osmesa.make_current)>(dlsym(library, "OSMesaMakeCurrent"));
      osmesa.destroy_context = reinterpret_cast<decltype(osmesa.destroy_context)>(
          dlsym(library, "OSMesaDestroyContext"));
    }
  }
  if (!osmesa.create_context || !osmesa.make_current || !osmesa.destroy_context) return nullptr;
  return &osmesa;
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height)
    : width_(width), height_(height), buffer_(static_cast<std::size_t>(width) * height * 4) {}

OffscreenContext::~OffscreenContext() {
  if (context_) osmesa_->destroy_context(context_);
}

std::string OffscreenContext::open() {
  osmesa_ = open_osmesa();
  if (!osmesa_) return "cannot load OSMesa (Debian's libosmesa6) for offscreen rendering";
  context_ = osmesa_->create_context(OSMESA_RGBA, 24, 8, 0, nullptr);
  if (!context_) return "OSMesa cannot create a rendering context";
  if (!osmesa_->make_current(context_, buffer_.data(), GL_UNSIGNED_BYTE, width_, height_))
    return "OSMesa cannot make its context current";
  return "";
}

void OffscreenContext::make_current() {
  if (context_) osmesa_->make_current(context_, buffer_.data(), GL_UNSIGNED_BYTE, width_, height_);
}

void copy_shown_state(const mjModel* model, const mjData* source, const mjModel* shown_model,
                      mjData* shown) {
  mju_copy(shown->qpos, source->qpos, model->nq);
  mju_copy(shown->qvel, source->qvel, model->nv);
  mju_copy(shown->act, source->act, model->na);
  mju_copy(shown->mocap_pos, source->mocap_pos, 3 * model->nmocap);
  mju_copy(shown->mocap_quat, source->mocap_quat, 4 * model->nmocap);
  shown->time = source->time;
  mj_fwdPosition(shown_model, shown);
}

void flip_rows(const std::vector<unsigned char>& upside_down, int width, int height,
               std::vector<unsigned char>& rows) {
  const std::size_t row_bytes = static_cast<std::size_t>(width) * 3;
  for (int row = 0; row < height; ++row)
    std::copy_n(upside_down.data() + (height - 1 - row) * row_bytes, row_bytes,
                rows.data() + row * row_bytes);
}

int shadow_map_size(const mjModel* model, int width, int height) {
  constexpr int smallest = 256;
  int wanted = 2 * std::max(width, height);
  int size = smallest;
  while (size < wanted) size *= 2;
  return std::min(size, model->vis.quality.shadowsize);
}

mjModel* offscreen_model_copy(const mjModel* model, int width, int height) {
  mjModel* copy = mj_copyModel(nullptr, model);
  copy->vis.global.offwidth = width;
  copy->vis.global.offheight = height;
  copy->vis.quality.shadowsize = shadow_map_size(model, width, height);
  return copy;
}

}  // namespace arena::world

#if defined(__SANITIZE_ADDRESS__)
// OSMesa keeps a few hundred bytes of its own after its context is destroyed, and so do the
// window's OpenGL, its X connection and GLFW (arena view); the leak checker of sanitizer builds is
// told so, and still watches everything else.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libOSMesa.so\nleak:libGLX_mesa.so\nleak:swrast_dri.so\nleak:libLLVM\n"
         "leak:libglfw.so\nleak:libX11.so\nleak:libxcb\nleak:libGLX.so\nleak:libGLdispatch.so\n"
         "leak:libubsan.so\n";
}

// Without this, every run that used a suppression would end its standard error with the table of
// suppressions used, after arena's own closing line.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

// Mesa's and LLVM's thread-local variables live in blocks that glibc allocates when they are first
// used. The sanitizer follows those allocations (it intercepts __tls_get_addr) to scan the blocks
// for pointers, and for some of Mesa's it noted a block starting near address zero: the leak
// checker crashed scanning it ("Tracer caught signal 11"), failing runs of worlds with cameras.
// Without that following the blocks are still found, from the thread's own table of them.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
#endif
