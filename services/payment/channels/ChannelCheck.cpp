/*
 * Builds a servlet address from the server settings and posts a form to it through the shared
 * WWWMgr, handing the caller plain text instead of the request object.
 */
#include "services/payment/channels/ChannelCheck.h"

#include <any>
#include <utility>

#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "services/net/ServerSettings.h"
#include "services/net/WWWMgr.h"

namespace ChannelCheck {

std::string Url(std::string_view servlet) {
  const ServerSettings::Values& settings = ServerSettings::Get();
  // No slash is added after the port, so the servlet must start with one.
  return std::string(settings.serverHttps ? "https://" : "http://") + settings.accountHost + ":" +
         std::to_string(settings.accountPort) + std::string(servlet);
}

void Post(std::string_view servlet, engine::WebForm form, std::function<void(const std::string& body)> answered,
          std::function<void(const std::string& error)> failed) {
  Core::Kernel::WWWMgr::instance()->StartUWRPost(
      Url(servlet), std::move(form),
      [answered = std::move(answered)](engine::WebRequest& request, const std::any&) {
        // Calling an empty std::function throws, so this test lets a caller pass none.
        if (answered) answered(request.text());
      },
      [failed = std::move(failed)](engine::WebRequest& request, const std::any&) {
        if (failed) failed(request.error());
      });
}

}  // namespace ChannelCheck
