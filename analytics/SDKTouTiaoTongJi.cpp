/*
 * Builds a small JSON document for each game event and passes it, with the event's name, to
 * ByteAppLog::OnEventV3. The event methods fill a Doc and send it through TouTiaoTongJiDeliver,
 * which hands it on at once outside a frame and inside one copies it into a ring that HandRecorded
 * empties between frames. Hand makes the bridge call and counts the calls that fail. The pool of
 * text buffers and the ring are shared by the whole file without a lock, so the event methods
 * belong on one thread.
 */
#include "analytics/SDKTouTiaoTongJi.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <exception>

#include "analytics/ByteAppLog.h"
#include "core/ABTest.h"
#include "engine/log/Log.h"
#include "engine/time/Loop.h"

namespace {

// Document buffers made before any frame runs: a document takes a free one, so building it
// allocates nothing once the buffer has grown to the largest document.
constexpr std::size_t kDocumentBuffers = 4;
// A text is in use while its flag in taken is set: Doc sets the flag when it is made and clears it
// when it is destroyed. The string itself is left alone on release, so it keeps its capacity for
// the next document.
struct DocumentBuffers {
  std::array<std::string, kDocumentBuffers> texts;
  std::array<bool, kDocumentBuffers> taken{};
  DocumentBuffers() {
    for (std::string& text : texts) text.reserve(1024);
  }
};
DocumentBuffers documentBuffers;

// Doc: one parameter document, its keys in the order they are added.
class Doc {
 public:
  // Both public constructors run the private one first, which finds a buffer and writes "{", so
  // Number can append right away. Doc(5, 2) starts as {"lev":5,"log_days":2 with the closing brace
  // still to come.
  Doc(int level, int logDays) : Doc() { Number("lev", level).Number("log_days", logDays); }
  explicit Doc(int level) : Doc() { Number("lev", level); }
  // The buffer passes to the new document. text_ is worked out from buffer_ instead of copied,
  // because a document without a buffer points at its own own_, and a copied pointer would lead
  // back into the old object. closed_ starts false again, so a document is to be moved only while
  // it is still open.
  Doc(Doc&& other) noexcept : own_(std::move(other.own_)), buffer_(other.buffer_), text_(buffer_ < kDocumentBuffers ? &documentBuffers.texts[buffer_] : &own_) {
    // Without this the old document's destructor would mark the buffer free while the new document
    // still writes to it.
    other.buffer_ = kDocumentBuffers;
    other.text_ = &other.own_;
  }
  // Two copies would hold the same buffer, and the first one destroyed would release it under the
  // other.
  Doc(const Doc&) = delete;
  Doc& operator=(const Doc&) = delete;
  Doc& operator=(Doc&&) = delete;
  ~Doc() {
    if (buffer_ < kDocumentBuffers) documentBuffers.taken[buffer_] = false;
  }
  Doc& Number(std::string_view key, long long value) {
    // The longest long long, -9223372036854775808, takes 20 characters, so to_chars cannot run out
    // of room.
    char digits[24];
    return Bare(key, std::string_view(digits, std::to_chars(digits, digits + sizeof digits, value).ptr));
  }
  // Only the value is escaped. Key writes the key as it stands, so keys must be plain texts
  // without quotes or backslashes.
  Doc& Text(std::string_view key, std::string_view value) {
    Key(key);
    *text_ += '"';
    SDKTouTiaoTongJi::AppendJsonText(value, *text_);
    *text_ += '"';
    return *this;
  }
  // The value goes in unquoted and unescaped, so it must already be valid JSON on its own, as the
  // digits from Number are.
  Doc& Bare(std::string_view key, std::string_view value) {
    Key(key);
    text_->append(value);
    return *this;
  }
  // Closed: the document's text; the document is done after it.
  std::string_view Closed() {
    // A second call adds no second brace. The view points into the document's buffer, so whoever
    // needs the text longer than the document lives must copy it, and a key added after this would
    // land behind the brace.
    if (!closed_) *text_ += '}';
    closed_ = true;
    return *text_;
  }

