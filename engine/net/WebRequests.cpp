#include "engine/net/WebRequests.h"

#include <curl/curl.h>
#include <sys/random.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/time/FrameWindow.h"
#include "engine/time/Loop.h"

namespace engine {
namespace {

constexpr const char* kAborted = "Request aborted";
constexpr const char* kShutDown = "Web requests are shut down";
// kTransfersReserved: transfers under way at once that the worker's lists hold without growing.
constexpr std::size_t kTransfersReserved = 64;
// kRequestsMadeAhead: request objects and transfer slots made with the requests, so that the first
// transfers reuse them; kRequestsKept: how many of those it made the requests keep for reuse.
constexpr std::size_t kRequestsMadeAhead = 8;
constexpr std::size_t kRequestsKept = 64;
// kAddressRoom, kBodyRoom: the room made-ahead slots and requests have for an address and a
// form's encoded body (a statistics event's, a log-in's), so that their first use does not grow them.
constexpr std::size_t kAddressRoom = 256;
constexpr std::size_t kBodyRoom = 4096;
// kConnectionsPerServer: connections open to one server at once.
constexpr long kConnectionsPerServer = 2;

// A transfer as the worker thread owns it, in a slot that goes back to the worker's spares once
// the transfer is done: the next request's texts (its address, its encoded form, its header
// lines, its error) are written into the storage the slot kept.
struct Transfer {
  std::uint64_t id = 0;
  std::string url;
  bool post = false;
  std::string form;  // the encoded body of a post
  std::vector<std::string> headerLines;
  WebRequests::Timeout timeout;
  std::string trustedCertificates;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::string statusLine;  // of the last reply, for the error text of a 4xx or 5xx
  WebRequest::Headers replyHeaders;  // of the last reply (a redirect's are dropped)
  // error: a failure's text, handed on to the request; the slot makes room for the next one when
  // it is sent again, so that the worker writes it without allocating.
  std::string error;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() { Release(); }

  // Ready: a fresh or reused slot cleared for a new transfer, with room for its error text.
  void Ready() {
    body.clear();
    statusLine.clear();
    replyHeaders.clear();
    error.clear();
    if (error.capacity() < CURL_ERROR_SIZE) error.reserve(CURL_ERROR_SIZE);
    errorBuffer[0] = '\0';
  }

  // Release: the libcurl handles go; the texts stay with the slot.
  void Release() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
    easy = nullptr;
    headers = nullptr;
  }
};

// The outcome of a transfer, on its way to the main thread: its slot goes with it, holding the
// reply's texts (its error, body and headers), and comes back to the spares once the request has
// taken them. An outcome without a slot is a request that never went out (`error` says why).
struct WebRequestsOutcome {
  std::uint64_t id = 0;
  long status = 0;
  std::unique_ptr<Transfer> slot;
  const char* error = nullptr;
  std::size_t connects = 0;  // new connections the transfer opened
};

// SameHost: two names alike without case (hosts, header names).
bool SameHost(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Origin: the scheme, host and port of an address, as views into it; the port is the scheme's
// when none is named. Nothing when the address has no "scheme://host".
struct Origin {
  std::string_view scheme;
  std::string_view host;
  int port = 0;
};

std::optional<Origin> OriginOf(std::string_view url) {
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos || schemeEnd == 0) return std::nullopt;
  Origin origin;
  origin.scheme = url.substr(0, schemeEnd);
  std::string_view authority = url.substr(schemeEnd + 3);
  authority = authority.substr(0, std::min(authority.find_first_of("/?#"), authority.size()));
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view port;
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    origin.host = authority.substr(0, close + 1);
    if (close + 1 < authority.size() && authority[close + 1] == ':') port = authority.substr(close + 2);
  } else {
    const std::size_t colon = authority.find(':');
    origin.host = authority.substr(0, colon);
    if (colon != std::string_view::npos) port = authority.substr(colon + 1);
  }
  if (origin.host.empty()) return std::nullopt;
  if (port.empty()) {
    origin.port = SameHost(origin.scheme, "https") ? 443 : 80;
  } else {
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), origin.port);
    if (error != std::errc() || end != port.data() + port.size()) return std::nullopt;
  }
  return origin;
}

