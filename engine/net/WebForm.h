// A web form: named text fields in the order they were added, sent url-encoded as UTF-8.
//
// Order matters to the game servers (some sign the fields in sequence), so fields are a list,
// not a map, and a name may appear twice. Encoding follows the HTML form rules: letters,
// digits and "*-._" stay, a space becomes "+", every other byte becomes %XX.
//
// Example:
//   engine::WebForm form;
//   form.AddField("uid", "10023");
//   form.AddField("time_ms", 1700000000123LL);   // numbers are sent as decimal text
//   engine::WebRequests::Shared().Post(url, form, onDone);
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WebForm {
 public:
  void AddField(std::string name, std::string value);
  void AddField(std::string name, long long value);

  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
  // Encode: the request body, "name=value&name=value".
  std::string Encode() const;

  static std::string UrlEncode(std::string_view text);

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine
