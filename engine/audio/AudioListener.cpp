/*
 * Forwards the listener volume to the shared AudioSystem, so every listener sees one value.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() { return AudioSystem::Shared().listenerVolume(); }

void AudioListener::SetVolume(float volume) { AudioSystem::Shared().SetListenerVolume(volume); }

}  // namespace engine