// ServerHeaders: the fields shown to one server only.
struct ServerHeaders {
  std::string host;
  int port = 0;
  WebRequests::HeaderFields fields;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<Transfer*>(user)->body.append(data, size * count);
  return size * count;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    std::string& status = static_cast<Transfer*>(user)->statusLine;
    status = line.substr(std::min(line.find(' '), line.size()));
    const auto isSpace = [](char c) { return c == ' ' || c == '\r' || c == '\n'; };
    while (!status.empty() && isSpace(status.back())) status.pop_back();
    status.erase(0, std::min(status.find_first_not_of(' '), status.size()));
    static_cast<Transfer*>(user)->replyHeaders.clear();
    return size * count;
  }
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return size * count;
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::string_view value = line.substr(colon + 1);
  while (!value.empty() && isSpace(value.front())) value.remove_prefix(1);
  while (!value.empty() && isSpace(value.back())) value.remove_suffix(1);
  static_cast<Transfer*>(user)->replyHeaders.emplace_back(std::string(line.substr(0, colon)), std::string(value));
  return size * count;
}

void Prepare(Transfer& transfer, CURLSH* share) {
  CURL* easy = transfer.easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
  // Addresses come from server replies too: never let one reach a local file or another
  // protocol, directly or through a redirect.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Stated, not left to the library's defaults: an https server must prove it is the host asked
  // for, through a trusted authority.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!transfer.trustedCertificates.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, transfer.trustedCertificates.c_str());
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  // Connections are kept alive and reused through the multi handle's cache; a request libcurl
  // sends again on a fresh one, because the kept one turned out dead, carries the same request id.
  curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  if (share != nullptr) curl_easy_setopt(easy, CURLOPT_SHARE, share);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, transfer.timeout ? static_cast<long>(transfer.timeout->count()) : 0L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
  if (transfer.post) {
    // No "Expect: 100-continue" round trip before the body.
    transfer.headers = curl_slist_append(nullptr, "Expect:");
    transfer.headers = curl_slist_append(transfer.headers, "Content-Type: application/x-www-form-urlencoded");
  }
  for (const std::string& line : transfer.headerLines) transfer.headers = curl_slist_append(transfer.headers, line.c_str());
  if (transfer.headers != nullptr) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
  if (transfer.post) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.form.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.form.data());
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
}

// Conclude: the transfer's status, and its error text written into the room its slot made
// (Transfer::Ready); a failed transfer hands on no body and no headers.
WebRequestsOutcome Conclude(Transfer& transfer, CURLcode result) {
  WebRequestsOutcome outcome;
  outcome.id = transfer.id;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &outcome.status);
  long connects = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_NUM_CONNECTS, &connects);
  outcome.connects = static_cast<std::size_t>(std::max(connects, 0L));
  std::string& error = transfer.error;
  if (result != CURLE_OK) {
    error.assign(transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(result));
    transfer.body.clear();
    transfer.replyHeaders.clear();
    outcome.status = 0;
    return outcome;
  }
  if (outcome.status >= 400) {
    if (transfer.statusLine.size() > 3) {
      error.assign(transfer.statusLine);
    } else {
      char digits[24];
      error.assign("HTTP error ").append(digits, std::to_chars(digits, digits + sizeof digits, outcome.status).ptr);
    }
  }
  return outcome;
}

// FillRequestId: 32 hex digits of fresh random bits (the kernel's; a library generator only
// where the kernel gives none).
void FillRequestId(char (&out)[32]) {
  unsigned char bits[16];
  std::size_t got = 0;
  while (got < sizeof bits) {
    const ssize_t n = ::getrandom(bits + got, sizeof bits - got, 0);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got < sizeof bits) {
    std::random_device entropy;
    for (unsigned char& bit : bits) bit = static_cast<unsigned char>(entropy());
  }
  static constexpr char kHex[] = "0123456789abcdef";
  for (std::size_t i = 0; i < sizeof bits; ++i) {
    out[2 * i] = kHex[bits[i] >> 4];
    out[2 * i + 1] = kHex[bits[i] & 0xF];
  }
}

