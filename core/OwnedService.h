// OwnedService: a service the locator owns, created on first request and kept for its life.
//
// GetOrCreate stores the new instance before running its loading step, so a step that asks the
// locator for its own service gets the instance under construction instead of a second one. A
// copy of the owner (a cloned component) starts without the service.
//
// The locators in core/ do not know the implementations: the composition root hands them one
// ServiceCreator per service (MakeServiceCreator<Impl, Interface>(step)), and GetOrCreate runs it.
//
// Example:
//   OwnedService<WeaponService> weaponServiceInstance;
//   ServiceCreator<WeaponService> weapons =
//       MakeServiceCreator<WeaponServiceImpl, WeaponService>([](WeaponServiceImpl& s) { s.InitData(); });
//   WeaponService* service = weaponServiceInstance.GetOrCreate(weapons);   // made and loaded once
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

// ServiceCreator: how one owned service is made: `make` constructs it, `load` (may be empty) is
// its loading step, run once the owner has stored the new instance.
template <class Interface>
struct ServiceCreator {
  std::function<std::unique_ptr<Interface>()> make;
  std::function<void(Interface&)> load;

  explicit operator bool() const { return static_cast<bool>(make); }
};

// MakeServiceCreator: a creator of `Impl` whose loading step is `step(Impl&)`.
template <class Impl, class Interface, class Step>
ServiceCreator<Interface> MakeServiceCreator(Step step) {
  return {[] { return std::make_unique<Impl>(); }, [step](Interface& made) { step(static_cast<Impl&>(made)); }};
}
template <class Impl, class Interface>
ServiceCreator<Interface> MakeServiceCreator() {
  return {[] { return std::make_unique<Impl>(); }, {}};
}

// StopUncomposed: the error line of a locator asked for `asked` before the composition root
// installed its creators, then the program stops (the locators' policy, ZorvServiceFactory.h).
[[noreturn]] void StopUncomposed(std::string_view locator, std::string_view asked);

// ComposedCreators: the installed `creators`, or StopUncomposed.
template <class Creators>
const Creators& ComposedCreators(const std::optional<Creators>& creators, std::string_view locator,
                                 std::string_view asked) {
  if (!creators) StopUncomposed(locator, asked);
  return *creators;
}

template <class Interface>
class OwnedService {
 public:
  OwnedService() = default;
  OwnedService(const OwnedService&) {}
  OwnedService& operator=(const OwnedService&) { return *this; }

  Interface* get() const { return instance_.get(); }
  explicit operator bool() const { return instance_ != nullptr; }

  template <class Impl, class Step>
  Interface* GetOrCreate(Step step) {
    if (!instance_) {
      auto made = std::make_unique<Impl>();
      Impl* impl = made.get();
      instance_ = std::move(made);
      step(*impl);
    }
    return instance_.get();
  }
  template <class Impl>
  Interface* GetOrCreate() {
    return GetOrCreate<Impl>([](Impl&) {});
  }
  // GetOrCreate: the same through a creator; `creator` must be set.
  Interface* GetOrCreate(const ServiceCreator<Interface>& creator) {
    if (!instance_) {
      instance_ = creator.make();
      if (creator.load) creator.load(*instance_);
    }
    return instance_.get();
  }
  // GetOrLeastForm: the same through `creator`, or `LeastForm` (a service whose subsystem has
  // not landed) when no creator is installed; `step`, when given, is the owner's set-up step and
  // runs on whichever was made, in place of the creator's own.
  template <class LeastForm>
  Interface* GetOrLeastForm(const ServiceCreator<Interface>& creator,
                            std::type_identity_t<void (*)(Interface&)> step = nullptr) {
    if (!instance_) {
      instance_ = creator ? creator.make() : std::make_unique<LeastForm>();
      if (step != nullptr) step(*instance_);
    }
    return instance_.get();
  }

 private:
  std::unique_ptr<Interface> instance_;
};
