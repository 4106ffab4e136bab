// zorv-content: the content tool for configuration tables.
//
//   zorv-content encrypt content/tables/LevelSpeed.txt -o LevelSpeed.txt   one table, enciphered
//   zorv-content decrypt build/resources/WWWText/LevelSpeed.txt            one table, to stdout
//   zorv-content build content/tables build/resources                       every table, for the game
//
// Tables are authored as plain UTF-8 in the table format and shipped enciphered with the table
// key, which the game reads from the same setting (see core/tables/TableKey.h).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "core/cipher/StreamHelper.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/TableKey.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "zorv-content: cannot read " << file << "\n";
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFile(const fs::path& file, const std::string& text) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  const fs::path partial = file.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
      std::cerr << "zorv-content: cannot write " << file << "\n";
      return false;
    }
  }
  fs::rename(partial, file, error);
  if (error) {
    std::cerr << "zorv-content: cannot write " << file << ": " << error.message() << "\n";
    return false;
  }
  return true;
}

bool Emit(const std::string& output, const std::string& text) {
  if (!output.empty()) return WriteFile(output, text);
  std::cout << text;
  return static_cast<bool>(std::cout.flush());
}

// Transform: the enciphered or deciphered text of `input`, or nothing after saying why.
std::optional<std::string> Transform(const fs::path& input, bool encipher) {
  const std::optional<std::string> text = ReadFile(input);
  if (!text) return std::nullopt;
  const Core::Kernel::Cipher::AESCode::Result result = encipher
                                                           ? Core::Kernel::StreamHelper::Encrypt(*text, TableKey::Text())
                                                           : Core::Kernel::StreamHelper::Decrypt(*text, TableKey::Text());
  if (!result) {
    std::cerr << "zorv-content: " << input << (encipher ? " does not encipher: " : " does not decipher: ")
              << result.error << "\n";
    return std::nullopt;
  }
  return result.text.value_or(std::string());
}

int Build(const fs::path& tables, const fs::path& resources) {
  std::vector<fs::path> sources;
  std::error_code error;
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
    if (!sealed || !WriteFile(target, *sealed)) ++failures;
  }
  std::printf("zorv-content: %zu tables enciphered into %s\n", sources.size() - failures,
              (resources / std::string(DownLoadServer::kTableFolder)).string().c_str());
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Enciphers and deciphers the game's configuration tables.\nKey text: the setting " +
               std::string(TableKey::kSetting) + ", " + std::string(TableKey::kDescription) +
               "; the game's default when it is not set."};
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

  CLI11_PARSE(app, argc, argv);

  if (encrypt->parsed() || decrypt->parsed()) {
    const std::optional<std::string> text = Transform(input, encrypt->parsed());
    return text && Emit(output, *text) ? 0 : 1;
  }
  return Build(tables, resources);
}