void AddFrameStartHook() {
  Loop::AddHook(LoopPhase::FrameStart, [] { WebRequests::Shared().Pump(); });
}

// Finished requests are handed back at the start of each frame. A world reset ends every
// object a pending callback could reach, so those requests end without calling back.
const bool kHooked = [] {
  AddFrameStartHook();
  World::AddResetListener([] {
    WebRequests::Shared().AbortAll();
    AddFrameStartHook();
  });
  return true;
}();

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct WebRequests::Worker {
  struct Entry {
    std::shared_ptr<WebRequest> request;
    Callback onDone;
  };

  // Main thread only. inFlight and aborting keep their room; requests: the request objects made,
  // one reused once nobody else holds it.
  std::vector<Entry> inFlight;
  std::vector<Entry> aborting;
  std::vector<std::shared_ptr<WebRequest>> requests;
  std::uint64_t nextId = 1;
  bool shutDown = false;
  std::string trustedCertificates;

  // Shared with the worker thread, under `mutex`.
  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> submitted;
  std::vector<std::uint64_t> aborted;
  std::vector<WebRequestsOutcome> finished;
  // spare: slots of finished transfers, for the next requests.
  std::vector<std::unique_ptr<Transfer>> spare;
  bool stopping = false;
  // delivering: the finished requests Pump hands back, swapped with `finished` so that both
  // lists keep their storage. Main thread only.
  std::vector<WebRequestsOutcome> delivering;
  // The worker thread's own lists, made with room here rather than as the thread starts: the
  // thread may first run well after the request that started it, inside the frames that count.
  std::vector<std::unique_ptr<Transfer>> active;
  std::vector<std::unique_ptr<Transfer>> incoming;
  std::vector<std::uint64_t> aborts;

  CURLM* multi = nullptr;
  // share: the names and TLS sessions the worker's transfers learn, kept for the next ones (the
  // connections themselves are kept by the multi handle). One thread uses it: no locks.
  CURLSH* share = nullptr;
  std::thread thread;
  // serverHeaders: SetServerHeaders' fields by server. Main thread only.
  std::vector<ServerHeaders> serverHeaders;
  // connects: new connections of the transfers delivered so far. Main thread only.
  std::size_t connects = 0;

  Worker() {
    GlobalInit();
    multi = curl_multi_init();
    // A few kept connections per server: the game's own posts (statistics, at most four at a
    // time, and the gateway's) go over them instead of a connection each; a transfer beyond them
    // waits for one to come free, within its time-out.
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, 16L);
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerServer);
    share = curl_share_init();
    if (share != nullptr) {
      curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
      curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }
    submitted.reserve(kTransfersReserved);
    aborted.reserve(kTransfersReserved);
    finished.reserve(kTransfersReserved);
    spare.reserve(kTransfersReserved);
    delivering.reserve(kTransfersReserved);
    active.reserve(kTransfersReserved);
    incoming.reserve(kTransfersReserved);
    aborts.reserve(kTransfersReserved);
    inFlight.reserve(kTransfersReserved);
    aborting.reserve(kTransfersReserved);
    requests.reserve(kRequestsKept);
    for (std::size_t i = 0; i < kRequestsMadeAhead; ++i) {
      requests.push_back(MakeRequest({}));
      requests.back()->url_.reserve(kAddressRoom);
      auto slot = std::make_unique<Transfer>();
      slot->url.reserve(kAddressRoom);
      slot->form.reserve(kBodyRoom);
      slot->Ready();
      spare.push_back(std::move(slot));
    }
  }

  // MakeRequest: a request object with room for an error text, so that the slots it exchanges
  // texts with keep theirs.
  static std::shared_ptr<WebRequest> MakeRequest(std::string_view url) {
    auto request = std::make_shared<WebRequest>(std::string(url));
    request->error_.reserve(CURL_ERROR_SIZE);
    return request;
  }

  // TakeRequest: a kept request nobody holds any more, or a new one (kept while there is room).
  std::shared_ptr<WebRequest> TakeRequest(std::string_view url) {
    for (const std::shared_ptr<WebRequest>& kept : requests) {
      if (kept.use_count() != 1) continue;
      kept->Reuse(url);
      return kept;
    }
    std::shared_ptr<WebRequest> made = MakeRequest(url);
    if (requests.size() < kRequestsKept) requests.push_back(made);
    return made;
  }

  // GiveBack: a slot back to the spares (a full list lets it go). Main thread.
  void GiveBack(std::unique_ptr<Transfer> slot) {
    if (!slot) return;
    std::lock_guard lock(mutex);
    if (spare.size() < kTransfersReserved) spare.push_back(std::move(slot));
  }

  // Entry: the request in flight with this id, or null.
  Entry* Find(std::uint64_t id) {
    const auto it = std::find_if(inFlight.begin(), inFlight.end(), [id](const Entry& entry) { return entry.request->id_ == id; });
    return it == inFlight.end() ? nullptr : &*it;
  }
  // TakeOut: the entry with this id out of the in-flight list (the list's order does not matter).
  Entry TakeOut(Entry& entry) {
    Entry taken = std::move(entry);
    if (&entry != &inFlight.back()) entry = std::move(inFlight.back());
    inFlight.pop_back();
    return taken;
  }

  // TakeSlot: a spare slot, or a new one. Main thread.
  std::unique_ptr<Transfer> TakeSlot() {
    std::unique_ptr<Transfer> slot;
    {
      std::lock_guard lock(mutex);
      if (!spare.empty()) {
        slot = std::move(spare.back());
        spare.pop_back();
      }
    }
    if (!slot) slot = std::make_unique<Transfer>();
    slot->Ready();
    return slot;
  }

  ~Worker() {
    Stop();
    curl_multi_cleanup(multi);
    if (share != nullptr) curl_share_cleanup(share);
  }

  void Wake() { curl_multi_wakeup(multi); }

  void Stop() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    Wake();
    if (thread.joinable()) thread.join();
  }

  // Run: the worker thread. Its lists, like those shared with the main thread, keep their room, so
  // a transfer's way through this thread makes nothing but what the transfer itself receives.
  void Run() {
    // takeOut: the transfer leaves the multi handle and the active list, its slot handed back.
    const auto takeOut = [&](std::uint64_t id) -> std::unique_ptr<Transfer> {
      const auto it = std::find_if(active.begin(), active.end(), [id](const auto& transfer) { return transfer->id == id; });
      if (it == active.end()) return nullptr;
      curl_multi_remove_handle(multi, (*it)->easy);
      (*it)->Release();
      std::unique_ptr<Transfer> slot = std::move(*it);
      std::swap(*it, active.back());
      active.pop_back();
      return slot;
    };
    // drop: an aborted transfer's slot goes straight back to the spares.
    const auto drop = [&](std::uint64_t id) {
      std::unique_ptr<Transfer> slot = takeOut(id);
      std::lock_guard lock(mutex);
      if (slot && spare.size() < kTransfersReserved) spare.push_back(std::move(slot));
    };
    while (true) {
      // On one core the transfers are made and read between frames, never inside one.
      FrameWindow::AwaitTurn();
      {
        std::lock_guard lock(mutex);
        if (stopping) {
          FrameWindow::TurnDone();
          break;
        }
        incoming.swap(submitted);
        aborts.swap(aborted);
      }
      for (auto& transfer : incoming) {
        Prepare(*transfer, share);
        curl_multi_add_handle(multi, transfer->easy);
        active.push_back(std::move(transfer));
      }
      incoming.clear();
      for (const std::uint64_t id : aborts) drop(id);
      aborts.clear();

      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        WebRequestsOutcome outcome = Conclude(*transfer, message->data.result);
        outcome.slot = takeOut(outcome.id);  // `message` is gone after this
        std::lock_guard lock(mutex);
        finished.push_back(std::move(outcome));
      }
      FrameWindow::TurnDone();
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& transfer : active) curl_multi_remove_handle(multi, transfer->easy);
    active.clear();
  }
};

