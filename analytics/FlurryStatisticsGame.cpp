#include "analytics/FlurryStatisticsGame.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <thread>

#include "analytics/AnalyticsNeighbours.h"
#include "analytics/AnalyticsText.h"
#include "analytics/ReusedTexts.h"
#include "analytics/SDKFlurryAnalytics.h"
#include "analytics/events/EventValues.h"
#include "core/AppConstant.h"
#include "core/PlayerPrefs.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequests.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"

using Quillon::PlayerPrefs;

namespace {

// kStaleSeconds: a post whose answer never came (its transport went with a scene) stops counting
// as in flight after this long, so a lost answer cannot hold the queue forever.
constexpr auto kStaleAfter = std::chrono::seconds(45);
constexpr auto kWarnEvery = std::chrono::minutes(1);
// kFirstPause, kLongestPause: after a post the endpoint could not take now (no connection, 429,
// 503), sending pauses this long, doubled for each such answer in a row up to the longest.
constexpr auto kFirstPause = std::chrono::milliseconds(200);
constexpr auto kLongestPause = std::chrono::seconds(5);
// kUnansweredBeforeAway: sends in a row that got no answer at all (about 3 s of pauses) before a
// wait for the endpoint's answers gives up on it.
constexpr unsigned kUnansweredBeforeAway = 4;
constexpr std::size_t kRequestIdLength = 32;

// A post's texts, in a place kept from post to post. Places are made ahead with room for a
// usual event and reused last in, first out, so the few in use stay warm; a backlog makes more
// once, and a text past a place's room grows that place (said in the log), never cut or overrun.
struct PostPlace {
  std::string url;
  std::string name;
  std::string val;
  // requestId: names the post on every attempt, so the endpoint logs it once.
  std::string requestId;
  unsigned attempts = 0;
};

constexpr std::size_t kPlacesMadeAhead = 16;
constexpr std::size_t kPlaceNameRoom = 96;
constexpr std::size_t kPlaceValRoom = 2048;
constexpr std::size_t kMostPlaces = FlurryStatisticsGame::kMaxQueued + FlurryStatisticsGame::kMaxInFlight + 1;

std::unique_ptr<PostPlace> MakePlace() {
  auto place = std::make_unique<PostPlace>();
  place->url.reserve(kPlaceNameRoom);
  place->name.reserve(kPlaceNameRoom);
  place->val.reserve(kPlaceValRoom);
  place->requestId.reserve(kRequestIdLength);
  return place;
}

struct Flight {
  bool used = false;
  std::uint64_t id = 0;
  std::chrono::steady_clock::time_point sent;
  // place: the post, kept until the endpoint takes or refuses it.
  PostPlace* place = nullptr;
  // request: the transfer, whose end without an answer tells an abandoned post; null when the
  // transport gave none.
  std::shared_ptr<engine::WebRequest> request;
};

struct Transport {
  FlurryStatisticsGame::Tally tally;
  // places: every place made; spare: those holding no post, the last given back on top.
  std::vector<std::unique_ptr<PostPlace>> places;
  std::vector<PostPlace*> spare;
  // queued: the waiting posts, oldest at queueHead, in a ring.
  std::array<PostPlace*, FlurryStatisticsGame::kMaxQueued> queued{};
  std::size_t queueHead = 0;
  std::size_t queueSize = 0;
  std::array<Flight, FlurryStatisticsGame::kMaxInFlight> inFlight{};
  std::size_t flying = 0;
  // nextFlight: never reset, so an answer to a post a reset forgot finds no flight.
  std::uint64_t nextFlight = 0;
  // form: the post's form, its fields written in place post after post.
  engine::WebForm form;
  std::optional<std::chrono::steady_clock::time_point> lastQueueWarning;
  std::optional<std::chrono::steady_clock::time_point> lastRefusalWarning;
  // resumeAt: while set and ahead, nothing is sent (the endpoint said "later" or was not there);
  // pauses: such answers in a row, which lengthen the next pause.
  std::optional<std::chrono::steady_clock::time_point> resumeAt;
  unsigned pauses = 0;
  // unanswered: sends in a row that got no answer at all; a wait for answers gives up on an
  // endpoint that many of them found absent.
  unsigned unanswered = 0;
  // answering: an answer is being handed over. The transfers that ended in the same pump are done
  // already but their answers still to come: none of them is abandoned meanwhile.
  bool answering = false;
  // byFamily: the catalogue's posted events by family, in the catalogue's order of families.
  std::vector<std::pair<std::string, std::size_t>> byFamily{
      {"home", 0},      {"run", 0},    {"result", 0}, {"clicks", 0},      {"currency", 0},
      {"ads", 0},       {"purchases", 0}, {"guide", 0}, {"battle pass", 0}, {"shops", 0}};

