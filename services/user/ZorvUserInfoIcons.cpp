// The user record's icon ownership: "KI_" + id owned, "KI_IN_" + id newly got, "K_UICON_IC" the
// icon window entered. The default icons (get way MOREN) count as owned from the start.
#include <algorithm>

#include "core/PlayerPrefs.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/meta/UserICON.h"
#include "services/user/ZorvUserInfoServiceImpl.h"

using Quillon::PlayerPrefs;

namespace {
std::string UserInfoIconsKey(std::string_view prefix, std::string_view id) { return std::string(prefix) + std::string(id); }
}  // namespace

// Splits the icon table once into default icons and the rest, both in table order. The methods
// that read either list call this first, and while the flag stays set a later change of the table
// does not reach the lists.
void ZorvUserInfoServiceImpl::BuildIconLists() {
  if (iconListsBuilt_) return;
  iconListsBuilt_ = true;
  for (const UserICON& icon : Factory()->GetZorvGameDataService()->GetUserICON()) {
    (icon.GetWay == ICONGetWay::MOREN ? MorenUserIconList : NeedBuyUserIconList).push_back(icon.UserIconID);
  }
}

// Gives the id under which the save keys are built. An id starting with 'a' stands as it is;
// another one, the empty id included, becomes the first default icon, or stays itself when the
// table has no default. All such ids therefore share the first default icon's flags.
std::string ZorvUserInfoServiceImpl::RealIconId(std::string_view id) {
  if (id.starts_with('a')) return std::string(id);
  BuildIconLists();
  return MorenUserIconList.empty() ? std::string(id) : MorenUserIconList.front();
}

void ZorvUserInfoServiceImpl::SetUserIconIsOwn(std::string_view id, bool _isOwn, bool _canFlash) {
  PlayerPrefs::SetBool(UserInfoIconsKey(ZORV_USER_ICON_KEY(), RealIconId(id)), _isOwn, _canFlash);
  (void)PlayerPrefs::Flush();
}

bool ZorvUserInfoServiceImpl::GetUserIconIsOwn(std::string_view id) {
  const std::string real = RealIconId(id);
  const std::string key = UserInfoIconsKey(ZORV_USER_ICON_KEY(), real);
  // A stored value wins, even a stored false for a default icon; only a missing key goes on to the
  // default list.
  if (PlayerPrefs::HasKey(key)) return PlayerPrefs::GetBool(key, false);
  BuildIconLists();
  if (std::find(MorenUserIconList.begin(), MorenUserIconList.end(), real) == MorenUserIconList.end()) return false;
  // The first query of a default icon stores it as owned, so this getter can write to the save.
  // Passing the mapped id is fine, since RealIconId maps its own result to itself.
  SetUserIconIsOwn(real, true, true);
  return true;
}

bool ZorvUserInfoServiceImpl::GetUserIconisNew(std::string_view id) {
  return PlayerPrefs::GetBool(UserInfoIconsKey(ZORV_USER_ICON_ISNEW_KEY(), RealIconId(id)), false);
}

void ZorvUserInfoServiceImpl::SetUserIconisNew(std::string_view id, bool value) {
  const std::string real = RealIconId(id);
  BuildIconLists();
  const bool isDefault = std::find(MorenUserIconList.begin(), MorenUserIconList.end(), real) != MorenUserIconList.end();
  // A default icon is never marked new: a value of true is stored as false for it.
  PlayerPrefs::SetBool(UserInfoIconsKey(ZORV_USER_ICON_ISNEW_KEY(), real), value && !isDefault, true);
}

bool ZorvUserInfoServiceImpl::GetAllUserIconHaveNew() {
  BuildIconLists();
  return std::any_of(NeedBuyUserIconList.begin(), NeedBuyUserIconList.end(),
                     [this](const std::string& id) { return GetUserIconisNew(id); });
}

void ZorvUserInfoServiceImpl::SetAllUserIconNotNew() {
  BuildIconLists();
  for (const std::string& id : NeedBuyUserIconList) {
    // Only flags that are set get written, so icons that were never new gain no key.
    if (GetUserIconisNew(id)) SetUserIconisNew(id, false);
  }
}

const std::vector<std::string>& ZorvUserInfoServiceImpl::GetAllMorenUserIcon() {
  BuildIconLists();
  return MorenUserIconList;
}

const std::vector<std::string>& ZorvUserInfoServiceImpl::GetAllNeedBuyUserIcon() {
  BuildIconLists();
  return NeedBuyUserIconList;
}

int ZorvUserInfoServiceImpl::GetUserIconIsOwnCount() {
  int owned = 0;
  for (const UserICON& icon : Factory()->GetZorvGameDataService()->GetUserICON()) {
    // Counting through GetUserIconIsOwn also stores the ownership of default icons that have no
    // key yet.
    if (GetUserIconIsOwn(icon.UserIconID)) ++owned;
  }
  return owned;
}

bool ZorvUserInfoServiceImpl::GetEntryChangeUseIcon() {
  // The first read stores false, so the key exists from then on; the answer is the same false.
  if (!PlayerPrefs::HasKey(ZORV_USER_ICON_ISENTRYCHANGERUSERICON_KEY())) {
    PlayerPrefs::SetBool(ZORV_USER_ICON_ISENTRYCHANGERUSERICON_KEY(), false, true);
  }
  return PlayerPrefs::GetBool(ZORV_USER_ICON_ISENTRYCHANGERUSERICON_KEY(), false);
}

void ZorvUserInfoServiceImpl::SetEntryChangeUseIcon(bool value) {
  PlayerPrefs::SetBool(ZORV_USER_ICON_ISENTRYCHANGERUSERICON_KEY(), value, true);
  (void)PlayerPrefs::Flush();
}