 private:
  // Takes the first free buffer. If all four are taken, as for a fifth document alive at the same
  // time, buffer_ stays at kDocumentBuffers and text_ at own_, so the document is still built,
  // only with an allocation of its own.
  Doc() {
    for (std::size_t i = 0; i < kDocumentBuffers; ++i) {
      if (!documentBuffers.taken[i]) {
        documentBuffers.taken[i] = true;
        buffer_ = i;
        text_ = &documentBuffers.texts[i];
        break;
      }
    }
    // assign drops what the last document left in the buffer but keeps its capacity.
    text_->assign("{");
  }
  // A size of 1 means the text holds just "{", so the first key gets no comma: {"lev": comes
  // first, then ,"log_days": and so on.
  void Key(std::string_view key) {
    *text_ += text_->size() == 1 ? "\"" : ",\"";
    text_->append(key).append("\":");
  }

  std::string own_;
  // kDocumentBuffers, one past the last place, means that no buffer is held. This member must stay
  // declared before text_, since the move constructor reads it to set text_.
  std::size_t buffer_ = kDocumentBuffers;
  std::string* text_ = &own_;
  bool closed_ = false;
};

// ---- events reported inside a frame ------------------------------------------------------------
// The bridge's call (a Java object made of the document, the SDK's call) follows between frames,
// in the order the events came; a frame only copies the event into a record made beforehand.

struct DeviceEvent {
  std::string logLine;
  std::string name;
  std::string document;
};
constexpr std::size_t kDeviceEvents = 64;
// head is the oldest event and the next free place is (head + size) % kDeviceEvents. Keeping a
// size instead of a second index tells a full ring from an empty one, as both would have equal
// indexes.
struct DeviceEvents {
  std::array<DeviceEvent, kDeviceEvents> ring;
  std::size_t head = 0;
  std::size_t size = 0;
  DeviceEvents() {
    for (DeviceEvent& event : ring) {
      // These lengths are starting sizes, not limits: a longer text makes the string grow, and its
      // place in the ring keeps the larger buffer.
      event.logLine.reserve(64);
      event.name.reserve(48);
      event.document.reserve(1024);
    }
  }
};
DeviceEvents deviceEvents;

// Hand: the debug line, then the event; a failing bridge never reaches the caller.
void Hand(std::string_view logLine, std::string_view eventName, std::string_view document) {
  // isDebug is read at the hand-over, so for a recorded event its value between frames counts, not
  // the one at the time of the report.
  if (SDKTouTiaoTongJi::isDebug) SDKTouTiaoTongJi::Log(logLine);
  try {
    ByteAppLog::OnEventV3(eventName, document);
  } catch (const std::exception& failure) {
    // The count rises with isDebug off too, while the message below is written only in debug.
    ++SDKTouTiaoTongJi::failedSends;
    SDKTouTiaoTongJi::Log(std::string("ex====") + failure.what());
  }
}

// Hands on the recorded events, oldest first, until the ring is empty. Each event recorded in a
// frame asks for a run of this, so a later run may find the ring empty and then does nothing. head
// wraps from 63 to 0.
void HandRecorded() {
  while (deviceEvents.size > 0) {
    const DeviceEvent& event = deviceEvents.ring[deviceEvents.head];
    deviceEvents.head = (deviceEvents.head + 1) % kDeviceEvents;
    --deviceEvents.size;
    Hand(event.logLine, event.name, event.document);
  }
}

// TouTiaoTongJiDeliver: the event handed to the bridge at once outside a frame, else between frames;
// `logLine` is `sender` followed by `tail` ("====").
void TouTiaoTongJiDeliver(std::string_view sender, std::string_view tail, std::string_view eventName, Doc& doc) {
  if (!engine::Loop::inFrame()) {
    // Events still in the ring are older than this one; handing them on first keeps it from
    // overtaking them.
    HandRecorded();
    // The line is put together only in debug, as Hand does not read it otherwise.
    const std::string logLine = SDKTouTiaoTongJi::isDebug ? std::string(sender) + std::string(tail) : std::string();
    Hand(logLine, eventName, doc.Closed());
    return;
  }
  // A full ring is emptied right here, inside the frame, so the 65th event neither overwrites the
  // oldest nor gets dropped. The price is 64 bridge calls within that frame.
  if (deviceEvents.size == kDeviceEvents) HandRecorded();
  // With head 60 and size 6, places 60 to 63, 0 and 1 are in use, and the new event goes to 66 %
  // 64 = 2.
  DeviceEvent& event = deviceEvents.ring[(deviceEvents.head + deviceEvents.size) % kDeviceEvents];
  ++deviceEvents.size;
  event.logLine.assign(sender).append(tail);
  event.name.assign(eventName);
  // The text has to be copied: the caller's Doc gives its buffer back when it is destroyed, which
  // can be before HandRecorded runs.
  event.document.assign(doc.Closed());
  engine::Loop::AddBetweenFrames(HandRecorded);
}

// Takes a Doc that comes straight from a function, as TouTiaoDie passes it. The chained calls
// return Doc&, so a chain picks the overload below even though it began with a temporary; that
// temporary lives until the send has returned.
void TouTiaoTongJiSend(std::string_view sender, std::string_view eventName, Doc&& doc) { TouTiaoTongJiDeliver(sender, "====", eventName, doc); }
void TouTiaoTongJiSend(std::string_view sender, std::string_view eventName, Doc& doc) { TouTiaoTongJiDeliver(sender, "====", eventName, doc); }

// The common start of the ad events that carry a position: lev, log_days and the three ad texts,
// in this order. Callers chain their own keys behind them. TouTiaoADRequest and TouTiaoADSend have
// no position and start from a plain Doc.
Doc Ad(int level, int logDays, std::string_view adType, std::string_view positionType, std::string_view position) {
  Doc doc(level, logDays);
  doc.Text("ad_type", adType).Text("ad_position_type", positionType).Text("ad_position", position);
  return doc;
}

// The common start of the end, revive and die events. TouTiaoStartPlay has no ectype_name and so
// writes its two ectype keys itself.
Doc Ectype(int level, int logDays, std::string_view type, int id, std::string_view name) {
  Doc doc(level, logDays);
  doc.Text("ectype_type", type).Number("ectype_id", id).Text("ectype_name", name);
  return doc;
}

}  // namespace

