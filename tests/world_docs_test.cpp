// docs/worlds.md's device table is one table that describes every kind the loader binds, each in
// one row: a blank line inside it would end it as Markdown reads it, and the rows after would show
// as loose text.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "arena/world/devices/device_kinds.h"
#include "support/script_run.h"

namespace {

using arena::testing::source_directory;

// The first cell of each row of the table whose header is "| kind | keys | model |", as far as
// Markdown reads it: up to the first line that is not a row.
std::vector<std::string> device_table_kinds() {
  std::ifstream input(source_directory() / "docs/worlds.md");
  std::vector<std::string> kinds;
  std::string line;
  while (std::getline(input, line) && line != "| kind | keys | model |") {
  }
  if (!std::getline(input, line) || line.rfind("|---", 0) != 0) return kinds;
  while (std::getline(input, line) && line.rfind('|', 0) == 0) {
    std::string cell = line.substr(1, line.find('|', 1) - 1);
    cell.erase(0, cell.find_first_not_of(' '));
    cell.erase(cell.find_last_not_of(' ') + 1);
    if (cell.size() > 2 && cell.front() == '`' && cell.back() == '`')
      cell = cell.substr(1, cell.size() - 2);
    kinds.push_back(cell);
  }
  return kinds;
}

// The loader's kinds, from its list for messages: "distance, light, ... or compass".
std::vector<std::string> loader_kinds() {
  std::string names = arena::world::device_kind_names();
  std::vector<std::string> kinds;
  std::size_t begin = 0;
  while (begin < names.size()) {
    std::size_t comma = names.find(", ", begin);
    std::size_t last = names.find(" or ", begin);
    std::size_t end = std::min(comma, last);
    kinds.push_back(names.substr(begin, end - begin));
    if (end == std::string::npos) break;
    begin = end + (end == comma ? 2 : 4);
  }
  return kinds;
}

TEST(DeviceTable, HasOneRowForEachKindTheLoaderBinds) {
  std::vector<std::string> rows = device_table_kinds();
  ASSERT_FALSE(rows.empty()) << "docs/worlds.md has no device table";
  std::map<std::string, int> rows_of;
  for (const std::string& kind : rows) ++rows_of[kind];
  std::vector<std::string> kinds = loader_kinds();
  ASSERT_GT(kinds.size(), 1u) << arena::world::device_kind_names();
  for (const std::string& kind : kinds) EXPECT_EQ(rows_of[kind], 1) << "kind " << kind;
}

// Every row names a kind a binding may give, or is the one row on the noise key that several
// kinds share.
TEST(DeviceTable, EachRowIsAKindTheLoaderBindsOrTheNoiseRow) {
  std::vector<std::string> rows = device_table_kinds();
  ASSERT_FALSE(rows.empty()) << "docs/worlds.md has no device table";
  int noise_rows = 0;
  for (const std::string& kind : rows) {
    if (kind == "(noise)")
      ++noise_rows;
    else
      EXPECT_NE(arena::world::device_factory(kind), nullptr) << "row " << kind;
  }
  EXPECT_EQ(noise_rows, 1);
}

}  // namespace
