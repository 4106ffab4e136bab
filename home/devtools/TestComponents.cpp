/*
 * Small test components that try out file writing and downloading, character assembly from skinned
 * parts, scene loading, clearing of settings and a long loop in Start. The file test starts its
 * download in Start and polls it in Update, where the result is checked and stored once. The two
 * character tests pick renderers by object name and attach them to the target's own bones, so the
 * naming scheme of the source objects is part of their input. On-screen buttons are drawn and
 * tested in one call, which has to be made every frame.
 */
#include "home/devtools/TestComponents.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "engine/crypto/Digest.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"
#include "engine/platform/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"

namespace {

// A variable that is set but empty counts as unset and gives the fallback.
std::string Setting(const char* name, std::string_view fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::string(value) : std::string(fallback);
}

// TargetBones: `target`'s transforms standing for `bones`, matched by name.
std::vector<engine::Ref<engine::Transform>> TargetBones(engine::GameObject* target, const std::vector<engine::Ref<engine::Transform>>& bones) {
  std::map<std::string, engine::Transform*, std::less<>> byName;
  // emplace keeps the first transform for a name, so later ones with the same name are ignored.
  for (engine::Transform* at : target->GetComponentsInChildren<engine::Transform>(true)) byName.emplace(at->gameObject()->name(), at);
  std::vector<engine::Ref<engine::Transform>> mapped;
  for (const auto& bone : bones) {
    auto found = bone ? byName.find(bone->gameObject()->name()) : byName.end();
    // A bone without a match still takes a slot, because a mesh refers to its bones by index;
    // dropping one would shift all that follow.
    mapped.push_back(found != byName.end() ? engine::Ref<engine::Transform>(found->second) : engine::Ref<engine::Transform>());
  }
  return mapped;
}

}  // namespace

// ---- WriteFileToLocal ----

void WriteFileToLocal::DescribeFields(engine::Fields<WriteFileToLocal>& /*fields*/) {}

// Address of the assets inside an Android package: the part before "!" names the archive, the part
// after it the path within.
std::string WriteFileToLocal::PathURL() { return "jar:file://" + engine::Application::dataPath() + "!/assets/"; }

bool WriteFileToLocal::CreateFile(const std::string& folder, std::string_view name, std::string_view line) {
  // Append mode creates the file if needed and otherwise adds to its end, so each call contributes
  // one line.
  std::ofstream out(std::filesystem::path(folder) / std::string(name), std::ios::app);
  out << line << '\n';
  return static_cast<bool>(out);
}

