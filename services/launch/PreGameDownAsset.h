// The asset download step of the launch and its two downloaders.
//
// DownLoadTxtFile fetches texts from the download server one after the other into the content
// cache (and, but for the bundle list, the local text folder). PreGameDownAsset compares the
// server's bundle list with the device's and hands the changed bundles to DownAssetBundle,
// which saves each into the local bundle folder once its MD5 matches the list, and keeps the
// device's list current so that an interrupted download fetches only what is missing.
//
// A bundle name from the server never chooses where a file lands outside the bundle folder:
// names with "..", "\" or an absolute path are refused. An unreadable server list fails the
// step (the launch screen offers the restart).
//
// Example:
//   auto* step = owner->AddComponent<PreGameDownAsset>();
//   step->StartDown([] { /* go on with the launch */ });
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "services/launch/BundleList.h"

namespace engine {
class GameObject;
class WebRequest;
}

class DownLoadTxtFile : public engine::ComponentOf<DownLoadTxtFile> {
 public:
  std::vector<std::string> downloadLists;
  std::function<void(bool)> downLoadAllAsseteCompeleteEvent;
  std::vector<std::string> hasDownLoadList;

  void SartDown();
  void NewSartDown() { SartDown(); }
  // StartOn: adds a downloader to `owner` for the server texts `names` (each trimmed) and starts
  // it; the downloader is destroyed on its first report, before `callback` runs.
  static void StartOn(engine::GameObject* owner, const std::vector<std::string>& names,
                      std::function<void(bool)> callback);
  // UseLaunchDownServer: the texts and bundles come from the download server the launch talks to.
  static void UseLaunchDownServer();
  // NameOfUrl: the last "/" piece of `url`, cut before its first ".".
  static std::string NameOfUrl(std::string_view url);

 private:
  void Fetch(std::size_t index);
  void Fetched(std::size_t index, const engine::WebRequest& request);
};

class DownAssetBundle : public engine::ComponentOf<DownAssetBundle> {
 public:
  std::vector<std::string> downPathListInfo;
  std::function<void(bool)> downloadCompelete;
  bool downLoadFromNative = false;
  std::vector<std::string> downedPathListInfo;
  std::string pathHead;
  float delayTime = 0.0f;

  // kSaveEvery: the device's list is written after the 1st, 6th, 11th... bundle.
  static constexpr std::size_t kSaveEvery = 5;

  void StartDown();
  static std::optional<BundleList::Entries> GetBundleInfo(std::string_view data) {
    return BundleList::GetBundleInfo(data);
  }

 private:
  void Fetch(std::size_t index);
  void Failed(std::size_t index, const std::string& why);
  void Fetched(std::size_t index, const engine::WebRequest& request);
  void SaveList() const;

  BundleList::Entries nowList_;
  std::string accumulated_;
};

class PreGameDownAsset : public engine::ComponentOf<PreGameDownAsset> {
 public:
  static constexpr std::string_view kBundleList = "versionInfoMd5";
  static constexpr std::string_view kResourceMap = "dynamicUpdataData";
  static constexpr std::string_view kHasDownloaded = "K_HASD";

  std::function<void()> readyToStartGame;
  BundleList::Entries oldBundleInfoList;
  BundleList::Entries nowBundleInfoList;
  std::vector<std::string> needDownLoadList;
  bool useDownLoadFromNativeStrategy = false;

  // StartDown: the step; `callback` runs when it ends well (at once while the factory's
  // isDownLoadAsset is off). A failure shows the launch screen's restart page instead.
  void StartDown(std::function<void()> callback);
  void DownText(const std::vector<std::string>& needDownText, std::function<void(bool)> callback);
  void DownAssetBundleComplete(bool isSuccess);
  void SwitchToMainScene() { Ready(); }
  void LoadAssetBundle() { Ready(); }
  static std::optional<BundleList::Entries> GetBundleInfo(std::string_view data) {
    return BundleList::GetBundleInfo(data);
  }
  static std::optional<BundleVersion> GetBundleVersionData(std::string_view data) {
    return BundleList::GetBundleVersionData(data);
  }
  // ChangedBundles: the names of `now` whose digest differs from `old`'s (or that `old` lacks),
  // in `now`'s order.
  static std::vector<std::string> ChangedBundles(const BundleList::Entries& old, const BundleList::Entries& now);

 private:
  void TextsFetched(bool isSuccess);
  void Ready();
  void Fail();
  bool ended_ = false;
};