WebRequests::WebRequests() : worker_(std::make_unique<Worker>()) {
  // Started here, with the requests object, rather than by the first request: a thread's start
  // allocates, and the first post may come in the middle of a run.
  Worker& worker = *worker_;
  worker.thread = std::thread([&worker] { worker.Run(); });
}

WebRequests::~WebRequests() { Shutdown(); }

WebRequests& WebRequests::Shared() {
  static WebRequests shared;
  return shared;
}

std::shared_ptr<WebRequest> WebRequests::Get(std::string_view url, Callback onDone, Timeout timeout) {
  return Send(url, nullptr, std::move(onDone), timeout);
}

std::shared_ptr<WebRequest> WebRequests::Post(std::string_view url, const WebForm& form, Callback onDone, Timeout timeout) {
  return Send(url, &form, std::move(onDone), timeout);
}

std::shared_ptr<WebRequest> WebRequests::Send(std::string_view url, const WebForm* form, Callback onDone, Timeout timeout) {
  Worker& worker = *worker_;
  std::shared_ptr<WebRequest> request = worker.TakeRequest(url);
  request->id_ = worker.nextId++;
  request->owner_ = this;
  worker.inFlight.push_back(Worker::Entry{request, std::move(onDone)});
  if (worker.shutDown) {
    std::lock_guard lock(worker.mutex);
    worker.finished.push_back(WebRequestsOutcome{request->id_, 0, nullptr, kShutDown});
    return request;
  }
  std::unique_ptr<Transfer> transfer = worker.TakeSlot();
  transfer->id = request->id_;
  transfer->url.assign(url);
  transfer->post = form != nullptr;
  // The header lines are written in place of the slot's, so that they keep their storage.
  std::size_t lines = 0;
  const auto addLine = [&transfer, &lines](std::string_view name, std::string_view value) {
    if (transfer->headerLines.size() <= lines) transfer->headerLines.emplace_back();
    transfer->headerLines[lines++].assign(name).append(": ").append(value);
  };
  bool hasRequestId = false;
  if (!form) {
    transfer->form.clear();
  } else {
    form->EncodeInto(transfer->form);
    for (const auto& [name, value] : form->headers()) {
      hasRequestId = hasRequestId || SameHost(name, kRequestIdHeader);
      addLine(name, value);
    }
  }
  if (const std::optional<Origin> origin = OriginOf(url)) {
    for (const ServerHeaders& server : worker.serverHeaders) {
      if (server.port != origin->port || !SameHost(server.host, origin->host)) continue;
      for (const auto& [name, value] : server.fields) addLine(name, value);
    }
  }
  if (form && !hasRequestId) {
    addLine(kRequestIdHeader, "");
    std::string& line = transfer->headerLines[lines - 1];
    char id[32];
    FillRequestId(id);
    line.append(id, sizeof id);
  }
  transfer->headerLines.resize(lines);
  transfer->timeout = timeout;
  transfer->trustedCertificates.assign(worker.trustedCertificates);
  {
    std::lock_guard lock(worker.mutex);
    worker.submitted.push_back(std::move(transfer));
  }
  worker.Wake();
  return request;
}

