/*
 * Both functions go through the same InstalledService slot; Install hands ownership of `pages` to
 * it and returns what the slot gives back.
 */
#include "core/services/AccountPages.h"

#include "core/services/InstalledService.h"

namespace {
using AccountPagesSlot = InstalledService<AccountPages, AccountPages>;
}  // namespace

AccountPages& AccountPages::Shared() { return AccountPagesSlot::Shared(); }

std::unique_ptr<AccountPages> AccountPages::Install(std::unique_ptr<AccountPages> pages) {
  return AccountPagesSlot::Install(std::move(pages));
}