// Gives the escaped text without surrounding quotes. The reserved size fits a text with nothing to
// escape; each escape makes the result longer, and the string then grows as needed.
std::string SDKTouTiaoTongJi::JsonText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendJsonText(text, out);
  return out;
}

// Appends to out without clearing it, which lets Doc::Text write straight into its document. Bytes
// from 0x20 up, other than the quote and the backslash, go through as they are, so UTF-8 text
// stays unchanged.
void SDKTouTiaoTongJi::AppendJsonText(std::string_view text, std::string& out) {
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Where char is signed, the bytes of a UTF-8 character are negative and would count as
        // below 0x20 without the cast.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
}

void SDKTouTiaoTongJi::Log(std::string_view msg) {
  if (isDebug) engine::Log::Info("== BYTE.SDKTouTiaoTongJi==" + std::string(msg));
}

// The leading :: reaches the free function; without it the method would call itself without end.
void SDKTouTiaoTongJi::IniteABTest() { ::IniteABTest(); }

void SDKTouTiaoTongJi::TouTiaoADRequest(int level, int log_days, std::string_view ad_type, int code_id) {
  TouTiaoTongJiSend("TouTiaoADRequest", "gt_ad_request", Doc(level, log_days).Text("ad_type", ad_type).Number("code_id", code_id));
}

void SDKTouTiaoTongJi::TouTiaoADSend(int level, int log_days, std::string_view ad_type, int code_id,
                                     std::string_view ad_code) {
  TouTiaoTongJiSend("TouTiaoADSend", "gt_ad_send",
       Doc(level, log_days).Text("ad_type", ad_type).Number("code_id", code_id).Text("ad_code", ad_code));
}

void SDKTouTiaoTongJi::TouTiaoADButtonShow(int level, int log_days, std::string_view ad_type,
                                           std::string_view ad_position_type, std::string_view ad_position,
                                           int code_id) {
  TouTiaoTongJiSend("TouTiaoADButtonShow", "gt_ad_button_show",
       Ad(level, log_days, ad_type, ad_position_type, ad_position).Number("code_id", code_id));
}

void SDKTouTiaoTongJi::TouTiaoADButtonclick(int level, int log_days, std::string_view ad_type,
                                            std::string_view ad_position_type, std::string_view ad_position,
                                            int code_id) {
  TouTiaoTongJiSend("TouTiaoADButtonclick", "gt_ad_button_click",
       Ad(level, log_days, ad_type, ad_position_type, ad_position).Number("code_id", code_id));
}

void SDKTouTiaoTongJi::TouTiaoADShow(int level, int log_days, std::string_view ad_type,
                                     std::string_view ad_position_type, std::string_view ad_position, int code_id,
                                     int rit_scene) {
  TouTiaoTongJiSend("TouTiaoADShow", "gt_ad_show",
       Ad(level, log_days, ad_type, ad_position_type, ad_position).Number("code_id", code_id).Number("rit_scene", rit_scene));
}

