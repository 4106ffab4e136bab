/*
 * Keeps the one installed heroine state in a function-local static that is never null, so Current
 * can dereference it unchecked.
 */
#include "core/HeroineState.h"

#include <utility>

namespace {

class NoHeroine : public IHeroineState {
 public:
  std::optional<AudioRun> SceneRun() const override { return std::nullopt; }
  std::optional<int> DifficultLevel() const override { return std::nullopt; }
  int CurSmallLevelModeNumb() const override { return 0; }
};

std::unique_ptr<IHeroineState>& HeroineStateSlot() {
  static std::unique_ptr<IHeroineState> state = std::make_unique<NoHeroine>();
  return state;
}

}  // namespace

const IHeroineState& IHeroineState::Current() { return *HeroineStateSlot(); }

// The caller now owns the previous state: dropping the result destroys it, and references taken
// earlier from Current then dangle.
std::unique_ptr<IHeroineState> IHeroineState::Install(std::unique_ptr<IHeroineState> state) {
  return std::exchange(HeroineStateSlot(), state ? std::move(state) : std::make_unique<NoHeroine>());
}
