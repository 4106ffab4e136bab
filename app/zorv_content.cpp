// zorv-content: the content tool for configuration tables, level data and the sound set.
//
//   zorv-content encrypt content/tables/LevelSpeed.txt -o LevelSpeed.txt   one table, enciphered
//   zorv-content decrypt build/resources/WWWText/LevelSpeed.txt            one table, to stdout
//   zorv-content build content/tables build/resources                       every table, for the game
//   zorv-content levels build content/levels build/resources
//       --function-levels content/tables/FunctionLevelConfigure.txt         level files and texts
//   zorv-content levels dump WWWText/plevel_map.bytes -s WWWText/allStringInGame.txt
//                                                                           one level file as JSON
//   zorv-content sounds content/sounds/sounds.txt build/resources           every sound, generated
//   zorv-content shapes content/shapes/shapes.txt content/templates build/resources
//                                                                           meshes and textures, generated
//
// Tables are authored as plain UTF-8 in the table format and shipped enciphered with the table
// key, which the game reads from the same setting (see core/tables/TableKey.h). Level sources
// are JSON, encoded by level/data/LevelSourceEncoder.h; level files are stored as they are, the
// string table and the level tables enciphered like every table.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "core/ZorvAudioService.h"
#include "core/audio/ProceduralSound.h"
#include "core/cipher/StreamHelper.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/TableKey.h"
#include "engine/crypto/Utf8.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "engine/render/PatternTexture.h"
#include "engine/render/PrimitiveMeshes.h"
#include "level/data/LevelDump.h"
#include "app/InterfaceIcons.h"
#include "level/data/LevelSourceEncoder.h"
#include "level/data/StringTable.h"
#include "services/launch/BundleList.h"
#include "startup/ComponentRegistration.h"
#include "startup/ServiceComposition.h"

namespace fs = std::filesystem;

