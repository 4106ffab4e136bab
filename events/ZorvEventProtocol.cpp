// The live-event service's talk with the game server: the event list, the result upload, the
// joined check and the ranking, the player's own results, the ended events' rankings, and the
// profile text that travels with every result.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/GameServerNeighbours.h"
#include "core/services/HairService.h"
#include "core/services/RoleService.h"
#include "core/services/SkinOwnership.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/net/WebForm.h"
#include "engine/text/WholeNumber.h"
#include "events/ZorvEventServiceImpl.h"

using Quillon::PlayerPrefs;

namespace {

// Exchanges event data with the game server and keeps the service's lists, ranks and own results
// up to date from the replies. Each request first passes Ready, which fetches a missing player id
// or server address data and then repeats the call. A new event list queues the closed events,
// whose rankings are then fetched one after another. A ranking request first checks whether the
// player has joined, may join by uploading a zero result, and then asks for the list. An accepted
// upload reloads the player's own results before its caller hears back. List replies share one
// form: a count in "index" and members numbered from 0.
GameServerNeighbours& Server() { return GameServerNeighbours::Get(); }

// WithUserId: a result's upload text naming `userId` when it named no player (none, "" or "-1");
// any other text as it is.
std::string WithUserId(const std::string& eventResult, const std::string& userId) {
  engine::JsonParseResult parsed = engine::ParseJsonObject(eventResult);
  std::optional<EventResult> result = parsed ? EventResult::FromJson(parsed.value) : std::nullopt;
  // Text that does not read as a result is also returned unchanged.
  if (!result || (result->user_id && !result->user_id->empty() && *result->user_id != "-1")) return eventResult;
  result->user_id = userId;
  return result->ToJson();
}

std::string TimeMs() { return std::to_string(ZorvServerTimeService::Shared()->GetCurSvTimebyms()); }

// Gives empty text when there is no data service or the icon table is empty. It stands in for a
// missing picture name or one that does not start with 'a'.
std::string EventProtocolFirstIconName() {
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  if (data == nullptr) return {};
  const std::vector<UserICON>& icons = data->GetUserICON();
  return icons.empty() ? std::string() : icons.front().ICONName;
}

// EventProtocolAccountRecord: the account record's JSON object; none when it is absent or unreadable.
std::optional<engine::Json> EventProtocolAccountRecord() {
  const std::string text = Factory()->GetZorvUserInfoService()->GetZorvUserInfo();
  if (text.empty()) return std::nullopt;
  engine::JsonParseResult parsed = engine::ParseJsonObject(text);
  if (!parsed) return std::nullopt;
  return std::move(parsed.value);
}

// Written with a capital letter; the code here that reads such flags back lowers the case first.
std::string Bool(bool value) { return value ? "True" : "False"; }

// ReplyIndex: the member count a list reply announces: a whole number 0..1000 (the ranking may
// write it as text); none for anything else, with one warning.
std::optional<int> ReplyIndex(const engine::Json& reply, std::string_view what, bool textAllowed) {
  const engine::Json* index = engine::JsonMember(reply, "index");
  std::optional<long long> count;
  // Read as a 64-bit number so that an oversized count fails the range check below. As a 32-bit
  // value, 4294967297 could turn into 1 and pass.
  if (index != nullptr && index->is_number_integer()) count = index->get<long long>();
  if (index != nullptr && textAllowed && index->is_string()) {
    if (const std::optional<int> value = engine::WholeNumber(index->get<std::string>())) count = *value;
  }
  if (!count || *count < 0 || *count > ZorvEventServiceImpl::kMaxReplyIndex) {
    engine::Log::Warning("events: the " + std::string(what) + " reply has no whole index from 0 to " +
                         std::to_string(ZorvEventServiceImpl::kMaxReplyIndex) + "; nothing is read");
    return std::nullopt;
  }
  return static_cast<int>(*count);
}

// Members: the numbered members prefix + 0 .. prefix + count - 1, up to the first missing one.
// One pass over the reply finds them (a lookup by name would walk the members for each).
template <typename Each>
void Members(const engine::Json& reply, std::string_view prefix, int count, Each each) {
  // The count sets the size, so it must already have passed ReplyIndex, which keeps it from 0 to
  // the limit.
  std::vector<const engine::Json*> numbered(static_cast<std::size_t>(count), nullptr);
  for (const auto& [name, value] : reply.items()) {
    if (!std::string_view(name).starts_with(prefix)) continue;
    const std::string_view digits = std::string_view(name).substr(prefix.size());
    // "07" is not member 7: only the decimal text the server writes counts.
    const std::optional<int> index = engine::WholeNumber(digits);
    // Names that merely share the prefix drop out here: for "event", the member "eventResult0"
    // leaves "Result0", which is no number. With a count of 3, "event3" is out of range.
    if (!index || *index < 0 || *index >= count || std::to_string(*index) != digits) continue;
    // Points into the reply, which must stay unchanged until the last call of each.
    numbered[static_cast<std::size_t>(*index)] = &value;
  }
  for (int i = 0; i < count; ++i) {
    // A gap ends the list even when later members exist: with a count of 4 and members 0, 1 and 3,
    // only 0 and 1 are handed on.
    if (numbered[static_cast<std::size_t>(i)] == nullptr) return;
    each(i, *numbered[static_cast<std::size_t>(i)]);
  }
}

// Success: the reply's `isSucesse` read as a boolean text ("true"/"false", any case).
bool Success(const engine::Json& reply) {
  const std::optional<std::string> text = engine::JsonString(reply, "isSucesse");
  // A reply without the member, or with one that does not read as text, counts as a failure.
  if (!text) return false;
  std::string lowered;
  // The cast matters because tolower is undefined for negative values, which a plain char can hold
  // for non-ASCII bytes.
  for (const char c : *text) lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered == "true";
}

// Completions are optional, so an empty function is skipped; calling one would throw.
template <typename F>
void Run(const F& f) {
  if (f) f();
}
template <typename F>
void Run(const F& f, bool ok) {
  if (f) f(ok);
}

}  // namespace

