/*
 * Fetches the player's messages, keeps them on the device and sends feedback to the server. A
 * fetch runs from GetAllMsgInfoList through its callback to ResetAllMsg, which reads the reply,
 * keeps the messages addressed to this user, saves them and reads them back into msgInfoSave.
 * Lookups and the unread check work on that vector, which is replaced as a whole. The list is
 * stored in engine::Prefs, while the read, reward and download flags are in PlayerPrefs. Feedback
 * is a path of its own that may have to obtain a user id before it can post.
 */
#include "tasks/messages/ZorvMessageServiceImpl.h"

#include <algorithm>
#include <utility>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/SharedObject.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameServerNeighbours.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/crypto/Base64.h"
#include "engine/date/DateTime.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/WholeNumber.h"

using Quillon::PlayerPrefs;

namespace {

engine::Ref<ZorvMessageServiceImpl>& SharedInstance() {
  // Created on the first call, so it does not depend on the order in which other static objects
  // are set up.
  static engine::Ref<ZorvMessageServiceImpl> instance;
  return instance;
}

std::string MessageServiceImplKeyed(std::string_view key, int msgType) { return std::string(key) + std::to_string(msgType); }
std::string SaveKey() { return std::string(GMKeys::K_M_SAVE()); }

// TextOf: a member as its text (a number as its decimal text); none when absent or of another kind.
std::optional<std::string> TextOf(const engine::Json& object, std::string_view name) {
  const engine::Json* value = engine::JsonMember(object, name);
  if (value == nullptr) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  // Integers alone are taken as numbers: 5 and "5" both give the text 5, while 1.5, true or null
  // count as absent.
  if (value->is_number_integer()) return value->dump();
  return std::nullopt;
}

std::string MessageServiceImplTrimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// ReadMessage: a message of its nine members; the first one missing or not a number where one is
// due refuses it, naming the member.
std::optional<MsgInfo> ReadMessage(const engine::Json& object, std::string& wrong) {
  MsgInfo message;
  // "wrong" is both the error and the stop sign: once a member has failed, the later calls return
  // at once, so it names the first failure. It has to be empty when ReadMessage is called.
  const auto text = [&](std::string_view name, std::string& slot) {
    if (!wrong.empty()) return;
    std::optional<std::string> value = TextOf(object, name);
    if (!value) {
      wrong = std::string(name);
      return;
    }
    slot = std::move(*value);
  };
  // Goes through text, so a number may come quoted or bare. A missing member is already named by
  // then, and one that is present but no whole number is named here.
  const auto number = [&](std::string_view name, int& slot) {
    std::string value;
    text(name, value);
    if (!wrong.empty()) return;
    const std::optional<int> parsed = engine::WholeNumber(value);
    if (!parsed) {
      wrong = std::string(name);
      return;
    }
    slot = *parsed;
  };
  // Read into a local because the rewards have to pass through set_rewards, which also builds the
  // parsed list.
  std::string rewards;
  number("id", message.id);
  text("show_time", message.show_time);
  text("close_time", message.close_time);
  number("prompt_type", message.prompt_type);
  text("title", message.title);
  text("msg_text", message.msg_text);
  number("msg_type", message.msg_type);
  text("rewards", rewards);
  text("user_id", message.user_id);
  if (!wrong.empty()) return std::nullopt;
  message.set_rewards(std::move(rewards));
  return message;
}

std::optional<std::int64_t> ShowTicks(const MsgInfo& message) {
  const std::optional<engine::DateTime> parsed = engine::DateTime::Parse(message.show_time);
  // A show time that does not parse gives none, which the comparer sorts behind the readable ones.
  return parsed ? std::optional(parsed->ticks()) : std::nullopt;
}

}  // namespace

// ---- MsgInfo ------------------------------------------------------------------------------