  Transport() {
    places.reserve(kMostPlaces);
    spare.reserve(kMostPlaces);
    for (std::size_t i = 0; i < kPlacesMadeAhead; ++i) {
      places.push_back(MakePlace());
      spare.push_back(places.back().get());
    }
    // The fields are written once at a place's full room, so that they keep that room.
    form.SetField(0, "cmd", "log");
    form.SetField(1, "name", std::string(kPlaceNameRoom, ' '));
    form.SetField(2, "val", std::string(kPlaceValRoom, ' '));
  }

  PostPlace& TakePlace() {
    if (spare.empty()) {
      places.push_back(MakePlace());
      return *places.back();
    }
    PostPlace* place = spare.back();
    spare.pop_back();
    return *place;
  }
  void GiveBack(PostPlace& place) { spare.push_back(&place); }

  void PushQueued(PostPlace& place) {
    queued[(queueHead + queueSize) % queued.size()] = &place;
    ++queueSize;
  }
  // PushOldest: a post sent before and kept, back at the head of the queue.
  void PushOldest(PostPlace& place) {
    queueHead = (queueHead + queued.size() - 1) % queued.size();
    queued[queueHead] = &place;
    ++queueSize;
  }
  PostPlace& PopQueued() {
    PostPlace* oldest = queued[queueHead];
    queueHead = (queueHead + 1) % queued.size();
    --queueSize;
    return *oldest;
  }

  Flight* FindFlight(std::uint64_t id) {
    for (Flight& flight : inFlight) {
      if (flight.used && flight.id == id) return &flight;
    }
    return nullptr;
  }
  Flight& TakeFlight() {
    Flight* free = &inFlight.front();
    for (Flight& flight : inFlight) {
      if (!flight.used) free = &flight;
    }
    free->used = true;
    free->id = nextFlight++;
    free->sent = std::chrono::steady_clock::now();
    ++flying;
    return *free;
  }
  // Land: the flight ends; its post is handed back to the caller.
  PostPlace* Land(Flight& flight) {
    flight.used = false;
    flight.request.reset();
    --flying;
    return std::exchange(flight.place, nullptr);
  }
  bool Paused(std::chrono::steady_clock::time_point now) {
    if (resumeAt && now >= *resumeAt) resumeAt.reset();
    return resumeAt.has_value();
  }

