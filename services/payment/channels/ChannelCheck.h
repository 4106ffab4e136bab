// ChannelCheck: the game server's checks of a channel's proofs (the Oppo token, the Huawei player
// signature): one form POST to a servlet of the channel account server, whose host and port are
// the settings accountHost/accountPort (services/net/ServerSettings.h; https when serverHttps is
// set), not the address the server information names. Exactly one of the two actions runs, on
// the main loop: `answered` with the body, or `failed` with the transport's or HTTP error.
//
// Example:
//   engine::WebForm form;
//   form.AddField("ssoid", ssoid);
//   ChannelCheck::Post("/Zorv/servlet/OppoAuth", std::move(form),
//       [](const std::string& body) { Read(body); }, [](const std::string& error) { Fail(); });
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class WebForm;
}

namespace ChannelCheck {

// Url: the servlet's address on the channel account server.
std::string Url(std::string_view servlet);
void Post(std::string_view servlet, engine::WebForm form, std::function<void(const std::string& body)> answered,
          std::function<void(const std::string& error)> failed);

}  // namespace ChannelCheck
