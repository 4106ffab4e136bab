/*
 * Holds the process-wide application settings: data, gallery and temporary folders, version,
 * clipboard, text input and the link to the desktop. Nearly all of it lives in one state object
 * that the static methods read and change, while the temporary folder is kept apart because it
 * must last until the process exits. A folder set by a call or command-line flag wins over the
 * environment variable, which wins over a default derived from the user's home. The persistent
 * folder is settled and created on first use, so overrides belong before that; a later one makes
 * the next call settle it again and raises a generation number.
 */
#include "engine/platform/Application.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "engine/time/Loop.h"

namespace engine {
namespace {

// Setting ZORV_DATA_DIR (text, environment; default: unset): the persistent data directory,
// for running several installations side by side or keeping a run's files out of the home.
constexpr const char* kDataDirSetting = "ZORV_DATA_DIR";
constexpr std::string_view kDataDirFlag = "--data-dir";
// Setting ZORV_GALLERY_DIR (text, environment; default: unset): the folder pictures for the
// player are copied to, in place of the pictures folder's "zorv".
constexpr const char* kGalleryDirSetting = "ZORV_GALLERY_DIR";
constexpr std::string_view kGalleryDirFlag = "--gallery-dir";
constexpr const char* kDefaultVersion = "1.0.0";

struct ApplicationState {
  // The requested folder and the one in use are kept apart: persistentResolved is filled on first
  // use and dropped when a new override arrives.
  std::optional<std::string> persistentOverride;
  std::optional<std::string> persistentResolved;
  // Raised whenever the persistent folder may have changed, so code holding something loaded from
  // it can compare numbers and notice.
  int persistentGeneration = 0;
  std::optional<std::string> dataPath;
  std::optional<std::string> galleryOverride;
  std::string version = kDefaultVersion;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string clipboard;
  // Borrowed, never deleted here; null while no desktop is attached, and the methods then fall
  // back to this state alone.
  Desktop* desktop = nullptr;
  // Remembered even without a desktop, so that one attached later can be brought into line.
  bool textInput = false;
};

ApplicationState& TheApplicationState() {
  static ApplicationState state;
  return state;
}

// "/data//" becomes "/data", while "/" stays as it is because the last character is never removed.
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Treats a variable that is set but empty like one that is unset.
const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// The process's scratch folder and the process that made it.
struct TemporaryFolder {
  // 0 until a folder has been made; afterwards a mismatch with getpid() reveals a forked child.
  pid_t owner = 0;
  std::string path;
};

// TheTemporaryFolder: never freed, since the exit handler reads it after static destructors ran.
TemporaryFolder& TheTemporaryFolder() {
  static auto* folder = new TemporaryFolder;
  return *folder;
}

std::string ExecutableDirectory() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without a readable link to the executable, the working directory stands in.
  if (ec || !exe.has_parent_path()) return std::filesystem::current_path(ec).string();
  return exe.parent_path().string();
}

// PicturesFolder: XDG_PICTURES_DIR of the user-dirs file ("$HOME/..." or an absolute path),
// else the home folder's "Pictures".
std::string PicturesFolder(const std::string& home) {
  std::string config;
  // A relative XDG_CONFIG_HOME is ignored in favour of the home folder's ".config".
  if (const char* xdg = NonEmptyEnv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
    config = xdg;
  } else {
    config = home + "/.config";
  }
  if (std::optional<std::string> text = Files::ReadAllText(config + "/user-dirs.dirs")) {
    std::size_t at = 0;
    while (at < text->size()) {
      std::size_t end = text->find('\n', at);
      if (end == std::string::npos) end = text->size();
      std::string_view line(text->data() + at, end - at);
      at = end + 1;
      constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
      // The key must open the line and a quote must close it, so commented-out lines and other
      // keys are passed over.
      if (!line.starts_with(kKey) || !line.ends_with('"')) continue;
      std::string_view value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
      // With home "/home/me", the value "$HOME/Bilder" becomes "/home/me/Bilder"; 5 is the length
      // of "$HOME". A value that is neither this form nor absolute is skipped and the search goes
      // on.
      if (value.starts_with("$HOME")) return home + std::string(value.substr(5));
      if (value.starts_with('/')) return std::string(value);
    }
  }
  return home + "/Pictures";
}

}  // namespace