void MsgInfo::set_rewards(std::string text) {
  // Keeps the raw text, which is what gets saved, next to the list parsed from it.
  // "q000,5;q001,2,x;bad" gives q000 with 5 and q001 with 2: the part after a second comma is
  // ignored, and a piece without a comma is skipped.
  rewards_ = std::move(text);
  if (rewards_.empty()) return;
  listRwds_.clear();
  std::size_t from = 0;
  while (from <= rewards_.size()) {
    const std::size_t at = rewards_.find(';', from);
    const std::string_view piece =
        std::string_view(rewards_).substr(from, at == std::string::npos ? std::string::npos : at - from);
    // After the last piece the position goes one past the size to end the loop; npos + 1 would
    // wrap to 0 and start again.
    from = at == std::string::npos ? rewards_.size() + 1 : at + 1;
    const std::size_t comma = piece.find(',');
    if (comma == std::string_view::npos) continue;
    const std::string_view code = piece.substr(0, comma);
    std::string_view count = piece.substr(comma + 1);
    // With no second comma, find gives npos and substr keeps the whole rest.
    count = count.substr(0, count.find(','));
    const std::optional<int> number = engine::WholeNumber(count);
    // A piece without a code or with an unreadable count is dropped alone; the pieces around it
    // stay.
    if (code.empty() || !number) continue;
    listRwds_.push_back({std::string(code), *number});
  }
}

bool MsgInfoTimeComparer::operator()(const MsgInfo& x, const MsgInfo& y) const {
  // Sorts the newest first. A readable time goes before an unreadable one, and two unreadable ones
  // count as equal, which keeps this a valid strict ordering for the sort.
  const std::optional<std::int64_t> a = ShowTicks(x), b = ShowTicks(y);
  if (a.has_value() != b.has_value()) return a.has_value();
  return a && *a > *b;
}

std::vector<ZorvReward> ZorvMessageService::GetRealRewardList(const std::vector<ZorvReward>& rewards) {
  std::vector<ZorvReward> real;
  for (const ZorvReward& reward : rewards) {
    // Filters out the coin rewards by their type code and keeps the others in their order.
    if (reward.rewardType != MsgInfo::kMoneyCoin) real.push_back(reward);
  }
  return real;
}

// ---- the service --------------------------------------------------------------------------

ZorvMessageServiceImpl* ZorvMessageServiceImpl::SharedZorvMessageService() {
  // The callback loads the stored list into the object it is handed, so lookups have data without
  // a separate InitMessageData call.
  return SharedObject(SharedInstance(), kObjectName, [](ZorvMessageServiceImpl& made) { made.msgInfoSave = made.ReadMsgInfoSave(); });
}

// Replaces the list in memory with the stored one.
void ZorvMessageServiceImpl::InitMessageData() { msgInfoSave = ReadMsgInfoSave(); }

std::optional<MsgInfo> ZorvMessageServiceImpl::LoadMessageById(int msgId) {
  const auto found = std::find_if(msgInfoSave.begin(), msgInfoSave.end(), [msgId](const MsgInfo& m) { return m.id == msgId; });
  // Hands out a copy, so changing it does not touch the list; an unknown id gives none.
  return found != msgInfoSave.end() ? std::optional(*found) : std::nullopt;
}

namespace {

bool StoredFlag(const std::string& key) {
  // A flag that was not there is created as false and flushed, so the first question about a flag
  // can write to disk.
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetBool(key, false, true);
  return PlayerPrefs::GetBool(key, false);
}

}  // namespace