// ---- pre-steps ----------------------------------------------------------------------------

std::string ZorvEventServiceImpl::UserId() { return Factory()->GetZorvUserInfoService()->GetZorvUserId(); }

// True means the caller may send now. False means a fetch has been started and the caller must
// return at once, since its work goes on later through again or failed. The repeated call comes
// through here as well, so a player lacking both id and server data gets the id in the first round
// and the server data in the second.
bool ZorvEventServiceImpl::Ready(std::function<void()> again, std::function<void()> failed) {
  const std::string userId = UserId();
  const bool needId = userId.empty() || userId == "-1";
  if (!needId && Server().GameServerKnown()) return true;
  engine::Ref<ZorvEventServiceImpl> self(this);
  auto next = [self, needId, again = std::move(again), failed = std::move(failed)](bool ok) {
    if (!self) return;
    // A fetch that reported success yet left the same gap counts as failed: no endless repeat.
    const std::string fetched = self->UserId();
    // Only the gap that started this fetch is tested; another one is found when the repeated call
    // asks Ready again.
    const bool filled = needId ? !fetched.empty() && fetched != "-1" : Server().GameServerKnown();
    if (ok && filled) return again();
    Server().ShowNetworkProblem();
    if (failed) failed();
  };
  needId ? Server().FetchUserId(std::move(next)) : Server().FetchServerInfo(std::move(next));
  return false;
}

// ---- the event list -----------------------------------------------------------------------

void ZorvEventServiceImpl::GetAllEventList() {
  engine::Ref<ZorvEventServiceImpl> self(this);
  // A failed pre-step goes through the same callback as a failed download, so listeners are told
  // in both cases.
  if (!Ready([self] { if (self) self->GetAllEventList(); }, [self] { if (self) self->GetAllEventListCallBack("-1", false); })) return;
  isDownloadingEventListStatus = true;
  isSuccessDownEvetList = false;
  engine::WebForm form;
  form.AddField("eventListJsonform", "");
  Server().PostServlet(httpGetAllEventListObj(), std::string(kEventListServlet), std::move(form),
                       [self](const std::string& text, bool ok) {
                         if (self) self->GetAllEventListCallBack(text, ok);
                       });
}

