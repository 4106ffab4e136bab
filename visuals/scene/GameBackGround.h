// The run scene's dressing around the road:
//   GameBackGround   the far background (a half sphere of sky, two walls, a moon and three fever
//                    backdrops), the sky camera's colour, the run camera's far clip and the fog;
//                    the scene-colour theme recolours it by notification and the run camera
//                    forwards the fever switches to it (FollowCamera::ShowFerverStart, ...)
//   SkyboxController an under-sea sky shown or hidden on "EnterSea" / "ExitSea"
//   GamePlaneColor   the ground plane's tint; fever hides and shows its meshes
//   ShadowController a blob shadow kept on the ground under the heroine or a monster, scaled by
//                    her start, run and idle poses
//
// Example:
//   if (GameBackGround* sky = GameBackGround::Current()) sky->ShowFerverStart();
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class BasicMovement;
class Notification;
namespace engine {
class Camera;
class GameObject;
class Material;
class MeshRenderer;
class MessageTable;
class Renderer;
class Texture2D;
}  // namespace engine

class GameBackGround : public engine::ComponentOf<GameBackGround> {
 public:
  ZORV_COMPONENT(GameBackGround);
  static void DescribeFields(engine::Fields<GameBackGround>& fields);
  static void Messages(engine::MessageTable& table);

  float cameraFarClip = 140.0f;
  engine::Color fogColor{46.0f / 255.0f, 46.0f / 255.0f, 46.0f / 255.0f, 1.0f};
  float fogStart = 50.0f;
  float fogEnd = 130.0f;
  engine::Ref<engine::MeshRenderer> m_renderNomalHalfSphere, m_renderNomalWall1, m_renderNomalWall2, m_renderMoon,
      m_renderFeversStart, m_renderFeversIn, m_renderFeversEnd;
  std::vector<engine::MeshRenderer*> m_renderNomals;
  std::vector<engine::MeshRenderer*> m_renderAllls;

  // Current: the background of the run scene, or none.
  static GameBackGround* Current() { return current_.Get(); }

  void Start() override;
  void OnDestroy() override;

  // m_skyboxCamera: the camera of the main camera's second child, found on first use.
  engine::Camera* m_skyboxCamera();
  void AdjustCamera();
  void ReMainCameraFarClipPlane();
  void SetBackGroundColorToFever();
  void SetBaclGroundColorToGround();
  void TweenBackGroundColor(float /*time*/) { SetBaclGroundColorToGround(); }
  void ChangeBigSkyRenderActive(bool isShowNomal);
  void ShowFerverStart();
  void ShowFerverEnd();
  void HideWall1();
  void ChangeMoonActive(bool isAcitve);
  void ChangeFeverStartActive(bool isAcitve);
  // HideAllShowSome: the background shows exactly the listed meshes.
  void HideAllShowSome(std::span<engine::MeshRenderer* const> excepts);
  static bool IsIn(std::span<engine::MeshRenderer* const> orgs, const engine::MeshRenderer* cur);
  static void SetTexture(const std::shared_ptr<engine::Material>& mat, const std::shared_ptr<engine::Texture2D>& texture);
  void ChangeGameBackgroud(engine::Color col, const std::shared_ptr<engine::Texture2D>& moon,
                           const std::shared_ptr<engine::Texture2D>& skybox);
  void NotifyChangeBgColorTexture(Notification* notification);
  void NotifyChangeBgOnlyColor(Notification* notification);

 private:
  void BuildLists();
  engine::Ref<engine::Camera> _m_skyboxCamera;
  bool registered_ = false;
  inline static engine::Ref<GameBackGround> current_;
};

class SkyboxController : public engine::ComponentOf<SkyboxController> {
 public:
  ZORV_COMPONENT(SkyboxController);
  static void DescribeFields(engine::Fields<SkyboxController>& fields);
  static void Messages(engine::MessageTable& table);

  bool isAboveSea = false;

  void Start() override;
  void EnterSea();
  void ExitSea();

 private:
  void ShowFirstChild(bool shown);
};

class GamePlaneColor : public engine::ComponentOf<GamePlaneColor> {
 public:
  ZORV_COMPONENT(GamePlaneColor);
  static void Messages(engine::MessageTable& table);

  engine::Color PlaneColor{40.0f / 255.0f, 0.0f, 20.0f / 255.0f, 20.0f / 255.0f};

  void Start() override;
  void changePlaneColor(engine::Color color);
  static void SetTextureColor(const std::shared_ptr<engine::Material>& mat, engine::Color color);
  static std::shared_ptr<engine::Material> GetMaterial(const engine::Renderer& renderer);
  void NotifyChangePlaneColorTexture(Notification* notification);
  void ShowThePlaneColor(Notification* notification);
};

class ShadowController : public engine::ComponentOf<ShadowController> {
 public:
  ZORV_COMPONENT(ShadowController);
  static void DescribeFields(engine::Fields<ShadowController>& fields);
  static void Messages(engine::MessageTable& table);

  engine::Ref<engine::GameObject> shadow;
  engine::Ref<engine::GameObject> runShadow;
  std::vector<engine::Ref<engine::Renderer>> meshRenderers;
  engine::Ref<engine::GameObject> rootMonster;
  engine::Ref<BasicMovement> basimovement;
  bool CanChangeShadow = false;
  float bornYlength = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void PlayerShadowController();
  void ChangeToRun() { ScaleRunShadow(0.7f); }
  void ChangeToIdle() { ScaleRunShadow(1.5f); }
  void ChangetoTVRI() { ScaleRunShadow(2.2f); }
  void GoOutTVRI();
  // SetShadowColor: the colour property on every material of the renderer (its own copies); a
  // missing renderer is logged.
  static void SetShadowColor(engine::Renderer* renderer, std::string_view property, engine::Color color);

 private:
  void ScaleRunShadow(float scale);
};