  // Reset: the tallies, the queue and the flights forgotten; the places and the form kept.
  void Reset() {
    tally = {};
    while (queueSize > 0) GiveBack(PopQueued());
    queueHead = 0;
    for (Flight& flight : inFlight) {
      if (!flight.used) continue;
      if (PostPlace* place = Land(flight)) GiveBack(*place);
    }
    lastQueueWarning.reset();
    lastRefusalWarning.reset();
    resumeAt.reset();
    pauses = 0;
    unanswered = 0;
    for (auto& family : byFamily) family.second = 0;
  }
};

Transport& TheTransport() {
  static Transport transport;
  return transport;
}

// DateText: `at` as "yyyy-MM-dd HH:mm:ss" into `out`, in place (every event formats three of
// them, so without the general formatter).
void AssignDateText(const engine::DateTime& at, std::string& out) {
  char text[24];
  const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", at.year(), at.month(), at.day(),
                                   at.hour(), at.minute(), at.second());
  out.assign(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::string DateText(const engine::DateTime& at) {
  std::string text;
  AssignDateText(at, text);
  return text;
}

// ---- events recorded inside a frame ----------------------------------------------------------
// A frame only records what it reports: the event's name and its values' texts, copied into
// records made before any frame ran, so reporting costs a frame no allocation. Masking, escaping,
// the form and the post are the sender's, between frames (or at once outside a frame), in the
// order the events were built.

constexpr std::size_t kRecords = 128;
constexpr std::size_t kMostValues = 96;
constexpr std::size_t kNoFamily = static_cast<std::size_t>(-1);

struct Recorded {
  std::string name;
  // texts: the values' texts back to back; ends: where each one ends.
  std::string texts;
  std::array<std::uint32_t, kMostValues> ends{};
  std::size_t count = 0;
  std::size_t family = kNoFamily;
};

struct Records {
  std::array<Recorded, kRecords> ring;
  std::size_t head = 0;
  std::size_t size = 0;
  // The sender's own buffers, reused from post to post.
  std::vector<std::string> secrets;
  Records() {
    for (Recorded& record : ring) {
      record.name.reserve(96);
      record.texts.reserve(1024);
    }
    secrets.reserve(4);
  }
};

// Built before main, so no frame pays for them.
Records records;

// The built list's places, reused from event to event.
struct ListPlaces {
  ReusedTexts spare{kMostValues, 48};
  ListPlaces() { FlurryStatisticsGame::list.reserve(kMostValues); }
};
ListPlaces listPlaces;

void SizeList(std::vector<std::string>& list, std::size_t count) { listPlaces.spare.Resize(list, count); }

// DueForWarning: whether a warning of the kind `last` stamps may go out (none within the minute).
bool DueForWarning(std::optional<std::chrono::steady_clock::time_point>& last) {
  const auto now = std::chrono::steady_clock::now();
  if (last && now - *last < kWarnEvery) return false;
  last = now;
  return true;
}

// SayDropped: one post more went for want of room in a full queue: counted, and warned of at most
// once a minute.
void SayDropped(Transport& transport) {
  ++transport.tally.droppedQueued;
  if (DueForWarning(transport.lastQueueWarning)) {
    engine::Log::Warning("FlurryStatisticsGame: " + std::to_string(FlurryStatisticsGame::kMaxQueued) +
                         " statistics events wait for the endpoint; the oldest are dropped (" +
                         std::to_string(transport.tally.droppedQueued) + " so far)");
  }
}

// KeepForLater: a post the endpoint did not take yet goes back to the head of the queue, to be
// sent again under its request id; `pause` holds the sending back first (the endpoint said "later"
// or was not there), longer for each such answer in a row. A full queue has no room for it: it
// is dropped, counted and warned of, as the queue drops its oldest.
void KeepForLater(Transport& transport, PostPlace& place, bool pause) {
  if (pause) {
    const auto doubled = kFirstPause * (1u << std::min(transport.pauses, 8u));
    transport.resumeAt = std::chrono::steady_clock::now() +
                         std::min<std::chrono::steady_clock::duration>(doubled, kLongestPause);
    ++transport.pauses;
  }
  if (transport.queueSize < FlurryStatisticsGame::kMaxQueued) {
    transport.PushOldest(place);
    return;
  }
  transport.GiveBack(place);
  SayDropped(transport);
}

// ForgetStale: posts whose answer will never come (abandoned, or out for too long) leave the
// in-flight count, so they cannot hold the queue, and are kept to be sent again.
void ForgetStale(Transport& transport) {
  const auto now = std::chrono::steady_clock::now();
  for (Flight& flight : transport.inFlight) {
    if (!flight.used) continue;
    const bool abandoned = !transport.answering && flight.request && flight.request->IsDone();
    const bool stale = now - flight.sent > kStaleAfter;
    if (!abandoned && !stale) continue;
    if (stale && flight.request) flight.request->Abort();
    if (PostPlace* place = transport.Land(flight)) KeepForLater(transport, *place, stale);
  }
}

void SendNext();

void Answered(std::uint64_t flightId, AnalyticsNeighbours::Reply reply) {
  Transport& transport = TheTransport();
  Flight* flight = transport.FindFlight(flightId);
  if (flight == nullptr) return;
  struct Answering {
    bool& flag;
    bool was;
    explicit Answering(bool& f) : flag(f), was(f) { flag = true; }
    ~Answering() { flag = was; }
  } answering(transport.answering);
  PostPlace* place = transport.Land(*flight);
  switch (reply) {
    case AnalyticsNeighbours::Reply::Taken:
      ++transport.tally.taken;
      transport.pauses = 0;
      transport.unanswered = 0;
      if (place) transport.GiveBack(*place);
      break;
    case AnalyticsNeighbours::Reply::Again:
      transport.unanswered = 0;
      if (place) KeepForLater(transport, *place, true);
      break;
    case AnalyticsNeighbours::Reply::Unanswered:
      ++transport.unanswered;
      if (place) KeepForLater(transport, *place, true);
      break;
    case AnalyticsNeighbours::Reply::Refused:
      ++transport.tally.failed;
      if (DueForWarning(transport.lastRefusalWarning)) {
        engine::Log::Warning("FlurryStatisticsGame: the endpoint refused the event \"" + (place ? place->name : std::string()) +
                             "\"; it is not sent again (" + std::to_string(transport.tally.failed) + " refused so far)");
      }
      if (place) transport.GiveBack(*place);
      break;
  }
  // An answer delivered inside a frame sends the next waiting post after it, as the frame's own
  // reports go, so that making a request costs no frame an allocation.
  if (engine::Loop::inFrame()) {
    engine::Loop::AddBetweenFrames(SendNext);
  } else {
    SendNext();
  }
}

// FlurryStatisticsGameSend: the post in `place` handed to the transport; the flight keeps the
// place until the endpoint answers.
void FlurryStatisticsGameSend(PostPlace& place) {
  Transport& transport = TheTransport();
  Flight& flight = transport.TakeFlight();
  const std::uint64_t id = flight.id;
  flight.place = &place;
  ++(place.attempts++ == 0 ? transport.tally.posted : transport.tally.resent);
  transport.form.SetField(1, "name", place.name);
  transport.form.SetField(2, "val", place.val);
  std::shared_ptr<engine::WebRequest> request =
      AnalyticsNeighbours::Shared().Post(place.url, transport.form, place.requestId, Answered, id);
  // An answer given inside Post has already landed the flight.
  if (flight.used && flight.id == id) flight.request = std::move(request);
}

void SendNext() {
  Transport& transport = TheTransport();
  ForgetStale(transport);
  if (transport.Paused(std::chrono::steady_clock::now())) return;
  while (transport.flying < FlurryStatisticsGame::kMaxInFlight && transport.queueSize > 0) {
    FlurryStatisticsGameSend(transport.PopQueued());
  }
}

void Enqueue(PostPlace& place) {
  Transport& transport = TheTransport();
  ForgetStale(transport);
  if (!transport.Paused(std::chrono::steady_clock::now()) &&
      transport.flying < FlurryStatisticsGame::kMaxInFlight && transport.queueSize == 0) {
    FlurryStatisticsGameSend(place);
    return;
  }
  if (transport.queueSize < FlurryStatisticsGame::kMaxQueued) {
    transport.PushQueued(place);
    return;
  }
  transport.GiveBack(transport.PopQueued());
  transport.PushQueued(place);
  SayDropped(transport);
}

// SayPlaceGrew: a post's texts went past the room its place had; the place keeps the new room.
void SayPlaceGrew(std::string_view eventName, const PostPlace& place, std::size_t room) {
  engine::Log::Info("FlurryStatisticsGame: the event \"" + std::string(eventName) + "\" takes " +
                    std::to_string(place.name.size() + place.val.size()) + " bytes, past its kept place's " +
                    std::to_string(room) + "; the place grows to hold it");
}

// FlurryStatisticsGameDeliver: one event masked, escaped and joined as the endpoint takes it, then posted;
// `textAt(i)` is its i-th value's text.
template <class TextAt>
void FlurryStatisticsGameDeliver(std::string_view eventName, std::size_t count, TextAt textAt, std::size_t family,
             const std::vector<std::string>& secrets) {
  Transport& transport = TheTransport();
  PostPlace& place = transport.TakePlace();
  const std::size_t room = place.name.capacity() + place.val.capacity();
  AnalyticsNeighbours::Shared().AssignStatisticsAddress(place.url);
  engine::WebRequests::AssignNewRequestId(place.requestId);
  place.attempts = 0;
  place.name.assign(eventName);
  std::string& val = place.val;
  val.clear();
  bool masked = false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view text = textAt(i);
    if (i > 0) val += ',';
    bool secret = false;
    for (const std::string& s : secrets) secret = secret || (!s.empty() && text.find(s) != std::string_view::npos);
    if (secret) {
      val += "***";
      masked = true;
    } else {
      FlurryStatisticsGame::AppendEscaped(text, val);
    }
  }
  if (place.name.capacity() + place.val.capacity() > room) SayPlaceGrew(eventName, place, room);
  if (masked) {
    ++transport.tally.masked;
    engine::Log::Warning("FlurryStatisticsGame: a value of the event \"" + std::string(eventName) +
                         "\" held an account secret; it leaves as ***");
  }
  if (family < transport.byFamily.size()) ++transport.byFamily[family].second;
  Enqueue(place);
}

// SendRecorded: every recorded event, oldest first.
void SendRecorded() {
  if (records.size == 0) return;
  records.secrets = AnalyticsNeighbours::Shared().Secrets();
  while (records.size > 0) {
    const Recorded& event = records.ring[records.head];
    records.head = (records.head + 1) % kRecords;
    --records.size;
    FlurryStatisticsGameDeliver(event.name, event.count, [&event](std::size_t i) {
      const std::uint32_t start = i == 0 ? 0 : event.ends[i - 1];
      return std::string_view(event.texts.data() + start, event.ends[i] - start);
    }, event.family, records.secrets);
  }
}

std::size_t FamilyIndex() {
  const std::string_view family = statistics_events::FamilyScope::Active();
  const auto& families = TheTransport().byFamily;
  for (std::size_t i = 0; i < families.size(); ++i) {
    if (families[i].first == family) return i;
  }
  return kNoFamily;
}

// Record: the event kept for the sender; sent at once outside a frame, else between frames.
void Record(std::string_view eventName, const std::vector<std::string>& values) {
  // A frame that reports more than the records hold pays for the oldest itself.
  if (records.size == kRecords || values.size() > kMostValues) SendRecorded();
  if (values.size() > kMostValues) {
    // Too many values for a record: posted as built, at once.
    FlurryStatisticsGameDeliver(eventName, values.size(), [&values](std::size_t i) { return std::string_view(values[i]); }, FamilyIndex(),
            AnalyticsNeighbours::Shared().Secrets());
    return;
  }
  Recorded& event = records.ring[(records.head + records.size) % kRecords];
  ++records.size;
  event.name.assign(eventName);
  event.texts.clear();
  event.count = 0;
  for (const std::string& value : values) {
    event.texts += value;
    event.ends[event.count++] = static_cast<std::uint32_t>(event.texts.size());
  }
  event.family = FamilyIndex();
  if (engine::Loop::inFrame()) {
    engine::Loop::AddBetweenFrames(SendRecorded);
    return;
  }
  SendRecorded();
}

int FlurryStatisticsGameLoginDays() {
  GameStatisticsService* statistics = FlurryStatisticsGame::m_GameStatistics();
  return statistics != nullptr ? statistics->GetLogInTotalDays() : 0;
}

int FlurryStatisticsGameRoleLevel() {
  const RoleDetailData* role = FlurryStatisticsGame::m_roleDate();
  return role != nullptr ? role->level : 0;
}

int FlurryStatisticsGameBestTravel() {
  GameStatisticsService* statistics = FlurryStatisticsGame::m_GameStatistics();
  return statistics != nullptr ? statistics->GetMaxTravel() : 0;
}

int BestWeaponLevel() {
  WeaponService* weapons = FlurryStatisticsGame::m_mgrWeapon();
  return weapons != nullptr ? weapons->getOwnWeaponmaxlevel() : 0;
}

}  // namespace

