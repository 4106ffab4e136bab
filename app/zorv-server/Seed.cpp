// Seed data: what an empty store is filled with before the server answers its first request.
#include <string>
#include <vector>

#include "app/zorv-server/LocalGameServer.h"
#include "app/zorv-server/ServerState.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/platform/Files.h"

namespace zorv_server {
namespace {

constexpr std::int64_t kHourMs = 3600LL * 1000;

std::optional<std::string> ReadFile(const std::filesystem::path& file) { return engine::Files::ReadAllText(file); }

std::optional<engine::Json> ReadJson(const std::filesystem::path& file, std::string* error) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) {
    *error = "cannot read [" + file.string() + "]";
    return std::nullopt;
  }
  engine::JsonParseResult parsed = engine::ParseJsonObject(*text);
  if (!parsed) {
    *error = "[" + file.string() + "] is no JSON object: " + parsed.error;
    return std::nullopt;
  }
  return std::move(parsed.value);
}

// Window: the show, start, end and delete times (hours from now) that give an event its status.
struct Window {
  std::string_view status;
  int show, start, end, remove;
};
constexpr Window kWindows[] = {
    {"NOT_IN_WINDOW", 48, 72, 168, 240}, {"PRE_OPEN", -24, 24, 120, 168}, {"OPEN", -48, -24, 96, 144},
    {"CLOSED", -168, -144, -24, 48},     {"DELETE", -240, -216, -120, -48},
};

bool SeedEvents(ServerStore& store, const engine::Json& seed, std::int64_t now, std::string* error) {
  for (const engine::Json& item : seed.value("events", engine::Json::array())) {
    const std::string status = MemberText(item, "status");
    const Window* window = nullptr;
    for (const Window& candidate : kWindows) {
      if (candidate.status == status) window = &candidate;
    }
    const std::optional<std::int32_t> id = engine::JsonInt32(item, "id");
    if (!window || !id) {
      *error = "a seed event needs an \"id\" and one of the statuses NOT_IN_WINDOW, PRE_OPEN, OPEN, CLOSED, DELETE";
      return false;
    }
    engine::Json event = item;
    event.erase("status");
    const auto at = [&](int hours) { return ServerClock::WallText(now + hours * kHourMs); };
    event["show_time"] = at(window->show);
    event["start_time"] = at(window->start);
    event["end_time"] = at(window->end);
    event["delet_time"] = at(window->remove);
    store.PutEvent(ServerEvent{*id, engine::WriteJsonAscii(event), at(window->start), at(window->end)});
  }
  return true;
}

// SeedRanking: computer players with falling scores in one event and in this week's home ranking.
void SeedRanking(ServerStore& store, const engine::Json& seed, std::int64_t now) {
  const engine::Json ranking = seed.value("ranking", engine::Json::object());
  const int entries = ranking.value("entries", 0);
  const std::int64_t best = ranking.value("best", 100000);
  const std::int64_t step = ranking.value("step", 500);
  const int eventId = ranking.value("event_id", 0);
  const std::string prefix = ranking.value("name_prefix", "Runner");
  const std::int64_t week = ServerClock::WeekStartMs(now);
  // The players' profiles (what a ranked row's details show) and head icons (codes of the game's
  // icon table, so every row draws its head), each taken in turn.
  const auto texts = [&ranking](std::string_view name) {
    std::vector<std::string> listed;
    if (const engine::Json* list = engine::JsonMember(ranking, name); list != nullptr && list->is_array()) {
      for (const engine::Json& item : *list) {
        if (item.is_string()) listed.push_back(item.get<std::string>());
      }
    }
    return listed;
  };
  const std::vector<std::string> profiles = texts("profiles");
  const std::vector<std::string> icons = texts("icons");
  for (int i = 0; i < entries; ++i) {
    const std::string exts = profiles.empty() ? std::string() : profiles[static_cast<std::size_t>(i) % profiles.size()];
    const std::string userId = std::to_string(900001 + i);
    const std::string nick = EncodePayload(prefix + std::to_string(i + 1));
    const std::string pic = icons.empty() ? "a" + std::to_string(100 + i % 20) : icons[static_cast<std::size_t>(i) % icons.size()];
    ServerEventResult result;
    result.eventId = eventId;
    result.userId = userId;
    result.result = best - step * i;
    result.nickName = nick;
    result.picString = pic;
    result.exts = exts;
    result.upscoreTimes = 1;
    // A row the store could not keep is logged by the store; the ranking is only shorter.
    if (eventId != 0) static_cast<void>(store.SaveEventResult(result));
    static_cast<void>(store.SaveHomeScore(week, HomeScore{userId, nick, pic, best - step * i, exts}));
  }
  // The watch dogs: the event's guards, ranked among the players under the icon "watchdog01".
  const engine::Json* dogs = engine::JsonMember(ranking, "watchdogs");
  if (eventId == 0 || dogs == nullptr || !dogs->is_array()) return;
  int n = 0;
  for (const engine::Json& dog : *dogs) {
    if (!dog.is_object()) continue;
    ServerEventResult result;
    result.eventId = eventId;
    result.userId = std::to_string(899001 + n++);
    result.result = dog.value("result", std::int64_t{0});
    result.nickName = EncodePayload(dog.value("name", std::string("Watchdog")));
    result.picString = "watchdog01";
    result.upscoreTimes = 1;
    static_cast<void>(store.SaveEventResult(result));
  }
}

