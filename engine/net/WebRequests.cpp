#include "engine/net/WebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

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

void Prepare(Transfer& transfer) {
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
  // libcurl silently resends a request whose reused connection turns out dead; a fresh
  // connection per request keeps a form POST to exactly one attempt.
  curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
  curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, transfer.timeout ? static_cast<long>(transfer.timeout->count()) : 0L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
  if (transfer.post) {
    // No "Expect: 100-continue" round trip before the body.
    transfer.headers = curl_slist_append(nullptr, "Expect:");
    transfer.headers = curl_slist_append(transfer.headers, "Content-Type: application/x-www-form-urlencoded");
    for (const std::string& line : transfer.headerLines) transfer.headers = curl_slist_append(transfer.headers, line.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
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
  std::thread thread;

  Worker() {
    GlobalInit();
    multi = curl_multi_init();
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
        Prepare(*transfer);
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
  if (!form) {
    transfer->form.clear();
    transfer->headerLines.clear();
  } else {
    form->EncodeInto(transfer->form);
    const auto& headers = form->headers();
    transfer->headerLines.resize(headers.size());
    for (std::size_t i = 0; i < headers.size(); ++i) {
      transfer->headerLines[i].assign(headers[i].first).append(": ").append(headers[i].second);
    }
  }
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
