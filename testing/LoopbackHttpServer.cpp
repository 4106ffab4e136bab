/*
 * Runs a real HTTP or HTTPS server on a free loopback port, answers GET and POST with the replies
 * a test scripts by path, and records what arrived. The constructor makes keys and certificates if
 * TLS is asked for, binds, starts the accept loop on its own thread and returns once that loop
 * runs. Requests are handled on the library's threads while the test scripts and reads from its
 * own, so scripts, record and stopping flag share one mutex. Destruction wakes delayed replies,
 * stops the loop, hangs up what is still connected and then joins.
 */
#include "testing/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

// The library's package turns its TLS half on (CPPHTTPLIB_OPENSSL_SUPPORT), which the https
// form of the test server uses.
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/net/HangUp.h"
#include "engine/net/WebForm.h"

namespace engine::testing {
namespace {

// OpenSSL objects need their own free functions; these deleters release them also when a later
// step throws.
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Certificate = std::unique_ptr<X509, CertificateFree>;

// The context names issuer and subject for extensions that refer to them; for a self-signed
// certificate both are the same object.
bool AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
  if (!extension) return false;
  // X509_add_ext stores a copy, so this extension is freed whether or not it was added.
  const bool added = X509_add_ext(certificate, extension, -1) == 1;
  X509_EXTENSION_free(extension);
  return added;
}

// MakeCertificate: a certificate of `subject` for `key`, signed by `issuerKey` (the issuer's own
// when `issuer` is none: a self-signed authority), valid from an hour ago for a day.
Certificate MakeCertificate(const std::string& subject, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey,
                            const std::vector<std::pair<int, std::string>>& extensions, long serial) {
  Certificate certificate(X509_new());
  X509* made = certificate.get();
  // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(made, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(made), serial);
  // Both offsets count from now, -3600 s and +86400 s, so the window spans 25 hours.
  X509_gmtime_adj(X509_getm_notBefore(made), -3600);
  X509_gmtime_adj(X509_getm_notAfter(made), 24 * 3600);
  X509_set_pubkey(made, key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(subject.c_str()), -1, -1, 0);
  // A self-signed certificate copies its own subject as issuer, so the subject must be filled in
  // before this.
  X509_set_issuer_name(made, issuer ? X509_get_subject_name(issuer) : X509_get_subject_name(made));
  for (const auto& [nid, value] : extensions) {
    if (!AddExtension(made, issuer ? issuer : made, nid, value)) throw std::runtime_error("LoopbackHttpServer: bad extension");
  }
  // Signing comes last because the signature covers every field set above.
  if (X509_sign(made, issuerKey, EVP_sha256()) == 0) throw std::runtime_error("LoopbackHttpServer: cannot sign");
  return certificate;
}

// Sixteen bytes hold an IPv6 address, the larger of the two forms.
bool IsAddress(const std::string& name) {
  unsigned char bytes[16];
  return ::inet_pton(AF_INET, name.c_str(), bytes) == 1 || ::inet_pton(AF_INET6, name.c_str(), bytes) == 1;
}

}  // namespace

