// The component census: every component a folder registers (its class declared with
// ZORV_COMPONENT and named in a *Registration.cpp) is either made by the game, by a content file
// naming its type or by game code adding it, or stands in startup/UnplacedComponents.txt with the
// reason nothing places it. A component registered and placed nowhere compiles and passes its own
// tests while no player ever meets it; this test makes that a failure.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool IdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Identifier: the identifier starting at `at` (after blanks), or empty.
std::string Identifier(std::string_view text, std::size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\n')) ++at;
  std::size_t end = at;
  while (end < text.size() && IdentifierChar(text[end])) ++end;
  return std::string(text.substr(at, end - at));
}

bool HasWord(std::string_view text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const bool before = at > 0 && IdentifierChar(text[at - 1]);
    const bool after = at + word.size() < text.size() && IdentifierChar(text[at + word.size()]);
    if (!before && !after) return true;
  }
  return false;
}

struct Tree {
  std::set<std::string> declared;  // ZORV_COMPONENT(Name) anywhere in the sources
  std::string registrations;       // the text of every *Registration.cpp
  std::set<std::string> named;     // "type": "Name" in a content file
  std::set<std::string> added;     // Add...<Name> or Name::Begin( in game code
};

// AddedIn: the classes game code makes: a call of a function whose name holds "Add" with the
// class as its template argument (AddComponent<T>, FindOrAdd<T>), BeginOn<T>, or T::Begin( of a
// class that makes itself.
void AddedIn(std::string_view code, std::set<std::string>& added) {
  for (std::size_t at = code.find('<'); at != std::string_view::npos; at = code.find('<', at + 1)) {
    std::size_t start = at;
    while (start > 0 && IdentifierChar(code[start - 1])) --start;
    const std::string_view function = code.substr(start, at - start);
    if (function.find("Add") == std::string_view::npos && function != "BeginOn") continue;
    std::size_t name = at + 1;
    // Past a namespace: engine::WidgetTweenAlpha.
    std::string last;
    for (std::string part = Identifier(code, name); !part.empty(); part = Identifier(code, name)) {
      last = part;
      name = code.find(part, name) + part.size();
      if (code.substr(name, 2) != "::") break;
      name += 2;
    }
    if (!last.empty()) added.insert(last);
  }
  for (std::size_t at = code.find("::Begin("); at != std::string_view::npos; at = code.find("::Begin(", at + 1)) {
    std::size_t start = at;
    while (start > 0 && IdentifierChar(code[start - 1])) --start;
    added.insert(std::string(code.substr(start, at - start)));
  }
}

void NamedIn(std::string_view json, std::set<std::string>& named) {
  for (std::size_t at = json.find("\"type\""); at != std::string_view::npos; at = json.find("\"type\"", at + 1)) {
    std::size_t value = at + 6;
    while (value < json.size() && (json[value] == ' ' || json[value] == ':' || json[value] == '\n')) ++value;
    if (value >= json.size() || json[value] != '"') continue;
    const std::size_t end = json.find('"', value + 1);
    if (end != std::string_view::npos) named.insert(std::string(json.substr(value + 1, end - value - 1)));
  }
}

// DeclaringMacros: the macros whose body declares a component named by their first parameter
// (#define ZORV_PLAIN_GUIDE_TRIGGER(Name, Enables) ... ZORV_COMPONENT(Name); ...).
void DeclaringMacrosIn(std::string_view code, std::set<std::string>& macros) {
  for (std::size_t at = code.find("#define "); at != std::string_view::npos; at = code.find("#define ", at + 1)) {
    const std::string macro = Identifier(code, at + 8);
    const std::size_t open = at + 8 + macro.size();
    if (macro.empty() || code.substr(open, 1) != "(") continue;
    const std::string parameter = Identifier(code, open + 1);
    std::size_t end = code.find('\n', at);
    while (end != std::string_view::npos && end > 0 && code[end - 1] == '\\') end = code.find('\n', end + 1);
    const std::string_view body = code.substr(open, end == std::string_view::npos ? std::string_view::npos : end - open);
    if (macro != "ZORV_COMPONENT" && body.find("ZORV_COMPONENT(" + parameter + ")") != std::string_view::npos) macros.insert(macro);
  }
}

// DeclaredIn: the components `code` declares, by ZORV_COMPONENT(Name) or by one of `macros`;
// a macro's own definition declares nothing.
void DeclaredIn(std::string_view code, const std::set<std::string>& macros, std::set<std::string>& declared) {
  const auto uses = [&](std::string_view mark) {
    for (std::size_t at = code.find(mark); at != std::string_view::npos; at = code.find(mark, at + 1)) {
      if (at > 0 && IdentifierChar(code[at - 1])) continue;
      const std::size_t line = code.rfind('\n', at) == std::string_view::npos ? 0 : code.rfind('\n', at) + 1;
      if (code.substr(line, at - line).starts_with("#define")) continue;
      // Inside a macro body: the line before ends in a continuation.
      if (line >= 2 && code[line - 2] == '\\') continue;
      const std::string name = Identifier(code, at + mark.size());
      if (!name.empty()) declared.insert(name);
    }
  };
  uses("ZORV_COMPONENT(");
  for (const std::string& macro : macros) uses(macro + "(");
}

