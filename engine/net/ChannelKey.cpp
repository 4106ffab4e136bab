/*
 * Obtains a secret key and uses it to sign and check short proofs. The key comes from an
 * environment setting or from a file filled with random digits on first use, and the caller passes
 * it on to the signing and checking functions. Both of those build the signature through one
 * helper, so they agree on the exact text that is hashed. The nonce is made separately and given
 * to the signer; checking hands it back with the time.
 */
#include "engine/net/ChannelKey.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/crypto/Digest.h"

namespace engine {
namespace {

// 32 bytes make 64 hex digits, the fewest ReadKey accepts.
constexpr std::size_t kKeyBytes = 32;

// ReadKey: the key in `file`: hex digits only, at least a full key's worth.
std::string ReadKey(const std::filesystem::path& file, std::string_view what, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream read;
  read << in.rdbuf();
  const std::string text = read.str();
  std::string_view key = text;
  while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.remove_suffix(1);
  // A file that could not be opened leaves the stream failed without end-of-file. An empty file
  // passes here and is refused by the length test below.
  if (!in && !in.eof()) {
    if (error) *error = "cannot read the " + std::string(what) + " [" + file.string() + "]";
    return {};
  }
  // Only lowercase digits pass, so a key written by hand with "AB" in it is refused.
  if (key.size() < kKeyBytes * 2 || key.find_first_not_of("0123456789abcdef") != std::string_view::npos) {
    if (error) *error = "the " + std::string(what) + " [" + file.string() + "] is damaged; delete it to make a new one";
    return {};
  }
  return std::string(key);
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    // A signal may interrupt the call before any byte is taken, so it is tried again. A short
    // write is no error either: done moves on and the loop sends the rest.
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

}  // namespace

std::string ChannelKeySetting() {
  // getenv gives null for an unset name, and a std::string must not be built from null.
  const char* value = std::getenv(kChannelKeySetting);
  return value != nullptr ? std::string(value) : std::string();
}

std::string InstallationChannelKey(const std::filesystem::path& dataDir, std::string* error) {
  std::string setting = ChannelKeySetting();
  // With the setting given, the key file is neither read nor made.
  if (!setting.empty()) return setting;
  return KeyKeptInFile(dataDir / kChannelKeyFile, "channel key", error);
}

std::string KeyKeptInFile(const std::filesystem::path& file, std::string_view what, std::string* error) {
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    // A key copied in with open permissions is closed to others before it is used.
    struct stat mode {};
    // 077 picks the group and other bits: 0644 leaves 044 and becomes 0600, while 0600 is left
    // alone.
    if (::stat(file.c_str(), &mode) == 0 && (mode.st_mode & 077) != 0) ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
    return ReadKey(file, what, error);
  }
  // A bare file name has an empty parent. The scratch file must share the key's folder, because a
  // hard link cannot cross file systems.
  const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  std::array<unsigned char, kKeyBytes> bytes{};
  std::array<unsigned char, 8> scratchName{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1 ||
      RAND_bytes(scratchName.data(), static_cast<int>(scratchName.size())) != 1) {
    if (error) *error = "no random bytes for a " + std::string(what);
    return {};
  }
  const std::string key = Digest::Hex(ByteView(bytes.data(), bytes.size()));
  // Written whole under a name of its own, then linked into place: a reader never sees half a
  // key, and when two processes make one at once the first link wins and the other reads it.
  const std::filesystem::path scratch =
      folder / (file.filename().string() + "." + std::to_string(::getpid()) + "." +
                Digest::Hex(ByteView(scratchName.data(), scratchName.size())) + ".new");
  const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    if (error) *error = "cannot write the " + std::string(what) + " in [" + folder.string() + "]: " + std::system_category().message(errno);
    return {};
  }
  // fchmod sets the mode whatever the umask took away, and fsync comes before the link so that the
  // final name does not appear ahead of its contents.
  const bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, key + "\n") && ::fsync(fd) == 0;
  ::close(fd);
  const bool linked = written && ::link(scratch.c_str(), file.c_str()) == 0;
  // Copied at once, since the removal below may change errno.
  const int linkError = errno;
  // Once linked, the file has two names and this drops the temporary one; after a failure it
  // clears away the leftover.
  std::filesystem::remove(scratch, ec);
  if (linked) return key;
  if (written && linkError == EEXIST) return ReadKey(file, what, error);
  if (error) *error = "cannot keep the " + std::string(what) + " in [" + folder.string() + "]";
  return {};
}

namespace {

// Keeps '.' and '|' out of a nonce, so it cannot shift the fields of a proof or of the signed
// text. Empty text passes, so the caller tests for that itself.
bool LettersAndDigits(std::string_view text) {
  for (const char c : text) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// SameInConstantTime: how long it takes tells nothing of where two texts differ.
bool SameInConstantTime(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char differ = 0;
  // The XOR is 0 only for equal bytes and the OR keeps any difference, so the loop runs to the end
  // wherever the first mismatch lies.
  for (std::size_t i = 0; i < a.size(); ++i) differ |= static_cast<unsigned char>(a[i] ^ b[i]);
  return differ == 0;
}

std::string Signature(std::string_view key, std::string_view label, std::string_view subject, std::string_view ms,
                      std::string_view nonce) {
  const std::string text = std::string(label) + "|" + std::string(subject) + "|" + std::string(ms) + "|" + std::string(nonce);
  return Digest::Hex(Digest::HmacSha256(AsBytes(key), AsBytes(text)));
}

}  // namespace

std::string SignChannelProof(std::string_view key, std::string_view label, std::string_view subject, std::int64_t ms,
                             std::string_view nonce) {
  // The time is signed as the very text that is sent, so the checker can hash the characters it
  // received.
  const std::string stamp = std::to_string(ms);
  return stamp + "." + std::string(nonce) + "." + Signature(key, label, subject, stamp, nonce);
}

std::optional<ChannelProofStamp> ReadChannelProof(std::string_view key, std::string_view label, std::string_view subject,
                                                  std::string_view proof) {
  const std::size_t first = proof.find('.');
  // Without a first dot this is npos too, so one test below covers both. In "1000.ab.f0" the dots
  // are at 4 and 7.
  const std::size_t second = first == std::string_view::npos ? first : proof.find('.', first + 1);
  if (key.empty() || subject.empty() || second == std::string_view::npos) return std::nullopt;
  const std::string_view ms = proof.substr(0, first);
  const std::string_view nonce = proof.substr(first + 1, second - first - 1);
  ChannelProofStamp stamp;
  const auto [end, failed] = std::from_chars(ms.data(), ms.data() + ms.size(), stamp.ms);
  // from_chars stops at the first character that is no digit, so end must reach the end of ms:
  // "12x" is refused, as is a number too big for 64 bits.
  if (ms.empty() || failed != std::errc() || end != ms.data() + ms.size() || nonce.empty() ||
      nonce.size() > kChannelNonceMaxBytes || !LettersAndDigits(nonce)) {
    return std::nullopt;
  }
  // Only the signature is settled here; whether the time is too old or the nonce was used before
  // is for the caller to judge.
  if (!SameInConstantTime(Signature(key, label, subject, ms, nonce), proof.substr(second + 1))) return std::nullopt;
  stamp.nonce = std::string(nonce);
  return stamp;
}

std::string NewChannelNonce() {
  std::array<unsigned char, 16> bytes{};
  // A failure gives an empty nonce, which ReadChannelProof refuses, so callers should test for it
  // before signing.
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return {};
  return Digest::Hex(ByteView(bytes.data(), bytes.size()));
}

}  // namespace engine