// A reply is taken as a list only if it is a JSON object, has no "code" member and carries a valid
// index. Anything else leaves an empty event list.
void ZorvEventServiceImpl::GetAllEventListCallBack(const std::string& text, bool ok) {
  if (ok && !text.empty()) {
    engine::JsonParseResult reply = engine::ParseJsonObject(text);
    if (reply && engine::JsonMember(reply.value, "code") == nullptr && ReplyIndex(reply.value, "event list", false)) {
      // SetAllEventList also clears the download flag and sees to the notification, so nothing
      // below may run after it.
      SetAllEventList(text);
      return;
    }
    // A reply with a code, or one that is no list, ends the download as a failure does.
    engine::Log::Warning("events: the event list reply is no list" + (reply ? std::string() : ": " + reply.error));
  }
  SetZorvEventInfoList({});
  // Cleared before the post, so a listener that looks at the flag no longer sees a running
  // download. The success flag stays false from the start of the request.
  isDownloadingEventListStatus = false;
  NotificationCenter::Post(this, ZorVNotificationConstant::DOWNLOAD_EVENT_INFO_LIST_COMPLETE_KEY);
}

void ZorvEventServiceImpl::SetAllEventList(const std::string& json) {
  std::vector<ZorvEventInfo> list;
  engine::JsonParseResult reply = engine::ParseJsonObject(json);
  if (!reply) engine::Log::Warning("events: the event list is no JSON object: " + reply.error);
  if (const std::optional<int> count = reply ? ReplyIndex(reply.value, "event list", false) : std::nullopt) {
    Members(reply.value, "event", *count, [&list](int, const engine::Json& member) {
      // An empty text holds a place without an event. It is passed over, unlike a missing member,
      // which ends the list.
      if (member.is_string() && member.get<std::string>().empty()) return;
      if (std::optional<ZorvEventInfo> info = ZorvEventInfo::FromJson(member)) list.push_back(std::move(*info));
    });
  }
  // The list has to be stored first, because the check for ended events below goes through the
  // service's stored list and not this local one.
  SetZorvEventInfoList(list);
  isDownloadingEventListStatus = false;
  isSuccessDownEvetList = true;
  // This call also posts the completion notification for a successful download.
  CheckFinishedEventIsGetRank();
  DownLoadEventPic(list);
}

// Builds the addresses without sending anything. The server text is joined directly to "image/",
// so it must bring its own trailing slash. Events without a picture name are passed over silently.
std::vector<std::string> ZorvEventServiceImpl::EventPicUrls(const std::vector<ZorvEventInfo>& events, const std::string& downServer) {
  std::vector<std::string> urls;
  for (const ZorvEventInfo& event : events) {
    if (event.pic_name.empty()) continue;
    // The name becomes part of a path, so only letters, digits, '_' and '-' are let through:
    // "ev_12" passes, "ev/12" and "ev.12" do not.
    const bool plain = std::all_of(event.pic_name.begin(), event.pic_name.end(), [](unsigned char c) {
      return std::isalnum(c) != 0 || c == '_' || c == '-';
    });
    if (!plain) {
      engine::Log::Warning("events: event " + std::to_string(event.id) + " names no plain picture; it is not fetched");
      continue;
    }
    std::string url = downServer + "image/" + event.pic_name + ".png";
    // Events that share a picture give one download, at the place of the first.
    if (std::find(urls.begin(), urls.end(), url) == urls.end()) urls.push_back(std::move(url));
  }
  return urls;
}

void ZorvEventServiceImpl::DownLoadEventPic(const std::vector<ZorvEventInfo>& events) {
  const std::string downServer = Server().DownServer();
  // Without a download server the event list stays usable and no picture is asked for.
  if (downServer.empty()) return;
  std::vector<std::string> urls = EventPicUrls(events, downServer);
  if (urls.empty()) return;
  engine::Ref<ZorvEventServiceImpl> self(this);
  Server().DownloadPictures(gameObject(), std::move(urls), [self](bool ok) {
    if (self) self->DownLoadImagetCompelete(ok);
  });
}