void WebRequests::Pump() {
  Worker& worker = *worker_;
  std::vector<WebRequestsOutcome>& batch = worker.delivering;
  {
    std::lock_guard lock(worker.mutex);
    if (worker.finished.empty()) return;
    batch.swap(worker.finished);
  }
  // A callback may pump again (a test stepping frames inside one): the batch is taken off the
  // list while it is delivered, and its storage given back after.
  std::vector<WebRequestsOutcome> taken;
  taken.swap(batch);
  for (WebRequestsOutcome& outcome : taken) {
    worker.connects += outcome.connects;
    Worker::Entry* found = worker.Find(outcome.id);
    if (found == nullptr) {  // aborted meanwhile
      worker.GiveBack(std::move(outcome.slot));
      continue;
    }
    Worker::Entry entry = worker.TakeOut(*found);
    if (outcome.slot) {
      Transfer& slot = *outcome.slot;
      entry.request->Finish(outcome.status, slot.error, slot.body, slot.replyHeaders);
    } else {
      entry.request->FinishWithError(outcome.error);
    }
    worker.GiveBack(std::move(outcome.slot));
    if (entry.onDone) entry.onDone(*entry.request);
  }
  taken.clear();
  if (taken.capacity() > batch.capacity()) batch.swap(taken);
}