std::string Application::defaultGalleryPath() {
  const char* home = NonEmptyEnv("HOME");
  // With no home, pictures go beneath the persistent folder. The chosen path is used because
  // asking for it does not create the folder.
  if (home == nullptr) return chosenPersistentDataPath() + "/gallery";
  return WithoutTrailingSlash(PicturesFolder(WithoutTrailingSlash(home))) + "/zorv";
}

// Worked out anew on each call and not created here, so a changed override or environment takes
// effect at once.
std::string Application::galleryPath() {
  ApplicationState& state = TheApplicationState();
  if (state.galleryOverride) return *state.galleryOverride;
  if (const char* setting = NonEmptyEnv(kGalleryDirSetting)) return WithoutTrailingSlash(setting);
  return defaultGalleryPath();
}

void Application::SetGalleryPath(std::string path) {
  // An empty path withdraws the override, handing the choice back to the environment and the
  // default.
  if (path.empty()) {
    TheApplicationState().galleryOverride.reset();
  } else {
    TheApplicationState().galleryOverride = WithoutTrailingSlash(std::move(path));
  }
}

std::string Application::defaultPersistentDataPath() {
  // XDG: a relative $XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    return WithoutTrailingSlash(xdg) + "/zorv";
  }
  if (const char* home = NonEmptyEnv("HOME")) return WithoutTrailingSlash(home) + "/.local/share/zorv";
  // No home at all (a bare service account): better a per-user place in the temporary folder
  // than nothing. Per user, not per process: the next run must find the save again.
  std::error_code ec;
  return (std::filesystem::temp_directory_path(ec) / ("zorv-" + std::to_string(::getuid())) / "data").string();
}

// Says where the persistent folder is or would be, without creating it or storing the answer. A
// path already in use comes first, so a later change of the environment cannot move the folder
// mid-run.
std::string Application::chosenPersistentDataPath() {
  ApplicationState& state = TheApplicationState();
  if (state.persistentResolved) return *state.persistentResolved;
  if (state.persistentOverride) return *state.persistentOverride;
  if (const char* setting = NonEmptyEnv(kDataDirSetting)) return WithoutTrailingSlash(setting);
  return defaultPersistentDataPath();
}

// Settles the folder on the first call. The returned reference points into the shared state and
// ends with the next SetPersistentDataPath or Reset, so callers that keep the path need a copy.
const std::string& Application::persistentDataPath() {
  ApplicationState& state = TheApplicationState();
  if (!state.persistentResolved) {
    std::string path = chosenPersistentDataPath();
    std::string error;
    if (!Files::CreateDirectory(path, &error)) {
      Log::Error("Persistent data directory [" + path + "] cannot be created: " + error);
    }
    // Stored even when creation failed, so the error is logged once and callers keep getting the
    // same path.
    state.persistentResolved = std::move(path);
  }
  return *state.persistentResolved;
}

void Application::SetPersistentDataPath(std::string path) {
  ApplicationState& state = TheApplicationState();
  // Unlike the gallery's setter, an empty path is kept as an override, and CheckPersistentDataPath
  // then refuses it.
  state.persistentOverride = WithoutTrailingSlash(std::move(path));
  state.persistentResolved.reset();
  ++state.persistentGeneration;
}

int Application::persistentDataGeneration() { return TheApplicationState().persistentGeneration; }

const std::string& Application::dataPath() {
  ApplicationState& state = TheApplicationState();
  // Looked up once and then kept, unless SetDataPath has supplied a folder first.
  if (!state.dataPath) state.dataPath = ExecutableDirectory();
  return *state.dataPath;
}