// A failed picture is only logged; the event list was stored before the download began and is
// unaffected.
void ZorvEventServiceImpl::DownLoadImagetCompelete(bool ok) {
  if (!ok) engine::Log::Warning("events: not every event picture arrived; their boards show their own sprites");
}

// ---- result upload ------------------------------------------------------------------------

void ZorvEventServiceImpl::SaveUserRankScore(const std::string& eventResult, std::function<void(bool)> completion) {
  // Sends one result together with the player's save. The completion gets true only when the
  // server accepted the result and the own results were then reloaded.
  engine::Ref<ZorvEventServiceImpl> self(this);
  // A result made before the player had an id names none: the repeat names the fetched one, or
  // the server would refuse it as no player's.
  if (!Ready([self, eventResult, completion] { if (self) self->SaveUserRankScore(WithUserId(eventResult, self->UserId()), completion); },
             [completion] { Run(completion, false); })) {
    return;
  }
  engine::WebForm form;
  // The whole serialized save travels with each result, as Base64 so that it fits a text field.
  form.AddField("userData", engine::Base64::Encode(PlayerPrefs::GetSerializedOutput()));
  form.AddField("EventResult", eventResult);
  GameStatisticsService* stats = Factory()->GetGameStatisticsService();
  // The server gets the longer of the normal and the event distance: 1200 and 1500 send 1500.
  form.AddField("checkpoint", std::to_string(std::max(stats->GetMaxTravel(), stats->GetEventMaxTravel())));
  std::optional<int> eventId;
  // Taken from the text now because the reply handler needs it to clear the local best. Without a
  // readable id the upload still goes out and only that clearing is skipped.
  if (engine::JsonParseResult uploaded = engine::ParseJsonObject(eventResult)) eventId = engine::JsonInt32(uploaded.value, "event_id");
  Server().PostServlet(
      httpSaveUserRankScoreObj(), std::string(kSaveResultServlet), std::move(form),
      [self, eventId, completion](const std::string& text, bool ok) {
        // The completion does not depend on the service, so its caller still hears of a failure
        // when the service is gone.
        if (!self) return Run(completion, false);
        engine::JsonParseResult reply = ok ? engine::ParseJsonObject(text) : engine::JsonParseResult{{}, "not sent"};
        if (ok && reply && Success(reply.value)) {
          // The server now holds the result, so the locally kept best is no longer needed.
          if (eventId) self->CleanEventResultHistoryAmountKEY(*eventId);
          // The completion is handed on to the reload, so an accepted upload followed by a failed
          // reload still reports false.
          self->GetUserJoinedEvtResults(self->UserId(), completion);
          return;
        }
        if (ok && !reply) engine::Log::Warning("events: the result upload's reply is no JSON object: " + reply.error);
        Run(completion, false);
        // The server's own result is the better one: the local best goes.
        if (eventId) {
          const std::optional<EventResult> own = self->GetPlayerEventUserRankInfoById(*eventId);
          // Only a strictly better server result removes the local one: 500 against 400 clears it,
          // 500 against 500 or 600 keeps it for later.
          if (own && own->result > self->GetEventResultHistoryAmount(*eventId)) self->CleanEventResultHistoryAmountKEY(*eventId);
        }
      });
}

// The outcome follows SaveUserRankScore, so true also means that the own results have been
// reloaded.
void ZorvEventServiceImpl::UpLoadEventProcess(const EventResult& result, Outcome completion) {
  SaveUserRankScore(result.ToJson(), std::move(completion));
}

void ZorvEventServiceImpl::SaveGotEventRankPrize(int eventId, Outcome completion) {
  std::optional<EventResult>& own = playerEventUserRankInfo[eventId];
  if (!own) {
    engine::Log::Warning("events: no own result of event " + std::to_string(eventId) + " to mark its rank prize taken");
    return Run(completion, false);
  }
  // The flag is the first field of the profile text, the one GetZorvEventRankPrizeIsGetReward
  // reads. The other fields are refreshed from the player's present state.
  own->exts = GetPlayerInfo(eventId, true);
  SaveUserRankScore(own->ToJson(), std::move(completion));
}

// ---- joined check and ranking -------------------------------------------------------------