void SDKTouTiaoTongJi::TouTiaoADShowEnd(int level, int log_days, std::string_view ad_type,
                                        std::string_view ad_position_type, std::string_view ad_position,
                                        std::string_view result, int code_id) {
  TouTiaoTongJiSend("TouTiaoADShowEnd", "gt_ad_show_end",
       Ad(level, log_days, ad_type, ad_position_type, ad_position).Text("result", result).Number("code_id", code_id));
}

void SDKTouTiaoTongJi::TouTiaoLevelUP(int level, int log_days, int exp_count, std::string_view exp_getway, int aflev) {
  TouTiaoTongJiSend("TouTiaoLevelUP", "gt_levelup",
       Doc(level, log_days).Number("exp_count", exp_count).Text("exp_getway", exp_getway).Number("aflev", aflev));
}

void SDKTouTiaoTongJi::TouTiaoGuideStep(int level, int log_days, int guide_id, std::string_view guide_name,
                                        int guide_skip) {
  TouTiaoTongJiSend("TouTiaoGuideStep", "gt_guide",
       Doc(level, log_days).Number("guide_id", guide_id).Text("guide_name", guide_name).Number("guide_skip", guide_skip));
}

void SDKTouTiaoTongJi::TouTiaoStartPlay(int level, int log_days, std::string_view ectype_type, int ectype_id,
                                        int weapon_id, int weapon_atk, int tra_count, int eve_count, int dark_level,
                                        int goldcity_lev) {
  TouTiaoTongJiSend("TouTiaoStartPlay", "gt_start_play",
       Doc(level, log_days)
           .Text("ectype_type", ectype_type)
           .Number("ectype_id", ectype_id)
           .Number("weapon_id", weapon_id)
           .Number("weapon_atk", weapon_atk)
           .Number("tra_count", tra_count)
           .Number("eve_count", eve_count)
           .Number("dark_level", dark_level)
           .Number("goldcity_lev", goldcity_lev));
}

// The key "Travel" has a capital here, while TouTiaoInitInfo writes "travel". JSON names are
// case-sensitive, so the two are different keys to a reader.
void SDKTouTiaoTongJi::TouTiaoEndPlay(int level, int log_days, std::string_view ectype_type, int ectype_id,
                                      std::string_view ectype_name, std::string_view result, int Travel, int score,
                                      int weapon_id, int weapon_atk) {
  TouTiaoTongJiSend("TouTiaoEndPlay", "gt_end_play",
       Ectype(level, log_days, ectype_type, ectype_id, ectype_name)
           .Text("result", result)
           .Number("Travel", Travel)
           .Number("score", score)
           .Number("weapon_id", weapon_id)
           .Number("weapon_atk", weapon_atk));
}

void SDKTouTiaoTongJi::TouTiaoRevive(int level, int log_days, std::string_view ectype_type, int ectype_id,
                                     std::string_view ectype_name, std::string_view method) {
  TouTiaoTongJiSend("TouTiaoRevive", "gt_revive", Ectype(level, log_days, ectype_type, ectype_id, ectype_name).Text("method", method));
}

void SDKTouTiaoTongJi::TouTiaoDie(int level, int log_days, std::string_view ectype_type, int ectype_id,
                                  std::string_view ectype_name) {
  TouTiaoTongJiSend("TouTiaoDie", "gt_die", Ectype(level, log_days, ectype_type, ectype_id, ectype_name));
}

void SDKTouTiaoTongJi::TouTiaoGetCoin(int level, int log_days, std::string_view coin_type, std::string_view method,
                                      int coin_num, int coin_left) {
  TouTiaoTongJiSend("TouTiaoGetCoin", "gt_get_coins",
       Doc(level, log_days).Text("coin_type", coin_type).Text("method", method).Number("coin_num", coin_num).Number("coin_left", coin_left));
}

void SDKTouTiaoTongJi::TouTiaoCostCoin(int level, int log_days, std::string_view coin_type, std::string_view method,
                                       int coin_num, int coin_left) {
  TouTiaoTongJiSend("TouTiaoCostCoin", "gt_cost_coins",
       Doc(level, log_days).Text("coin_type", coin_type).Text("method", method).Number("coin_num", coin_num).Number("coin_left", coin_left));
}

