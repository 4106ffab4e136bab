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

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WebForm {
 public:
  void AddField(std::string name, std::string value);
  void AddField(std::string name, long long value);

  // SetField: the field at `index` (added when the form has fewer) set to `name` and `value` in
  // the storage it had, so a form kept for post after post writes its texts without allocating.
  void SetField(std::size_t index, std::string_view name, std::string_view value);

  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
  // Encode: the request body, "name=value&name=value". EncodeInto: the same in place of `body`'s
  // text, in its storage (a request slot that sends form after form keeps one body).
  std::string Encode() const;
  void EncodeInto(std::string& body) const;

  // AddHeader: a request header sent with the form ("Authorization", "Bearer ..."). Header
  // values never come from the form's fields; a name or value with a line break is dropped.
  void AddHeader(std::string name, std::string value);
  const std::vector<std::pair<std::string, std::string>>& headers() const { return headers_; }
  // ClearHeaders: every header goes (a kept form shows the ones of its next post only).
  void ClearHeaders() { headers_.clear(); }
  // SetHeaderAlone: the form's one header from now on, written in the storage the first had, so
  // a form kept for post after post names each post (its request id) without allocating. A name
  // or value with a line break leaves the form with none.
  void SetHeaderAlone(std::string_view name, std::string_view value);

  static std::string UrlEncode(std::string_view text);
  // AppendUrlEncoded: UrlEncode's text appended to `out`.
  static void AppendUrlEncoded(std::string_view text, std::string& out);
  // Decode: the fields of an url-encoded body, in their order ("+" is a space; a bad escape
  // stays as it is).
  static std::vector<std::pair<std::string, std::string>> Decode(std::string_view body);

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
  std::vector<std::pair<std::string, std::string>> headers_;
};

}  // namespace engine