void ZorvEventServiceImpl::GetUserEventRankList(const std::string& resultJson, Completion completion, bool isNeedNew) {
  const std::string userId = UserId();
  // Without a player id nothing is fetched, not even the id, and the completion runs at once. It
  // carries no status, so the caller has to look at the stored ranking to learn whether one
  // arrived.
  if (userId.empty() || userId == "-1" || resultJson.empty()) return Run(completion);
  engine::JsonParseResult result = engine::ParseJsonObject(resultJson);
  // Only the event id is taken from the text; the player is always the current one.
  const std::optional<int> eventId = result ? engine::JsonInt32(result.value, "event_id") : std::nullopt;
  if (!eventId) {
    engine::Log::Warning("events: a ranking was asked for a result without an event id");
    return Run(completion);
  }
  CheckEventResult(*eventId, userId, std::move(completion), isNeedNew);
}

void ZorvEventServiceImpl::CheckEventResult(int eventId, const std::string& userId, Completion completion, bool isNeedNew) {
  engine::Ref<ZorvEventServiceImpl> self(this);
  // The repeat keeps the caller's join flag: an event never asked to be joined is never joined.
  if (!Ready([self, eventId, completion, isNeedNew] { if (self) self->CheckEventResult(eventId, self->UserId(), completion, isNeedNew); },
             [completion] { Run(completion); })) {
    return;
  }
  engine::WebForm form;
  form.AddField("event_id", std::to_string(eventId));
  form.AddField("user_id", userId);
  Server().PostServlet(httpSaveUserRankScoreObj(), std::string(kCheckResultServlet), std::move(form),
                       [self, eventId, completion, isNeedNew](const std::string& text, bool ok) {
                         // A request that did not get through ends here. A reply that arrives but
                         // does not report success goes on as not joined.
                         if (!self || !ok) return Run(completion);
                         engine::JsonParseResult reply = engine::ParseJsonObject(text);
                         const bool joined = reply && Success(reply.value);
                         self->CheckEventResultCallBack(joined, eventId, completion, isNeedNew);
                       });
}

// A joined player goes straight to the ranking. Otherwise the player is joined only if the caller
// asked for it and the event is listed and open; in the remaining cases the completion runs
// without a ranking.
void ZorvEventServiceImpl::CheckEventResultCallBack(bool joined, int eventId, Completion completion, bool isNeedNew) {
  if (joined) return _GetEventRankList(eventId, UserId(), std::move(completion));
  const std::optional<ZorvEventInfo> info = GetZorvEventInfoById(eventId);
  if (!isNeedNew || !info || GetEventStatus(*info) != EventStatus::OPEN) return Run(completion);
  EventResult zero;
  zero.event_id = eventId;
  zero.user_id = UserId();
  // With false the prize flag is copied from an own result if there is one, and is "False"
  // otherwise.
  zero.exts = GetPlayerInfo(eventId, false);
  const std::optional<engine::Json> account = EventProtocolAccountRecord();
  engine::Ref<ZorvEventServiceImpl> self(this);
  // The upload's outcome is ignored on purpose of the flow: the ranking is asked for either way,
  // and the completion then comes from there.
  auto rank = [self, eventId, completion](bool) {
    if (self) self->_GetEventRankList(eventId, self->UserId(), completion);
    else Run(completion);
  };
  if (!account || account->empty()) {
    // Nothing to join under; the ranking is still fetched, so the caller hears back.
    engine::Log::Warning("events: no account record to join event " + std::to_string(eventId) + " with; not joined");
    return rank(false);
  }
  const std::optional<std::string> nick = engine::JsonString(*account, "nickName");
  zero.nick_name = nick && !nick->empty() ? *nick : std::string("Guest");
  const std::optional<std::string> pic = engine::JsonString(*account, "picString");
  if (pic && !pic->empty()) zero.pic_string = *pic;
  // Covers a missing name as well as one of another form: "b12" or no name at all becomes the
  // first icon of the table.
  if (!zero.pic_string || !zero.pic_string->starts_with('a')) zero.pic_string = EventProtocolFirstIconName();
  SaveUserRankScore(zero.ToJson(), std::move(rank));
}

