// PageOpeners: how pages open each other by page id through the popup hub. A page id names the
// page's opener, what its opener takes (the `Args` of `PageId<Args>`) and which of those arguments
// is its "closed" callback; the folder whose page it is registers the opener in its registration
// function, as it registers its components, and any caller opens the page by id without including
// that folder.
//
// An id with no registered opener answers at once as its page's closing would: its "closed"
// callback runs, and one log line says so (a page whose folder registered no opener is a
// programming error, logged once).
//
// Example:
//   // rewards/RewardsComponentRegistration.cpp, with the folder's components:
//   PageOpeners::Register(pages::kBuyStrength, [](ZorvCommonPopup& hub, pages::BuyStrength&) { ... });
//   // any caller, with the hub's header and ui/popups/PageIds.h:
//   if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kBuyStrength);
#pragma once

#include <functional>
#include <typeinfo>
#include <string_view>
#include <typeindex>
#include <utility>

class ZorvCommonPopup;

// PageId: one page's id. `opener` is its name in log lines and the registry's key; `closed` answers
// the caller as the page's closing would (runs the callback that stands for "closed"; null when
// nothing waits for the page).
template <class Args>
struct PageId {
  std::string_view opener;
  void (*closed)(Args& args) = nullptr;
};

class PageOpeners {
 public:
  template <class Args>
  using Opener = std::function<void(ZorvCommonPopup& hub, Args& args)>;

  // Register: `open` opens the page of `id` from now on (a second registration replaces the
  // first, so registering twice is harmless).
  template <class Args>
  static void Register(const PageId<Args>& id, Opener<Args> open) {
    Store(id.opener, typeid(Args), [open = std::move(open)](ZorvCommonPopup& hub, void* args) {
      open(hub, *static_cast<Args*>(args));
    });
  }

  // Open: runs the opener registered for `id` with `args`; without one, `id`'s answer as closed.
  template <class Args>
  static void Open(ZorvCommonPopup& hub, const PageId<Args>& id, Args args) {
    if (const ErasedOpener* open = Find(id.opener, typeid(Args))) {
      (*open)(hub, &args);
      return;
    }
    AnswerUnregistered(id.opener);
    if (id.closed != nullptr) id.closed(args);
  }

  // Registered: an opener is registered under `opener`.
  static bool Registered(std::string_view opener);
  // Forget: no opener is registered under `opener` any more (for tests of the unregistered answer).
  static void Forget(std::string_view opener);

 private:
  using ErasedOpener = std::function<void(ZorvCommonPopup&, void*)>;
  static void Store(std::string_view opener, std::type_index args, ErasedOpener open);
  // Find: the opener of `opener`; null when none is registered, or when the one registered takes
  // other arguments than `args` (logged: two ids share one name).
  static const ErasedOpener* Find(std::string_view opener, std::type_index args);
  // AnswerUnregistered: one log line for each opener nobody registered.
  static void AnswerUnregistered(std::string_view opener);
};
