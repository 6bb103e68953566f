// Every operation of the link reaches a program however it is written: the shared Controller
// library (libController.so.1, whose exports cmake/controller.map lists) has a symbol for each,
// and the Python package's table declares each with the arguments of its C declaration. A new
// operation that misses either fails here, not in a student's program.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "framework/controller.h"
#include "link/operations.h"
#include "support/script_run.h"

namespace {

// The number of arguments of a C function, from its type.
template <typename Function>
struct Arity;
template <typename Result, typename... Arguments>
struct Arity<Result(Arguments...)> {
  static constexpr std::size_t value = sizeof...(Arguments);
};

struct Declared {
  const char* name;
  std::size_t arity;  // as framework/controller.h declares it
};

const Declared operations[] = {
#define ARENA_DECLARED(name, ...) {#name, Arity<decltype(::name)>::value},
    ARENA_OPERATIONS(ARENA_DECLARED)
#undef ARENA_DECLARED
};

// The Python package's table of C functions: name -> the number of argument types it declares.
std::map<std::string, std::size_t> python_table() {
  std::ifstream file(arena::testing::source_directory() / "python/arena_controller/flat.py");
  std::stringstream text;
  text << file.rdbuf();
  std::string source = text.str();
  // A row: ("name", result, [argument, argument, ...]),
  static const std::regex row(R"re(\(\s*"(\w+)",\s*[^\[\]]*?,\s*\[([^\]]*)\]\s*\))re");
  std::map<std::string, std::size_t> table;
  for (auto match = std::sregex_iterator(source.begin(), source.end(), row);
       match != std::sregex_iterator(); ++match) {
    std::string arguments = (*match)[2];
    std::size_t count = 0;
    std::stringstream list(arguments);
    for (std::string argument; std::getline(list, argument, ',');)
      if (argument.find_first_not_of(" \n\t") != std::string::npos) ++count;
    table[(*match)[1]] = count;
  }
  return table;
}

TEST(ControllerExports, TheSharedLibraryExportsEveryOperation) {
  void* library = ::dlopen(ARENA_CONTROLLER_SHARED, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << ::dlerror();
  for (const Declared& operation : operations)
    EXPECT_NE(::dlsym(library, operation.name), nullptr)
        << operation.name << " is not exported by " << ARENA_CONTROLLER_SHARED
        << " (cmake/controller.map)";
  // And what the Python package declares beyond them (random numbers, the unrecorded sizes).
  for (const auto& [name, arity] : python_table())
    EXPECT_NE(::dlsym(library, name.c_str()), nullptr)
        << name << ", in the Python package's table, is not exported by "
        << ARENA_CONTROLLER_SHARED;
  ::dlclose(library);
}

TEST(ControllerExports, ThePythonPackageDeclaresEveryOperationWithItsArguments) {
  std::map<std::string, std::size_t> table = python_table();
  ASSERT_FALSE(table.empty()) << "no table of C functions in python/arena_controller/flat.py";
  for (const Declared& operation : operations) {
    auto declared = table.find(operation.name);
    if (declared == table.end()) {
      ADD_FAILURE() << operation.name << " is not in the Python package's table";
      continue;
    }
    EXPECT_EQ(declared->second, operation.arity)
        << operation.name << ": the Python package declares another number of arguments than "
        << "framework/controller.h";
  }
}

}  // namespace