void ZorvEventServiceImpl::_GetEventRankList(int eventId, const std::string& userId, Completion completion) {
  engine::Ref<ZorvEventServiceImpl> self(this);
  if (!Ready([self, eventId, completion] { if (self) self->_GetEventRankList(eventId, self->UserId(), completion); },
             [completion] { Run(completion); })) {
    return;
  }
  // Set only after Ready has passed, so a failed pre-step does not leave it standing; the reply
  // handler clears it.
  isDownEventRankList = true;
  engine::WebForm form;
  form.AddField("event_id", std::to_string(eventId));
  form.AddField("user_id", userId);
  Server().PostServlet(httpGetUserEventRankListObj(), std::string(kRankServlet), std::move(form),
                       [self, eventId, completion](const std::string& text, bool ok) {
                         if (self) self->GetUserEventRankListCallBack(text, ok, eventId, completion);
                         else Run(completion);
                       });
}

// Stores a readable ranking and the player's place in it. An unreadable or failed reply leaves the
// stored ranking as it was; in each case the download flag is cleared and the completion runs.
void ZorvEventServiceImpl::GetUserEventRankListCallBack(const std::string& text, bool ok, int eventId, Completion completion) {
  engine::JsonParseResult reply = ok ? engine::ParseJsonObject(text) : engine::JsonParseResult{{}, "not received"};
  if (ok && !reply) engine::Log::Warning("events: the ranking reply of event " + std::to_string(eventId) + " is no JSON object: " + reply.error);
  if (reply) {
    if (const std::optional<int> count = ReplyIndex(reply.value, "ranking", true)) {
      const std::string userId = UserId();
      std::vector<EventResult> kept;
      // The reply may announce more entries than are kept, so space is taken only for the smaller
      // number.
      kept.reserve(static_cast<std::size_t>(std::min(*count, Event_Group_LimitNum)));
      std::optional<EventResult> own;
      // The walk goes over the whole reply, not just the kept part, so a player below the limit
      // still gets a rank.
      Members(reply.value, "eventResult", *count, [&](int i, const engine::Json& member) {
        std::optional<EventResult> result = EventResult::FromJson(member);
        // A skipped entry does not move the others up, since ranks come from the member number.
        if (!result) return;
        if (result->user_id && *result->user_id == userId) {
          // Members count from 0 and ranks from 1: the player's entry in "eventResult4" gives rank
          // 5.
          SetEventRank(i + 1, eventId, false);
          // A copy, because the entry itself may be moved into the kept list just below.
          own = result;
        }
        if (i < Event_Group_LimitNum) kept.push_back(std::move(*result));
      });
      // Only a ranking fetched after the close is final. This mark is what lets CheckisHaveReward
      // consider the event, so a ranking of a running event must not set it.
      if (const std::optional<ZorvEventInfo> info = GetZorvEventInfoById(eventId); info && GetEventStatus(*info) == EventStatus::CLOSED) {
        SetDownLoadEventRankStatusAfterEventFinished(eventId, true);
      }
      SetEventUserRankInfo(eventId, std::move(kept), std::move(own));
      Server().Busy(false);
    }
  }
  isDownEventRankList = false;
  Run(completion);
}

// ---- own results --------------------------------------------------------------------------

void ZorvEventServiceImpl::GetUserJoinedEvtResults(const std::string& userId, Outcome completion) {
  engine::Ref<ZorvEventServiceImpl> self(this);
  if (!Ready([self, completion] { if (self) self->GetUserJoinedEvtResults(self->UserId(), completion); },
             [completion] { Run(completion, false); })) {
    return;
  }
  engine::WebForm form;
  form.AddField("cmd", "30001");
  form.AddField("user_id", userId);
  form.AddField("time_ms", TimeMs());
  Server().PostGame(std::move(form), [self, completion](const std::string& text, bool ok) {
    if (!self || !ok) return Run(completion, false);
    engine::JsonParseResult reply = engine::ParseJsonObject(text);
    if (!reply) {
      engine::Log::Warning("events: the joined results reply is no JSON object: " + reply.error);
      return Run(completion, false);
    }
    // The server can refuse with a readable object whose code is the text "false"; other codes do
    // not stop the reading here.
    if (const std::optional<std::string> code = engine::JsonString(reply.value, "code"); code && *code == "false") {
      return Run(completion, false);
    }
    // Checked before storing because SetUserJoinedEvtResults returns nothing: a bad index there
    // would otherwise be reported as success.
    if (!ReplyIndex(reply.value, "joined results", false)) return Run(completion, false);
    self->SetUserJoinedEvtResults(text);
    Run(completion, true);
  });
}

