// SceneDrawer: the GPU module's frame drawer (engine/render/FrameDrawer.h): draws what each
// camera sees from the engine's data with OpenGL 3.3 core.
//
// Per camera: its target (a render texture, else the screen), its viewport, its clear flags and
// background (a render texture keeps the background's alpha), its projection; then every
// switched-on renderer on an active object the camera draws (Camera::Draws: of a layer it sees,
// under its subject when it has one, not under another camera's subject when not) and inside its view: mesh renderers by sub-mesh with their materials, skinned
// meshes (bent on the CPU), line renderers and particle systems (billboards; soft round dots
// where the material has no texture). Opaque queues
// (up to 2500) draw first, grouped by program, material and mesh; the rest draw back to front
// with alpha blending (additive for shaders named so), without writing depth. Materials give
// the colour ("_Color", else "_TintColor", else white), the main texture and its tiling
// ("_MainTex_ST"); vertex colours multiply in; opaque queues write full alpha. The render settings give fog and ambient light;
// the first directional light shades lit programs (a soft light from above when there is none).
// A camera clearing to a skybox draws a sky: its background colour (the fog colour with fog on)
// at the horizon, deepening to blue overhead.
// A mesh renderer without a mesh, or a material slot without a material, draws a plain stand-in.
// The developer tools' debug lines (engine/render/DebugLines.h) draw after the scene of each
// camera that draws to the screen, and their screen rectangles over the finished frame.
//
// An overlay (SetOverlay: the interface) draws over the screen at its camera depth, so a screen
// camera of greater depth draws over it.
// The screen is an offscreen framebuffer the size of engine::Screen; a window presents it
// (SetPresenter) and screenshots read it.
//
// Example:
//   std::string error;
//   auto drawer = engine::gpu::SceneDrawer::Create(&error);     // needs a current GL context
//   engine::FrameDrawer::Install(drawer.get());
//   engine::Loop::Step();
//   int calls = drawer->lastFrame().drawCalls;
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/gpu/GlProgram.h"
#include "engine/gpu/GpuAssets.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/FrameDrawer.h"

namespace engine {
class Material;
class Mesh;
class Renderer;
}  // namespace engine

namespace engine::gpu {

struct FrameStats {
  int cameras = 0;
  int drawCalls = 0;
  int renderersDrawn = 0;
  int renderersCulled = 0;
};

class SceneDrawer final : public FrameDrawer {
 public:
  // Create: the drawer, its programs compiled; null with `error` set (naming the program and
  // its log) when one fails. Needs a current GL 3.3 core context.
  static std::unique_ptr<SceneDrawer> Create(std::string* error);
  ~SceneDrawer() override;

  void BeginFrame() override;
  void EndFrame() override;
  void DrawCamera(const Camera& camera, RenderTexture* target) override;
  void Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) override;
  std::shared_ptr<Texture2D> ReadScreen(int superSize) override;

  // SetPresenter: called at the end of each frame with the screen's framebuffer and size (a
  // window copies it to its own and swaps).
  using Presenter = std::function<void(unsigned framebuffer, int width, int height)>;
  void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
  // SetOverlay: what is drawn over the screen's cameras (the interface) and the camera depth it
  // draws at: after every camera up to that depth, before any camera drawing to the screen with a
  // greater depth (a clip camera showing models over a page), else at the end of the frame.
  using Overlay = std::function<void(unsigned framebuffer, int width, int height)>;
  void SetOverlay(Overlay overlay, std::function<float()> depth) {
    overlay_ = std::move(overlay);
    overlayDepth_ = std::move(depth);
  }

  // TextureOf: the GL texture a render texture's cameras draw into (made at its size when it
  // has none yet), for the widget drawer to show it.
  unsigned TextureOf(const RenderTexture& texture);

  // lastFrame: what the last whole frame drew.
  const FrameStats& lastFrame() const { return last_; }
  // Finish: waits until the GPU has drawn everything asked of it (for timing).
  void Finish() const;

 private:
  struct DrawItem {
    const Renderer* renderer = nullptr;
    const Material* material = nullptr;
    const GpuMesh* mesh = nullptr;  // null: streamed
    Matrix4x4 model;
    int subMesh = 0;
    int streamFirst = 0;  // index range of streamed geometry in frameIndices_
    int streamCount = 0;
    int queue = 0;
    ProgramKind program = ProgramKind::Lit;
    float distance = 0.0f;
    bool particle = false;  // billboards: without a texture, soft round dots
  };

  SceneDrawer(GlProgram lit, GlProgram unlit, GlProgram blit, GlProgram sky);
  void DrawSky(const Camera& camera, const Matrix4x4& viewProjection);
  const GpuTarget& ScreenTarget();
  void Collect(const Camera& camera, const Matrix4x4& viewProjection, Vector3 cameraPosition);
  void AddMeshItems(const Renderer& renderer, const Mesh* mesh, const Matrix4x4& model, Vector3 cameraPosition);
  void AddStreamItems(const Renderer& renderer, std::span<const SubMeshRange> ranges, Vector3 cameraPosition);
  const Material& MaterialFor(const Renderer& renderer, int slot) const;
  // DrawItems: the collected items; with `skyOf`, that camera's sky after the opaque ones.
  void DrawItems(const Matrix4x4& view, const Matrix4x4& projection, const Camera* skyOf);
  void UseProgram(ProgramKind kind, const Matrix4x4& view, const Matrix4x4& projection);
  const GlProgram& Program(ProgramKind kind) const;
  // DrawDebug: the streamed debug geometry in frameVertices_/frameIndices_, flat and unlit, over
  // what the target holds (depth tested when `depthTest`).
  void DrawDebug(const Matrix4x4& view, const Matrix4x4& projection, bool depthTest);
  // DrawOverlay: the overlay into the screen, once a frame.
  void DrawOverlay();

  GlProgram lit_;
  GlProgram unlit_;
  GlProgram blit_;
  GlProgram sky_;
  std::unique_ptr<GpuAssets> assets_;
  std::shared_ptr<Mesh> standInMesh_;
  std::shared_ptr<Material> standInMaterial_;
  std::shared_ptr<Material> defaultMaterial_;
  GpuTarget screen_;
  Presenter presenter_;
  Overlay overlay_;
  std::function<float()> overlayDepth_;
  bool drewOverlay_ = false;
  std::uint64_t frame_ = 0;
  FrameStats current_;
  FrameStats last_;
  bool drewScreen_ = false;
  // Reused every camera, so that a steady frame allocates nothing.
  std::vector<DrawItem> items_;
  std::vector<Vertex> frameVertices_;
  std::vector<std::uint32_t> frameIndices_;
  std::vector<SubMeshRange> ranges_;
  std::vector<Matrix4x4> skin_;
};

}  // namespace engine::gpu
