#include "engine/window/SdlAudioBackend.h"

#include <string>

#include <SDL.h>

#include "engine/log/Log.h"

namespace engine::window {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); sounds are not heard");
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
    Log::Warning(std::string("Audio: the sound device did not open (") + SDL_GetError() + "); sounds are not heard");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    backend->device_ = 0;
    return nullptr;
  }
  backend->device_ = device;
  backend->mixer_ = AudioMixer(have.freq, have.channels);
  SDL_PauseAudioDevice(device, 0);
  return backend;
}

SdlAudioBackend::SdlAudioBackend(std::uint32_t device, int frequency, int channels)
    : device_(device), mixer_(frequency, channels) {}

SdlAudioBackend::~SdlAudioBackend() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
