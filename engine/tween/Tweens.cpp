/*
 * Forwards each call unchanged to the shared TweenManager, so tweens held by a separately owned
 * manager are not affected.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenManager.h"

namespace engine {

int Tweens::Kill(TweenTarget target, bool complete) { return TweenManager::Shared().Kill(target, complete); }

int Tweens::KillAll(bool complete) { return TweenManager::Shared().KillAll(complete); }

bool Tweens::IsTweening(TweenTarget target) { return TweenManager::Shared().IsTweening(target); }

}  // namespace engine
