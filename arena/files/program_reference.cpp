/*
 * Tells program names from program paths by their spelling alone, without looking at the disk.
 */
#include "program_reference.h"

namespace arena::host {

bool is_program_name(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

bool is_program_path(const std::string& text) {
  // 'bin/walker' and '../walker' are thus neither name nor path. An empty text fails here too,
  // before back() could be called on it.
  bool explicit_start = text.starts_with("./") || text.starts_with("/");
  return explicit_start && text.back() != '/' && text.find('\0') == std::string::npos;
}

bool is_program_reference(const std::string& text) {
  return is_program_name(text) || is_program_path(text);
}

}  // namespace arena::host