// ---- values ----------------------------------------------------------------------------------

std::string StatisticsValue::Text() const {
  std::string text;
  AssignTo(text);
  return text;
}

void StatisticsValue::AssignTo(std::string& out) const {
  struct Visitor {
    std::string& out;
    void operator()(std::monostate) const { out.clear(); }
    void operator()(const std::string& text) const { out.assign(text); }
    void operator()(long long number) const {
      char digits[24];
      const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
      out.assign(digits, end);
    }
    void operator()(bool flag) const { out.assign(flag ? "True" : "False"); }
    void operator()(double number) const { out.assign(AnalyticsText::Real(number)); }
  };
  std::visit(Visitor{out}, value_);
}

std::string FlurryStatisticsGame::EscapeValue(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendEscaped(text, out);
  return out;
}

void FlurryStatisticsGame::AppendEscaped(std::string_view text, std::string& out) {
  for (const char c : text) {
    switch (c) {
      case '%': out += "%25"; break;
      case ',': out += "%2C"; break;
      case '\n': out += "%0A"; break;
      case '\r': out += "%0D"; break;
      default: out += c;
    }
  }
}

// ---- properties and shortcuts ----------------------------------------------------------------

std::string_view FlurryStatisticsGame::SIGNUP_TIME() { return "K_T_SU"; }