void Application::SetDataPath(std::string path) { TheApplicationState().dataPath = WithoutTrailingSlash(std::move(path)); }

std::string Application::temporaryCachePath() {
  TemporaryFolder& folder = TheTemporaryFolder();
  // After a fork the child inherits this record, but its process id differs, so it goes on to make
  // a folder of its own.
  if (folder.owner == ::getpid()) return folder.path;
  // Made once per process (a forked child makes its own) under a name no other process holds,
  // and removed when the process ends: game processes side by side (tests, a second run) never
  // see or remove each other's.
  std::error_code ec;
  std::string path =
      (std::filesystem::temp_directory_path(ec) / ("zorv-" + std::to_string(::getuid()) + "-XXXXXX")).string();
  // mkdtemp replaces the X's inside path itself, so the final name is known only after this call.
  if (::mkdtemp(path.data()) == nullptr) {
    Log::Error("Temporary folder [" + path + "] cannot be made: " + std::generic_category().message(errno));
  }
  // Read before the record is overwritten. A forked child inherits the parent's exit handler, so
  // registering again is needed only when no folder was ever recorded.
  const bool first = folder.owner == 0;
  folder = TemporaryFolder{::getpid(), std::move(path)};
  if (first) {
    std::atexit([] {
      const TemporaryFolder& made = TheTemporaryFolder();
      std::error_code ignored;
      // The inherited handler also runs in a child that made no folder; the owner check keeps it
      // from deleting its parent's.
      if (made.owner == ::getpid()) std::filesystem::remove_all(made.path, ignored);
    });
  }
  return folder.path;
}

// Both options call the public setters as they are parsed, so parsing has to come before the first
// use of the folders.
void Application::AddCommandLineOption(CLI::App& app) {
  app.add_option_function<std::string>(
         std::string(kDataDirFlag), [](const std::string& folder) { SetPersistentDataPath(folder); },
         "Folder the game keeps its saves and settings in");
  app.add_option_function<std::string>(
         std::string(kGalleryDirFlag), [](const std::string& folder) { SetGalleryPath(folder); },
         "Folder pictures for the player are copied to");
}

// Tries the persistent folder out before the game depends on it, creating it if needed. On failure
// the message names where the path came from (flag, environment or default), so the user knows
// what to change.
bool Application::CheckPersistentDataPath(std::string* error) {
  ApplicationState& state = TheApplicationState();
  std::string source = "the default data directory";
  if (state.persistentOverride) {
    source = std::string(kDataDirFlag);
  } else if (const char* setting = std::getenv(kDataDirSetting)) {
    source = kDataDirSetting;
    if (*setting == '\0') {
      if (error) *error = source + " is set but empty; unset it or name a folder";
      return false;
    }
  }
  auto fail = [&](const std::string& path, const std::string& why) {
    if (error) *error = source + " [" + path + "]: " + why;
    return false;
  };
  // Caught before any file system call, as there is no path to try.
  if (state.persistentOverride && state.persistentOverride->empty()) return fail("", "no folder given");
  const std::string path = chosenPersistentDataPath();
  std::error_code ec;
  // Checked before creating, to give a clearer message than a failed creation would.
  if (std::filesystem::exists(path, ec) && !std::filesystem::is_directory(path, ec)) {
    return fail(path, "is a file, not a folder");
  }
  std::string why;
  if (!Files::CreateDirectory(path, &why)) return fail(path, "cannot be created: " + why);
  // A probe file: permissions alone do not say it (a read-only mount, a full disk of inodes).
  const std::string probe = path + "/.zorv-write-check-" + std::to_string(::getpid());
  // The process id in the probe's name keeps two processes checking the same folder from touching
  // each other's file.
  if (!Files::WriteAllText(probe, "", &why)) return fail(path, "cannot be written: " + why);
  (void)Files::Delete(probe);
  return true;
}

