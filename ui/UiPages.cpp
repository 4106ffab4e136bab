/*
 * Builds interface pages from stored templates and finds the root to hang them under. Load goes
 * through LoadInItsPlace, which registers the common atlas, loads the template and instantiates
 * it; Load then overwrites the root's placement. The atlas registry is the shared state: once an
 * atlas is registered, later pages skip reading its file.
 */
#include "ui/UiPages.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Atlas.h"

bool UiPages::EnsureAtlas(std::string_view name) {
  if (engine::Atlas::Find(name) != nullptr) return true;
  const std::string path = "atlases/" + std::string(name);
  const auto text = engine::Resources::LoadText(path);
  if (!text) {
    engine::Log::Error("UiPages: the atlas \"" + path + "\" cannot be read (" + text.error() + ")");
    return false;
  }
  // The file was read, but its content may still fail to parse; nothing is registered then, so a
  // later call tries again.
  auto atlas = engine::Atlas::FromJson(text->text());
  if (!atlas) return false;  // FromJson has said why
  engine::Atlas::Register(std::move(*atlas));
  return true;
}

engine::GameObject* UiPages::LoadInItsPlace(std::string_view path, engine::Transform* parent) {
  // Sprites resolve their atlas when the template is built, so the atlas comes first; a page
  // without it still builds, its sprites drawing nothing until the atlas is registered.
  EnsureAtlas(kCommonAtlas);
  const auto page = engine::Resources::LoadTemplate(path);
  if (!page) {
    engine::Log::Error("UiPages: the page \"" + std::string(path) + "\" cannot be built (" + page.error() + ")");
    return nullptr;
  }
  return page->Instantiate(parent);
}

engine::GameObject* UiPages::Load(std::string_view path, engine::Transform* parent, engine::Vector3 localPosition) {
  engine::GameObject* built = LoadInItsPlace(path, parent);
  if (built == nullptr) return nullptr;
  engine::Transform* at = built->transform();
  // These are local values, set after instantiation because they replace what the template
  // authored for its root. Children keep their own placement.
  at->SetLocalPosition(localPosition);
  at->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  at->SetLocalScale({1.0f, 1.0f, 1.0f});
  return built;
}

engine::Transform* UiPages::ActiveSceneRoot() {
  const engine::Scene active = engine::SceneManager::GetActiveScene();
  // The search can also meet roots of other loaded scenes, so the scene is compared; the first
  // match wins.
  for (engine::WidgetRoot* root : engine::Object::FindObjectsOfType<engine::WidgetRoot>()) {
    if (root->gameObject()->scene() == active) return root->transform();
  }
  return nullptr;
}