std::string FlurryStatisticsGame::signuptime() {
  if (std::optional<std::string> stored = PlayerPrefs::GetString(SIGNUP_TIME())) return *stored;
  return DateText(m_svDateTime());
}

std::string_view FlurryStatisticsGame::Flurry_Icon() { return "KI_CURR"; }
ZorvServiceFactory* FlurryStatisticsGame::m_zorvService() { return ZorvServiceFactory::SharedZorvServiceFactory(); }

RoleDetailData* FlurryStatisticsGame::m_roleDate() {
  RoleService* roles = m_zorvService()->GetZorvRoleService();
  return roles != nullptr ? roles->GetDefaultCharacter() : nullptr;
}

ZorvCharacterService* FlurryStatisticsGame::m_character() { return m_zorvService()->GetZorvCharacterData(); }
WeaponService* FlurryStatisticsGame::m_mgrWeapon() { return m_zorvService()->GetWeaponService(); }
EquipmentService* FlurryStatisticsGame::m_mgrEquip() { return m_zorvService()->GetEquipmentService(); }
ZorvUserInfoService* FlurryStatisticsGame::m_mgrUserInfo() { return m_zorvService()->GetZorvUserInfoService(); }
ITaskService* FlurryStatisticsGame::m_mgrTask() { return ServiceFactory::SharedFactory()->GetTaskService(); }
GameStatisticsService* FlurryStatisticsGame::m_GameStatistics() { return m_zorvService()->GetGameStatisticsService(); }
SDKFlurryAnalytics* FlurryStatisticsGame::m_sdkFlurry() { return SDKFlurryAnalytics::SharedInstance(); }
SDKTalkingData* FlurryStatisticsGame::m_sdkTalkingData() { return SDKTalkingData::SharedInstance(); }
engine::DateTime FlurryStatisticsGame::m_locDateTime() { return AnalyticsNeighbours::Shared().LocalNow(); }
engine::DateTime FlurryStatisticsGame::m_svDateTime() { return ZorvServerTimeService::Shared()->GetCurSvDateTime(); }

