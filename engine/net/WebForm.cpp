#include "engine/net/WebForm.h"

namespace engine {

void WebForm::AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }

void WebForm::AddField(std::string name, long long value) { AddField(std::move(name), std::to_string(value)); }

std::string WebForm::UrlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
        byte == '*' || byte == '-' || byte == '.' || byte == '_') {
      out += c;
    } else if (byte == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

std::string WebForm::Encode() const {
  std::string body;
  for (const auto& [name, value] : fields_) {
    if (!body.empty()) body += '&';
    body += UrlEncode(name);
    body += '=';
    body += UrlEncode(value);
  }
  return body;
}

}  // namespace engine