// The flag belongs to the message type, not to one message: reading one marks every message with
// that msg_type as read.
bool ZorvMessageServiceImpl::GetZorvMessageIsRead(int msg_type) { return StoredFlag(MessageServiceImplKeyed(GMKeys::KM_IR_N_, msg_type)); }
void ZorvMessageServiceImpl::SetZorvMessageIsRead(int msg_type) { PlayerPrefs::SetBool(MessageServiceImplKeyed(GMKeys::KM_IR_N_, msg_type), true, true); }
bool ZorvMessageServiceImpl::GetZorvRewardMessageIsGetAll(int msg_type) { return StoredFlag(MessageServiceImplKeyed(GMKeys::KM_IG_N_, msg_type)); }
// The caller decides about the flush, so several types can be marked with one write at the end.
void ZorvMessageServiceImpl::SetZorvRewardMessageIsGetAll(int msg_type, bool flush) {
  PlayerPrefs::SetBool(MessageServiceImplKeyed(GMKeys::KM_IG_N_, msg_type), true, flush);
}
bool ZorvMessageServiceImpl::GetZorvMessageIsDownload() { return StoredFlag(std::string(GMKeys::K_M_ID())); }
void ZorvMessageServiceImpl::SetZorvMessageIsDownload(bool value) { PlayerPrefs::SetBool(GMKeys::K_M_ID(), value, true); }
void ZorvMessageServiceImpl::SetZorvMessageIsPostPrompt(bool post) { PlayerPrefs::SetBool(GMKeys::K_M_IP(), post, false); }
// Unlike the flags read through StoredFlag, asking for this one does not create it, and setting it
// above does not flush.
bool ZorvMessageServiceImpl::GetZorvMessageIsPostPrompt() { return PlayerPrefs::GetBool(GMKeys::K_M_IP(), false); }

bool ZorvMessageServiceImpl::HasUnreadMessage() {
  return std::any_of(msgInfoSave.begin(), msgInfoSave.end(), [this](const MsgInfo& m) { return !GetZorvMessageIsRead(m.msg_type); });
}

std::vector<MsgInfo> ZorvMessageServiceImpl::ReadMsgInfoSave() {
  // The list lives on the device only; an older save still holding it loses it.
  if (PlayerPrefs::HasKey(SaveKey())) PlayerPrefs::DeleteKey(SaveKey());
  engine::Prefs& settings = engine::Prefs::Shared();
  // On first use an empty array is stored, so the parse below finds valid JSON rather than an
  // empty text.
  if (!settings.HasKey(SaveKey())) {
    std::vector<MsgInfo> none;
    SaveMsgInfo(none);
  }
  std::vector<MsgInfo> list;
  engine::JsonParseResult parsed = engine::ParseJson(settings.GetString(SaveKey()));
  if (!parsed || !parsed.value.is_array()) {
    // Text that is not a JSON array gives an empty list and leaves the stored text as it is.
    engine::Log::Error("e==the stored message list does not read: " + (parsed ? std::string("no array") : parsed.error));
    return list;
  }
  for (const engine::Json& element : parsed.value) {
    std::string wrong;
    std::optional<MsgInfo> message = ReadMessage(element, wrong);
    if (!message) {
      engine::Log::Error("e==a stored message lacks a readable \"" + wrong + "\"; the messages after it are not read");
      // Reading stops at the first bad message and returns those before it, whereas ResetAllMsg
      // skips a bad one and goes on.
      return list;
    }
    list.push_back(std::move(*message));
  }
  return list;
}

void ZorvMessageServiceImpl::SaveMsgInfo(std::vector<MsgInfo>& list) {
  // Sorts the caller's vector in place, so its order changes as well. The stable sort keeps
  // messages with equal show times in the order they came.
  std::stable_sort(list.begin(), list.end(), MsgInfoTimeComparer{});
  engine::Json array = engine::Json::array();
  for (const MsgInfo& message : list) {
    engine::Json element = engine::Json::object();
    // ReadMessage requires all nine of these members, so leaving one out would make the next read
    // stop at the first message.
    element["id"] = message.id;
    element["show_time"] = message.show_time;
    element["close_time"] = message.close_time;
    element["prompt_type"] = message.prompt_type;
    element["title"] = message.title;
    element["msg_text"] = message.msg_text;
    element["msg_type"] = message.msg_type;
    // The raw rewards text is written, not the parsed list; reading it back parses it again.
    element["rewards"] = message.rewards();
    element["user_id"] = message.user_id;
    array.push_back(std::move(element));
  }
  engine::Prefs& settings = engine::Prefs::Shared();
  settings.SetString(SaveKey(), engine::WriteJsonAscii(array));
  // A failed write is logged by the store; the list stays for this process.
  (void)settings.Save();
}

