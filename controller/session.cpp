#include "session.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "link/pose_mask.h"

namespace arena::controller {
namespace {

Session* current_session = nullptr;

// The program's calls since the last step must reach the host however the process ends: at a
// normal exit through atexit, on a fatal signal through a handler that writes them and then lets
// the signal take its course.
void send_final_at_exit() {
  if (current_session) current_session->send_final();
}

void send_final_on_signal(int signal_number) {
  if (current_session) current_session->send_final_from_signal();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

// The host is gone (the kernel tells us with this signal, set up below): end whatever this
// controller started, which shares its process group, and the controller itself.
void end_group_on_host_death(int) {
  if (::getpgrp() == ::getpid()) ::kill(0, SIGKILL);
  ::_exit(1);
}

// A crash by stack overflow leaves no stack to run a handler on: the handlers get one of their own.
alignas(16) char crash_handler_stack[64 * 1024];

void install_crash_handlers() {
  stack_t stack{};
  stack.ss_sp = crash_handler_stack;
  stack.ss_size = sizeof crash_handler_stack;
  ::sigaltstack(&stack, nullptr);
  struct sigaction action = {};
  action.sa_handler = send_final_on_signal;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  // SIGTERM is how the host ends a controller that hangs: what it did in its last step still
  // reaches the trace.
  for (int signal_number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM})
    ::sigaction(signal_number, &action, nullptr);

  struct sigaction host_death = {};
  host_death.sa_handler = end_group_on_host_death;
  sigemptyset(&host_death.sa_mask);
  ::sigaction(SIGHUP, &host_death, nullptr);
  ::prctl(PR_SET_PDEATHSIG, SIGHUP);
}

int link_fd_from_environment() {
  const char* text = std::getenv(link::link_fd_variable);
  if (text == nullptr || *text == '\0') return -1;
  char* end = nullptr;
  long fd = std::strtol(text, &end, 10);
  if (*end != '\0' || fd < 0 || fd > 65535) return -1;
  return static_cast<int>(fd);
}

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

// The host has closed the link without ending the controller: it died. What the program started
// goes too.
[[noreturn]] void host_gone() {
  // Standard error went to the host too, which may no longer read it: writing there must not end
  // this process (by SIGPIPE) before what it started has been ended.
  ::signal(SIGPIPE, SIG_IGN);
  std::fprintf(stderr, "%s: the arena host has gone away; ending\n", program_invocation_short_name);
  std::fflush(stderr);
  end_group_on_host_death(SIGHUP);
  std::_Exit(1);
}

}  // namespace

Session& session() {
  // Never destroyed: the exit handler that sends the last calls runs after static destructors.
  static Session* instance = new Session();
  return *instance;
}

Session::Session() {
  int fd = link_fd_from_environment();
  if (fd < 0)
    fail("this is a controller program: it must be started by arena (arena script or arena run)");
  channel_ = link::FrameChannel(fd);
  // The link is this process's alone: a process that the program starts must not hold the host
  // waiting on it, nor take it for its own.
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  ::unsetenv(link::link_fd_variable);

  std::optional<link::Frame> frame = channel_.receive();
  if (!frame || frame->type != link::FrameType::hello)
    fail("the arena host did not greet this controller");
  link::Hello hello;
  try {
    hello = link::decode_hello(frame->payload);
  } catch (const link::WireError& error) {
    fail(std::string("bad greeting from the arena host: ") + error.what());
  }
  robot_name_ = hello.robot_name;
  speed_unit_ = hello.speed_unit;
  channel_.set_spin_limit(std::chrono::microseconds(hello.spin_microseconds));
  every_device_exists_ = hello.every_device_exists;
  known_devices_ = std::move(hello.devices);
  for (link::CameraShape& camera : hello.cameras) {
    std::size_t bytes = std::size_t{camera.width} * camera.height * 3;
    camera_images_[camera.name] = std::string(bytes, '\0');
    cameras_[camera.name] = std::move(camera);
  }
  // A laser reads max_range on every ray until its first scan.
  for (link::LaserShape& laser : hello.lasers) {
    values_[{laser.name, link::Served::ranges}] = std::vector<float>(laser.rays, laser.max_range);
    lasers_[laser.name] = std::move(laser);
  }
  try {
    apply_state(std::move(hello.initial));
  } catch (const link::WireError& error) {
    fail(std::string("bad greeting from the arena host: ") + error.what());
  }

  current_session = this;
  std::atexit(send_final_at_exit);
  // The host may die without a word; the link's end of file tells us in robot_step, and the
  // parent-death signal covers a program that is busy between steps.
  install_crash_handlers();
  if (::getppid() == 1) end_group_on_host_death(SIGHUP);
}

void Session::record(Operation operation, std::vector<Value> arguments, std::optional<Value> result,
                     bool internal, std::optional<std::string> data) {
  link::Call call;
  call.operation = operation;
  call.internal = internal;
  call.arguments = std::move(arguments);
  call.result = std::move(result);
  call.data = std::move(data);
  calls_.call(call);
}

bool Session::step(int ms, bool internal, bool return_at_end) {
  // The run has ended and its last calls have gone: nothing is recorded or sent any more.
  if (ended_) return false;
  // The controller is ending: a step asked for by the die function is recorded, and no time
  // passes any more.
  if (in_die_function_) {
    record(Operation::robot_step, {std::int64_t{ms}}, std::nullopt, internal);
    return true;
  }
  for (auto hook : step_hooks_) hook(ms);
  std::optional<std::string> arrived;
  if (!arrived_poses_.empty()) arrived = link::encode_arrived_poses(arrived_poses_);
  arrived_poses_.clear();
  record(Operation::robot_step, {std::int64_t{ms}}, std::nullopt, internal, std::move(arrived));

  // What the program printed with printf during the step reaches the host's console with the
  // step, not whenever the buffer of a standard output that is a pipe happens to fill.
  std::fflush(stdout);
  link::Writer payload;
  payload.u32(static_cast<std::uint32_t>(ms));
  payload.bytes().append(calls_.bytes());
  calls_.clear();
  bool sent = false;
  try {
    sent = channel_.send(link::FrameType::step, payload.bytes());
  } catch (const link::WireError& error) {
    fail("robot '" + robot_name_ + "': the calls of this step are too large to send (" +
         error.what() + "); ending");
  }
  if (!sent) host_gone();

  std::optional<link::Frame> frame;
  try {
    frame = channel_.receive();
  } catch (const link::WireError& error) {
    fail(std::string("bad frame from the arena host: ") + error.what());
  }
  if (!frame) host_gone();
  if (frame->type == link::FrameType::end) {
    if (!return_at_end) end_by_host();
    in_die_function_ = true;
    if (die_) die_();
    send_final();
    std::fflush(nullptr);
    ended_ = true;
    return false;
  }
  if (frame->type != link::FrameType::state) fail("unexpected frame from the arena host");
  try {
    link::Reader reader(frame->payload);
    apply_state(reader.step_state());
  } catch (const link::WireError& error) {
    fail(std::string("bad step state from the arena host: ") + error.what());
  }
  return true;
}

void Session::end_by_host() {
  in_die_function_ = true;
  if (die_) die_();
  send_final();
  std::fflush(nullptr);
  std::_Exit(0);
}

void Session::send_final() noexcept {
  if (final_sent_) return;
  final_sent_ = 1;
  try {
    channel_.send(link::FrameType::final, calls_.bytes());
  } catch (const link::WireError& error) {
    std::fprintf(stderr, "%s: robot '%s': the last calls are too large to send (%s)\n",
                 program_invocation_short_name, robot_name_.c_str(), error.what());
  }
  calls_.clear();
}

void Session::send_final_from_signal() noexcept {
  if (final_sent_) return;
  final_sent_ = 1;
  const std::string& calls = calls_.bytes();
  char header[link::frame_header_size];
  if (calls.size() >= link::largest_frame) return;
  std::uint32_t length = static_cast<std::uint32_t>(calls.size() + 1);
  std::memcpy(header, &length, sizeof length);
  header[4] = static_cast<char>(link::FrameType::final);
  iovec parts[2] = {{header, sizeof header}, {const_cast<char*>(calls.data()), calls.size()}};
  [[maybe_unused]] ssize_t written = ::writev(channel_.fd(), parts, 2);
}

namespace {

// What a value not served this step reads: zero, or the identity for a GPS's matrix. A scan is
// never rested: it stays until the next.
link::ServedValue resting_value(link::Served what) {
  switch (what) {
    case link::Served::reading:
      return std::uint16_t{0};
    case link::Served::position:
    case link::Served::resistivity:
      return 0.0f;
    case link::Served::matrix:
      return std::array<float, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    case link::Served::ranges:
      return std::vector<float>{};
    case link::Served::vector:
    case link::Served::count_:
      break;
  }
  return std::array<double, 3>{};
}

}  // namespace

void Session::apply_state(link::StepState state) {
  // Kept in place, not erased: a pointer that a getter handed out never dangles. A laser's scan
  // stays until the next; any other value not served this step rests.
  for (auto& [key, value] : values_)
    if (key.second != link::Served::ranges) value = resting_value(key.second);
  for (link::DeviceValue& served : state.values) {
    if (served.what == link::Served::ranges) {
      auto laser = lasers_.find(served.device);
      std::size_t count = std::get<std::vector<float>>(served.value).size();
      if (laser == lasers_.end() || laser->second.rays != count)
        throw link::WireError("a scan of " + std::to_string(count) + " ranges for laser '" +
                              served.device + "', which is not a laser of that many rays");
    }
    values_[{std::move(served.device), served.what}] = std::move(served.value);
  }
  messages_.clear();
  for (auto& [name, bytes] : state.messages) messages_[name] = std::move(bytes);
  for (const link::NodeState& node : state.nodes) nodes_[node.node] = node;
  for (link::CameraImage& image : state.images) {
    auto held = camera_images_.find(image.name);
    if (held == camera_images_.end() || held->second.size() != image.pixels.size())
      throw link::WireError("an image of " + std::to_string(image.pixels.size()) +
                            " bytes for camera '" + image.name + "', which is not of that size");
    held->second = std::move(image.pixels);
  }

  // Poses asked for during the last step arrive now.
  for (const PoseRequest& request : pose_requests_) {
    auto node = nodes_.find(request.node);
    if (node == nodes_.end() || !node->second.found || request.destination == nullptr) continue;
    std::vector<float> values = link::selected_fields(node->second.pose, request.mask);
    std::copy(values.begin(), values.end(), static_cast<float*>(request.destination));
    arrived_poses_.push_back({request.node, request.mask, std::move(values)});
  }
  pose_requests_.clear();
}

DeviceTag Session::device(const std::string& name) {
  if (auto known = tags_.find(name); known != tags_.end()) return known->second;
  bool exists = every_device_exists_;
  for (const std::string& device : known_devices_) exists = exists || device == name;
  // Tags are one byte: a robot with more than 255 devices gets 0 for the rest.
  if (!exists || tag_names_.size() > 255) return 0;
  auto tag = static_cast<DeviceTag>(tag_names_.size());
  tag_names_.push_back(name);
  tags_[name] = tag;
  return tag;
}

const std::string* Session::device_name(DeviceTag tag) const {
  if (tag == 0 || tag >= tag_names_.size()) return nullptr;
  return &tag_names_[tag];
}

const link::ServedValue* Session::served(DeviceTag tag, link::Served what) const {
  const std::string* name = device_name(tag);
  if (!name) return nullptr;
  auto value = values_.find({*name, what});
  return value == values_.end() ? nullptr : &value->second;
}

const std::string* Session::message(DeviceTag tag) const {
  const std::string* name = device_name(tag);
  if (!name) return nullptr;
  auto message = messages_.find(*name);
  return message == messages_.end() ? nullptr : &message->second;
}

const link::CameraShape* Session::camera(DeviceTag tag) const {
  const std::string* name = device_name(tag);
  if (!name) return nullptr;
  auto camera = cameras_.find(*name);
  return camera == cameras_.end() ? nullptr : &camera->second;
}

const unsigned char* Session::camera_image(DeviceTag tag) const {
  const std::string* name = device_name(tag);
  if (!name) return nullptr;
  auto image = camera_images_.find(*name);
  if (image == camera_images_.end()) return nullptr;
  return reinterpret_cast<const unsigned char*>(image->second.data());
}

const link::LaserShape* Session::laser(DeviceTag tag) const {
  const std::string* name = device_name(tag);
  if (!name) return nullptr;
  auto laser = lasers_.find(*name);
  return laser == lasers_.end() ? nullptr : &laser->second;
}

unsigned char* Session::emitter_buffer(DeviceTag tag) {
  // Tag 0 gets a buffer too: a program may write into it, and the bytes go nowhere.
  return emitter_buffers_[device_name(tag) ? tag : 0].data();
}

NodeRef Session::new_node(const std::string& def_name) {
  SupervisorNode& node = node_storage_.emplace_back();
  node.number = static_cast<std::uint32_t>(node_storage_.size());
  node.def_name = def_name;
  return &node;
}

bool Session::node_found(NodeRef node) const {
  if (!node) return false;
  auto state = nodes_.find(node->number);
  return state != nodes_.end() && state->second.found;
}

void Session::request_pose(NodeRef node, int mask, void* destination) {
  if (!node) return;
  pose_requests_.push_back({node->number, mask, destination});
}

}  // namespace arena::controller
