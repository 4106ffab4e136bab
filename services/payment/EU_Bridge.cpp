/*
 * Carries JSON commands to the device plug-in and hands its replies to the game from the frame
 * loop. SendToJava passes a command on and queues the direct reply; Update adds what the plug-in
 * sent on its own, then passes each reply through OnResult to Deliver, which picks the receiver.
 * Init must come before the first send, as it opens the channel, and Clear closes it again. One
 * shared reference names the live bridge, and a bridge destroyed during play hands its state to a
 * successor.
 */
#include "services/payment/EU_Bridge.h"

#include <utility>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/PluginBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Loop.h"

namespace {

engine::Ref<EUP_JavaBridge>& Shared() {
  static engine::Ref<EUP_JavaBridge> shared;
  return shared;
}

// Strings are returned without the quotes that dump would add, so they compare directly. The
// number 12 becomes "12", true becomes "true" and null the empty text.
std::string MemberText(const engine::Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  return value.dump();
}

// InnerCmd: the "cmd" of a reply's inner object, empty when the reply does not read.
std::string InnerCmd(std::string_view reply) {
  const std::optional<BridgeReply> read = BridgeReply::Read(reply);
  return read ? read->cmd : std::string();
}

}  // namespace

std::string BridgeReply::Member(std::string_view name) const {
  auto found = members.find(name);
  return found == members.end() ? std::string() : found->second;
}

// Parses twice, because "data" holds JSON as a string. With code "success" and data text
// {"cmd":"pay","n":3}, the result has success true, cmd "pay" and members cmd "pay" and n "3". A
// missing "code" or "cmd" does not reject the reply: it leaves success false or cmd empty.
std::optional<BridgeReply> BridgeReply::Read(std::string_view reply) {
  if (reply.empty()) return std::nullopt;
  const engine::JsonParseResult outer = engine::ParseJsonObject(reply);
  if (!outer) return std::nullopt;
  const std::optional<std::string> dataText = engine::JsonString(outer.value, "data");
  if (!dataText || dataText->empty()) return std::nullopt;
  const engine::JsonParseResult inner = engine::ParseJsonObject(*dataText);
  if (!inner) return std::nullopt;
  BridgeReply read;
  read.success = engine::JsonString(outer.value, "code").value_or("") == "success";
  for (const auto& [name, value] : inner.value.items()) read.members[name] = MemberText(value);
  read.cmd = read.Member("cmd");
  return read;
}

std::string BridgeReply::Make(bool success, const engine::Json& data) {
  engine::Json reply = engine::Json::object();
  reply["code"] = success ? "success" : "fail";
  // Written to text first and then escaped as a string by the outer writer, which gives the two
  // layers Read takes apart.
  reply["data"] = engine::WriteJsonAscii(data);
  return engine::WriteJsonAscii(reply);
}

EUP_JavaBridge* EUP_JavaBridge::instance() {
  engine::Ref<EUP_JavaBridge>& shared = Shared();
  if (shared) return shared.Get();
  // An object of this name, or a bridge already on it, is reused before anything new is made.
  engine::GameObject* object = engine::GameObject::Find(NM_Gobj);
  if (object == nullptr) object = engine::GameObject::Create(NM_Gobj);
  EUP_JavaBridge* found = object->GetComponent<EUP_JavaBridge>();
  shared = found != nullptr ? found : object->AddComponent<EUP_JavaBridge>();
  engine::Object::DontDestroyOnLoad(object);
  return shared.Get();
}

// Gives the object the name instance() searches for, whatever it was called before.
void EUP_JavaBridge::Awake() { gameObject()->SetName(NM_Gobj); }

void EUP_JavaBridge::Init(std::string_view clsListener, CallBackBridge callBack) {
  // The slot is replaced before the listener checks, so a repeated Init with the same listener
  // still changes the receiver.
  _callBack = std::move(callBack);
  jcBridge_ = true;
  if (clsListener.empty()) {
    registrations.emplace_back(NM_JAVA_METHOD_INITPARS);
    return;
  }
  // Only the last listener is compared: Init with one name twice in a row registers once, while A,
  // B, A registers three times.
  if (clsListener == _clsListener) return;
  if (GetListener(clsListener)) {
    registrations.push_back(std::string(NM_JAVA_METHOD_INITALL) + ":" + std::string(clsListener));
  } else {
    registrations.emplace_back(NM_JAVA_METHOD_INITPARS);
  }
}

bool EUP_JavaBridge::GetListener(std::string_view clsName) {
  _clsListener = std::string(clsName);
  // Only listeners that were found are kept, so a missing one is looked up again on the next
  // request.
  if (dicJo.count(clsName) != 0) return true;
  engine::PluginBridge::Plugin* plugin = engine::PluginBridge::plugin();
  if (plugin == nullptr || !plugin->Provides(clsName)) return false;
  dicJo.emplace(std::string(clsName), true);
  return true;
}

// The answer is returned at once and does not pass through the reply queue or its receivers.
std::string EUP_JavaBridge::call4Listener(std::string_view clsName, std::string_view method, const engine::Json& args) {
  if (!GetListener(clsName)) return {};
  engine::Json command = engine::Json::object();
  command["cmd"] = std::string(method);
  command["listener"] = std::string(clsName);
  command["args"] = args;
  return engine::PluginBridge::Call(engine::WriteJsonAscii(command));
}