// Reads the text again by itself, so it can be called without the checks of the download. On
// unreadable text the results already held stay as they are.
void ZorvEventServiceImpl::SetUserJoinedEvtResults(const std::string& json) {
  engine::JsonParseResult reply = engine::ParseJsonObject(json);
  if (!reply) {
    engine::Log::Warning("events: the joined results are no JSON object: " + reply.error);
    return;
  }
  const std::optional<int> count = ReplyIndex(reply.value, "joined results", false);
  if (!count) return;
  Members(reply.value, "eventResult", *count, [this](int, const engine::Json& member) {
    // Each readable member is stored on its own, so results of events that the reply does not name
    // are not cleared here.
    if (std::optional<EventResultJoined> joined = EventResultJoined::FromJson(member)) SetUserSelfRankInfo(EventResult(*joined));
  });
}

// ---- ended events -------------------------------------------------------------------------

void ZorvEventServiceImpl::CheckFinishedEventIsGetRank() {
  // The queue is rebuilt from nothing, so a repeated list download does not ask twice for events
  // left over from the last one.
  allZorvEventsLinkedList_.clear();
  if (allZorvEvents) {
    for (const ZorvEventInfo& info : *allZorvEvents) {
      if (GetEventStatus(info) != EventStatus::CLOSED) continue;
      allZorvEventsLinkedList_.push_back(info.id);
      // A closed event takes no further results, so its local best is dropped.
      CleanEventResultHistoryAmountKEY(info.id);
    }
  }
  // Only starts the chain; the notification below does not wait for the server's ranking replies.
  GetFinishedEventRank();
  NotificationCenter::Post(this, ZorVNotificationConstant::DOWNLOAD_EVENT_INFO_LIST_COMPLETE_KEY);
}

// Handles one event per call and is called again by the request's completion, until the queue is
// empty. This keeps the requests in sequence.
void ZorvEventServiceImpl::GetFinishedEventRank() {
  if (allZorvEventsLinkedList_.empty()) return;
  const int eventId = allZorvEventsLinkedList_.front();
  // Removed before the request, so an event whose ranking fails is passed over and cannot hold up
  // the chain.
  allZorvEventsLinkedList_.pop_front();
  EventResult asked;
  asked.event_id = eventId;
  asked.user_id = UserId();
  engine::Ref<ZorvEventServiceImpl> self(this);
  // The join flag has no effect on an event that is still closed, since CheckEventResultCallBack
  // joins open ones only.
  GetUserEventRankList(asked.ToJson(), [self] { if (self) self->GetFinishedEventRank(); }, true);
}

// ---- the profile --------------------------------------------------------------------------

bool ZorvEventServiceImpl::GetZorvEventRankPrizeIsGetReward(int eventId) {
  const std::optional<EventResult> own = GetPlayerEventUserRankInfoById(eventId);
  if (!own) return false;
  // Without a ';' the whole text is the first field. "True;12;3" gives "True", and an empty text
  // gives an empty field, which reads as not taken.
  const std::string first = own->exts.substr(0, own->exts.find(';'));
  std::string lowered;
  for (const char c : first) lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered == "true";
}