int FlurryStatisticsGame::GetNurseChestCount() {
  ZorvUserInfoService* user = m_mgrUserInfo();
  return user != nullptr ? user->GetNurseChestCount() : 0;
}

ZorvToolService* FlurryStatisticsGame::m_ToolServive() { return m_zorvService()->GetToolService(); }
LevelManager* FlurryStatisticsGame::m_levelManager() { return m_zorvService()->GetLevelManager(); }

GameLevelModeStatisticsService* FlurryStatisticsGame::m_GameLevelModeStatisticsService() {
  return Factory()->GetGameLevelModeStatisticsService();
}
BlindBoxService* FlurryStatisticsGame::m_blindBoxService() { return m_zorvService()->GetBlindBoxService(); }
SummerService* FlurryStatisticsGame::m_SummerService() { return m_zorvService()->GetSummerService(); }

// ---- building and sending --------------------------------------------------------------------

void FlurryStatisticsGame::LogEvent(std::string_view eventName, const Values& vals) { _LogEvent(eventName, true, vals); }

void FlurryStatisticsGame::LogEventNoLogSelf(std::string_view eventName, const Values& vals) {
  _LogEvent(eventName, false, vals);
}

void FlurryStatisticsGame::_LogEvent(std::string_view eventName, bool isLogSelf, const Values& vals) {
  _LogEventBase(eventName, vals);
  if (isLogSelf) _LogSelf(eventName, list);
}