void SDKTouTiaoTongJi::TouTiaoGetItem(int level, int log_days, std::string_view item_type, std::string_view item_name,
                                      std::string_view method, int item_num, int item_count) {
  TouTiaoTongJiSend("TouTiaoGetItem", "gt_get_item",
       Doc(level, log_days)
           .Text("item_type", item_type)
           .Text("item_name", item_name)
           .Text("method", method)
           .Number("item_num", item_num)
           .Number("item_count", item_count));
}

void SDKTouTiaoTongJi::TouTiaoCostItem(int level, int log_days, std::string_view item_type, std::string_view item_name,
                                       std::string_view method, int item_num, int item_left) {
  TouTiaoTongJiSend("TouTiaoCostItem", "gt_cost_item",
       Doc(level, log_days)
           .Text("item_type", item_type)
           .Text("item_name", item_name)
           .Text("method", method)
           .Number("item_num", item_num)
           .Number("item_left", item_left));
}

// The one event here whose document has no log_days, hence the constructor that takes the level
// alone.
void SDKTouTiaoTongJi::TouTiaoBuyItemInShop(int level, std::string_view shop_type, std::string_view item_type,
                                            std::string_view item_name, int item_num, std::string_view coin_type,
                                            int coin_num) {
  TouTiaoTongJiSend("TouTiaoBuyItemInShop", "gt_shoptrade",
       Doc(level)
           .Text("shop_type", shop_type)
           .Text("item_type", item_type)
           .Text("item_name", item_name)
           .Number("item_num", item_num)
           .Text("coin_type", coin_type)
           .Number("coin_num", coin_num));
}

// This event's name, "purchase", goes without the "gt_" that the other events here start with.
// is_success is a text and comes out quoted.
void SDKTouTiaoTongJi::TouTiaoPurchase(int level, int log_days, std::string_view content_type,
                                       std::string_view content_name, std::string_view content_id, int content_num,
                                       std::string_view payment_channel, std::string_view currency,
                                       std::string_view is_success, int currency_amount) {
  TouTiaoTongJiSend("TouTiaoPurchase", "purchase",
       Doc(level, log_days)
           .Text("content_type", content_type)
           .Text("content_name", content_name)
           .Text("content_id", content_id)
           .Number("content_num", content_num)
           .Text("payment_channel", payment_channel)
           .Text("currency", currency)
           .Text("is_success", is_success)
           .Number("currency_amount", currency_amount));
}

void SDKTouTiaoTongJi::TouTiaoInitInfo(int level, int log_days, const InitInfo& info) {
  Doc doc(level, log_days);
  doc.Text("role_id", info.role_id);
  // The rows fix the order of the keys behind lev, log_days and role_id, read left to right. A new
  // number in InitInfo reaches the document only once it has a row here.
  const std::pair<std::string_view, int> numbers[] = {
      {"highest_score", info.highest_score},     {"score_mult", info.score_mult},
      {"atk_max", info.atk_max},                 {"travel", info.travel},
      {"coin_count", info.coin_count},           {"gem_count", info.gem_count},
      {"pay_count", info.pay_count},             {"wp_count", info.wp_count},
      {"wp_mult", info.wp_mult},                 {"clo_count", info.clo_count},
      {"clo_mult", info.clo_mult},               {"icon_count", info.icon_count},
      {"skin_count", info.skin_count},           {"hair_count", info.hair_count},
      {"dark_lev", info.dark_lev},               {"eve_count", info.eve_count},
      {"tra_count", info.tra_count},             {"guide_total", info.guide_total},
      {"guide_leveltask", info.guide_leveltask}, {"guide_fever", info.guide_fever},
      {"guide_buywp", info.guide_buywp},         {"guide_aoe", info.guide_aoe},
      {"guide_freecoin", info.guide_freecoin},   {"guide_upgreadwp", info.guide_upgreadwp},
      {"goldcity_lev", info.goldcity_lev}};
  for (const auto& [key, value] : numbers) doc.Number(key, value);
  TouTiaoTongJiSend("TouTiaoInitInfo", "gt_init_info", doc);
}

void SDKTouTiaoTongJi::TouTiaoGetWeapon(int level, int log_days, int weapon_id, int coin_count, std::string_view method) {
  TouTiaoTongJiSend("TouTiaoGetWeapon", "gt_get_weapon",
       Doc(level, log_days).Number("weapon_id", weapon_id).Number("coin_count", coin_count).Text("method", method));
}