// SeedHomeReward: the classic ranking's reward table, kept as the servlet reads it.
void SeedHomeReward(ServerStore& store, const engine::Json& seed) {
  const engine::Json* table = engine::JsonMember(seed, "home_ranking_reward");
  if (table != nullptr && table->is_object()) store.PutFile("config", "home_ranking_reward.json", engine::WriteJsonAscii(*table));
}

void SeedMails(ServerStore& store, const engine::Json& seed, std::int64_t now) {
  for (const engine::Json& item : seed.value("mails", engine::Json::array())) {
    ServerMail mail;
    mail.id = item.value("id", 0);
    mail.showTime = ServerClock::WallText(now + item.value("show_hours", -1) * kHourMs);
    mail.closeTime = ServerClock::WallText(now + item.value("close_hours", 24 * 30) * kHourMs);
    mail.promptType = item.value("prompt_type", 1);
    mail.title = item.value("title", "");
    mail.msgText = item.value("msg_text", "");
    mail.msgType = item.value("msg_type", mail.id);
    mail.rewards = item.value("rewards", "");
    mail.userId = item.value("user_id", "0");
    store.AddMail(mail);
  }
}

// SeedDownloads: the texts, the bundles (with a bundle list naming their digests when the texts
// bring none) and the pictures, kept as Base64 text beside the sources.
void SeedDownloads(ServerStore& store, const std::filesystem::path& seedDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(seedDir / "text", ec)) {
    if (std::optional<std::string> text = ReadFile(entry.path())) store.PutFile("text", entry.path().filename().string(), *text);
  }
  std::string list = "resourceName\tmd5\tdownType\n";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(seedDir / "bundle", ec)) {
    if (!entry.is_regular_file()) continue;
    const std::optional<std::string> bytes = ReadFile(entry.path());
    if (!bytes) continue;
    const std::string name = fs::relative(entry.path(), seedDir / "bundle").generic_string();
    store.PutFile("bundle", name, *bytes);
    list += name + "\t" + engine::Digest::Md5Hex(engine::AsBytes(*bytes)) + "\t1\n";
  }
  if (!store.FindFile("text", "versionInfoMd5.txt")) store.PutFile("text", "versionInfoMd5.txt", list);
  for (const fs::directory_entry& entry : fs::directory_iterator(seedDir / "image", ec)) {
    const std::string file = entry.path().filename().string();
    if (!file.ends_with(".b64")) continue;
    const std::optional<std::string> text = ReadFile(entry.path());
    const std::optional<engine::Bytes> bytes = text ? engine::Base64::Decode(*text) : std::nullopt;
    if (bytes) store.PutFile("image", file.substr(0, file.size() - 4), engine::ToText(*bytes));
  }
}

bool SeedFrom(ServerStore& store, const engine::Json& seedJson, const std::filesystem::path& seedDir, std::int64_t now,
              std::string* error);

}  // namespace

bool SeedStore(ServerStore& store, const std::filesystem::path& seedDir, const ServerClock& clock, std::string* error) {
  std::optional<engine::Json> seed = ReadJson(seedDir / "seed.json", error);
  if (!seed) return false;
  // A member of the wrong kind makes the library throw: a bad seed file, reported, never a crash.
  try {
    return SeedFrom(store, *seed, seedDir, clock.NowMs(), error);
  } catch (const nlohmann::json::exception& bad) {
    *error = "[" + (seedDir / "seed.json").string() + "] has a member of the wrong kind: " + bad.what();
    return false;
  }
}

namespace {

bool SeedFrom(ServerStore& store, const engine::Json& seedJson, const std::filesystem::path& seedDir, std::int64_t now,
              std::string* error) {
  const engine::Json* seed = &seedJson;
  if (!SeedEvents(store, *seed, now, error)) return false;
  SeedRanking(store, *seed, now);
  SeedHomeReward(store, *seed);
  SeedMails(store, *seed, now);
  for (const engine::Json& item : seed->value("gift_codes", engine::Json::array())) {
    store.AddGiftCode(item.value("code", ""), item.value("content", ""));
  }
  SeedDownloads(store, seedDir);
  store.MarkSeeded();
  return true;
}

}  // namespace
}  // namespace zorv_server