void EUP_JavaBridge::SendToJava(std::string_view command, CallBackBridge sender) {
  if (!jcBridge_) {
    engine::Log::Warning("SendToJava: jcBridge is null.");
    return;
  }
  // A command that does not parse or has no "cmd" leaves no sender behind, so its reply goes to
  // the slot. A stored sender stays after its first reply: if A and then B send "pay" before the
  // next Update, B receives both replies.
  if (sender) {
    const engine::JsonParseResult parsed = engine::ParseJsonObject(command);
    const std::string cmd = parsed ? engine::JsonString(parsed.value, "cmd").value_or("") : std::string();
    if (!cmd.empty()) senders_[cmd] = std::move(sender);
  }
  std::string reply = engine::PluginBridge::Call(command);
  if (!reply.empty()) replies_.push_back(std::move(reply));
}

void EUP_JavaBridge::Update() {
  for (std::string& sent : engine::PluginBridge::TakeSent()) replies_.push_back(std::move(sent));
  // Replies that arrive while these are handled (a handler that sends again) wait a frame more.
  std::deque<std::string> now;
  // Handlers may append to replies_, which would invalidate the iterators of a loop running over
  // it directly.
  now.swap(replies_);
  for (const std::string& reply : now) OnResult(reply);
}

void EUP_JavaBridge::OnResult(const std::string& reply) {
  if (isDebug) Log(reply);
  Deliver(reply);
}

void EUP_JavaBridge::Deliver(const std::string& reply) {
  const std::string cmd = InnerCmd(reply);
  // A reply that cannot be read has an empty cmd and falls to the slot; the emptiness test keeps
  // it from a receiver registered under an empty name.
  if (auto sender = senders_.find(cmd); !cmd.empty() && sender != senders_.end()) {
    // A copy: the handler may send again and replace itself.
    const CallBackBridge handler = sender->second;
    handler(reply);
    return;
  }
  if (!_callBack) {
    engine::Log::Warning("OnResult: _callBack is null");
    return;
  }
  // Copied because the callback may call Init, which replaces _callBack while it is still running.
  const CallBackBridge slot = _callBack;
  slot(reply);
}

// Stops sending until the next Init. Senders, the slot and queued replies remain, so answers
// already waiting are still delivered.
void EUP_JavaBridge::Clear() {
  jcBridge_ = false;
  dicJo.clear();
}

void EUP_JavaBridge::Log(std::string_view message) const {
  if (isDebug && !message.empty()) engine::Log::Info("== EUP_JavaBridge ==" + std::string(message));
}

void EUP_JavaBridge::OnDestroy() {
  engine::Ref<EUP_JavaBridge>& shared = Shared();
  // Compared first, so the end of another bridge does not drop the reference to the live one.
  if (shared.Get() == this) shared = {};
  // Only a bridge the game destroyed while it runs is remade; a quit or a world torn down
  // outside a frame leaves none behind.
  if (_isAppQuit || !engine::Loop::inFrame()) return;
  engine::GameObject* object = engine::GameObject::Create(NM_Gobj);
  EUP_JavaBridge* fresh = object->AddComponent<EUP_JavaBridge>();
  engine::Object::DontDestroyOnLoad(object);
  shared = fresh;
  // Receivers and waiting replies move along, so commands already sent still get their answers.
  // dicJo must be moved before Init, which then finds the listener without asking the plug-in.
  fresh->senders_ = std::move(senders_);
  fresh->replies_ = std::move(replies_);
  fresh->dicJo = std::move(dicJo);
  // "-1" marks that no listener was ever asked for and becomes the empty name, which Init
  // registers as "initPars". A real name differs from the new bridge's own "-1", so it is
  // registered afresh.
  fresh->Init(_clsListener == "-1" ? std::string() : _clsListener, std::move(_callBack));
}

void EUP_JavaBridge::ResetForTesting() { Shared() = {}; }

void EU_Bridge::InitBase(std::string_view clsListener, CallBackBridge callBack) {
  EUP_JavaBridge::instance()->Init(clsListener, std::move(callBack));
}

// Does not call Init, so on a bridge not yet initialised the command is dropped with a warning.
void EU_Bridge::Send(std::string_view command) { EUP_JavaBridge::instance()->SendToJava(command); }

void EU_Bridge::SendAndCall(std::string_view command, CallBackBridge callBack, std::string_view clsListener) {
  // Init comes first because SendToJava refuses a closed channel. The slot gets a copy of the
  // callback here, before the original is moved into the senders.
  InitBase(clsListener, callBack);
  EUP_JavaBridge::instance()->SendToJava(command, std::move(callBack));
}

std::string EU_Bridge::CommandText(std::string_view cmd, const engine::Json& members) {
  engine::Json command = engine::Json::object();
  command["cmd"] = std::string(cmd);
  if (members.is_object()) {
    for (const auto& [name, value] : members.items()) {
      // A "cmd" among the members is skipped, so it cannot replace the name by which replies are
      // matched.
      if (name != "cmd") command[name] = value;
    }
  }
  return engine::WriteJsonAscii(command);
}

std::string EU_Bridge::CommandText(std::string_view cmd) { return CommandText(cmd, engine::Json::object()); }