std::size_t WebRequests::inFlight() const { return worker_->inFlight.size(); }

void WebRequests::SetTrustedCertificates(std::string pemFile) { worker_->trustedCertificates = std::move(pemFile); }

std::string WebRequests::NewRequestId() {
  std::string id;
  AssignNewRequestId(id);
  return id;
}

void WebRequests::AssignNewRequestId(std::string& out) {
  char id[32];
  FillRequestId(id);
  out.assign(id, sizeof id);
}

void WebRequests::SetServerHeaders(std::string_view origin, HeaderFields fields) {
  const std::optional<Origin> parsed = OriginOf(origin);
  if (!parsed) {
    Log::Warning("WebRequests: [" + std::string(origin) + "] names no server; no fields are kept for it");
    return;
  }
  std::vector<ServerHeaders>& servers = worker_->serverHeaders;
  std::erase_if(servers, [&parsed](const ServerHeaders& server) {
    return server.port == parsed->port && SameHost(server.host, parsed->host);
  });
  if (!fields.empty()) servers.push_back(ServerHeaders{std::string(parsed->host), parsed->port, std::move(fields)});
}

void WebRequests::ClearServerHeaders() { worker_->serverHeaders.clear(); }

std::size_t WebRequests::connectionsMade() const { return worker_->connects; }

void WebRequests::Shutdown() {
  Worker& worker = *worker_;
  if (worker.shutDown) return;
  worker.shutDown = true;
  worker.Stop();
  AbortAll();
  std::lock_guard lock(worker.mutex);
  worker.finished.clear();
}

void WebRequests::AbortAll() {
  Worker& worker = *worker_;
  // Taken off the list first: a callback let go below may reach these requests again.
  std::vector<Worker::Entry>& all = worker.aborting;
  all.swap(worker.inFlight);
  {
    std::lock_guard lock(worker.mutex);
    for (const Worker::Entry& entry : all) worker.aborted.push_back(entry.request->id_);
  }
  worker.Wake();
  for (Worker::Entry& entry : all) entry.request->FinishWithError(kAborted);
  std::vector<Worker::Entry> letGo;
  letGo.swap(all);
  letGo.clear();
  if (letGo.capacity() > all.capacity()) all.swap(letGo);
}

void WebRequests::Abort(WebRequest& request) {
  Worker& worker = *worker_;
  if (Worker::Entry* entry = worker.Find(request.id_)) (void)worker.TakeOut(*entry);
  {
    std::lock_guard lock(worker.mutex);
    worker.aborted.push_back(request.id_);
  }
  worker.Wake();
}

bool WebRequests::IsReachable() {
  return Application::internetReachability() != NetworkReachability::NotReachable;
}

void WebRequest::Abort() {
  if (done_) return;
  WebRequests* owner = owner_;
  FinishWithError(kAborted);
  if (owner) owner->Abort(*this);
}

void WebRequest::Finish(long status, std::string& error, std::string& body, Headers& headers) {
  done_ = true;
  owner_ = nullptr;
  status_ = status;
  error_.swap(error);
  body_.swap(body);
  headers_.swap(headers);
}

void WebRequest::FinishWithError(const char* error) {
  done_ = true;
  owner_ = nullptr;
  status_ = 0;
  error_.assign(error);
  body_.clear();
  headers_.clear();
}

void WebRequest::Reuse(std::string_view url) {
  url_.assign(url);
  id_ = 0;
  done_ = false;
  status_ = 0;
  error_.clear();
  body_.clear();
  headers_.clear();
  owner_ = nullptr;
}

std::string WebRequest::header(std::string_view name) const {
  const auto same = [name](const std::string& other) {
    return other.size() == name.size() && std::equal(other.begin(), other.end(), name.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
  };
  for (const auto& [key, value] : headers_) {
    if (same(key)) return value;
  }
  return {};
}

}  // namespace engine
