// SecretKeyFactory: the transport form of JSON documents nested in form fields and reply
// members: Base64 of their UTF-8 bytes. Despite the name there is no key.
//
// Decoding gives its input back unchanged when the input is not Base64 or its bytes are not
// UTF-8, so a reply member that the server sent plain ("0", a JSON text) passes through as sent.
//
// Example:
//   form.AddField("uinfo", SecretKeyFactory::DESEnCode(userJson));
//   std::string user = SecretKeyFactory::DESDeCode(reply["uinfo"]);
#pragma once

#include <string>
#include <string_view>

class SecretKeyFactory {
 public:
  static std::string DESEnCode(std::string_view pToEncrypt);
  static std::string DESDeCode(std::string_view pToDecrypt);
};