namespace {

// ReadFile: the file's contents, or nothing once the reason is on stderr, so a caller that gets
// nothing can give up without a message of its own.
std::optional<std::string> ReadFile(const fs::path& file) {
  std::string error;
  std::optional<std::string> text = engine::Files::ReadAllText(file, &error);
  if (!text) std::cerr << "zorv-content: cannot read " << file.string() << ": " << error << "\n";
  return text;
}

// WriteFile: the whole file, replaced at once (a sibling file renamed over it), its folder made
// when missing; on failure says why in the system's words.
bool WriteFile(const fs::path& file, const std::string& text) {
  std::string error;
  // On failure the system's reason is printed here and callers see only false; they count it or
  // turn it into exit code 1.
  if (!engine::Files::WriteAtomically(file, text, &error)) {
    std::cerr << "zorv-content: cannot write " << file.string() << ": " << error << "\n";
    return false;
  }
  return true;
}

// Emit: `text` into the file `output`, or onto standard output when no path was given, which is
// how the subcommands leave an absent -o. Nothing else is printed to standard output here, so the
// result can be piped as it is.
bool Emit(const std::string& output, const std::string& text) {
  if (!output.empty()) return WriteFile(output, text);
  std::cout << text;
  // Output is buffered, so a full disk or a closed pipe may show only at the flush. Testing the
  // stream after it turns such a loss into a failure instead of a silent exit code 0.
  return static_cast<bool>(std::cout.flush());
}

// Cipher: `text` enciphered or deciphered with the table key, or nothing after saying why.
std::optional<std::string> Cipher(const std::string& text, bool encipher, const std::string& what) {
  const Core::Kernel::Cipher::AESCode::Result result = encipher
                                                           ? Core::Kernel::StreamHelper::Encrypt(text, TableKey::Text())
                                                           : Core::Kernel::StreamHelper::Decrypt(text, TableKey::Text());
  // `what` only names the source in the message: a file path from Transform and DumpLevels, the
  // name of a level text from BuildLevels.
  if (!result) {
    std::cerr << "zorv-content: " << what << (encipher ? " does not encipher: " : " does not decipher: ")
              << result.error << "\n";
    return std::nullopt;
  }
  // A success that carries no text becomes an empty string, so an empty optional from this
  // function means failure and nothing else.
  return result.text.value_or(std::string());
}

// Transform: the enciphered or deciphered text of `input`, or nothing after saying why.
std::optional<std::string> Transform(const fs::path& input, bool encipher) {
  const std::optional<std::string> text = ReadFile(input);
  if (!text) return std::nullopt;
  // Tables are UTF-8 text; enciphering anything else would change its bytes on the way.
  if (encipher && !engine::Utf8::IsValid(*text)) {
    std::cerr << "zorv-content: " << input.string() << " is not UTF-8 text; nothing enciphered\n";
    return std::nullopt;
  }
  // Only the plain side is checked for UTF-8. When deciphering, the input is passed on unchecked
  // and Cipher reports what does not decipher.
  return Cipher(*text, encipher, input.string());
}

// Build: enciphers each .txt file directly inside `tables` (subfolders are not entered) into the
// table folder under `resources`, keeping its file name. One table that fails does not stop the
// others, but it makes the exit code 1.
int Build(const fs::path& tables, const fs::path& resources) {
  std::vector<fs::path> sources;
  std::error_code error;
  // With the error_code a folder that cannot be opened gives an empty loop instead of an
  // exception, so the error has to be looked at after the loop. Otherwise such a folder would pass
  // for one without tables.
  for (const fs::directory_entry& entry : fs::directory_iterator(tables, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") sources.push_back(entry.path());
  }
  if (error) {
    std::cerr << "zorv-content: cannot list " << tables << ": " << error.message() << "\n";
    return 1;
  }
  int failures = 0;
  for (const fs::path& source : sources) {
    const std::optional<std::string> sealed = Transform(source, true);
    const fs::path target = resources / std::string(DownLoadServer::kTableFolder) / source.filename();
    // The order matters: when Transform fails nothing is written, so a target from an earlier
    // build stays as it was. Each source adds at most one failure, which keeps the subtraction in
    // the summary from going below zero: 5 sources with 1 failure print 4 tables and exit with 1.
    if (!sealed || !WriteFile(target, *sealed)) ++failures;
  }
  std::printf("zorv-content: %zu tables enciphered into %s\n", sources.size() - failures,
              (resources / std::string(DownLoadServer::kTableFolder)).string().c_str());
  return failures == 0 ? 0 : 1;
}

// BuildLevels: reads all level sources, encodes them together in memory and only then writes.
// Faulty sources therefore leave the resource folder untouched, while a failed write stops the run
// at that file and keeps the files written before it.
int BuildLevels(const fs::path& sources, const fs::path& resources, const fs::path& functionLevels) {
  std::string error;
  // `functionLevels` is an empty path when --function-levels was not given.
  const std::optional<LevelSourceTexts> texts = LevelSourceEncoder::ReadFolder(sources, error, functionLevels);
  if (!texts) {
    std::cerr << "zorv-content: " << error << "\n";
    return 1;
  }
  const LevelEncoding built = LevelSourceEncoder::Encode(*texts);
  // Warnings and errors are all printed before the result is tested, so an author sees the whole
  // list in one run. Warnings go out even when the build succeeds.
  for (const std::string& warning : built.warnings) std::cerr << "zorv-content: warning: " << warning << "\n";
  for (const std::string& fault : built.errors) std::cerr << "zorv-content: " << sources.string() << "/" << fault << "\n";
  if (!built) return 1;
  const fs::path folder = resources / std::string(DownLoadServer::kTableFolder);
  int levelFiles = 0;
  for (const LevelOutput& out : built.outputs) {
    const fs::path target = folder / (out.name + (out.isLevelFile ? ".bytes" : ".txt"));
    // Level files go out byte for byte, and only the texts pass through Cipher. An output named
    // plevel_map that is a level file lands in plevel_map.bytes unenciphered; a text output gets
    // .txt and the table key. Cipher has already printed its reason when `stored` is empty.
    const std::optional<std::string> stored = out.isLevelFile ? out.data : Cipher(out.data, true, out.name);
    if (!stored || !WriteFile(target, *stored)) return 1;
    levelFiles += out.isLevelFile ? 1 : 0;
  }
  // The texts are what is left after the level files: 7 outputs with 4 level files print 4 and 3.
  std::printf("zorv-content: %d level files and %zu level texts encoded into %s\n", levelFiles,
              built.outputs.size() - static_cast<std::size_t>(levelFiles), folder.string().c_str());
  return 0;
}

// DumpLevels: prints the records of one level file as JSON on standard output. `strings` may be
// empty; names are then not looked up, and no string table is read.
int DumpLevels(const fs::path& file, const std::string& strings) {
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) return 1;
  // Stays empty without a string table, which is what makes the dump below get a null table
  // pointer.
  std::optional<StringTableParse> names;
  if (!strings.empty()) {
    std::optional<std::string> text = ReadFile(strings);
    if (!text) return 1;
    // The text is tried as a plain table first, and only when that does not parse is it deciphered
    // and parsed again. This way the user need not say which form the file has.
    names = StringTable::Parse(*text);
    // The shipped table is enciphered; an authored or written one is plain.
    if (!*names) {
      if (std::optional<std::string> plain = Cipher(*text, false, strings)) names = StringTable::Parse(*plain);
    }
    // If deciphering failed, `names` still holds the result of the plain attempt, so the error
    // printed is that of the first parse; otherwise it is that of the deciphered text.
    if (!*names) {
      std::cerr << "zorv-content: " << strings << " is not a string table: " << names->error << "\n";
      return 1;
    }
  }
  // The pointer leads into `names`, which lives until the end of this function and so outlasts the
  // call.
  const LevelDumpResult dump = LevelDump::Dump(engine::AsBytes(*bytes), names ? &names->table : nullptr);
  if (!dump) {
    std::cerr << "zorv-content: " << file.string() << ": " << dump.error << "\n";
    return 1;
  }
  std::cout << dump.text;
  return std::cout.flush() ? 0 : 1;
}

// Sounds: generates the clip of every recipe into <resources>/sounds/; every sound the game
// names must have a recipe, so none of them plays silence.
int Sounds(const fs::path& table, const fs::path& resources) {
  const std::optional<std::string> text = ReadFile(table);
  if (!text) return 1;
  std::string error;
  const std::optional<std::vector<SoundRecipe>> recipes = ProceduralSound::ReadRecipes(*text, error);
  if (!recipes) {
    std::cerr << "zorv-content: " << table.string() << ": " << error << "\n";
    return 1;
  }
  int failures = 0;
  // The names the game asks for are checked against the recipes before any clip is made. A missing
  // one is counted and the loop goes on, so one run lists all missing recipes and still generates
  // those that exist; the exit code is then 1.
  for (std::string_view name : ZorvAudioService::kSoundNames) {
    if (std::none_of(recipes->begin(), recipes->end(), [&](const SoundRecipe& r) { return r.name == name; })) {
      std::cerr << "zorv-content: " << table.string() << ": no recipe for the sound " << name << "\n";
      ++failures;
    }
  }
  const fs::path folder = resources / std::string(ZorvAudioService::kFolder);
  // Goes through the recipes, not the game's names, so a recipe the game does not name gets its
  // .wav too.
  for (const SoundRecipe& recipe : *recipes) {
    const std::vector<std::uint8_t> wav = ProceduralSound::Wav(recipe);
    if (!WriteFile(folder / (recipe.name + ".wav"), std::string(wav.begin(), wav.end()))) ++failures;
  }
  std::printf("zorv-content: %zu sounds generated into %s\n", recipes->size(), folder.string().c_str());
  return failures == 0 ? 0 : 1;
}

// StripOf: the road strip vertices of the object at `childPath` ("a/b") in a template file.
std::optional<std::vector<engine::Vector3>> StripOf(const fs::path& templateFile, const std::string& childPath) {
  const std::optional<std::string> text = ReadFile(templateFile);
  if (!text) return std::nullopt;
  engine::JsonParseResult parsed = engine::ParseJsonObject(*text);
  if (!parsed) {
    std::cerr << "zorv-content: " << templateFile.string() << ": " << parsed.error << "\n";
    return std::nullopt;
  }
  // `node` points into `parsed`, which must stay alive and unchanged until the vertices have been
  // copied out.
  const engine::Json* node = &parsed.value;
  std::stringstream path(childPath);
  // Each round goes one level down by name. For "a/b" the first round looks for "a" among the
  // root's children, the second for "b" among the children of "a". The root itself is not part of
  // the path.
  for (std::string part; std::getline(path, part, '/');) {
    const engine::Json* children = engine::JsonMember(*node, "children");
    const engine::Json* found = nullptr;
    if (children != nullptr && children->is_array()) {
      for (const engine::Json& child : *children) {
        // The search does not stop at the first match: of several children with the same name the
        // last one is taken. Entries that are not objects are passed over.
        if (child.is_object() && child.value("name", std::string()) == part) found = &child;
      }
    }
    // The message gives the whole path, whichever of its steps was missing.
    if (found == nullptr) {
      std::cerr << "zorv-content: " << templateFile.string() << " has no child \"" << childPath << "\"\n";
      return std::nullopt;
    }
    node = found;
  }
  if (const engine::Json* components = engine::JsonMember(*node, "components")) {
    for (const engine::Json& component : *components) {
      // Components of other types are skipped, and the first road strip found is returned. Each of
      // its vertices is an array whose first three numbers are x, y and z.
      if (component.value("type", std::string()) != "RoadStripMesh") continue;
      std::vector<engine::Vector3> strip;
      for (const engine::Json& v : component["fields"]["vertices"]) {
        strip.push_back({v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
      }
      return strip;
    }
  }
  std::cerr << "zorv-content: " << templateFile.string() << ": \"" << childPath << "\" holds no road strip\n";
  return std::nullopt;
}

// Shapes: the meshes and textures of the recipe table, into <resources>/<name>.json and .png.
// A recipe line is "mesh <name> <kind> <numbers...>", "mesh <name> strip <template> <child>
// <thickness> <uv length>", "mesh <name> join <part...>" or "texture <name> <pattern> <size>
// <r g b> <r g b>" ('#' starts a comment); "part" in place of "mesh" makes a solid that is only
// kept for a later join, and a "|" among a join's parts starts its next sub-mesh. A bad line is reported with its number and fails the build.
int Shapes(const fs::path& table, const fs::path& templates, const fs::path& resources) {
  // The table is worked through once, from top to bottom. A bad recipe is counted and the next
  // line is tried, so one run reports the faults of many lines.
  const std::optional<std::string> text = ReadFile(table);
  if (!text) return 1;
  std::stringstream lines(*text);
  int lineNumber = 0;
  int failures = 0;
  int meshes = 0;
  int textures = 0;
  // The parts made so far, which a later "join" puts together into one mesh.
  std::map<std::string, engine::Mesh> parts;
  for (std::string line; std::getline(lines, line);) {
    // Counted before blank and comment lines are dropped, so the number in a message matches the
    // line in the file.
    ++lineNumber;
    // Cuts the line at the first '#', wherever it stands. A line that was only a comment becomes
    // empty and is skipped by the read of `what` below.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::stringstream words(line);
    std::string what, name, kind;
    if (!(words >> what)) continue;
    // Only prints and counts; it does not leave the line. The code that calls it must still see to
    // it that the recipe is skipped.
    auto bad = [&](const std::string& why) {
      std::cerr << "zorv-content: " << table.string() << ":" << lineNumber << ": " << why << "\n";
      ++failures;
    };
    if (!(words >> name >> kind)) {
      bad("a recipe needs a name and a kind");
      continue;
    }
    std::vector<float> n;
    // Only a "mesh" can be a strip. It is written straight away and not put into `parts`, so a
    // later join cannot name it.
    if (what == "mesh" && kind == "strip") {
      std::string templateName, child;
      float thickness = 0, uvLength = 0;
      if (!(words >> templateName >> child >> thickness >> uvLength)) {
        bad("a strip needs a template, a child path, a thickness and a texture length");
        continue;
      }
      const auto strip = StripOf(templates / (templateName + ".json"), child);
      if (!strip) {
        // Counted directly and not through bad(), because StripOf has already printed the reason.
        ++failures;
        continue;
      }
      engine::Mesh mesh = engine::PrimitiveMeshes::ExtrudedStrip(*strip, thickness, uvLength);
      mesh.SetName(name);
      // A mesh without vertices counts as a failure and is not written; the test comes first so
      // that no empty file replaces an older one.
      if (mesh.vertexCount() == 0 || !WriteFile(resources / (name + ".json"), engine::PrimitiveMeshes::ToJson(mesh))) ++failures;
      ++meshes;
      continue;
    }
    if ((what == "mesh" || what == "part") && kind == "join") {
      std::vector<engine::Mesh> joined;
      // Runs parallel to `joined`: entry i is the sub-mesh that part i goes into. The words "a b |
      // c" give the parts a, b, c and the numbers 0, 0, 1.
      std::vector<int> subMeshOf;
      int subMesh = 0;
      for (std::string partName; words >> partName;) {
        if (partName == "|") {
          ++subMesh;
          continue;
        }
        subMeshOf.push_back(subMesh);
        // Only parts from lines above are known, so a part must stand before the join that uses
        // it.
        const auto found = parts.find(partName);
        if (found == parts.end()) {
          bad("no part \"" + partName + "\" above to join");
          // Emptying the list sends the line into the check below, so a join with an unknown part
          // is dropped as a whole and never written with a piece left out. The number already
          // added to `subMeshOf` does not matter then.
          joined.clear();
          break;
        }
        // The part stays in `parts`, so several joins may use it, and one join may name it more
        // than once.
        joined.push_back(found->second);
      }
      if (joined.empty()) {
        bad("a join needs parts made above");
        continue;
      }
      engine::Mesh mesh = engine::PrimitiveMeshes::Join(joined, subMeshOf);
      mesh.SetName(name);
      // A joined part is kept under its own name and can go into further joins; only a "mesh"
      // becomes a file and is counted as one.
      if (what == "part") {
        // A name used again replaces the earlier part. Joins above this line have already used the
        // old one, joins below it get the new one.
        parts.insert_or_assign(name, std::move(mesh));
        continue;
      }
      if (!WriteFile(resources / (name + ".json"), engine::PrimitiveMeshes::ToJson(mesh))) ++failures;
      ++meshes;
      continue;
    }
    // Takes as many numbers as there are and leaves their count to needs(), which knows the kind.
    // For "mesh a cylinder 1 2 12 0 0 0 z" this collects six numbers and stops at the "z".
    for (float value; words >> value;) n.push_back(value);
    // The loop above ends with the stream in a failed state, in which every further read fails as
    // well. Without the clear the words after the numbers would be dropped unnoticed.
    words.clear();
    // What may follow the numbers: "z" (a cylinder standing along z), "bone <index> <x y z>" (the
    // renderer's bone that moves it, at its rest point) and "tint <r g b>".
    bool alongZ = false;
    std::optional<std::pair<int, engine::Vector3>> bone;
    std::optional<engine::Color> tint;
    // A `continue` inside the word loop would only go to the next word, so this flag carries the
    // decision out to the loop over the lines.
    bool badTail = false;
    // The words may come in any order, and a repeated "bone" or "tint" overrides the earlier one.
    // They are read for every kind that gets here, but "z" only matters to a cylinder, and a
    // texture uses none of them.
    for (std::string word; words >> word;) {
      float a = 0, b = 0, c = 0;
      int index = 0;
      if (word == "z") {
        alongZ = true;
      } else if (word == "bone" && (words >> index >> a >> b >> c) && index >= 0) {
        // Reached only with all four numbers read and an index of 0 or more; anything else ends in
        // the message below.
        bone = std::pair{index, engine::Vector3{a, b, c}};
      } else if (word == "tint" && (words >> a >> b >> c)) {
        tint = engine::Color(a, b, c);
      } else {
        bad("\"" + word + "\" after the numbers is not \"z\", \"bone <index> <x y z>\" or \"tint <r g b>\"");
        badTail = true;
        break;
      }
    }
    if (badTail) continue;
    // Reports a wrong count itself, so callers only have to skip the recipe. It also guards the
    // fixed indices into `n`, and must therefore be asked before any of them is used.
    auto needs = [&](std::size_t count) {
      if (n.size() == count) return true;
      bad("\"" + kind + "\" takes " + std::to_string(count) + " numbers, not " + std::to_string(n.size()));
      return false;
    };
    if (what == "mesh" || what == "part") {
      // Stays empty when the kind is unknown or the count is wrong, and the check after the chain
      // then skips the line.
      std::optional<engine::Mesh> mesh;
      // A known kind with a wrong count falls through the whole chain. "box" with 3 numbers is
      // reported once by needs(6), then fails the other comparisons; the last branch lists the
      // known kinds again so that it is not also called unknown.
      if (kind == "box" && needs(6)) {
        mesh = engine::PrimitiveMeshes::Box({n[0], n[1], n[2]}, {n[3], n[4], n[5]});
      } else if (kind == "cylinder" && needs(6)) {
        const engine::Axis axis = alongZ ? engine::Axis::Z : engine::Axis::Y;
        // All numbers are read as floats, so a count such as n[2] loses its fraction here: 12.9
        // becomes 12. The sphere's n[1] and a texture's n[0] are cut in the same way.
        mesh = engine::PrimitiveMeshes::Cylinder(n[0], n[1], static_cast<int>(n[2]), {n[3], n[4], n[5]}, axis);
      } else if (kind == "capsule" && needs(6)) {
        mesh = engine::PrimitiveMeshes::Capsule(n[0], n[1], static_cast<int>(n[2]), {n[3], n[4], n[5]});
      } else if (kind == "sphere" && needs(5)) {
        mesh = engine::PrimitiveMeshes::Sphere(n[0], static_cast<int>(n[1]), {n[2], n[3], n[4]});
      } else if (kind != "box" && kind != "cylinder" && kind != "capsule" && kind != "sphere") {
        bad("unknown mesh kind \"" + kind + "\"");
      }
      if (!mesh) continue;
      mesh->SetName(name);
      // Tint and bone are applied before the mesh is kept or written, so a part goes into a later
      // join with both already set.
      if (tint) engine::PrimitiveMeshes::Tint(*mesh, *tint);
      if (bone) engine::PrimitiveMeshes::Bind(*mesh, bone->first, bone->second);
      if (what == "part") {
        parts.insert_or_assign(name, std::move(*mesh));
        continue;
      }
      if (!WriteFile(resources / (name + ".json"), engine::PrimitiveMeshes::ToJson(*mesh))) ++failures;
      ++meshes;
    } else if (what == "texture") {
      // Seven numbers: the size, then two colours of three numbers each.
      if (!needs(7)) continue;
      const std::optional<engine::Texture2D> texture = engine::PatternTexture::Make(
          kind, static_cast<int>(n[0]), engine::Color(n[1], n[2], n[3]), engine::Color(n[4], n[5], n[6]));
      // The pattern name is not checked beforehand; an empty result from Make is what marks it as
      // unknown.
      if (!texture) {
        bad("unknown texture pattern \"" + kind + "\"");
        continue;
      }
      const std::vector<std::uint8_t> png = texture->EncodeToPNG();
      if (!WriteFile(resources / (name + ".png"), std::string(png.begin(), png.end()))) ++failures;
      ++textures;
    } else {
      bad("a recipe is a \"mesh\", a \"part\" or a \"texture\", not \"" + what + "\"");
    }
  }
  std::printf("zorv-content: %d meshes and %d textures generated into %s\n", meshes, textures, resources.string().c_str());
  return failures == 0 ? 0 : 1;
}

// Atlases: every authored atlas <folder>/<name>.json onto its own drawn texture, written as
// <resources>/atlases/<name>.json and <resources>/Textures/UI/<name>.png.
int Atlases(const fs::path& folder, const fs::path& resources) {
  std::error_code error;
  int failures = 0;
  int atlases = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    // Other files in the folder are passed over and do not count as failures.
    if (entry.path().extension() != ".json") continue;
    const std::optional<std::string> text = ReadFile(entry.path());
    const std::string name = entry.path().stem().string();
    // The texture path handed to Pack has no extension and must match the place where the picture
    // is written below. For icons.json it is "Textures/UI/icons", and the picture goes to
    // Textures/UI/icons.png under the resources.
    std::optional<InterfaceIcons::Sheet> sheet = text ? InterfaceIcons::Pack(*text, "Textures/UI/" + name) : std::nullopt;
    if (!sheet) {
      // After a failed read this line follows the one from ReadFile, so the atlas is named in
      // either case.
      std::cerr << "zorv-content: " << entry.path().string() << " was not packed\n";
      ++failures;
      continue;
    }
    const std::vector<std::uint8_t> png = sheet->picture.EncodeToPNG();
    // The picture is written only after the atlas, and an atlas counts as drawn only when both
    // files are in place.
    if (!WriteFile(resources / "atlases" / (name + ".json"), sheet->atlasJson) ||
        !WriteFile(resources / "Textures/UI" / (name + ".png"), std::string(png.begin(), png.end()))) {
      ++failures;
      continue;
    }
    ++atlases;
  }
  // As in Build, a folder that could not be opened shows up only here, after a loop that did
  // nothing.
  if (error) {
    std::cerr << "zorv-content: cannot list " << folder.string() << ": " << error.message() << "\n";
    return 1;
  }
  std::printf("zorv-content: %d atlases drawn into %s\n", atlases, resources.string().c_str());
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Enciphers and deciphers the game's configuration tables, encodes its levels and generates its sounds.\nKey text: the setting " +
               std::string(TableKey::kSetting) + ", " + std::string(TableKey::kDescription) +
               "; the game's default when it is not set."};
  // Exactly one subcommand is accepted per run. The dispatch at the end relies on this, and it is
  // why subcommands can share variables such as `input`, `output` and `resources` without one
  // overwriting the other's value.
  app.require_subcommand(1);

  std::string input;
  std::string output;
  CLI::App* encrypt = app.add_subcommand("encrypt", "Encipher one plain table");
  encrypt->add_option("table", input, "Plain UTF-8 table")->required()->check(CLI::ExistingFile);
  encrypt->add_option("-o,--output", output, "Where to write it (default: standard output)");
  CLI::App* decrypt = app.add_subcommand("decrypt", "Decipher one enciphered table");
  decrypt->add_option("table", input, "Enciphered table")->required()->check(CLI::ExistingFile);
  decrypt->add_option("-o,--output", output, "Where to write it (default: standard output)");

  std::string tables;
  std::string resources;
  CLI::App* build = app.add_subcommand("build", "Encipher every <name>.txt into <resources>/WWWText/<name>.txt");
  build->add_option("tables", tables, "Folder of plain tables")->required()->check(CLI::ExistingDirectory);
  build->add_option("resources", resources, "Resource root")->required();

  std::string levelSources;
  std::string levelFile;
  std::string levelStrings;
  CLI::App* levels = app.add_subcommand("levels", "Level data: encode the level sources, or print a level file");
  // "levels" alone is refused while parsing. Without this it would match none of the tests below
  // and end up in Build; "bundles" has the same rule for the same reason.
  levels->require_subcommand(1);
  CLI::App* levelsBuild =
      levels->add_subcommand("build", "Encode the level sources into <resources>/WWWText/ (level files, texts)");
  levelsBuild->add_option("sources", levelSources, "Folder of level sources")->required()->check(CLI::ExistingDirectory);
  levelsBuild->add_option("resources", resources, "Resource root")->required();
  std::string functionLevels;
  levelsBuild->add_option("--function-levels", functionLevels, "Plain function-level table, whose levels join plevel_map")
      ->check(CLI::ExistingFile);
  CLI::App* levelsDump = levels->add_subcommand("dump", "Print a stored level file's records as JSON");
  levelsDump->add_option("file", levelFile, "Level file (.bytes)")->required()->check(CLI::ExistingFile);
  levelsDump->add_option("-s,--strings", levelStrings, "String table (plain or enciphered) to resolve names")
      ->check(CLI::ExistingFile);

  std::string soundTable;
  std::string soundResources;
  CLI::App* sounds = app.add_subcommand("sounds", "Generate <resources>/sounds/<name>.wav for every recipe");
  sounds->add_option("recipes", soundTable, "Sound recipe table")->required()->check(CLI::ExistingFile);
  sounds->add_option("resources", soundResources, "Resource root")->required();

  std::string shapeTable;
  std::string shapeTemplates;
  std::string shapeResources;
  CLI::App* shapes = app.add_subcommand("shapes", "Generate the meshes and textures of the shape recipes");
  shapes->add_option("recipes", shapeTable, "Shape recipe table")->required()->check(CLI::ExistingFile);
  shapes->add_option("templates", shapeTemplates, "Template folder (road strips are read from it)")
      ->required()
      ->check(CLI::ExistingDirectory);
  shapes->add_option("resources", shapeResources, "Resource root")->required();

  std::string atlasFolder;
  std::string atlasResources;
  CLI::App* atlases = app.add_subcommand("atlases", "Draw every interface atlas onto its own texture");
  atlases->add_option("atlases", atlasFolder, "Folder of authored atlases")->required()->check(CLI::ExistingDirectory);
  atlases->add_option("resources", atlasResources, "Resource root")->required();

  std::string bundleFolder;
  std::string bundleListOutput;
  // The value used when -t is not given; capture_default_str puts it into the help text, so it has
  // to be set before the option is added.
  std::int32_t downLoadType = 1;
  CLI::App* bundles = app.add_subcommand("bundles", "Bundle lists for the download server");
  bundles->require_subcommand(1);
  CLI::App* bundlesList =
      bundles->add_subcommand("list", "Write the bundle list (name, MD5, download type) of every file under a folder");
  bundlesList->add_option("folder", bundleFolder, "Bundle folder")->required()->check(CLI::ExistingDirectory);
  bundlesList->add_option("-t,--type", downLoadType, "Download type written for every bundle")->capture_default_str();
  bundlesList->add_option("-o,--output", bundleListOutput, "Where to write it (default: standard output)");

  // Returns from main on a parse error and after --help, so nothing below runs with half-read
  // arguments. The file and folder checks of the options are made here too.
  CLI11_PARSE(app, argc, argv);
  // As the game does: whatever the tool reads names the same component classes.
  RegisterAllComponents();
  ComposeGameServices();

  if (bundlesList->parsed()) {
    return Emit(bundleListOutput, BundleList::Format(BundleList::ListFolder(bundleFolder, downLoadType))) ? 0 : 1;
  }
  if (sounds->parsed()) return Sounds(soundTable, soundResources);
  if (shapes->parsed()) return Shapes(shapeTable, shapeTemplates, shapeResources);
  if (atlases->parsed()) return Atlases(atlasFolder, atlasResources);
  // Nested commands are asked for by their own pointer, since `levels` counts as parsed for both
  // of its subcommands.
  if (levelsBuild->parsed()) return BuildLevels(levelSources, resources, functionLevels);
  if (levelsDump->parsed()) return DumpLevels(levelFile, levelStrings);

  if (encrypt->parsed() || decrypt->parsed()) {
    // Exactly one of the two was given, so whether "encrypt" was parsed is also the direction.
    const std::optional<std::string> text = Transform(input, encrypt->parsed());
    return text && Emit(output, *text) ? 0 : 1;
  }
  // Only "build" is left at this point. A new subcommand needs its own test above, or it would
  // land here with empty paths.
  return Build(tables, resources);
}
