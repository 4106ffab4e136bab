/*
 * Works through a list of picture URLs one at a time, taking a file from the device's folder when
 * it is there and from the server otherwise. Next walks over the pictures on the device and stops
 * at the first that needs a request; Fetched takes the answer and hands the following index back
 * to Next. hasDownLoad collects the finished URLs, and its size decides the closing true report,
 * while a refused name or a failed fetch reports false at once.
 */
#include "services/launch/DownLoadImage.h"

#include "core/ReadWriteSupport.h"
#include "core/tables/AssetBundelPool.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/resources/Image.h"
#include "engine/scene/Ref.h"
#include "engine/text/Format.h"
#include "services/launch/BundleList.h"
#include "services/net/WWWMgr.h"

namespace {

std::string FileOf(std::string_view url) {
  const std::size_t slash = url.rfind('/');
  return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

std::string NameOf(const std::string& file) { return file.substr(0, file.find('.')); }

}  // namespace

std::string DownLoadImage::ImageFolder() { return engine::Application::persistentDataPath() + "/ImageData/"; }

void DownLoadImage::ExcuteCall(bool isOkey) {
  if (!downLoadAllAsseteCompeleteEvent) return;
  // A copy: the caller may destroy this component from the callback.
  const std::function<void(bool)> call = downLoadAllAsseteCompeleteEvent;
  call(isOkey);
}

void DownLoadImage::SartDownImages() {
  if (imagesDownLists.empty()) return ExcuteCall(false);
  Next(0);
}

void DownLoadImage::Next(std::size_t index) {
  // Taken before a callback can run: ExcuteCall may destroy this component, and no member may be
  // touched after that.
  engine::Ref<DownLoadImage> self(this);
  for (; index < imagesDownLists.size(); ++index) {
    delayTime = 0.0f;
    const std::string& url = imagesDownLists[index];
    const std::string file = FileOf(url);
    if (!BundleList::IsSafeName(file)) {
      engine::Log::Error("picture refused: " + url);
      ExcuteCall(false);
      if (!self) return;
      continue;
    }
    const std::string local = ImageFolder() + file;
    if (!ReadWriteSupport::isExistFile(local)) {
      // The index is kept, not the URL, so imagesDownLists must not change while a request is
      // open.
      const auto answered = [self, index](engine::WebRequest& request, const std::any&) {
        if (self) self->Fetched(index, request);
      };
      Core::Kernel::WWWMgr::instance()->StartUWR(url, answered, answered);
      return;
    }
    AssetBundelPool& pool = AssetBundelPool::Instance();
    if (!pool.GetImageWithName(NameOf(file))) {
      engine::LoadResult<const engine::Image> picture = engine::Image::DecodePng(ReadWriteSupport::ReadBytes(local), local);
      if (picture) pool.AddImageWithName(NameOf(file), picture.shared());
      else engine::Log::Error(picture.error());
    }
    hasDownLoad.push_back(url);
  }
  // A failure leaves the sizes unequal: with 3 URLs and 1 failed, 2 != 3, so no true follows the
  // false.
  if (hasDownLoad.size() == imagesDownLists.size()) ExcuteCall(true);
}

void DownLoadImage::Fetched(std::size_t index, const engine::WebRequest& request) {
  const std::string& url = imagesDownLists[index];
  // A request error and an undecodable body become the same failed result, so both are logged,
  // reported and passed over alike.
  engine::LoadResult<const engine::Image> picture =
      request.failed() ? engine::LoadResult<const engine::Image>::Fail(request.error())
                       : engine::Image::DecodePng(request.bytes(), url);
  if (!picture) {
    engine::Log::Error(engine::Format("download url =[{0}],error = [{1}] ", url, picture.error()));
    engine::Ref<DownLoadImage> self(this);
    ExcuteCall(false);
    if (self) Next(index + 1);
    return;
  }
  // One side other than 8 is enough to keep a picture: 8 by 16 is saved.
  if (picture->width != 8 || picture->height != 8) {
    const std::string file = FileOf(url);
    ReadWriteSupport::WriteData(ImageFolder(), file, request.bytes());
    AssetBundelPool::Instance().AddImageWithName(NameOf(file), picture.shared());
  }
  hasDownLoad.push_back(url);
  Next(index + 1);
}