const std::string& Application::version() { return TheApplicationState().version; }
void Application::SetVersion(std::string version) { TheApplicationState().version = std::move(version); }

namespace {

// Accepts only http and https, whatever the letter case of the scheme, with at least one character
// after it.
bool IsWebAddress(std::string_view url) {
  const auto startsWithNoCase = [url](std::string_view head) {
    if (url.size() <= head.size()) return false;
    for (std::size_t i = 0; i < head.size(); ++i) {
      // Only the address is lowered, so head must be given in lower case. The cast matters because
      // std::tolower is undefined for negative char values.
      if (std::tolower(static_cast<unsigned char>(url[i])) != head[i]) return false;
    }
    return true;
  };
  if (!startsWithNoCase("http://") && !startsWithNoCase("https://")) return false;
  // A control character or a space is no part of an address a page names.
  for (const char c : url) {
    // The cast lets bytes above 0x7f through; as negative chars they would count as below a space.
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  }
  return true;
}

}  // namespace

void Application::OpenURL(std::string_view url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Open URL: '" + std::string(url) + "' is no http or https address; not opened");
    return;
  }
  Desktop* desktop = TheApplicationState().desktop;
  // Without a desktop, or when it reports failure, the address is logged instead.
  if (desktop != nullptr && desktop->OpenURL(std::string(url))) return;
  Log::Info("Open URL: " + std::string(url));
}

void Application::Quit() { Loop::Quit(); }
bool Application::IsQuitRequested() { return Loop::quitRequested(); }

NetworkReachability Application::internetReachability() { return TheApplicationState().reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) {
  TheApplicationState().reachability = reachability;
}

const std::string& Application::clipboardText() {
  ApplicationState& state = TheApplicationState();
  // With a desktop its clipboard is read afresh on each call, since other programs can change it;
  // without one the last text set here is returned.
  if (state.desktop != nullptr) state.clipboard = state.desktop->ClipboardText();
  return state.clipboard;
}

void Application::SetClipboardText(std::string text) {
  ApplicationState& state = TheApplicationState();
  // Must come before the move below, which leaves text without its contents.
  if (state.desktop != nullptr) state.desktop->SetClipboardText(text);
  state.clipboard = std::move(text);
}

// Attaches a desktop, or detaches it with null, and at once passes on the text input state, which
// may have changed while none was attached.
void Application::SetDesktop(Desktop* desktop) {
  ApplicationState& state = TheApplicationState();
  state.desktop = desktop;
  if (desktop == nullptr) return;
  if (state.textInput) {
    desktop->StartTextInput();
  } else {
    desktop->StopTextInput();
  }
}

void Application::SetTextInput(bool wanted) {
  ApplicationState& state = TheApplicationState();
  // Repeated requests end here, so the desktop hears only about changes.
  if (state.textInput == wanted) return;
  state.textInput = wanted;
  if (state.desktop == nullptr) return;
  if (wanted) {
    state.desktop->StartTextInput();
  } else {
    state.desktop->StopTextInput();
  }
}

bool Application::textInput() { return TheApplicationState().textInput; }

Desktop* Application::desktop() { return TheApplicationState().desktop; }

// Puts settings back to their defaults, dropping folder overrides, while the desktop stays
// attached and the temporary folder is left alone.
void Application::Reset() {
  ApplicationState& state = TheApplicationState();
  // Carried over and raised rather than restarted, since a number already seen would hide that the
  // persistent folder may have changed.
  const int generation = state.persistentGeneration + 1;
  Desktop* desktop = state.desktop;  // the window's, which outlives a reset
  state = ApplicationState{};
  state.persistentGeneration = generation;
  state.desktop = desktop;
  // The fresh state has text input off, and the kept desktop has to be told.
  if (desktop != nullptr) desktop->StopTextInput();
}

}  // namespace engine