// Keeps messages for everybody, with user_id "0", and those whose comma-separated ids include this
// user. For user 345, "12,345" matches in its second part, while "12, 345" does not, because parts
// are compared with their blanks.
std::vector<MsgInfo> ZorvMessageServiceImpl::CheckMsgInfoList(const std::vector<MsgInfo>& list) {
  const std::string userId = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->GetZorvUserId();
  std::vector<MsgInfo> kept;
  for (const MsgInfo& message : list) {
    bool addressed = message.user_id == "0";
    for (std::size_t from = 0; !addressed && from <= message.user_id.size();) {
      const std::size_t at = message.user_id.find(',', from);
      const std::string_view part = std::string_view(message.user_id).substr(from, at == std::string::npos ? std::string::npos : at - from);
      // Without the check for an empty id, a user without one would match an empty part, as in
      // "12,,34".
      addressed = !userId.empty() && part == userId;
      from = at == std::string::npos ? message.user_id.size() + 1 : at + 1;
    }
    if (addressed) kept.push_back(message);
  }
  return kept;
}

// Expects an object with a count in "index" and the messages in "msg0", "msg1" and so on. Until
// the save near the end, each early return leaves both the stored list and the one in memory as
// they were.
void ZorvMessageServiceImpl::ResetAllMsg(const std::string& json) {
  engine::JsonParseResult reply = engine::ParseJsonObject(json);
  if (!reply) {
    engine::Log::Warning("messages: the message list is no JSON object (" + reply.error + "); the list stays");
    return;
  }
  const std::optional<std::string> indexText = TextOf(reply.value, "index");
  const std::optional<int> count = indexText ? engine::WholeNumber(*indexText) : std::nullopt;
  // The upper bound keeps a reply from driving the loop for an arbitrary number of rounds. 0 is
  // valid and leads to an empty list.
  if (!count || *count < 0 || *count > kMaxIndex) {
    engine::Log::Warning("messages: the message list has no whole index from 0 to " + std::to_string(kMaxIndex) + "; the list stays");
    return;
  }
  std::vector<MsgInfo> list;
  for (int i = 0; i < *count; ++i) {
    const engine::Json* member = engine::JsonMember(reply.value, "msg" + std::to_string(i));
    // A gap in the numbering ends the list: with index 3 and no "msg1", only "msg0" is taken.
    if (member == nullptr) break;
    std::string wrong;
    std::optional<MsgInfo> message = ReadMessage(*member, wrong);
    if (!message) {
      engine::Log::Warning("messages: message " + std::to_string(i) + " lacks a readable \"" + wrong + "\"; skipped");
      // One unreadable message does not cost the others; its name in the log is its number in the
      // reply.
      continue;
    }
    // A message of prompt type 0 raises the prompt flag only while the download flag is unset.
    // GetAllMsgInfoList(true) sets that flag before it sends the request, so its own reply does
    // not raise the prompt.
    if (message->prompt_type == 0 && !GetZorvMessageIsDownload()) SetZorvMessageIsPostPrompt(true);
    list.push_back(std::move(*message));
  }
  std::vector<MsgInfo> kept = CheckMsgInfoList(list);
  SaveMsgInfo(kept);
  // Reads back what was just saved, so the list in memory has the sorted order and the content
  // that the next start will load.
  msgInfoSave = ReadMsgInfoSave();
}