std::optional<std::vector<std::string>> WriteFileToLocal::LoadFile(const std::string& folder, std::string_view name) {
  std::ifstream in(std::filesystem::path(folder) / std::string(name));
  // A file that can't be opened gives nullopt, while an empty file gives an empty list, so callers
  // can tell the two apart.
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Writes the bundle only when no file of that name exists and the MD5 of the bytes equals the
// expected text exactly. False therefore covers three cases: already present, refused, or failed
// to write. An empty expected value is refused like a mismatch.
bool WriteFileToLocal::CreateModelFile(const std::string& folder, const std::vector<std::uint8_t>& bytes, std::string_view md5) {
  const std::filesystem::path file = std::filesystem::path(folder) / std::string(kModelName);
  if (std::filesystem::exists(file)) return false;
  const std::string got = engine::Digest::Md5Hex(engine::ByteView(bytes.data(), bytes.size()));
  if (md5.empty() || got != md5) {
    engine::Log::Warning("test bundle: its MD5 " + got + " is not the expected one; nothing written");
    return false;
  }
  return engine::Files::WriteAllBytes(file, bytes);
}

void WriteFileToLocal::Start() {
  const std::string& folder = engine::Application::persistentDataPath();
  engine::Log::Info("当前文件路径:" + folder, this);
  std::error_code ignored;
  // CreateFile appends, so without this the lines of earlier runs would pile up. The error code
  // overload doesn't throw when the removal fails.
  std::filesystem::remove(std::filesystem::path(folder) / std::string(kFileName), ignored);
  (void)CreateFile(folder, kFileName, "the first test line");
  (void)CreateFile(folder, kFileName, "the second test line");
  const std::string address = Factory()->GetGateway()->UrlDownServer() + "bundle/" + Setting("ZORV_TEST_BUNDLE", kModelName);
  download_ = engine::WebRequests::Shared().Get(address);
  // A file that couldn't be read becomes an empty list, which puts the load button on the top row.
  infoall = LoadFile(folder, kFileName).value_or(std::vector<std::string>{});
}

namespace {

// DebugButton: the button's outline drawn for this frame with its caption inside; true when the
// mouse went down inside it (the rectangle counts y from the screen's top, the mouse from its
// bottom).
bool DebugButton(DeveloperOverlay& overlay, std::size_t index, engine::Rect rect, std::string_view caption) {
  engine::DebugLines::DrawScreenRect(rect, engine::Color::white());
  overlay.Show(index, rect, caption);
  if (!engine::Input::GetMouseButtonDown(0)) return false;
  const engine::Vector2 mouse = engine::Input::mousePosition();
  // With a screen height of 1080, a mouse y of 1000 is 1080 - 1000 = 80 from the top, which lies
  // inside a button that spans 70 to 100.
  return rect.Contains({mouse.x, static_cast<float>(engine::Screen::height()) - mouse.y});
}

}  // namespace

constexpr float kLineHeight = 30.0f;

engine::Rect WriteFileToLocal::LoadButtonRect() const {
  // The button moves down one row per line: two lines give y = 10 + 30 * 2 = 70.
  return {10.0f, 10.0f + kLineHeight * static_cast<float>(infoall.size()), 200.0f, kLineHeight};
}

void WriteFileToLocal::Update() {
  // The file's lines, one a row above the load button.
  for (std::size_t i = 0; i < infoall.size(); ++i) {
    // Caption 0 belongs to the load button, so the lines start at 1.
    overlay_.Show(i + 1, {10.0f, 10.0f + kLineHeight * static_cast<float>(i), 400.0f, kLineHeight}, infoall[i]);
  }
  if (DebugButton(overlay_, 0, LoadButtonRect(), kLoadButton)) LoadModel();
  if (!download_ || !download_->IsDone()) return;
  // Moving the request out empties download_, so later frames stop at the check above and the
  // result is handled once. A failed download isn't tried again for the same reason.
  std::shared_ptr<engine::WebRequest> done = std::move(download_);
  if (done->failed()) {
    engine::Log::Warning("test bundle: " + done->error(), this);
    return;
  }
  const auto bytes = done->bytes();
  (void)CreateModelFile(engine::Application::persistentDataPath(), std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                        Setting("ZORV_TEST_BUNDLE_MD5", ""));
}

void WriteFileToLocal::LoadModel() {
  const std::string path = "jar:file://" + engine::Application::persistentDataPath() + "//" + std::string(kModelName);
  engine::Log::Info("test bundle: loading " + path + " (the engine loads bundles by name, not by this address)", this);
}

// ---- TestGenerate ----

void TestGenerate::DescribeFields(engine::Fields<TestGenerate>& fields) {
  fields.Add("source", &TestGenerate::source).Add("target", &TestGenerate::target);
}

// Merges piece "1" of each listed part into one skinned mesh on the target. Parts that are absent,
// have no piece "1" or have no mesh are left out, and the rest are still combined.
void TestGenerate::Start() {
  if (!source || !target) return;
  std::map<std::string, std::map<std::string, engine::SkinnedMeshRenderer*>, std::less<>> parts;
  for (auto* skin : source->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    const std::string& name = skin->gameObject()->name();
    // Split at the first dash: "top-1" is piece "1" of part "top", and "hair-1-a" would be piece
    // "1-a" of "hair". Names without a dash are skipped.
    const std::size_t dash = name.find('-');
    if (dash == std::string::npos) continue;
    parts[name.substr(0, dash)][name.substr(dash + 1)] = skin;
  }
  for (const auto& [part, pieces] : parts) engine::Log::Info("partName=" + part + " part=" + std::to_string(pieces.size()), this);
  auto* combined = target->AddComponent<engine::SkinnedMeshRenderer>();
  std::vector<engine::CombineInstance> instances;
  std::vector<std::shared_ptr<engine::Material>> materials;
  std::vector<engine::Ref<engine::Transform>> bones;
  for (std::string_view part : {"eyes", "face", "hair", "pants", "shoes", "top"}) {
    auto pieces = parts.find(part);
    if (pieces == parts.end()) continue;
    auto piece = pieces->second.find("1");
    if (piece == pieces->second.end() || !piece->second->sharedMesh()) continue;
    // Meshes, materials and bones are appended in the same pass, so the three lists keep the same
    // part order. A bone used by two parts is listed twice, which keeps each part's run of bones
    // whole.
    instances.push_back({piece->second->sharedMesh(), 0, engine::Matrix4x4::identity()});
    for (const auto& material : piece->second->sharedMaterials()) materials.push_back(material);
    for (const auto& bone : TargetBones(target.Get(), piece->second->bones())) bones.push_back(bone);
  }
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->CombineMeshes(instances, false, false);
  combined->SetSharedMesh(mesh);
  combined->SetSharedMaterials(std::move(materials));
  combined->SetBones(std::move(bones));
  engine::Log::Info("TestGenerate: plays idle1", this);
}

void TestGenerateV2::DescribeFields(engine::Fields<TestGenerateV2>& fields) {
  fields.Add("source", &TestGenerateV2::source).Add("target", &TestGenerateV2::target);
}

// Makes one holder with an empty renderer under the target for each part found in the source, then
// fills the holders with the starting pieces. The source is loaded from resources if none was set.
void TestGenerateV2::Start() {
  if (!source) {
    auto made = engine::Resources::LoadTemplate("c00_e00Test");
    if (!made) {
      engine::Log::Warning("TestGenerateV2: no test resource c00_e00Test", this);
      return;
    }
    source = engine::Ref<engine::GameObject>(made->Instantiate(nullptr));
  }
  if (!target) return;
  for (auto* skin : source->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    const std::string& name = skin->gameObject()->name();
    if (name.size() <= 4) continue;
    // The first four characters are a prefix. "c00_e00_1" leaves "e00_1", and the text after its
    // first underscore, "1", is the part.
    const std::string rest = name.substr(4);
    const std::size_t cut = rest.find('_');
    const std::string part = cut == std::string::npos ? rest : rest.substr(cut + 1);
    // Several pieces can belong to one part, and they share its holder.
    if (target->transform()->Find(part) != nullptr) continue;
    engine::GameObject* holder = engine::GameObject::Create(part);
    holder->transform()->SetParent(target->transform(), false);
    holder->AddComponent<engine::SkinnedMeshRenderer>();
  }
  // Has to follow the loop above, since ChangePart returns without a word when a part has no
  // holder.
  for (std::string_view part : {"0", "1", "2", "3"}) ChangePart(part, "e00");
  ChangePart("4", "h00");
}

// Swaps the first source renderer whose name, after its four-character prefix, is piece,
// underscore, part: "e00" and "1" match "c00_e00_1". If nothing matches, the holder keeps what it
// had.
void TestGenerateV2::ChangePart(std::string_view part, std::string_view piece) {
  if (!source || !target) return;
  engine::Transform* holder = target->transform()->Find(part);
  if (holder == nullptr) return;
  for (auto* skin : source->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    const std::string& name = skin->gameObject()->name();
    if (name.size() <= 4 || name.substr(4) != std::string(piece) + "_" + std::string(part)) continue;
    auto* into = holder->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    if (into == nullptr) return;
    into->SetSharedMesh(skin->sharedMesh());
    into->SetSharedMaterials(skin->sharedMaterials());
    // Mesh, materials and bones change together, and the bones are the target's own, so the piece
    // follows the target's skeleton and not the source's.
    into->SetBones(TargetBones(target.Get(), skin->bones()));
    holder->gameObject()->SetLayer(22);
    return;
  }
}

// ---- scenes and settings ----

void TestLoadScene::DescribeFields(engine::Fields<TestLoadScene>& fields) { fields.Add("sceneName", &TestLoadScene::sceneName); }
void TestLoadScene::Update() {
  if (DebugButton(overlay_, 0, kButtonRect, kButton)) Press();
}

void TestLoadScene::Press() { (void)engine::SceneManager::LoadScene(sceneName); }

void SceneChanger::DescribeFields(engine::Fields<SceneChanger>& fields) { fields.Add("sceneName", &SceneChanger::sceneName); }
void SceneChanger::Update() {
  if (DebugButton(overlay_, 0, kButtonRect, kButton)) Press();
}

// The asynchronous counterpart of TestLoadScene's Press; the completion callback does nothing.
void SceneChanger::Press() { (void)engine::SceneManager::LoadSceneAsync(sceneName, [] {}); }

// Wipes every stored setting as soon as the component starts, then saves so that the deletion is
// kept.
void TestguideClearPlayerPrefs::Start() {
  engine::Prefs::Shared().DeleteAll();
  if (!engine::Prefs::Shared().Save()) engine::Log::Warning("test: the cleared settings could not be saved", this);
}

void FindCompentInNowScence::DescribeFields(engine::Fields<FindCompentInNowScence>& /*fields*/) {}

// Walks from the object up to its root and puts each parent's name in front, which gives
// "Root/Panel/Button" for a button two levels down. The object must not be null.
std::string FindCompentInNowScence::GetFullPath(const engine::GameObject* object) {
  std::string path;
  for (const engine::Transform* at = object->transform(); at != nullptr; at = at->parent()) {
    path = path.empty() ? at->gameObject()->name() : at->gameObject()->name() + "/" + path;
  }
  return path;
}

// Runs a hundred million additions inside one Start call, so the frame waits until they are done,
// and logs ten times on the way.
void AsynTestLoadedObject::Start() {
  std::uint32_t sum = 0;
  for (std::uint32_t i = 0; i < 100000000u; ++i) {
    // The unsigned sum wraps modulo 2^32, which is well defined, and the log shows it as signed.
    // At i = 10000000 the true sum 50000005000000 wraps to 2290707264 and is printed as
    // -2004260032.
    sum += i;
    if (i % 10000000u == 0) engine::Log::Info("a : " + std::to_string(static_cast<std::int32_t>(sum)) + " i = " + std::to_string(i), this);
  }
}
