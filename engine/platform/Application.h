// The running application as the game sees it: its directories, its version, the quit request,
// opening a web page, network reachability, the clipboard and typed text.
//
// The persistent data directory holds everything that must survive a restart (settings store,
// save files, downloads). Its default follows the XDG rules ($XDG_DATA_HOME/zorv, else
// ~/.local/share/zorv); the setting ZORV_DATA_DIR overrides it, and the command-line flag
// --data-dir (or SetPersistentDataPath) overrides both. Tests point it at a temporary directory.
// The gallery (where pictures for the player are copied) is a "zorv" folder in the user's
// pictures folder (XDG user-dirs, else ~/Pictures); ZORV_GALLERY_DIR, then --gallery-dir (or
// SetGalleryPath), override it. Nothing is created until a picture is copied there.
// Main thread only.
//
// Example:
//   engine::Application::AddCommandLineOption(app);             // CLI11: honours --data-dir
//   const std::string save = engine::Application::persistentDataPath() + "/PlayerPrefs1005";
//   if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) ...
//   engine::Application::OpenURL("https://example.org/privacy");  // the desktop's browser, else logged
#pragma once

#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Desktop: what the desktop a window stands on does for the game. A window installs its own
// while it is open (Application::SetDesktop); without one (headless, tests) the application
// keeps the clipboard in the process and logs the addresses it is asked to open.
class Desktop {
 public:
  virtual ~Desktop() = default;
  // OpenURL: hands an http or https address to the desktop's browser; false when it could not.
  virtual bool OpenURL(const std::string& url) = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  // ClipboardText: the desktop's clipboard text, empty when it holds none.
  virtual std::string ClipboardText() = 0;
  // StartTextInput / StopTextInput: the desktop sends typed text (its keyboard layout, capitals,
  // symbols, composed characters) while a text field has the focus.
  virtual void StartTextInput() = 0;
  virtual void StopTextInput() = 0;
};

class Application {
 public:
  // persistentDataPath: the persistent data directory, without a trailing "/"; created on first
  // use (a failure is logged and the path is still returned, so later writes report it).
  static const std::string& persistentDataPath();
  // chosenPersistentDataPath: the same path, worked out without creating anything.
  static std::string chosenPersistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // defaultPersistentDataPath: where the directory is when nothing overrides it.
  static std::string defaultPersistentDataPath();
  // persistentDataGeneration: changes whenever the persistent data directory changes, so stores
  // opened in the old one know to reopen.
  static int persistentDataGeneration();

  // galleryPath: the gallery folder, without a trailing "/"; not created here. SetGalleryPath
  // with an empty path drops the override.
  static std::string galleryPath();
  static void SetGalleryPath(std::string path);
  // defaultGalleryPath: where the gallery is when nothing overrides it.
  static std::string defaultGalleryPath();

  // dataPath: the read-only application data (the directory of the running program by default).
  static const std::string& dataPath();
  static void SetDataPath(std::string path);
  // temporaryCachePath: this process's scratch folder, made fresh under a unique name in the
  // system's temporary folder on first use (a forked child gets its own) and removed with
  // everything in it when the process exits. A crashed process leaves its folder behind; no
  // other process touches it.
  static std::string temporaryCachePath();

  // AddCommandLineOption: registers "--data-dir PATH" (and "--gallery-dir PATH") on the app's command line; the folder
  // becomes the persistent data directory once the command line is parsed. The folder is checked
  // by CheckPersistentDataPath, not by the parser, so the flag and the setting fail alike.
  static void AddCommandLineOption(CLI::App& app);

  // CheckPersistentDataPath: whether the persistent data directory can keep the game's files:
  // the flag or setting that names it is not empty, the path is no file, and the directory
  // exists or can be created and a file can be made in it. A program runs this before anything
  // is kept there. False with the reason in `error`: the flag or setting that chose the path,
  // the path and the system's error text.
  [[nodiscard]] static bool CheckPersistentDataPath(std::string* error);

  static const std::string& version();
  static void SetVersion(std::string version);

  // OpenURL: an http or https address goes to the desktop's browser; without a desktop (or when
  // it cannot) the address is logged so that it is seen. Any other address (a file, a program,
  // a scheme some handler would run) is refused with a warning: a page's link never starts
  // anything but a browser.
  static void OpenURL(std::string_view url);

  // Quit: the loop's quit (Loop::Quit): active behaviours get OnApplicationQuit once, and the
  // main loop ends after the current frame. IsQuitRequested: Loop::quitRequested.
  static void Quit();
  static bool IsQuitRequested();

  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  // Clipboard: the desktop's while a desktop is installed, else in the process (a headless run
  // has no desktop clipboard to share).
  static const std::string& clipboardText();
  static void SetClipboardText(std::string text);

  // SetDesktop: the desktop of the open window, or null once it closes. The application does not
  // own it.
  static void SetDesktop(Desktop* desktop);
  // desktop: the open window's desktop, null without one (headless: nobody sits at the device).
  static Desktop* desktop();
  // SetTextInput: whether a text field wants typed text now; the desktop is told when it changes.
  static void SetTextInput(bool wanted);
  static bool textInput();

  // Reset: back to the defaults (paths from the environment again, local network, empty
  // clipboard); the quit request belongs to the loop and ends with a world reset. For tests.
  static void Reset();
};

}  // namespace engine
