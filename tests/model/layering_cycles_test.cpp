// No file of src/ needs itself through others: a header and its source are one file here
// ("model/text_util"), and a file that includes another's header needs that file. A cycle
// (a needs b, b needs a) is named with each include that closes it, file and line, so that
// it can be broken where it began: a header that declares what both need, or a piece moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Where one file includes another's header.
struct Include {
  std::string to;     // the file needed, "model/program_texts"
  std::string where;  // "model/io_error.h:5"
};

// Each file and the files it needs.
using IncludeGraph = std::map<std::string, std::vector<Include>>;

// The files that need each other, each group sorted; a file on its own is in none.
std::vector<std::vector<std::string>> cycles_of(const IncludeGraph& graph) {
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> on_stack;
  std::vector<std::vector<std::string>> groups;
  int next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& file) {
    index[file] = low[file] = next++;
    stack.push_back(file);
    on_stack.insert(file);
    if (auto found = graph.find(file); found != graph.end())
      for (const Include& inc : found->second) {
        if (inc.to == file) continue;
        if (!index.count(inc.to)) {
          visit(inc.to);
          low[file] = std::min(low[file], low[inc.to]);
        } else if (on_stack.count(inc.to)) {
          low[file] = std::min(low[file], index[inc.to]);
        }
      }
    if (low[file] != index[file]) return;
    std::vector<std::string> group;
    std::string member;
    do {
      member = stack.back();
      stack.pop_back();
      on_stack.erase(member);
      group.push_back(member);
    } while (member != file);
    if (group.size() < 2) return;
    std::sort(group.begin(), group.end());
    groups.push_back(group);
  };
  for (const auto& [file, includes] : graph)
    if (!index.count(file)) visit(file);
  std::sort(groups.begin(), groups.end());
  return groups;
}

// One cycle through the first file of a group, as its includes in order.
std::vector<Include> one_round(const IncludeGraph& graph, const std::vector<std::string>& group) {
  const std::set<std::string> members(group.begin(), group.end());
  // Breadth first from the first file, inside the group, back to it.
  std::map<std::string, Include> reached_by;
  std::deque<std::string> queue{group.front()};
  while (!queue.empty() && !reached_by.count(group.front())) {
    const std::string file = queue.front();
    queue.pop_front();
    for (const Include& inc : graph.at(file)) {
      if (!members.count(inc.to) || reached_by.count(inc.to)) continue;
      reached_by[inc.to] = Include{file, inc.where};
      queue.push_back(inc.to);
    }
  }
  std::vector<Include> round;
  std::string at = group.front();
  do {
    const Include& by = reached_by.at(at);
    round.insert(round.begin(), Include{at, by.where});
    at = by.to;
  } while (at != group.front());
  return round;
}

std::string describe(const IncludeGraph& graph, const std::vector<std::string>& group) {
  std::string text = "file cycle: " + group.front();
  for (const Include& inc : one_round(graph, group))
    text += " -> " + inc.to + " (" + inc.where + ")";
  return text;
}

// The include graph of the sources under root: "folder/name" for name.h and name.cpp.
IncludeGraph include_graph(const fs::path& root) {
  IncludeGraph graph;
  const std::string directive = "#include \"";
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const fs::path relative = fs::relative(e.path(), root);
    const std::string file = fs::path(relative).replace_extension().generic_string();
    std::vector<Include>& includes = graph[file];
    std::ifstream in(e.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      if (line.rfind(directive, 0) != 0) continue;
      const std::string header = line.substr(directive.size(), line.find('"', directive.size()) -
                                                                   directive.size());
      // Only the program's own headers ("folder/name.h"), not the code Qt generates.
      if (header.find('/') == std::string::npos || !header.ends_with(".h")) continue;
      const std::string to = header.substr(0, header.size() - 2);
      if (to != file)
        includes.push_back(Include{to, relative.generic_string() + ":" + std::to_string(n)});
    }
  }
  return graph;
}

TEST(Layering, CyclesAreFoundWhateverTheirLength) {
  const auto graph_of = [](std::vector<std::pair<std::string, std::string>> edges) {
    IncludeGraph graph;
    for (const auto& [from, to] : edges) {
      graph[from].push_back(Include{to, from + ".cpp:1"});
      graph[to];
    }
    return graph;
  };
  using Groups = std::vector<std::vector<std::string>>;
  const struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edges;
    Groups cycles;
  } cases[] = {
      {"a chain", {{"a", "b"}, {"b", "c"}, {"a", "c"}}, {}},
      {"two files", {{"a", "b"}, {"b", "a"}}, {{"a", "b"}}},
      {"three files", {{"a", "b"}, {"b", "c"}, {"c", "a"}, {"d", "a"}}, {{"a", "b", "c"}}},
      {"two cycles and a file between",
       {{"a", "b"}, {"b", "a"}, {"b", "m"}, {"m", "x"}, {"x", "y"}, {"y", "x"}},
       {{"a", "b"}, {"x", "y"}}},
      {"a diamond", {{"a", "b"}, {"a", "c"}, {"b", "d"}, {"c", "d"}}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(cycles_of(graph_of(c.edges)), c.cycles) << c.name;
}

TEST(Layering, ACycleIsNamedWithTheIncludesThatCloseIt) {
  IncludeGraph graph;
  graph["model/io_error"] = {{"model/program_texts", "model/io_error.h:5"}};
  graph["model/program_texts"] = {{"model/session_fields", "model/program_texts.cpp:3"}};
  graph["model/session_fields"] = {{"model/io_error", "model/session_fields.h:9"},
                                   {"model/station", "model/session_fields.h:12"}};
  graph["model/station"] = {};
  const auto cycles = cycles_of(graph);
  ASSERT_EQ(cycles.size(), 1u);
  EXPECT_EQ(describe(graph, cycles.front()),
            "file cycle: model/io_error -> model/program_texts (model/io_error.h:5)"
            " -> model/session_fields (model/program_texts.cpp:3)"
            " -> model/io_error (model/session_fields.h:9)");
}

TEST(Layering, NoFileOfTheSourcesNeedsItself) {
  const IncludeGraph graph = include_graph(KOVA_SOURCE_DIR "/src");
  EXPECT_GT(graph.size(), 200u);
  EXPECT_GT(graph.at("model/io_error").size(), 0u) << "the includes were not read";
  for (const auto& group : cycles_of(graph)) ADD_FAILURE() << describe(graph, group);
}

}  // namespace
