// docs/controllers.md's table of the C API gives each value the type controller.h declares: a
// program that reads the GPS's floats through a double pointer reads garbage, so the table says
// which getters hand out floats and which doubles.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/script_run.h"

namespace {

using arena::testing::source_directory;

std::string source_file(const std::string& path) {
  std::ifstream input(source_directory() / path);
  std::stringstream text;
  text << input.rdbuf();
  return text.str();
}

struct PointerGetter {
  std::string name;
  std::string element;  // float or double
};

// The getters of controller.h that hand out a pointer to floats or doubles.
std::vector<PointerGetter> pointer_getters() {
  std::string header = source_file("framework/controller.h");
  std::regex declaration(R"(const (float|double)\* (\w+)\(DeviceTag tag\);)");
  std::vector<PointerGetter> getters;
  for (std::sregex_iterator at(header.begin(), header.end(), declaration), end; at != end; ++at)
    getters.push_back({(*at)[2], (*at)[1]});
  return getters;
}

// The row of the C API's table (under "## The C API at a glance") whose first cell names the
// call; empty when there is none.
std::string api_row(const std::string& call) {
  std::string doc = source_file("docs/controllers.md");
  std::size_t section = doc.find("## The C API at a glance");
  if (section == std::string::npos) return "";
  std::istringstream lines(doc.substr(section));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("| ", 0) != 0) continue;
    std::string first = line.substr(0, line.find(" | "));
    if (first.find("`" + call + "`") != std::string::npos ||
        first.find("`" + call + "(") != std::string::npos)
      return line;
  }
  return "";
}

TEST(ControllerDocs, TheTableGivesEachPointerGettersElementType) {
  std::vector<PointerGetter> getters = pointer_getters();
  ASSERT_GE(getters.size(), 6u) << "controller.h's getters of floats and doubles not found";
  for (const PointerGetter& getter : getters) {
    SCOPED_TRACE(getter.name);
    std::string row = api_row(getter.name);
    ASSERT_FALSE(row.empty()) << "docs/controllers.md's table has no row for " << getter.name;
    EXPECT_NE(row.find(getter.element + "s"), std::string::npos) << row;
    // The other type may be named only to say that it is not that one.
    std::string other = (getter.element == "float" ? "double" : "float") + std::string("s");
    for (std::size_t at; (at = row.find("not " + other)) != std::string::npos;)
      row.erase(at, 4 + other.size());
    EXPECT_EQ(row.find(other), std::string::npos) << row;
  }
}

}  // namespace
