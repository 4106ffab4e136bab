// GameServerNeighbours: what the small services below the page floors (the live events, the
// messages) ask of the game-server client: posting a servlet form from one of their objects or
// the game servlet's form through the transport, each with the account secret; fetching the user
// id or the server information first; the network-problem popup; the busy spinner with the
// frozen buttons; the download server's pictures kept on the device.
//
// The composition root installs the game-server client's answers (services/net/GameServerLink);
// before that, and in a program without a server client, every post fails at once as a
// transport failure ("-1", false) with one warning, and nothing is fetched. Tests that need a
// fake install one with Use and put back what they found.
//
// Example:
//   engine::WebForm form;
//   form.AddField("event_id", "1001");
//   GameServerNeighbours::Get().PostServlet(holder, "/Zorv/EventServlet/GetEventResult", std::move(form),
//       [](const std::string& reply, bool ok) { ... });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebForm.h"

namespace engine {
class GameObject;
}

class GameServerNeighbours {
 public:
  // Reply: the reply's text and whether it came (a failure is ("-1", false)).
  using Reply = std::function<void(const std::string& text, bool ok)>;
  using Done = std::function<void(bool ok)>;

  virtual ~GameServerNeighbours() = default;

  static GameServerNeighbours& Get();
  // Use: installs `neighbours` (none: the base) and returns the one it replaces.
  static std::unique_ptr<GameServerNeighbours> Use(std::unique_ptr<GameServerNeighbours> neighbours);

  // PostServlet: a one-shot post on `holder` to the game server's `path`, `time_ms` appended; the
  // reply follows the post component's rules. Destroying the holder ends it unanswered.
  virtual void PostServlet(engine::GameObject* holder, std::string path, engine::WebForm form, Reply reply);
  // PostGame: the form to the game servlet ("/Zorv/servlet/ZorvGame") through the transport,
  // one attempt; the reply's body as it came.
  virtual void PostGame(engine::WebForm form, Reply reply);
  // GameServerKnown: the server information has named the game server (not the placeholder).
  virtual bool GameServerKnown();
  // FetchUserId: the gateway's log-in, spinner shown; FetchServerInfo: the gateway's server
  // information, spinner shown. `done` gets whether it worked.
  virtual void FetchUserId(Done done);
  virtual void FetchServerInfo(Done done);
  virtual void ShowNetworkProblem();
  // Busy: the spinner shown and the buttons frozen (true), or both undone.
  virtual void Busy(bool busy);
  // SysLanguage: the language name the server is told; ChannelId: the gateway's channel id.
  virtual std::string SysLanguage();
  virtual std::string ChannelId();
  // Toast: a short text shown over the screen.
  virtual void Toast(const std::string& text);
  // DownServer: the download server's base address ("" before the gateway's notice named it).
  virtual std::string DownServer();
  // DownloadPictures: the pictures at `urls` kept on the device and in the content cache by a
  // downloader on `holder`, which goes when it is done; `done` runs once, true when every
  // picture arrived.
  virtual void DownloadPictures(engine::GameObject* holder, std::vector<std::string> urls, Done done);
};