void FlurryStatisticsGame::_LogEventBase(std::string_view /*eventName*/, const Values& vals) {
  AnalyticsNeighbours& around = AnalyticsNeighbours::Shared();
  const engine::DateTime serverTime = m_svDateTime();
  // The list's texts are assigned in place: their buffers stay from event to event.
  SizeList(list, 8 + vals.size());
  AssignDateText(serverTime, list[0]);
  list[1].assign(m_sdkFlurry()->userServiceID());
  AssignDateText(around.LocalNow(), list[2]);
  list[3].assign(AppConstant::AppChnIDForByte);
  around.AssignChannelId(list[4]);
  if (const std::optional<std::string> signUp = PlayerPrefs::GetString(SIGNUP_TIME())) {
    list[5].assign(*signUp);
  } else {
    list[5].assign(list[0]);
  }
  around.AssignDeviceId(list[6]);
  list[7].assign(around.Country());
  for (std::size_t i = 0; i < vals.size(); ++i) vals[i].AssignTo(list[8 + i]);
  ++TheTransport().tally.built;
}

void FlurryStatisticsGame::_LogSelf(std::string_view eventName, const std::vector<std::string>& values) {
  if (!AnalyticsNeighbours::Shared().KnowsStatisticsAddress()) {
    ++TheTransport().tally.unaddressed;
    return;
  }
  Record(eventName, values);
}

void FlurryStatisticsGame::ReList(bool isFirst, const Values* vals) {
  if (isFirst) SizeList(list, 0);
  if (vals == nullptr) return;
  const std::size_t start = list.size();
  SizeList(list, start + vals->size());
  for (std::size_t i = 0; i < vals->size(); ++i) (*vals)[i].AssignTo(list[start + i]);
}

void FlurryStatisticsGame::PrintList(const std::vector<std::string>& values) {
  std::string text = "==[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ",\n";
    text += values[i];
  }
  text += "]";
}

// ---- counters --------------------------------------------------------------------------------

int FlurryStatisticsGame::GetSumTime(std::string_view key) { return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key) : 0; }

int FlurryStatisticsGame::SumTime(std::string_view key) {
  const int count = GetSumTime(key) + 1;
  PlayerPrefs::SetInt(key, count, false);
  return count;
}