Tree Census(const fs::path& root) {
  Tree tree;
  std::set<std::string> macros;
  std::vector<std::string> sources;
  for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
    const std::string name = entry->path().filename().string();
    if (entry->is_directory()) {
      // Build output and hidden folders are not the tree's.
      if (name.starts_with(".") || name.starts_with("build")) entry.disable_recursion_pending();
      continue;
    }
    const fs::path relative = fs::relative(entry->path(), root);
    const std::string top = relative.begin()->string();
    const std::string extension = entry->path().extension().string();
    if (extension == ".json" && top == "content") {
      NamedIn(Read(entry->path()), tree.named);
      continue;
    }
    if (extension != ".h" && extension != ".cpp") continue;
    std::string text = Read(entry->path());
    DeclaringMacrosIn(text, macros);
    if (name.ends_with("Registration.cpp")) tree.registrations += text;
    const bool tooling = top == "testing" || top == "bench" || top == "fuzz";
    if (!tooling && !name.ends_with("_test.cpp")) AddedIn(text, tree.added);
    sources.push_back(std::move(text));
  }
  for (const std::string& text : sources) DeclaredIn(text, macros, tree.declared);
  return tree;
}

// Listed: the names of UnplacedComponents.txt: the first word of each line that is neither empty
// nor a "#" comment.
std::set<std::string> Listed(const fs::path& file) {
  std::set<std::string> names;
  std::istringstream lines(Read(file));
  for (std::string line; std::getline(lines, line);) {
    const std::string name = Identifier(line, 0);
    if (!name.empty() && !line.starts_with("#")) names.insert(name);
  }
  return names;
}

std::string Joined(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
  return text;
}

TEST(ComponentCensus, EveryRegisteredComponentIsPlacedOrListedWithItsReason) {
  const char* source = std::getenv("ZORV_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "ctest sets ZORV_SOURCE_DIR";
  const fs::path root(source);
  const Tree tree = Census(root);
  ASSERT_GT(tree.declared.size(), 100u) << "the sources were read";
  std::set<std::string> unplaced;
  for (const std::string& name : tree.declared) {
    if (HasWord(tree.registrations, name) && !tree.named.contains(name) && !tree.added.contains(name)) unplaced.insert(name);
  }
  const std::set<std::string> listed = Listed(root / "startup" / "UnplacedComponents.txt");
  std::set<std::string> newlyUnplaced, placedNow;
  for (const std::string& name : unplaced) {
    if (!listed.contains(name)) newlyUnplaced.insert(name);
  }
  for (const std::string& name : listed) {
    if (!unplaced.contains(name)) placedNow.insert(name);
  }
  EXPECT_TRUE(newlyUnplaced.empty()) << "registered, placed nowhere and not in startup/UnplacedComponents.txt: "
                                     << Joined(newlyUnplaced);
  EXPECT_TRUE(placedNow.empty()) << "in startup/UnplacedComponents.txt but placed (or no longer registered): "
                                 << Joined(placedNow);
}

// The census's own reading: a component named by a content file's type, one added by code (past
// a namespace, through a helper of its own or its own Begin) and one only declared and registered.
TEST(ComponentCensus, ReadsContentTypesCodeAdditionsAndDeclarations) {
  std::set<std::string> named, added, declared;
  NamedIn(R"({"components": [{"type": "Panel"}, {"type" : "ZorvLifeBarUIController", "fields": {}}]})", named);
  EXPECT_EQ(named, (std::set<std::string>{"Panel", "ZorvLifeBarUIController"}));
  AddedIn("go->AddComponent<engine::WidgetTweenAlpha>(); FindOrAdd<InGameDataManager>(self); "
          "engine::WidgetTweenColor::Begin(go, 1, c); GetComponent<Monster>(); BeginOn<WidgetTweenScale>(o);",
          added);
  EXPECT_EQ(added, (std::set<std::string>{"InGameDataManager", "WidgetTweenAlpha", "WidgetTweenColor", "WidgetTweenScale"}));
  const std::string_view code =
      "#define ZORV_COMPONENT(Class) x\n#define TRIGGER(Name, On) \\\n  class Name { ZORV_COMPONENT(Name); };\n"
      "class A { ZORV_COMPONENT(XiangTrigger); };\nTRIGGER(GuideTriggerStart, true);\n";
  std::set<std::string> macros;
  DeclaringMacrosIn(code, macros);
  EXPECT_EQ(macros, (std::set<std::string>{"TRIGGER"}));
  DeclaredIn(code, macros, declared);
  EXPECT_EQ(declared, (std::set<std::string>{"GuideTriggerStart", "XiangTrigger"}));
}

}  // namespace
