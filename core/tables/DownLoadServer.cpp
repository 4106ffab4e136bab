/*
 * Looks for a table in the download pool, then among the resources, and deciphers what it found on
 * request. Both Load overloads share Decipher, whose empty result means that the failure is
 * already logged, so they only have to fall back to the text in hand. Pictures take a similar path
 * through the same pool, but without deciphering or logging here.
 */
#include "core/tables/DownLoadServer.h"

#include "core/tables/LoadResource.h"

#include "core/cipher/StreamHelper.h"
#include "core/tables/AssetBundelPool.h"
#include "core/tables/TableKey.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

// The reference tests false once its component is gone, and GetInstance uses that to decide when
// to make a new one.
engine::Ref<DownLoadServer> DownLoadServer::Instance;

namespace {

void LogLoadError(std::string_view name, std::string_view error, const engine::Object* context = nullptr) {
  engine::Log::Error("Load txtName = " + std::string(name) + ",erro = " + std::string(error), context);
}

// Decipher: the plain text of `text`, or nothing after logging why it does not decipher.
std::optional<std::string> Decipher(std::string_view name, const std::string& text,
                                    const engine::Object* context = nullptr) {
  Core::Kernel::Cipher::AESCode::Result plain = Core::Kernel::StreamHelper::Decrypt(text, TableKey::Text());
  if (!plain) {
    LogLoadError(name, plain.error, context);
    return std::nullopt;
  }
  // Success without a text becomes an empty string, which keeps it apart from the empty optional
  // that stands for failure.
  return plain.text.value_or(std::string());
}

}  // namespace

DownLoadServer* DownLoadServer::GetInstance() {
  if (!Instance) {
    engine::GameObject* object = engine::GameObject::Create(std::string(kObjectName));
    Instance = object->AddComponent<DownLoadServer>();
  }
  return Instance.Get();
}

std::string DownLoadServer::Load(std::string_view txtName, bool isDecode) const {
  std::string text = AssetBundelPool::Instance().GetTxtFileWithName(txtName);
  // An empty text counts as not downloaded, so registering one under a name brings the packaged
  // table back.
  if (text.empty()) {
    // A downloaded bundle that replaces the packaged table comes first.
    const engine::LoadResult<const engine::TextAsset> asset =
        LoadResource::Resources::Load(std::string(kTableFolder) + std::string(txtName));
    if (!asset) {
      LogLoadError(txtName, asset.error());
      return {};
    }
    text = asset->text();
  }
  if (!isDecode) return text;
  std::optional<std::string> plain = Decipher(txtName, text);
  // A caller cannot tell from the result that deciphering failed; it gets the enciphered text, and
  // only the log says so.
  return plain ? std::move(*plain) : text;
}

std::optional<std::string> DownLoadServer::Load(const engine::TextAsset* textAsset, bool isDecode) const {
  // This is the only path that returns nothing; a failed deciphering still returns the asset's own
  // text.
  if (textAsset == nullptr) {
    engine::Log::Error("_textAsset为空");
    return std::nullopt;
  }
  if (!isDecode) return textAsset->text();
  std::optional<std::string> plain = Decipher(textAsset->name, textAsset->text(), this);
  return plain ? std::move(*plain) : textAsset->text();
}

std::shared_ptr<const engine::Image> DownLoadServer::LoadImages(std::string_view name) const {
  AssetBundelPool& pool = AssetBundelPool::Instance();
  // Only a picture that is really there ends the search; an empty one stored earlier leads to a
  // new look at the resources.
  if (AssetBundelPool::Picture cached = pool.GetImageWithName(name)) return cached;
  AssetBundelPool::Picture picture;
  // Asking first keeps a name without a packaged picture from reaching LoadImage; the result then
  // stays empty.
  if (engine::Resources::Exists(name, engine::AssetKind::Image)) {
    engine::LoadResult<const engine::Image> loaded = engine::Resources::LoadImage(name);
    picture = loaded.shared();
  }
  pool.AddImageWithName(name, picture);
  return picture;
}