int FlurryStatisticsGame::Sum(std::string_view key, int sum) {
  const int count = GetSumTime(key) + sum;
  PlayerPrefs::SetInt(key, count, true);
  return count;
}

void FlurryStatisticsGame::ClearSumTime(std::string_view key) {
  if (PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 0, false);
}

// ---- shared builders -------------------------------------------------------------------------

void FlurryStatisticsGame::ClickButtonDoCallBack(std::string_view key, int time, bool _issuccess) {
  LogEvent("ClickButton_" + std::string(key),
           {time, _issuccess ? 1 : 0, FlurryStatisticsGameLoginDays(), FlurryStatisticsGameRoleLevel(), FlurryStatisticsGameBestTravel(), BestWeaponLevel()});
}

void FlurryStatisticsGame::LogForGameLevelDetail(std::string_view LogEventName, int ID, bool _issuccess) {
  ZorvUserInfoService* user = m_mgrUserInfo();
  LogEvent(LogEventName,
           {ID, _issuccess, FlurryStatisticsGameLoginDays(), FlurryStatisticsGameRoleLevel(), BestWeaponLevel(), user != nullptr ? user->GetCoinCount() : 0});
}

// ---- tallies ---------------------------------------------------------------------------------

const FlurryStatisticsGame::Tally& FlurryStatisticsGame::tally() {
  // Outside a frame the figures include what the frames recorded.
  if (!engine::Loop::inFrame()) SendRecorded();
  return TheTransport().tally;
}

const std::vector<std::pair<std::string, std::size_t>>& FlurryStatisticsGame::sentByFamily() {
  if (!engine::Loop::inFrame()) SendRecorded();
  return TheTransport().byFamily;
}

namespace {

// ResumeWhenDue: once a pause is over, the waiting posts go out after the frame that sees it.
void ResumeWhenDue() {
  Transport& transport = TheTransport();
  if (transport.resumeAt && transport.queueSize > 0 && std::chrono::steady_clock::now() >= *transport.resumeAt) {
    engine::Loop::AddBetweenFrames(SendNext);
  }
}

const bool kResumeHooked = [] {
  engine::Loop::AddHook(engine::LoopPhase::FrameStart, ResumeWhenDue);
  engine::World::AddResetListener([] { engine::Loop::AddHook(engine::LoopPhase::FrameStart, ResumeWhenDue); });
  return true;
}();

}  // namespace

std::size_t FlurryStatisticsGame::Unsent() {
  const std::size_t unsent = Pending();
  if (unsent > 0) {
    engine::Log::Warning("FlurryStatisticsGame: " + std::to_string(unsent) +
                         " statistics events were not taken by the endpoint before the game ended; they are not kept");
  }
  return unsent;
}

std::size_t FlurryStatisticsGame::Pending() {
  // Places freed by abandoned posts go to the waiting ones.
  if (!engine::Loop::inFrame()) SendRecorded();
  SendNext();
  const Transport& transport = TheTransport();
  return transport.flying + transport.queueSize;
}

bool FlurryStatisticsGame::AwaitAnswers(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (Pending() > 0) {
    if (std::chrono::steady_clock::now() >= end) return false;
    // Sends that found no one several times in a row, with none out now: the endpoint is not
    // there (a game playing offline). Its posts stay kept for when it answers; nobody waits on it.
    const Transport& transport = TheTransport();
    if (transport.flying == 0 && transport.unanswered >= kUnansweredBeforeAway) return false;
    AnalyticsNeighbours::Shared().DeliverAnswers();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void FlurryStatisticsGame::ResetForTesting() {
  TheTransport().Reset();
  records.head = 0;
  records.size = 0;
  SizeList(list, 0);
  isFeverLevel = false;
  isSecondTimePlayGame = false;
  isCompeleteFreeCoinGetWushi = false;
  _ad_position_type.reset();
  _ad_position.reset();
  _battlePassSeason.clear();
}
