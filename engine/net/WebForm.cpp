/*
 * Turns an ordered list of name and value pairs into a url-encoded body and back, and holds the
 * headers that go out with it. Encode and UrlEncode are thin wrappers: every escape is written by
 * AppendUrlEncoded, which appends to a string the caller owns. Decode works the other way through
 * FormDecode. Fields and headers are separate lists, and only headers are checked for line breaks,
 * since a field's are escaped.
 */
#include "engine/net/WebForm.h"

#include "engine/text/HexDigit.h"

namespace engine {

void WebForm::AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }

void WebForm::AddField(std::string name, long long value) { AddField(std::move(name), std::to_string(value)); }

// Never shortens the list: a kept form whose next post has fewer fields still sends the old ones
// at the end. Skipped positions become empty fields, so index 2 on an empty form encodes as
// "=&=&name=value".
void WebForm::SetField(std::size_t index, std::string_view name, std::string_view value) {
  if (fields_.size() <= index) fields_.resize(index + 1);
  fields_[index].first.assign(name);
  fields_[index].second.assign(value);
}

namespace {

// Takes an unsigned byte so that UTF-8 bytes from 0x80 up compare as large values and get escaped.
bool Plain(unsigned char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '*' ||
         byte == '-' || byte == '.' || byte == '_';
}

}  // namespace

std::string WebForm::UrlEncode(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  AppendUrlEncoded(text, out);
  return out;
}

void WebForm::AppendUrlEncoded(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::size_t i = 0;
  while (i < text.size()) {
    // Runs of plain characters are copied at once: a cloud save is hundreds of kilobytes of them.
    std::size_t run = i;
    while (run < text.size() && Plain(static_cast<unsigned char>(text[run]))) ++run;
    out.append(text.data() + i, run - i);
    // The text ended within the run, so there is no byte at `run` to escape.
    if (run == text.size()) break;
    const auto byte = static_cast<unsigned char>(text[run]);
    if (byte == ' ') {
      out += '+';
    } else {
      out += '%';
      // High half first: "/" is 0x2F, which gives "%2F".
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
    i = run + 1;
  }
}

void WebForm::AddHeader(std::string name, std::string value) {
  const auto breaks = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
  // A line break would let the value begin a header line of its own.
  if (name.empty() || breaks(name) || breaks(value)) return;
  headers_.emplace_back(std::move(name), std::move(value));
}

void WebForm::SetHeaderAlone(std::string_view name, std::string_view value) {
  const auto breaks = [](std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; };
  if (name.empty() || breaks(name) || breaks(value)) {
    // Drops the previous post's header too, so a stale request id is not sent again;
    // WebRequests::Send then makes a fresh one.
    headers_.clear();
    return;
  }
  headers_.resize(1);
  headers_[0].first.assign(name);
  headers_[0].second.assign(value);
}

namespace {

std::string FormDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // Plain characters are copied a run at a time: a saved game is hundreds of kilobytes of them.
    std::size_t runEnd = i;
    while (runEnd < text.size() && text[runEnd] != '+' && text[runEnd] != '%') ++runEnd;
    out.append(text.data() + i, runEnd - i);
    i = runEnd;
    if (i == text.size()) break;
    if (text[i] == '+') {
      out += ' ';
      ++i;
    } else if (i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 3;
    } else {
      // Only the "%" is copied and reading goes on right after it, so "%zz" stays whole and "%%41"
      // becomes "%A".
      out += text[i++];
    }
  }
  return out;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> WebForm::Decode(std::string_view body) {
  std::vector<std::pair<std::string, std::string>> fields;
  while (!body.empty()) {
    const std::size_t amp = body.find('&');
    const std::string_view pair = body.substr(0, amp);
    const std::size_t eq = pair.find('=');
    // Split before unescaping, so an escaped "%26" or "%3D" stays inside its text. Only the first
    // "=" divides: "a=b=c" gives "a" and "b=c".
    fields.emplace_back(FormDecode(pair.substr(0, eq)),
                        eq == std::string_view::npos ? std::string() : FormDecode(pair.substr(eq + 1)));
    if (amp == std::string_view::npos) break;
    // A trailing "&" leaves the body empty and adds no field, while "a&&b" yields an empty one in
    // the middle.
    body.remove_prefix(amp + 1);
  }
  return fields;
}

std::string WebForm::Encode() const {
  std::string body;
  EncodeInto(body);
  return body;
}

void WebForm::EncodeInto(std::string& body) const {
  // Room for the plain texts and an eighth more for escapes, so that the body seldom grows while
  // it is written (and, kept by a request slot, not at all once it has held a form of the size).
  std::size_t size = 2 * fields_.size();
  for (const auto& [name, value] : fields_) size += name.size() + value.size();
  body.clear();
  if (body.capacity() < size + size / 8) body.reserve(size + size / 8);
  for (const auto& [name, value] : fields_) {
    // Even an empty field writes its "=", so the body is empty only before the first field.
    if (!body.empty()) body += '&';
    AppendUrlEncoded(name, body);
    body += '=';
    AppendUrlEncoded(value, body);
  }
}

}  // namespace engine