void SDKTouTiaoTongJi::TouTiaoWeaponLevelUp(int level, int log_days, int weapon_id, int weapon_lev, int weapon_aflev) {
  TouTiaoTongJiSend("TouTiaoWeaponLevelUp", "gt_weapon_levup",
       Doc(level, log_days).Number("weapon_id", weapon_id).Number("weapon_lev", weapon_lev).Number("weapon_aflev", weapon_aflev));
}

void SDKTouTiaoTongJi::TouTiaoGetHighestScor(int level, int log_days, int highest_score, int max_lev,
                                             std::string_view weapon_lev, int af_highest_score) {
  // The caller passes decimal digits; anything else would break the document, so it goes quoted.
  const bool digits = !weapon_lev.empty() && weapon_lev.find_first_not_of("-0123456789") == std::string_view::npos;
  Doc doc(level, log_days);
  doc.Number("highest_score", highest_score).Number("max_lev", max_lev);
  // Either way the key stays between max_lev and af_highest_score, and only the quotes differ:
  // "12" gives "weapon_lev":12, while "n/a" gives "weapon_lev":"n/a".
  digits ? doc.Bare("weapon_lev", weapon_lev) : doc.Text("weapon_lev", weapon_lev);
  TouTiaoTongJiSend("TouTiaoGetHighestScor", "gt_highest_score", doc.Number("af_highest_score", af_highest_score));
}

void SDKTouTiaoTongJi::TouTiaoUnlockSystem(int level, int log_days, int max_lev, std::string_view system_name) {
  TouTiaoTongJiSend("TouTiaoUnlockSystem", "gt_unlock_system",
       Doc(level, log_days).Number("max_lev", max_lev).Text("system_name", system_name));
}

void SDKTouTiaoTongJi::TouTiaoComplete_FreeCoin_StartGame_Detail(int level, int log_days, int weapon_atk, int travel,
                                                                 int guide_upweapon, int guide_fever) {
  // The key is spelt "guide_upweapom" where the collectors read it.
  TouTiaoTongJiSend("TouTiaoComplete_FreeCoin_StartGame_Detail", "gt_guidefreecoin_startgame",
       Doc(level, log_days)
           .Number("weapon_atk", weapon_atk)
           .Number("travel", travel)
           .Number("guide_upweapom", guide_upweapon)
           .Number("guide_fever", guide_fever));
}

void SDKTouTiaoTongJi::TouTiaoSuperBoxPush(int level, int log_days, std::string_view push_type, int s_box_count,
                                           int a_box_count, int b_box_count, int c_box_count, int total_push_times) {
  TouTiaoTongJiSend("TouTiaoSuperBoxPush", "gt_superbox_push",
       Doc(level, log_days)
           .Text("push_type", push_type)
           .Number("s_box_count", s_box_count)
           .Number("a_box_count", a_box_count)
           .Number("b_box_count", b_box_count)
           .Number("c_box_count", c_box_count)
           .Number("total_push_times", total_push_times));
}

void SDKTouTiaoTongJi::TouTiaoSuperBoxOpenBox(int level, int log_days, std::string_view box_level, int open_count,
                                              int total_open_count) {
  TouTiaoTongJiSend("TouTiaoSuperBoxOpenBox", "gt_superbox_openbox",
       Doc(level, log_days).Text("box_level", box_level).Number("open_count", open_count).Number("total_open_count", total_open_count));
}

void SDKTouTiaoTongJi::TouTiaoSuperBoxEnterSystem(int level, int log_days, int enter_times) {
  TouTiaoTongJiSend("TouTiaoSuperBoxEnterSystem", "gt_superbox_entersystem", Doc(level, log_days).Number("enter_times", enter_times));
}

// The event name is made at run time and serves as the sender too: UserDo "open" gives
// "gt_battlepass_open". The log line ends in "===", so this calls TouTiaoTongJiDeliver directly,
// as TouTiaoTongJiSend would add "====". The pass name is not sent.
void SDKTouTiaoTongJi::TouTiaoBattlePassLogger(std::string_view UserDo, int level, int log_days,
                                               std::string_view /*PassName*/, int pass_lv) {
  const std::string eventName = "gt_battlepass_" + std::string(UserDo);
  Doc doc(level, log_days);
  // eventName is a local string; that is enough, since the call either uses it at once or copies
  // it into the ring before it returns.
  TouTiaoTongJiDeliver(eventName, "===", eventName, doc.Number("battlepass_level", pass_lv));
}
