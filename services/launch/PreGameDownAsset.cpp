/*
 * Brings the device's asset bundles up to the server's list before the game starts.
 * PreGameDownAsset has the texts fetched by DownLoadTxtFile, which leaves the server's list in
 * AssetBundelPool, compares that list with the device's file and hands the changed names to
 * DownAssetBundle, which reads the same cached list for its digests. Both downloaders hold one
 * request at a time: Fetch sends it, Fetched handles the answer and calls Fetch with the next
 * index. Callbacks may destroy the component that runs them, so a Ref is checked before work goes
 * on. The flag ended_ lets the first outcome of the step stand.
 */
#include "services/launch/PreGameDownAsset.h"

#include <algorithm>
#include <utility>

#include "core/PlayerPrefs.h"
#include "core/ReadWriteSupport.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/AssetBundelPool.h"
#include "engine/crypto/Digest.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/text/Format.h"
#include "services/launch/DownAssetManager.h"
#include "services/net/GameLanguageIP.h"
#include "services/net/WWWMgr.h"

namespace {

// The span points into `text`, which must outlive its use; a temporary written inside a call's
// arguments lives until that call is done.
std::span<const std::uint8_t> AsSpan(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string ListFileName() {
  std::string name(PreGameDownAsset::kBundleList);
  return name.append(".txt");
}

std::string LocalBundleFolder() { return ReadWriteSupport::asseBundleLocalPath() + "bundle/"; }

// An empty body counts as a failed download, for texts and bundles alike.
bool Empty(const engine::WebRequest& request) { return request.bytes().empty(); }

// CachedList: the list text the text downloader put into the cache.
std::string CachedList() {
  const std::vector<std::uint8_t> bytes = AssetBundelPool::Instance().GetBytesWithName(PreGameDownAsset::kBundleList);
  return std::string(bytes.begin(), bytes.end());
}

// PreGameDownAssetReport: calls a copy of `event`, since the caller may destroy the downloader, and with it the
// stored callback, from inside it.
void PreGameDownAssetReport(const std::function<void(bool)>& event, bool isSuccess) {
  if (!event) return;
  const std::function<void(bool)> call = event;
  call(isSuccess);
}

}  // namespace

// --- DownLoadTxtFile -------------------------------------------------------------------------

std::string DownLoadTxtFile::NameOfUrl(std::string_view url) {
  const std::size_t slash = url.rfind('/');
  std::string_view name = slash == std::string_view::npos ? url : url.substr(slash + 1);
  // Without a dot, find gives npos and the whole piece stays. A query goes with the extension:
  // "x.txt?time=5" gives "x".
  return std::string(name.substr(0, name.find('.')));
}

void DownLoadTxtFile::SartDown() { Fetch(0); }

// The call past the end decides the outcome. A failed text has reported false already and is not
// in hasDownLoadList, so true follows only when the sizes agree.
void DownLoadTxtFile::Fetch(std::size_t index) {
  if (index >= downloadLists.size()) {
    if (hasDownLoadList.size() == downloadLists.size()) PreGameDownAssetReport(downLoadAllAsseteCompeleteEvent, true);
    return;
  }
  engine::Ref<DownLoadTxtFile> self(this);
  const auto answered = [self, index](engine::WebRequest& request, const std::any&) {
    if (self) self->Fetched(index, request);
  };
  Core::Kernel::WWWMgr::instance()->StartUWR(downloadLists[index], answered, answered);
}

void DownLoadTxtFile::Fetched(std::size_t index, const engine::WebRequest& request) {
  const std::string name = NameOfUrl(downloadLists[index]);
  engine::Ref<DownLoadTxtFile> self(this);
  if (request.failed() || Empty(request)) {
    engine::Log::Warning("text download failed: " + name + " " + request.error());
    PreGameDownAssetReport(downLoadAllAsseteCompeleteEvent, false);
  } else {
    AssetBundelPool& pool = AssetBundelPool::Instance();
    // The server's bundle list stays in the cache and is not written over the device's file of the
    // same name: that file must tell which bundles were saved here, or the comparison would find
    // nothing to fetch.
    if (name == PreGameDownAsset::kBundleList) {
      pool.AddBytesWithName(name, std::vector<std::uint8_t>(request.bytes().begin(), request.bytes().end()));
    } else {
      ReadWriteSupport::WriteTextToNative(ReadWriteSupport::textLocalPath(), name + ".txt", request.bytes());
    }
    pool.AddTxtFileWithName(name, request.text());
    hasDownLoadList.push_back(downloadLists[index]);
  }
  // The caller may have destroyed this downloader from its callback.
  if (self) Fetch(index + 1);
}

void DownLoadTxtFile::UseLaunchDownServer() {
  ReadWriteSupport::_svUrlDir = EncryptServiceImpl::UrlDownServer() + "www_zorv/" + ReadWriteSupport::m_curPlatform + "/";
  // Dropped with the change of address, so that a format kept from an earlier one is not used
  // again.
  ReadWriteSupport::_fmtUTxt.clear();
}

void DownLoadTxtFile::StartOn(engine::GameObject* owner, const std::vector<std::string>& names,
                              std::function<void(bool)> callback) {
  // Must come before the loop, which builds each URL from fmtUrlText().
  UseLaunchDownServer();
  auto* texts = owner->AddComponent<DownLoadTxtFile>();
  for (const std::string& name : names) {
    std::string trimmed = name;
    // Traced for " a\r\n": this leaves "a\r\n", the next line leaves "a". For a name of blanks
    // alone this erases everything, and npos + 1 wraps to 0 in the next line, so the name is
    // empty.
    trimmed.erase(0, trimmed.find_first_not_of(" \t\r\n"));
    trimmed.erase(trimmed.find_last_not_of(" \t\r\n") + 1);
    texts->downloadLists.push_back(engine::Format(ReadWriteSupport::fmtUrlText(), trimmed));
  }
  engine::Ref<DownLoadTxtFile> ref(texts);
  // Destroying the component also destroys this stored function; `callback` survives because
  // PreGameDownAssetReport runs a copy. It also ends the chain in Fetched, so after a failed text
  // the remaining names are not fetched and `callback` runs once at most.
  texts->downLoadAllAsseteCompeleteEvent = [ref, callback = std::move(callback)](bool isSuccess) {
    if (!ref) return;
    engine::Object::DestroyImmediate(ref.Get());
    if (callback) callback(isSuccess);
  };
  texts->SartDown();
}

// --- DownAssetBundle -------------------------------------------------------------------------

void DownAssetBundle::StartDown() {
  // Progress and completion compare this list's size with downPathListInfo, so it has to start
  // empty.
  downedPathListInfo.clear();
  if (downPathListInfo.empty()) {
    PreGameDownAssetReport(downloadCompelete, true);
    return;
  }
  pathHead = downLoadFromNative ? "jar:file://" + engine::Application::dataPath() + "!/assets/" +
                                      ReadWriteSupport::m_curPlatform + "/bundle/"
                                : ReadWriteSupport::serviceAddres() + "bundle/";
  // Read from the cache, so the text downloader must have stored the list before this call.
  const std::string list = CachedList();
  std::string temp(PreGameDownAsset::kBundleList);
  ReadWriteSupport::WriteTextToNative(ReadWriteSupport::textLocalPath(), temp.append("Temp.txt"), AsSpan(list));
  nowList_ = BundleList::GetBundleInfo(list).value_or(BundleList::Entries{});
  // The device's present list is the base to which each saved bundle is added, so bundles from
  // earlier runs stay recorded.
  accumulated_ = ReadWriteSupport::ReadNativeText(ReadWriteSupport::textLocalPath() + ListFileName());
  Fetch(0);
}

void DownAssetBundle::Fetch(std::size_t index) {
  if (index >= downPathListInfo.size()) return;
  delayTime = 0.0f;
  const std::string& name = downPathListInfo[index];
  // Checked before the URL is built, so a refused name reaches neither the server nor a file path.
  if (!BundleList::IsSafeName(name)) return Failed(index, "refused bundle name");
  std::string url = pathHead + name;
  engine::Ref<DownAssetBundle> self(this);
  const auto answered = [self, index](engine::WebRequest& request, const std::any&) {
    if (self) self->Fetched(index, request);
  };
  Core::Kernel::WWWMgr::instance()->StartWww(std::move(url), answered, answered);
}

void DownAssetBundle::SaveList() const {
  ReadWriteSupport::WriteTextToNative(ReadWriteSupport::textLocalPath(), ListFileName(), AsSpan(accumulated_));
}

// A failure does not stop the download: the list is saved first, as the callback may destroy this
// component, then false is reported and the next bundle is asked for.
void DownAssetBundle::Failed(std::size_t index, const std::string& why) {
  engine::Log::Error(why + "         " + pathHead + downPathListInfo[index]);
  SaveList();
  engine::Ref<DownAssetBundle> self(this);
  PreGameDownAssetReport(downloadCompelete, false);
  if (self) Fetch(index + 1);
}

void DownAssetBundle::Fetched(std::size_t index, const engine::WebRequest& request) {
  const std::string& name = downPathListInfo[index];
  if (request.failed() || Empty(request)) return Failed(index, request.failed() ? request.error() : "empty bundle");
  // Searched from the end, so of two lines with the same name the later one counts.
  const auto entry = std::find_if(nowList_.rbegin(), nowList_.rend(),
                                  [&](const Md5VersionInfo& info) { return info.resourceName == name; });
  // A bundle that does not match its list entry is damaged or not the one listed: keeping it
  // would have the device's list vouch for a file it never checked.
  if (entry == nowList_.rend() || engine::Digest::Md5Hex(request.bytes()) != entry->md5) {
    return Failed(index, "bundle digest does not match its list");
  }
  // Written before its line joins accumulated_, so the list does not name a bundle whose file has
  // not been written yet.
  ReadWriteSupport::WriteAssetbundleToNative(LocalBundleFolder(), name, request.bytes(),
                                             static_cast<int>(request.bytes().size()));
  downedPathListInfo.push_back(ReadWriteSupport::serviceAddres() + name);
  // Counts saved bundles, not tried ones: 1 of 4 gives 0.25, and after a failure the share stays
  // below 1.
  LaunchScreen::Get().SetPercentage(static_cast<float>(downedPathListInfo.size()) /
                                    static_cast<float>(downPathListInfo.size()));
  // On a fresh device the text starts empty, so the leading newline leaves an empty first line in
  // the place of the header, which the reader skips.
  accumulated_ += "\n" + BundleList::Line(*entry);
  // Goes by the place in the list, not by the number saved. If the bundle at index 5 fails, this
  // line is not reached, but Failed saves the list itself.
  if (index % kSaveEvery == 0) SaveList();
  engine::Ref<DownAssetBundle> self(this);
  // Reached when no bundle has failed. With 3 bundles and 1 failed the size stops at 2, and the
  // run ends in Fetch without a further report.
  if (downedPathListInfo.size() == downPathListInfo.size()) {
    PreGameDownAssetReport(downloadCompelete, true);
    return;
  }
  if (self) Fetch(index + 1);
}

// --- PreGameDownAsset ------------------------------------------------------------------------

std::vector<std::string> PreGameDownAsset::ChangedBundles(const BundleList::Entries& old, const BundleList::Entries& now) {
  const auto digests = BundleList::Digests(old);
  std::vector<std::string> changed;
  for (const Md5VersionInfo& info : now) {
    const auto found = digests.find(info.resourceName);
    // Bundles that `old` has and `now` lacks are not reported, and their files are left alone
    // here.
    if (found == digests.end() || found->second != info.md5) changed.push_back(info.resourceName);
  }
  return changed;
}

void PreGameDownAsset::StartDown(std::function<void()> callback) {
  readyToStartGame = std::move(callback);
  ended_ = false;
  // With the switch off, the callback runs inside this call, before StartDown returns.
  if (!ZorvServiceFactory::SharedZorvServiceFactory()->isDownLoadAsset) return Ready();
  DownLoadTxtFile::UseLaunchDownServer();
  const std::string local = ReadWriteSupport::ReadNativeText(ReadWriteSupport::textLocalPath() + ListFileName());
  // A damaged device list only costs a full download, so it reads as none.
  oldBundleInfoList = BundleList::GetBundleInfo(local).value_or(BundleList::Entries{});
  engine::Ref<PreGameDownAsset> self(this);
  DownText({std::string(kBundleList), std::string(kResourceMap)}, [self](bool isSuccess) {
    if (self) self->TextsFetched(isSuccess);
  });
}

void PreGameDownAsset::DownText(const std::vector<std::string>& needDownText, std::function<void(bool)> callback) {
  DownLoadTxtFile::StartOn(gameObject(), needDownText, std::move(callback));
}

void PreGameDownAsset::TextsFetched(bool isSuccess) {
  if (!isSuccess) return Fail();
  std::optional<BundleList::Entries> now = BundleList::GetBundleInfo(AssetBundelPool::Instance().GetTxtFileWithName(kBundleList));
  // An unreadable list gives nullopt and fails the step; a readable list without entries is an
  // empty vector and ends it well below.
  if (!now) return Fail();
  nowBundleInfoList = std::move(*now);
  needDownLoadList = ChangedBundles(oldBundleInfoList, nowBundleInfoList);
  if (nowBundleInfoList.empty() || needDownLoadList.empty()) return Ready();
  auto* bundles = gameObject()->AddComponent<DownAssetBundle>();
  bundles->downPathListInfo = needDownLoadList;
  // The first entry's downLoadType decides for the whole list. front() needs an entry, which the
  // return above for an empty list guarantees.
  bundles->downLoadFromNative = useDownLoadFromNativeStrategy && nowBundleInfoList.front().downLoadType == 1;
  engine::Ref<PreGameDownAsset> self(this);
  // Set before StartDown, which can report within the call, for example when the first name is
  // refused.
  bundles->downloadCompelete = [self](bool ok) {
    if (self) self->DownAssetBundleComplete(ok);
  };
  bundles->StartDown();
  LaunchScreen::Get().SetDownUI();
}

void PreGameDownAsset::DownAssetBundleComplete(bool isSuccess) {
  // DownAssetBundle goes on after a failure and may report again; those reports are dropped here.
  if (ended_) return;
  if (!isSuccess) return Fail();
  Quillon::PlayerPrefs::SetBool(kHasDownloaded, true, true);
  // The server's list now replaces the grown one, which also drops bundles it no longer names. A
  // failed bundle would have ended the step above, so the list is not taken over with one missing.
  ReadWriteSupport::WriteTextToNative(ReadWriteSupport::textLocalPath(), ListFileName(), AsSpan(CachedList()));
  Ready();
}

void PreGameDownAsset::Ready() {
  // Set before the callback, so that a later bundle report neither runs it again nor opens the
  // restart page.
  ended_ = true;
  if (readyToStartGame) readyToStartGame();
}

void PreGameDownAsset::Fail() {
  if (ended_) return;
  ended_ = true;
  LaunchScreen::Get().ShowNetworkPage();
}
