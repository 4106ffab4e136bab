// The components and records developers place in test scenes to try one technique each; nothing
// in the game refers to them, and they exist only in developer builds. Each debug button is drawn
// every frame as an outline by the engine's debug lines with its caption inside as an interface
// label (DeveloperOverlay.h); a mouse press inside it runs the button's operation, which a test
// may also call. The test scene "SC_DevTools" holds them.
//
// Example (a test scene): {"name": "FileTest", "components": [{"type": "WriteFileToLocal"}]}
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "home/devtools/DeveloperOverlay.h"

namespace engine {
class WebRequest;
}  // namespace engine

// WriteFileToLocal: writes and reads a text file in the writable data folder, and fetches a
// bundle from the local game server's download folder (the setting ZORV_TEST_BUNDLE_MD5 names
// the MD5 it must have; a missing or different digest writes nothing).
class WriteFileToLocal : public engine::ComponentOf<WriteFileToLocal> {
 public:
  ZORV_COMPONENT(WriteFileToLocal);
  static void DescribeFields(engine::Fields<WriteFileToLocal>& fields);
  static constexpr std::string_view kFileName = "FileName.txt";
  static constexpr std::string_view kModelName = "Model.assetbundle";
  static constexpr std::string_view kLoadButton = "加载模型";
  static std::string PathURL();

  std::vector<std::string> infoall;
  void Start() override;
  void Update() override;
  void OnDisable() override { overlay_.Hide(); }
  void OnDestroy() override { overlay_.Clear(); }
  static bool CreateFile(const std::string& folder, std::string_view name, std::string_view line);
  static std::optional<std::vector<std::string>> LoadFile(const std::string& folder, std::string_view name);
  // CreateModelFile: the downloaded bytes as the model file, when their MD5 is the expected one.
  static bool CreateModelFile(const std::string& folder, const std::vector<std::uint8_t>& bytes, std::string_view md5);
  void LoadModel();
  // LoadButtonRect: the load button's place, in the row below the file's lines.
  engine::Rect LoadButtonRect() const;

 private:
  std::shared_ptr<engine::WebRequest> download_;
  DeveloperOverlay overlay_;
};

// TestGenerate, TestGenerateV2: combine a character's parts into one skinned mesh.
class TestGenerate : public engine::ComponentOf<TestGenerate> {
 public:
  ZORV_COMPONENT(TestGenerate);
  static void DescribeFields(engine::Fields<TestGenerate>& fields);
  engine::Ref<engine::GameObject> source, target;
  void Start() override;
};

class TestGenerateV2 : public engine::ComponentOf<TestGenerateV2> {
 public:
  ZORV_COMPONENT(TestGenerateV2);
  static void DescribeFields(engine::Fields<TestGenerateV2>& fields);
  engine::Ref<engine::GameObject> source, target;
  void Start() override;
  void ChangePart(std::string_view part, std::string_view piece);
};

class TestLoadScene : public engine::ComponentOf<TestLoadScene> {
 public:
  ZORV_COMPONENT(TestLoadScene);
  static void DescribeFields(engine::Fields<TestLoadScene>& fields);
  static constexpr std::string_view kButton = "aaa";
  static constexpr engine::Rect kButtonRect{50, 50, 100, 100};
  std::string sceneName = "SC_Home";
  void Update() override;
  void OnDisable() override { overlay_.Hide(); }
  void OnDestroy() override { overlay_.Clear(); }
  void Press();

 private:
  DeveloperOverlay overlay_;
};

class SceneChanger : public engine::ComponentOf<SceneChanger> {
 public:
  ZORV_COMPONENT(SceneChanger);
  static void DescribeFields(engine::Fields<SceneChanger>& fields);
  static constexpr std::string_view kButton = "load";
  static constexpr engine::Rect kButtonRect{50, 50, 100, 100};
  std::string sceneName = "SC_Home";
  void Update() override;
  void OnDisable() override { overlay_.Hide(); }
  void OnDestroy() override { overlay_.Clear(); }
  void Press();

 private:
  DeveloperOverlay overlay_;
};

class TestguideClearPlayerPrefs : public engine::ComponentOf<TestguideClearPlayerPrefs> {
 public:
  ZORV_COMPONENT(TestguideClearPlayerPrefs);
  static void DescribeFields(engine::Fields<TestguideClearPlayerPrefs>& /*fields*/) {}
  void Start() override;
};

class FindCompentInNowScence : public engine::ComponentOf<FindCompentInNowScence> {
 public:
  ZORV_COMPONENT(FindCompentInNowScence);
  static void DescribeFields(engine::Fields<FindCompentInNowScence>& fields);
  std::vector<engine::Ref<engine::GameObject>> rootObjs;
  // GetComponentPathInSence: logs the full path of every component of type T; the lines logged.
  template <class T>
  std::vector<std::string> GetComponentPathInSence();
  static std::string GetFullPath(const engine::GameObject* object);
};

class AsynTestLoadedObject : public engine::ComponentOf<AsynTestLoadedObject> {
 public:
  ZORV_COMPONENT(AsynTestLoadedObject);
  static void DescribeFields(engine::Fields<AsynTestLoadedObject>& /*fields*/) {}
  void Start() override;
};

class InGameCheats : public engine::ComponentOf<InGameCheats> {
 public:
  ZORV_COMPONENT(InGameCheats);
  static void DescribeFields(engine::Fields<InGameCheats>& /*fields*/) {}
};

class randomtest : public engine::ComponentOf<randomtest> {
 public:
  ZORV_COMPONENT(randomtest);
  static void DescribeFields(engine::Fields<randomtest>& /*fields*/) {}
};

struct TestTypeB {
  int id = 0;
  std::string name;
  std::shared_ptr<TestTypeB> child;
};

struct TestTypeValue {
  int tInt = 0;
  float tFloat = 0.0f;
  std::string tString;
  std::chrono::system_clock::time_point timestamp;
  std::shared_ptr<TestTypeB> child;
  std::vector<TestTypeB> list;
};

struct _TestResult {
  int id = 0;
  std::string name;
};

template <class T>
std::vector<std::string> FindCompentInNowScence::GetComponentPathInSence() {
  std::vector<T*> found;
  if (!rootObjs.empty()) {
    for (const auto& root : rootObjs) {
      if (!root) continue;
      for (T* component : root->GetComponentsInChildren<T>(true)) found.push_back(component);
    }
  } else {
    for (T* component : engine::GameObject::FindObjectsOfType<T>()) found.push_back(component);
  }
  std::vector<std::string> lines;
  for (T* component : found) lines.push_back(component->gameObject()->name() + "    path in sence is   " + GetFullPath(component->gameObject()));
  if (lines.empty()) lines.emplace_back("not componet");
  for (const std::string& line : lines) engine::Log::Info(line, this);
  return lines;
}