struct LoopbackHttpServer::Impl {
  explicit Impl(std::optional<Tls> tls) {
    // Without TLS no authority file is written: its path stays empty and the destructor has
    // nothing to remove.
    if (!tls) {
      server = std::make_unique<httplib::Server>();
      return;
    }
    authorityKey.reset(EVP_EC_gen("P-256"));
    serverKey.reset(EVP_EC_gen("P-256"));
    if (!authorityKey || !serverKey) throw std::runtime_error("LoopbackHttpServer: no key");
    authority = MakeCertificate("Zorv loopback test authority", authorityKey.get(), nullptr, authorityKey.get(),
                                {{NID_basic_constraints, "critical,CA:TRUE"}, {NID_key_usage, "critical,keyCertSign"}}, 1);
    const std::string altName = (IsAddress(tls->certifiedName) ? "IP:" : "DNS:") + tls->certifiedName;
    serverCertificate = MakeCertificate(tls->certifiedName, serverKey.get(), authority.get(), authorityKey.get(),
                                        {{NID_subject_alt_name, altName}, {NID_ext_key_usage, "serverAuth"}}, 2);
    // Process id and object address keep servers that live at the same time from sharing a file.
    authorityFile = std::filesystem::temp_directory_path() /
                    ("zorv-test-authority-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".pem");
    FILE* out = std::fopen(authorityFile.c_str(), "w");
    if (!out || PEM_write_X509(out, authority.get()) != 1) throw std::runtime_error("LoopbackHttpServer: cannot write the authority");
    // Closing flushes the PEM text, so a client can read the whole file once the constructor is
    // done.
    std::fclose(out);
    server = std::make_unique<httplib::SSLServer>(serverCertificate.get(), serverKey.get());
    https = true;
  }
  ~Impl() {
    if (!authorityFile.empty()) {
      // The error_code overload reports failure without throwing, which a destructor must not do.
      std::error_code ignored;
      std::filesystem::remove(authorityFile, ignored);
    }
  }

  Key authorityKey;
  Key serverKey;
  Certificate authority;
  Certificate serverCertificate;
  std::filesystem::path authorityFile;
  bool https = false;
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  // Written by the server thread and polled by the constructor, whose wait would not end if
  // listening failed.
  std::atomic<bool> listenEnded = false;
  int port = -1;
  mutable std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, Reply, std::less<>> scripts;
  std::vector<Received> received;

  void Handle(const httplib::Request& request, httplib::Response& response) {
    Received arrived{request.method, request.path, request.body, {}, {}};
    for (const auto& [name, value] : request.headers) arrived.headers.emplace_back(name, value);
    // A prefix test, since the header may go on with "; charset=UTF-8"; for other types `form`
    // stays empty and `body` holds the raw text.
    if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
      arrived.form = WebForm::Decode(request.body);
    }
    Reply reply = Reply::Text("not scripted: " + request.path, 404);
    {
      // The request is recorded before the delay, so a test can see it while its reply is still
      // pending. The reply is copied, so a later Script does not change it. Waiting releases the
      // mutex, which lets other requests, Script and Requests go on meanwhile.
      std::unique_lock lock(mutex);
      received.push_back(std::move(arrived));
      if (const auto it = scripts.find(request.path); it != scripts.end()) reply = it->second;
      // A delay ends early when the server stops, so a test never waits for it.
      stopped.wait_for(lock, reply.delay, [this] { return stopping; });
    }
    // Checked after the delay, so Hangup().After(wait) holds the connection open for `wait` and
    // then drops it. The client's port tells its connection from the others on this server.
    if (reply.closeWithoutReply) {
      HangUpConnection(port, request.remote_port);
      return;
    }
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType.c_str());
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  }
};

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::Text(std::string body, int status) {
  Reply reply;
  reply.status = status;
  reply.body = std::move(body);
  return reply;
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::Hangup() {
  Reply reply;
  reply.closeWithoutReply = true;
  return reply;
}

// Works on a copy, so one reply can be scripted both with and without a delay.
LoopbackHttpServer::Reply LoopbackHttpServer::Reply::After(std::chrono::milliseconds wait) const {
  Reply reply = *this;
  reply.delay = wait;
  return reply;
}

// Header names are compared without regard to case, as HTTP requires. The four-iterator equal also
// rejects different lengths, and the casts matter because tolower is undefined for negative char
// values.
bool LoopbackHttpServer::Received::HasHeader(std::string_view name) const {
  return std::any_of(headers.begin(), headers.end(), [name](const auto& header) {
    return std::equal(header.first.begin(), header.first.end(), name.begin(), name.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
  });
}

LoopbackHttpServer::LoopbackHttpServer() : LoopbackHttpServer(std::optional<Tls>()) {}

LoopbackHttpServer::LoopbackHttpServer(Tls tls) : LoopbackHttpServer(std::optional<Tls>(std::move(tls))) {}

LoopbackHttpServer::LoopbackHttpServer(std::optional<Tls> tls) : impl_(std::make_unique<Impl>(std::move(tls))) {
  // A client that gives up (a time-out) leaves the server writing to a closed socket; that must
  // fail the write, not kill the test program.
  ::signal(SIGPIPE, SIG_IGN);
  // The handler captures the heap-held Impl, whose address stays fixed and which owns the server
  // that keeps the handler.
  Impl* impl = impl_.get();
  const auto handler = [impl](const httplib::Request& request, httplib::Response& response) {
    impl->Handle(request, response);
  };
  impl->server->Get(".*", handler);
  impl->server->Post(".*", handler);
  // Binding before the thread starts means `port` is set before Handle can read it.
  impl->port = impl->server->bind_to_any_port("127.0.0.1");
  if (impl->port <= 0) throw std::runtime_error("LoopbackHttpServer: no free loopback port");
  impl->thread = std::thread([impl] {
    impl->server->listen_after_bind();
    impl->listenEnded = true;
  });
  // stop() does nothing until the accept loop runs, so a server destroyed before then would
  // be left listening and its thread never joined.
  while (!impl->server->is_running() && !impl->listenEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The destructor does not run when a constructor throws, and destroying a joinable thread ends
  // the program, so join first.
  if (!impl->server->is_running()) {
    impl->thread.join();
    throw std::runtime_error("LoopbackHttpServer: cannot listen on port " + std::to_string(impl->port));
  }
}

LoopbackHttpServer::~LoopbackHttpServer() {
  {
    // Setting the flag under the mutex keeps a handler from missing the wake-up between its check
    // and its sleep.
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->stopped.notify_all();
  impl_->server->stop();
  // A client keeps its connections alive: the server's threads would wait out their idle time
  // on them before the server can end.
  (void)HangUpEveryConnection(impl_->port);
  // The join must precede the release of Impl, which the server thread uses until it ends.
  if (impl_->thread.joinable()) impl_->thread.join();
}

int LoopbackHttpServer::Port() const { return impl_->port; }

// `path` is appended unchanged, so it starts with its own slash.
std::string LoopbackHttpServer::Url(std::string_view path) const {
  return (impl_->https ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(impl_->port) + std::string(path);
}

std::string LoopbackHttpServer::AuthorityFile() const { return impl_->authorityFile.string(); }

// Replaces an earlier reply for the same path and may be called while the server runs; requests
// already looked up keep theirs.
void LoopbackHttpServer::Script(std::string path, Reply reply) {
  std::lock_guard lock(impl_->mutex);
  impl_->scripts.insert_or_assign(std::move(path), std::move(reply));
}

// Returns a copy, so the caller can walk it while more requests arrive.
std::vector<LoopbackHttpServer::Received> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->received;
}

int LoopbackHttpServer::DeadPort() {
  // Bind a port and let it go without listening: connecting to it is refused.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at 0, which makes the kernel pick a free one; getsockname then reads back
  // which.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = -1;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
    port = ntohs(address.sin_port);
  }
  // Closing before the check releases the descriptor on the throwing path too.
  if (fd >= 0) ::close(fd);
  if (port <= 0) throw std::runtime_error("LoopbackHttpServer: no port for a dead address");
  return port;
}

}  // namespace engine::testing
