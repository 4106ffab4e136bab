/*
 * Holds one process-wide object that answers game-server requests, with a base object standing in
 * while none is installed. The base never defers: its requests run their callback with a failure
 * before returning, and its queries give false or empty text.
 */
#include "core/services/GameServerNeighbours.h"

#include <utility>

#include "engine/log/Log.h"

namespace {

// Built on first call, so even another static's initializer can install into it.
std::unique_ptr<GameServerNeighbours>& InstalledServerNeighbours() {
  static std::unique_ptr<GameServerNeighbours> installed;
  return installed;
}

// The four request methods share this flag, so only the first failure among them is logged.
void WarnOnce() {
  static bool warned = false;
  if (warned) return;
  warned = true;
  engine::Log::Warning("game server: no server client is installed; the request fails unsent");
}

}  // namespace

GameServerNeighbours& GameServerNeighbours::Get() {
  static GameServerNeighbours base;
  // The reference dies with the installed object, so call Get again after Use.
  return InstalledServerNeighbours() ? *InstalledServerNeighbours() : base;
}

std::unique_ptr<GameServerNeighbours> GameServerNeighbours::Use(std::unique_ptr<GameServerNeighbours> neighbours) {
  // The caller now owns the previous object; discarding the result destroys it.
  return std::exchange(InstalledServerNeighbours(), std::move(neighbours));
}

void GameServerNeighbours::PostServlet(engine::GameObject* /*holder*/, std::string /*path*/, engine::WebForm /*form*/,
                                       Reply reply) {
  WarnOnce();
  // Calling an empty std::function would throw, hence the test.
  if (reply) reply("-1", false);
}

void GameServerNeighbours::PostGame(engine::WebForm /*form*/, Reply reply) {
  WarnOnce();
  if (reply) reply("-1", false);
}

bool GameServerNeighbours::GameServerKnown() { return false; }

void GameServerNeighbours::FetchUserId(Done done) {
  WarnOnce();
  if (done) done(false);
}

void GameServerNeighbours::FetchServerInfo(Done done) {
  WarnOnce();
  if (done) done(false);
}

void GameServerNeighbours::ShowNetworkProblem() {}
void GameServerNeighbours::Busy(bool /*busy*/) {}
std::string GameServerNeighbours::SysLanguage() { return {}; }
std::string GameServerNeighbours::ChannelId() { return {}; }
std::string GameServerNeighbours::DownServer() { return {}; }
void GameServerNeighbours::Toast(const std::string& /*text*/) {}

void GameServerNeighbours::DownloadPictures(engine::GameObject* /*holder*/, std::vector<std::string> /*urls*/, Done done) {
  WarnOnce();
  // Even an empty list of urls reports false here.
  if (done) done(false);
}