void ZorvMessageServiceImpl::GetAllMsgInfoList(bool IsNeedPost) {
  // Set and flushed before the request goes out, so the flag stays set even if the request fails.
  if (IsNeedPost) SetZorvMessageIsDownload(true);
  GameServerNeighbours& server = GameServerNeighbours::Get();
  engine::WebForm form;
  form.AddField("msgInfoJsonform", "");
  form.AddField("language", server.SysLanguage());
  form.AddField("user_id", ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->GetZorvUserId());
  // The reply comes back through a callback, so it holds a Ref and tests it before use instead of
  // relying on a bare this.
  engine::Ref<ZorvMessageServiceImpl> self(this);
  server.PostServlet(gameObject(), std::string(kMessageServlet), std::move(form), [self](const std::string& text, bool ok) {
    if (self) self->GetAllMsgInfoListCallBack(text, ok);
  });
}

void ZorvMessageServiceImpl::GetAllMsgInfoListCallBack(const std::string& text, bool ok) {
  // A failed or empty reply changes nothing, and the messages already stored remain in use.
  if (!ok || text.empty()) return;
  engine::JsonParseResult reply = engine::ParseJsonObject(text);
  if (!reply) {
    engine::Log::Warning("messages: the message reply is no JSON object: " + reply.error);
    return;
  }
  // A message list carries no "code" member; a reply that has one is dropped whatever its value,
  // and the list stays.
  if (engine::JsonMember(reply.value, "code") != nullptr) return;
  ResetAllMsg(text);
}

// Each way out switches the busy state off and reports through "done" if one was given: true after
// an accepted post, false for empty content, a missing user id or a failed post.
void ZorvMessageServiceImpl::SaveUserFeedBack(std::string content, std::function<void(bool)> done) {
  GameServerNeighbours& server = GameServerNeighbours::Get();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  // Trimmed before the check, so feedback made of blanks alone counts as empty and is not sent.
  content = MessageServiceImplTrimmed(content);
  if (content.empty()) {
    server.Busy(false);
    server.Toast(factory->GetZorvGameDataService()->GetLanguage("Message_Windows_Feedback_Window_infoisNull_TIPS"));
    if (done) done(false);
    return;
  }
  const std::string userId = factory->GetZorvUserInfoService()->GetZorvUserId();
  engine::Ref<ZorvMessageServiceImpl> self(this);
  // "-1" counts as no id, just like an empty one.
  if (userId.empty() || userId == "-1") {
    // The user id comes first; the feedback goes after it, or fails as any other failure.
    server.FetchUserId([self, content, done](bool ok) {
      const std::string fetched = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->GetZorvUserId();
      // Starts over with the id now in place. Since it was just found to be neither empty nor
      // "-1", the second pass goes on to the post instead of fetching again.
      if (self && ok && !fetched.empty() && fetched != "-1") return self->SaveUserFeedBack(content, done);
      GameServerNeighbours::Get().Busy(false);
      GameServerNeighbours::Get().ShowNetworkProblem();
      if (done) done(false);
    });
    return;
  }
  engine::Json record = engine::Json::object();
  record["userId"] = userId;
  record["userData"] = "";
  record["userLanguage"] = server.ChannelId();
  engine::WebForm form;
  form.AddField("cmd", "20002");
  form.AddField("user_id", userId);
  // The record is written as ASCII JSON and then encoded in Base64, while the feedback text itself
  // travels in its own "content" field.
  form.AddField("userData", engine::Base64::Encode(engine::WriteJsonAscii(record)));
  form.AddField("time_ms", std::to_string(ZorvServerTimeService::Shared()->GetCurSvTimebyms()));
  form.AddField("content", content);
  // Captures "done" alone: handling the reply needs nothing from this object.
  server.PostGame(std::move(form), [done](const std::string& reply, bool ok) {
    GameServerNeighbours& link = GameServerNeighbours::Get();
    link.Busy(false);
    // "0" is the server's refusal (empty or too long): not a sent feedback.
    if (!ok || MessageServiceImplTrimmed(reply) == "0") {
      link.ShowNetworkProblem();
      if (done) done(false);
      return;
    }
    link.Toast(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage("Feedback_GotFeedBack_Tips"));
    if (done) done(true);
  });
}
