#include "engine/window/SdlAudioBackend.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include <SDL.h>

#include "engine/log/Log.h"

namespace engine::window {
namespace {

// The sound library's (ALSA's) error handler, as its header declares it; declared here so the
// module needs no ALSA headers and runs where ALSA is absent.
using SoundLibraryHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetSoundLibraryHandler = int (*)(SoundLibraryHandler);

struct CaughtLines {
  std::mutex mutex;
  int count = 0;
  std::string first;
};

CaughtLines& Caught() {
  static CaughtLines caught;
  return caught;
}

// CatchSoundLibraryLine: may run on SDL's audio thread as well as on the main thread.
void CatchSoundLibraryLine(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/, const char* fmt, ...) {
  char text[256];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  CaughtLines& caught = Caught();
  const std::lock_guard<std::mutex> lock(caught.mutex);
  if (caught.count++ == 0) caught.first = text;
}

// CatchTheSoundLibrary: ALSA prints its complaints straight to the terminal (nine raw lines on a
// machine without a sound card); its handler is turned to a catcher, once, so that the game says
// them in its own words. SDL uses the one copy of the library the process holds, so opening it by
// name reaches that copy; the handle is kept, since the handler must outlive every use. Without
// the library nothing is caught and nothing is needed.
void CatchTheSoundLibrary() {
  static const bool caught = [] {
    void* library = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) return false;
    auto set = reinterpret_cast<SetSoundLibraryHandler>(::dlsym(library, "snd_lib_error_set_handler"));
    return set != nullptr && set(&CatchSoundLibraryLine) == 0;
  }();
  (void)caught;
}

// SoundLibrarySaid: what the sound library complained about since the last call, as a clause
// for a warning ("; the sound library said: ..."), empty when it said nothing.
std::string SoundLibrarySaid() {
  CaughtLines& caught = Caught();
  const std::lock_guard<std::mutex> lock(caught.mutex);
  if (caught.count == 0) return {};
  std::string said = "; the sound library said: " + caught.first;
  if (caught.count > 1) said += " (and " + std::to_string(caught.count - 1) + " more lines)";
  caught.count = 0;
  caught.first.clear();
  return said;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  CatchTheSoundLibrary();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); sounds are not heard" + SoundLibrarySaid());
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioBackend::Callback;
  SDL_AudioSpec have{};
  // The backend's address is needed before the device opens; it is filled in below, before
  // the device is unpaused, so the callback never sees it unset.
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(0, want.freq, want.channels));
  want.userdata = backend.get();
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device == 0) {
    Log::Warning(std::string("Audio: the sound device did not open (") + SDL_GetError() + "); sounds are not heard" +
                 SoundLibrarySaid());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    backend->device_ = 0;
    return nullptr;
  }
  backend->device_ = device;
  backend->mixer_ = AudioMixer(have.freq, have.channels);
  SDL_PauseAudioDevice(device, 0);
  if (const std::string said = SoundLibrarySaid(); !said.empty()) Log::Warning("Audio: the sound device opened" + said);
  return backend;
}

SdlAudioBackend::SdlAudioBackend(std::uint32_t device, int frequency, int channels)
    : device_(device), mixer_(frequency, channels) {}

SdlAudioBackend::~SdlAudioBackend() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (const std::string said = SoundLibrarySaid(); !said.empty()) Log::Warning("Audio: while the sounds played" + said);
}

void SdlAudioBackend::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* backend = static_cast<SdlAudioBackend*>(self);
  const int frames = bytes / static_cast<int>(sizeof(float)) / backend->mixer_.channels();
  backend->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioBackend::OnEvent(AudioEventKind kind, const AudioVoice& voice, double now) {
  (void)now;
  SDL_LockAudioDevice(device_);
  mixer_.OnEvent(kind, voice);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::OnChange(const AudioVoice& voice) {
  SDL_LockAudioDevice(device_);
  mixer_.OnChange(voice);
  SDL_UnlockAudioDevice(device_);
}

}  // namespace engine::window