// Builds 19 fields joined by ';'. They have no names, so their order is the format: each absent
// value still fills its place with a default or empty text, or all later fields would shift. The
// first field must stay the prize flag, which is read back from there.
std::string ZorvEventServiceImpl::GetPlayerInfo(int eventId, bool isGetReward) {
  ZorvServiceFactory* factory = Factory();
  std::vector<std::string> fields;
  fields.reserve(19);
  // A taken prize wins over everything else; the event id -1 gives "False" without looking for a
  // result.
  fields.push_back(isGetReward ? "True" : eventId == -1 ? "False" : Bool(GetZorvEventRankPrizeIsGetReward(eventId)));
  WeaponService* weapons = factory->GetWeaponService();
  const int weaponId = weapons->GetDefaultWeaponId();
  const Weapon* weapon = weapons->GetDefaultWeapon();
  const bool trial = weapon != nullptr && weapon->isTry;
  // A weapon on trial is not reported under its own id. Id 202 is sent as weapon 3 with the level
  // of weapon 3, any other trial weapon as "0" with level 1.
  if (trial) {
    fields.push_back(weaponId == 202 ? "3" : "0");
    fields.push_back(std::to_string(weaponId == 202 ? weapons->GetWeaponLevel(3) : 1));
  } else {
    fields.push_back(std::to_string(weaponId));
    fields.push_back(std::to_string(weapons->GetWeaponLevel(weaponId)));
  }
  RoleDetailData* role = factory->GetZorvRoleService()->GetDefaultCharacter();
  // Without a character the hair is left empty, and the level further down becomes 0.
  const Hair* hair = role != nullptr ? factory->GetHairService()->GetCharaterHair(role->characterId) : nullptr;
  fields.push_back(hair != nullptr ? hair->hairModelName : std::string());
  SkinOwnership* skins = SkinOwnership::Installed();
  const std::optional<std::string> skin = skins != nullptr ? skins->DefaultSkinId() : std::nullopt;
  fields.push_back(skin.value_or("0"));
  const std::vector<EquipmentPart*> parts = factory->GetEquipmentService()->GetDefaultEquipmentParts();
  // Always four places, filled with empty text when fewer parts are worn; a fifth part would not
  // be sent.
  for (std::size_t i = 0; i < 4; ++i) {
    fields.push_back(i < parts.size() && parts[i] != nullptr ? parts[i]->equipmentPartId : std::string());
  }
  fields.push_back(std::to_string(role != nullptr ? role->level : 0));
  GameStatisticsService* stats = factory->GetGameStatisticsService();
  const double multiplier = static_cast<double>(stats->GetWeaponBasicScoreMultiplier()) +
                            static_cast<double>(stats->GetEquipmentBasicScoreMultiplier()) +
                            static_cast<double>(stats->GetCharacterBasicScoreMultiplier());
  // The sum is sent in whole hundredths: 1.25 + 0.5 + 0.1 gives 185. Rounding matters, because a
  // sum stored as slightly less than 1.85 would be cut to 184.
  fields.push_back(std::to_string(static_cast<long long>(std::nearbyint(multiplier * 100.0))));
  fields.push_back(std::to_string(stats->GetMaxTravel()));
  fields.push_back(std::to_string(stats->GetHistoryMaxScore()));
  const std::optional<engine::Json> account = EventProtocolAccountRecord();
  const std::optional<std::string> nick = account ? engine::JsonString(*account, "nickName") : std::nullopt;
  // The default applies only when the name is missing; a stored empty name stays empty here, while
  // the join above replaces it.
  fields.push_back(nick.value_or("Guest"));
  const std::optional<std::string> pic = account ? engine::JsonString(*account, "picString") : std::nullopt;
  fields.push_back(pic && pic->starts_with('a') ? *pic : EventProtocolFirstIconName());
  // Always "False" for a trial weapon, in line with the replaced id above.
  fields.push_back(Bool(!trial && weapon != nullptr && weapon->isHuanHua));
  // Indexed by the numeric gender value, so the order must match that enum; a value outside 0 to 3
  // is sent as "UNKNOW".
  static constexpr const char* kGenders[] = {"MALE", "FEMALE", "SECRET", "UNKNOW"};
  const int gender = static_cast<int>(stats->GetPlayerGender());
  fields.push_back(gender >= 0 && gender < 4 ? kGenders[gender] : "UNKNOW");
  RoleService* roles = factory->GetZorvRoleService();
  fields.push_back(roles->GetDefaultCharacterCurEyeTexcture());
  fields.push_back(roles->GetDefaultCharacterCurMouthTexcture());
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // The separator goes only between fields, so the text has 18 of them and none at the end.
    if (i > 0) text += ';';
    text += fields[i];
  }
  return text;
}
