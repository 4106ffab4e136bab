// The payment servlets under /Zorv/servlet/: orders, the paid check, the pay record, and the
// provider's paid notice. An order is priced from the fee table, bound to the account that asked
// (and its channel account), and has a digit id used once. It moves open -> paid on the
// provider's signed notice of the same amount and account; paid -> delivered on the pay record;
// open -> closed on a cancel or after kOrderLifetime. The check says "status" "1" only for the
// caller's own paid order that is not yet delivered.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>

#include "app/zorv-server/AccountSecrets.h"
#include "app/zorv-server/ServerState.h"
#include "engine/crypto/Base64.h"

namespace zorv_server {
namespace {

constexpr const char* kOrders = "pay-orders";
constexpr const char* kCounter = "pay-counter";
constexpr std::int64_t kFirstOrderId = 100001;
constexpr std::chrono::hours kOrderLifetime{24};

struct Order {
  std::string id;
  std::string user;
  std::string third;
  std::string item;
  std::int64_t amount = 0;
  std::string state;  // "open", "paid", "delivered", "closed"
  std::int64_t createdMs = 0;
};

engine::Json Wire(const Order& order) {
  engine::Json json = engine::Json::object();
  json["id"] = order.id;
  json["user"] = order.user;
  json["third"] = order.third;
  json["item"] = order.item;
  json["amount"] = order.amount;
  json["state"] = order.state;
  json["created_ms"] = order.createdMs;
  return json;
}

bool IsDigits(std::string_view text) {
  return !text.empty() && text.size() <= 18 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<Order> FindOrder(ServerState& state, const std::string& id) {
  if (!IsDigits(id)) return std::nullopt;
  const std::optional<std::string> text = state.store.FindFile(kOrders, id);
  if (!text) return std::nullopt;
  const engine::JsonParseResult parsed = engine::ParseJsonObject(*text);
  if (!parsed) return std::nullopt;
  Order order;
  order.id = id;
  order.user = MemberText(parsed.value, "user");
  order.third = MemberText(parsed.value, "third");
  order.item = MemberText(parsed.value, "item");
  order.amount = ParseInteger(MemberText(parsed.value, "amount")).value_or(0);
  order.state = MemberText(parsed.value, "state");
  order.createdMs = ParseInteger(MemberText(parsed.value, "created_ms")).value_or(0);
  // An order left open past its lifetime is closed: no late notice pays it.
  const std::int64_t lifetimeMs = std::chrono::duration_cast<std::chrono::milliseconds>(kOrderLifetime).count();
  if (order.state == "open" && state.clock.NowMs() - order.createdMs > lifetimeMs) {
    order.state = "closed";
    state.store.PutFile(kOrders, id, engine::WriteJsonAscii(Wire(order)));
  }
  return order;
}

void KeepOrder(ServerState& state, const Order& order) { state.store.PutFile(kOrders, order.id, engine::WriteJsonAscii(Wire(order))); }

ServerReply NewOrder(ServerState& state, const std::string& user, const std::string& third, const std::string& item,
                     std::int64_t amount) {
  // Each order is a row kept for good.
  if (!state.store.HasRoomToGrow()) return ServerReply::StoreFailure();
  return state.InOneWrite([&] {
    const std::optional<std::string> counter = state.store.FindFile(kCounter, "next");
    const std::int64_t id = counter ? ParseInteger(*counter).value_or(kFirstOrderId) : kFirstOrderId;
    state.store.PutFile(kCounter, "next", std::to_string(id + 1));
    Order order{std::to_string(id), user, third, item, amount, "open", state.clock.NowMs()};
    KeepOrder(state, order);
    engine::Json reply = engine::Json::object();
    reply["cpOrderId"] = id;
    reply["cpUserInfo"] = item;
    reply["amount"] = amount;
    return ServerReply::Json(reply);
  });
}

std::optional<std::int64_t> PriceOf(const ServerState& state, std::string_view goodsCode) {
  auto found = state.settings.feePrices.find(goodsCode);
  if (found == state.settings.feePrices.end()) return std::nullopt;
  return found->second;
}

// XiaomiPay: an order of `item_id` for the account and its channel account (proved by its session).
ServerReply XiaomiPay(ServerState& state, const ServerRequest& request) {
  const std::string user = request.form.Get("user_id");
  const std::string third = request.form.Get("third_id");
  const std::string item = request.form.Get("item_id");
  // The order is bound to a channel account only on the channel's signed session of it.
  if (!state.HeldAccount(user, request) || third.empty() || third.size() > 128 || !state.ProvesSession(third, request.form.Get("session"))) {
    return ServerReply::Code("fails");
  }
  const std::optional<std::int64_t> price = PriceOf(state, item);
  if (!price) return ServerReply::Code("fails");
  return NewOrder(state, user, third, item, *price);
}

ServerReply CheckReply(const std::optional<Order>& order) {
  engine::Json reply = engine::Json::object();
  reply["status"] = order && order->state == "paid" ? "1" : "0";
  reply["state"] = order ? order->state : "none";
  return ServerReply::Json(reply);
}

ServerReply XiaomiPayCheck(ServerState& state, const ServerRequest& request) {
  const std::string user = request.form.Get("user_id");
  if (!state.HeldAccount(user, request)) return ServerReply::Code("fails");
  std::optional<Order> order;
  ServerReply reply = state.InOneWrite([&] {
    order = FindOrder(state, request.form.Get("order_no"));
    // Another account's order reads as none.
    if (order && order->user != user) order.reset();
    return ServerReply::Text("");
  });
  if (reply.status != 200) return reply;
  return CheckReply(order);
}

// XiaomiPayNotify: the provider's paid notice, signed with the channel key.
ServerReply XiaomiPayNotify(ServerState& state, const ServerRequest& request) {
  const std::string orderId = request.form.Get("order_no");
  const std::string account = request.form.Get("account");
  const std::optional<std::int64_t> amount = ParseInteger(request.form.Get("amount"));
  const std::string signed_ = orderId + "|" + request.form.Get("amount") + "|" + account;
  if (state.settings.channelKey.empty() || !CheckChannelProof(state.settings.channelKey, signed_, request.channelProof)) {
    return ServerReply::Text("0", 403);
  }
  return state.InOneWrite([&] {
    std::optional<Order> order = FindOrder(state, orderId);
    if (!order || !amount || order->state != "open" || order->amount != *amount || order->third != account) {
      return ServerReply::Text("0");
    }
    order->state = "paid";
    KeepOrder(state, *order);
    return ServerReply::Text("1");
  });
}

// SaveUserPayInfoServlet: the pay record of a delivered order.
ServerReply SaveUserPayInfo(ServerState& state, const ServerRequest& request) {
  const std::string user = DecodePayload(request.form.Get("UserId"));
  const std::string item = DecodePayload(request.form.Get("ItemId"));
  if (!state.HeldAccount(user, request)) return ServerReply::Code("fails");
  return state.InOneWrite([&] {
    std::optional<Order> order = FindOrder(state, request.form.Get("order_no"));
    if (!order || order->user != user || order->item != item || order->state != "paid") return ServerReply::Text("0");
    order->state = "delivered";
    KeepOrder(state, *order);
    return ServerReply::Text("1");
  });
}

// PayOrder: cmd 1 makes an order at the table's price (the asked price must be it); cmd 2 closes
// the caller's open order.
ServerReply PayOrder(ServerState& state, const ServerRequest& request) {
  const std::string user = request.form.Get("user_id");
  if (!state.HeldAccount(user, request)) return ServerReply::Code("fails");
  const std::string cmd = request.form.Get("cmd");
  if (cmd == "1") {
    const std::string item = request.form.Get("fee_id");
    const std::optional<std::int64_t> price = PriceOf(state, item);
    if (!price || ParseInteger(request.form.Get("price")) != price) return ServerReply::Code("fails");
    return NewOrder(state, user, {}, item, *price);
  }
  if (cmd == "2") {
    std::optional<Order> order;
    ServerReply reply = state.InOneWrite([&] {
      order = FindOrder(state, request.form.Get("order_no"));
      if (order && order->user != user) order.reset();
      if (order && order->state == "open") {
        order->state = "closed";
        KeepOrder(state, *order);
      }
      return ServerReply::Text("");
    });
    if (reply.status != 200) return reply;
    return CheckReply(order);
  }
  return ServerReply::Text("unknown cmd " + cmd, 400);
}

}  // namespace

std::map<std::string, std::int64_t, std::less<>> FeePrices(std::string_view table) {
  std::map<std::string, std::int64_t, std::less<>> prices;
  std::size_t at = 0;
  while (at < table.size()) {
    std::size_t end = table.find('\n', at);
    if (end == std::string_view::npos) end = table.size();
    std::string_view line = table.substr(at, end - at);
    at = end + 1;
    std::vector<std::string_view> cells;
    std::size_t from = 0;
    while (from < line.size()) {
      const std::size_t start = line.find_first_not_of(" \t\r", from);
      if (start == std::string_view::npos) break;
      std::size_t stop = line.find_first_of(" \t\r", start);
      if (stop == std::string_view::npos) stop = line.size();
      cells.push_back(line.substr(start, stop - start));
      from = stop;
    }
    if (cells.size() < 6) continue;
    const std::optional<std::int64_t> price = ParseInteger(cells[5]);
    if (!price || *price <= 0 || *price % 100 != 0) continue;
    prices.emplace(std::string(cells[4]), *price);
  }
  return prices;
}

std::optional<ServerReply> HandlePayServlet(ServerState& state, const ServerRequest& request) {
  const std::string& name = request.name;
  if (name == "XiaomiPay") return XiaomiPay(state, request);
  if (name == "XiaomiPayCheck") return XiaomiPayCheck(state, request);
  if (name == "XiaomiPayNotify") return XiaomiPayNotify(state, request);
  if (name == "SaveUserPayInfoServlet") return SaveUserPayInfo(state, request);
  if (name == "PayOrder") return PayOrder(state, request);
  return std::nullopt;
}

}  // namespace zorv_server
