// The names of the modules that a Python controller's file must not take: a program NAME.py lies
// in its own folder, which comes first on Python's module path, so it would be imported in place of
// the module NAME wherever that is imported, arena_controller's own imports among them.

#ifndef ARENA_CLI_PYTHON_MODULE_NAMES_H
#define ARENA_CLI_PYTHON_MODULE_NAMES_H

#include <string>
#include <string_view>

namespace arena::cli {

// Whose module name is a clash: "the package arena_controller itself", "numpy, ..." or "a module
// of Python's standard library"; empty for a name that clashes with none of them.
std::string python_module_clash(std::string_view name);

}  // namespace arena::cli

#endif  // ARENA_CLI_PYTHON_MODULE_NAMES_H
