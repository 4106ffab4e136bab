// GameServerLink: the game-server client's answers to the small services' seam
// (core/services/GameServerNeighbours.h), installed by the composition root: servlet posts
// through a one-shot ZorvHttpPost and game-servlet posts through WWWMgr, each with the account
// secret; the gateway's log-in and server information as the pre-steps; the hub's spinner,
// network popup and simple popup; the picture downloader.
//
// Example:
//   GameServerNeighbours::Use(std::make_unique<GameServerLink>());
#pragma once

#include "core/services/GameServerNeighbours.h"

class GameServerLink : public GameServerNeighbours {
 public:
  void PostServlet(engine::GameObject* holder, std::string path, engine::WebForm form, Reply reply) override;
  void PostGame(engine::WebForm form, Reply reply) override;
  bool GameServerKnown() override;
  void FetchUserId(Done done) override;
  void FetchServerInfo(Done done) override;
  void ShowNetworkProblem() override;
  void Busy(bool busy) override;
  std::string SysLanguage() override;
  std::string ChannelId() override;
  void Toast(const std::string& text) override;
  std::string DownServer() override;
  void DownloadPictures(engine::GameObject* holder, std::vector<std::string> urls, Done done) override;
};
