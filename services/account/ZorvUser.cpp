#include "services/account/ZorvUser.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "services/account/AccountCredentials.h"

namespace {

using Member = ZorvUser::Text ZorvUser::*;
constexpr std::array<std::pair<const char*, Member>, 11> kMembers = {{
    {"id", &ZorvUser::id},
    {"third_id", &ZorvUser::third_id},
    {"third_id_01", &ZorvUser::third_id_01},
    {"userName", &ZorvUser::userName},
    {"passWord", &ZorvUser::passWord},
    {"nickName", &ZorvUser::nickName},
    {"picString", &ZorvUser::picString},
    {"isSign", &ZorvUser::isSign},
    {"userId", &ZorvUser::userId},
    {"userData", &ZorvUser::userData},
    {"userLanguage", &ZorvUser::userLanguage},
}};

ZorvUserInfoService* AccountUserInfo() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService(); }

std::string UserWithoutApostrophes(std::string_view text) {
  std::string out(text);
  out.erase(std::remove(out.begin(), out.end(), '\''), out.end());
  return out;
}

}  // namespace

std::string ZorvUser::ToJson() const {
  // ordered_json keeps the declaration order on the wire.
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [name, member] : kMembers) {
    const Text& value = this->*member;
    json[name] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
  }
  return json.dump();
}

std::optional<ZorvUser> ZorvUser::FromJson(std::string_view text, std::string* error) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    if (error) *error = json.is_discarded() ? "the text is not JSON" : "the JSON is not an object";
    return std::nullopt;
  }
  ZorvUser user;
  user.third_id.reset();
  user.third_id_01.reset();
  for (const auto& [name, member] : kMembers) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) continue;
    user.*member = found->is_string() ? found->get<std::string>() : found->dump();
  }
  return user;
}

std::optional<ZorvUser> ZorvUser::GetZorvUserByJson(bool isNew, bool withPassword) {
  const std::string stored = AccountUserInfo()->GetZorvUserInfo();
  std::optional<ZorvUser> user;
  if (!stored.empty()) {
    std::string error;
    user = FromJson(stored, &error);
    if (!user) {
      engine::Log::Error("===============beg error");
      engine::Log::Error("ZorvUser: the stored account record is unreadable: " + error);
      engine::Log::Error("===============end error");
    }
  }
  if (!user && isNew) user = ZorvUser();
  if (user && withPassword) {
    const std::string password = AccountCredentials::Password();
    if (!password.empty()) user->passWord = password;
  }
  return user;
}

void ZorvUser::SaveZorvUser(const std::optional<ZorvUser>& user) {
  if (user) user->Save();
}

// The user info service takes passWord out into the credential store before the text is stored.
void ZorvUser::Save() const { AccountUserInfo()->SetZorvUserInfo(ToJson()); }

void ZorvUser::SaveZorvUserPassWord(std::string_view userName, std::string_view passWord) {
  if (userName.empty()) return engine::Log::Error("======= error , userName is null");
  if (passWord.empty()) return engine::Log::Error("======= error , passWord is null");
  std::optional<ZorvUser> user = GetZorvUserByJson(false);
  if (!user) return engine::Log::Error("======= error , user is null");
  user->userName = UserWithoutApostrophes(userName);
  user->passWord = UserWithoutApostrophes(passWord);
  user->isSign = "true";
  user->Save();
}

bool ZorvUser::SetThirdId(std::string_view thirdId, bool isFirst) {
  const auto holds = [&](const Text& slot) { return slot && !slot->empty() && *slot == thirdId; };
  if (holds(third_id) || holds(third_id_01)) return false;
  if (isFirst || !third_id || third_id->empty()) {
    third_id = std::string(thirdId);
  } else if (!third_id_01 || third_id_01->empty()) {
    third_id_01 = std::string(thirdId);
  } else {
    return false;
  }
  Save();
  return true;
}

std::string ZorvUser::ReThridId(const std::optional<std::string>& thirdId, std::string_view thirdHead) {
  if (thirdHead.empty()) return {};
  if (!thirdId || thirdId->empty()) return {};
  return std::string(thirdHead) + *thirdId;
}

bool ZorvUser::IsBindThirdIdBy(std::string_view thirdHead) const {
  if (thirdHead.empty()) return false;
  const auto contains = [&](const Text& slot) { return slot && !slot->empty() && slot->find(thirdHead) != std::string::npos; };
  return contains(third_id) || contains(third_id_01);
}
