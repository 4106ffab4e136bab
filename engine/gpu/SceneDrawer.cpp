/*
 * Draws each frame into an offscreen screen target or into render textures. For each camera,
 * Collect turns the visible renderers into a sorted list of draw items, and DrawItems then walks
 * that list and changes GL state only where neighbours differ. Static meshes come from cached GPU
 * copies, while skinned meshes, lines, particles and debug shapes are gathered in shared CPU
 * arrays and uploaded as one stream. BeginFrame resets the per-frame flags, cameras and blits
 * follow, and EndFrame fills in what is left, presents the picture and frees old copies. A GL
 * context must be current throughout, including during destruction.
 */
#include "engine/gpu/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <epoxy/gl.h>

#include "engine/gpu/StreamGeometry.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::gpu {
namespace {

// Queues above this one are transparent: blended, drawn back to front, not writing depth.
constexpr int kLastOpaqueQueue = 2500;
// GPU copies not drawn for this many frames are freed.
constexpr std::uint64_t kKeepFrames = 600;
// With the limit above, an unused copy goes roughly 600 to 900 frames after its last use, as it
// waits for the next sweep.
constexpr std::uint64_t kSweepEvery = 300;

bool SceneDrawerContains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// StandInBox: the plain cube drawn where a mesh is missing or damaged.
std::shared_ptr<Mesh> StandInBox() {
  // Each face gets its own four vertices, 24 in all, so that its normal stays flat at the edges.
  // For axis 0 and sign +1, base is 4, the first corner is (0.5, -0.5, -0.5) and the triangles are
  // 4 5 6 and 4 6 7. Opposite faces share u and v, so their windings differ as seen from outside;
  // DrawCamera turns face culling off, so both show.
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<int> triangles;
  const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      const Vector3 n = axes[axis] * sign;
      const Vector3 u = axes[(axis + 1) % 3] * 0.5f;
      const Vector3 v = axes[(axis + 2) % 3] * 0.5f;
      const int base = static_cast<int>(vertices.size());
      for (Vector3 corner : {n * 0.5f - u - v, n * 0.5f + u - v, n * 0.5f + u + v, n * 0.5f - u + v}) {
        vertices.push_back(corner);
        normals.push_back(n);
      }
      for (int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + i);
    }
  }
  auto box = std::make_shared<Mesh>();
  box->SetName("stand-in box");
  box->SetVertices(std::move(vertices));
  box->SetNormals(std::move(normals));
  box->SetTriangles(std::move(triangles));
  return box;
}

// Compares corners in clip space without dividing by w, which keeps the test valid for corners
// behind the camera. It errs towards drawing: a box that is outside but has no single plane with
// all eight corners beyond it is kept.
bool Culled(const Bounds& box, const Matrix4x4& viewProjection) {
  // Outside when every corner lies beyond the same clip plane.
  int outside[6] = {0, 0, 0, 0, 0, 0};
  // The three bits of the number choose min or max per axis: corner 5 (binary 101) is max.x,
  // min.y, max.z.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector4 p = viewProjection * Vector4{(corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                                               (corner & 4) ? box.max.z : box.min.z, 1.0f};
    outside[0] += p.x < -p.w;
    outside[1] += p.x > p.w;
    outside[2] += p.y < -p.w;
    outside[3] += p.y > p.w;
    outside[4] += p.z < -p.w;
    outside[5] += p.z > p.w;
  }
  return std::any_of(std::begin(outside), std::end(outside), [](int count) { return count == 8; });
}

// SkinnedBounds: a world box that holds every skinned vertex of a mesh with bind-space `bounds`.
// A skinned vertex is a weighted mean of the vertex moved by each of its bones, so it lies in
// the box around the mesh's sphere moved by every bone; a bone's scale widens its sphere.
Bounds SkinnedBounds(const Bounds& bounds, std::span<const Matrix4x4> skin) {
  const Vector3 center = bounds.center();
  const float radius = bounds.extents().magnitude();
  // Starts inside out, so the first matrix sets every side. With no matrices it would stay that
  // way, which is why Collect passes the model matrix when a mesh has no bones.
  Bounds world{Vector3{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
               Vector3{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()}};
  for (const Matrix4x4& matrix : skin) {
    const float scale = std::max({matrix.MultiplyVector(Vector3::right()).magnitude(), matrix.MultiplyVector(Vector3::up()).magnitude(),
                                  matrix.MultiplyVector(Vector3::forward()).magnitude()});
    const Vector3 moved = matrix.MultiplyPoint3x4(center);
    // A radius of 2 under a bone whose longest axis has length 1.5 gives 3; with the centre moved
    // to x = 10 the box spans 7 to 13 in x.
    const float r = radius * scale;
    world.min = {std::min(world.min.x, moved.x - r), std::min(world.min.y, moved.y - r), std::min(world.min.z, moved.z - r)};
    world.max = {std::max(world.max.x, moved.x + r), std::max(world.max.y, moved.y + r), std::max(world.max.z, moved.z + r)};
  }
  return world;
}

// "_Color" wins when a material has both properties; a material with neither is drawn untinted.
Color MaterialColor(const Material& material) {
  if (material.HasProperty("_Color")) return material.GetColor("_Color");
  if (material.HasProperty("_TintColor")) return material.GetColor("_TintColor");
  return Color::white();
}

enum class Blend { Opaque, Alpha, Additive };

// The queue alone decides opaque or blended: 2500 is opaque, 2501 is not. The shader's name
// matters just for blended materials, and the material's own name stands in when it has no shader.
Blend BlendFor(const Material& material) {
  if (material.renderQueue() <= kLastOpaqueQueue) return Blend::Opaque;
  const std::string& shader = material.shader() ? material.shader()->name() : material.name();
  return SceneDrawerContains(shader, "Additive") ? Blend::Additive : Blend::Alpha;
}

void ApplyBlend(Blend blend) {
  if (blend == Blend::Opaque) {
    glDisable(GL_BLEND);
    // Depth writes are switched back on here because the blended modes switch them off, and the
    // mask would otherwise carry over to later draws and depth clears.
    glDepthMask(GL_TRUE);
    return;
  }
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  // Additive adds the source, scaled by its alpha, to what is there. The alpha mode uses a
  // separate factor for the alpha channel so that a transparent target collects true coverage:
  // alpha 0.5 over 0 stores 0.5, where the colour factors would store 0.25.
  if (blend == Blend::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// GL_FALSE means no transposing: the 16 floats are read as four columns, starting at m[0].
void UploadMatrix(int location, const Matrix4x4& matrix) {
  glUniformMatrix4fv(location, 1, GL_FALSE, matrix.m[0].data());
}

}  // namespace

// Builds the four programs in turn and gives up at the first failure, leaving the reason to Build
// through `error`. Programs already built are released by their optionals on the way out.
std::unique_ptr<SceneDrawer> SceneDrawer::Create(std::string* error) {
  std::optional<GlProgram> lit = GlProgram::Build(ProgramKind::Lit, error);
  if (!lit) return nullptr;
  std::optional<GlProgram> unlit = GlProgram::Build(ProgramKind::Unlit, error);
  if (!unlit) return nullptr;
  std::optional<GlProgram> blit = GlProgram::Build(ProgramKind::Blit, error);
  if (!blit) return nullptr;
  std::optional<GlProgram> sky = GlProgram::Build(ProgramKind::Sky, error);
  if (!sky) return nullptr;
  return std::unique_ptr<SceneDrawer>(new SceneDrawer(std::move(*lit), std::move(*unlit), std::move(*blit), std::move(*sky)));
}

SceneDrawer::SceneDrawer(GlProgram lit, GlProgram unlit, GlProgram blit, GlProgram sky)
    : lit_(std::move(lit)),
      unlit_(std::move(unlit)),
      blit_(std::move(blit)),
      sky_(std::move(sky)),
      assets_(std::make_unique<GpuAssets>()),
      standInMesh_(StandInBox()),
      standInMaterial_(std::make_shared<Material>(Shader::Find("Standard"))),
      defaultMaterial_(std::make_shared<Material>(Shader::Find("Standard"))) {
  standInMaterial_->SetName("stand-in");
  standInMaterial_->SetColor("_Color", Color{0.85f, 0.35f, 0.75f, 1.0f});
  defaultMaterial_->SetName("default");
  defaultMaterial_->SetColor("_Color", Color::white());
  // The lists are cleared and refilled for every camera and keep their memory, so reserving here
  // spares the first frames most of the regrowing.
  items_.reserve(1024);
  frameVertices_.reserve(16384);
  frameIndices_.reserve(32768);
  ranges_.reserve(16);
  skin_.reserve(64);
}

SceneDrawer::~SceneDrawer() {
  // The engine must not be left holding a pointer to this object. A different drawer installed
  // since then is not touched.
  if (FrameDrawer::Current() == this) FrameDrawer::Install(nullptr);
  GpuAssets::FreeTarget(screen_);
}

// Makes the screen's framebuffer on first use and again whenever the Screen size has changed, so
// callers ask for it each time instead of keeping sizes. A new target is cleared to black because
// its contents are undefined.
const GpuTarget& SceneDrawer::ScreenTarget() {
  if (screen_.framebuffer == 0 || screen_.width != Screen::width() || screen_.height != Screen::height()) {
    GpuAssets::MakeTarget(screen_, Screen::width(), Screen::height());
    glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  return screen_;
}

void SceneDrawer::BeginFrame() {
  ++frame_;
  current_ = FrameStats{};
  drewScreen_ = false;
  drewOverlay_ = false;
}

void SceneDrawer::DrawOverlay() {
  if (drewOverlay_ || !overlay_) return;
  // Set before the callback runs, so the overlay is drawn at most once a frame, whether DrawCamera
  // or EndFrame gets here first.
  drewOverlay_ = true;
  const GpuTarget& screen = ScreenTarget();
  overlay_(screen.framebuffer, screen.width, screen.height);
}

// The order matters: the black fill comes first, then debug rectangles, then the overlay if no
// camera has triggered it already, and last the presenter, which gets the finished picture.
void SceneDrawer::EndFrame() {
  if (!drewScreen_) {
    // A frame without a camera on the screen shows black, not the last frame's picture. (The
    // screen is not cleared up front: a full-screen camera clears it anyway, and on the
    // software rasteriser every full clear costs.)
    const GpuTarget& screen = ScreenTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
    // glClear obeys the scissor box and the depth mask, so both are reset in case an earlier draw
    // left them narrowed or off.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (!DebugLines::screenRects().empty()) {
    const GpuTarget& screen = ScreenTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
    glViewport(0, 0, screen.width, screen.height);
    frameVertices_.clear();
    frameIndices_.clear();
    for (const DebugLines::ScreenRect& rect : DebugLines::screenRects()) AppendScreenRect(rect, frameVertices_, frameIndices_);
    // GUI rectangles count y from the top.
    const auto width = static_cast<float>(screen.width);
    const auto height = static_cast<float>(screen.height);
    // Bottom and top are swapped in the projection: on a 960 pixel high screen y = 0 lands on the
    // top edge and y = 960 on the bottom one. Depth testing is off, so the rectangles cover the
    // scene.
    DrawDebug(Matrix4x4::identity(), Matrix4x4::Ortho(0.0f, width, height, 0.0f, -1.0f, 1.0f), false);
    glDisable(GL_BLEND);
  }
  DrawOverlay();
  // Copied before the counters are reset by the next BeginFrame, so the figures of a complete
  // frame stay readable.
  last_ = current_;
  if (presenter_) presenter_(screen_.framebuffer, screen_.width, screen_.height);
  if (frame_ % kSweepEvery == 0) assets_->Sweep(frame_, kKeepFrames);
}

// Draws one camera's view into `target`, or into the screen when that is null. It picks the
// pixels, clears them, collects and draws the items, and adds debug lines on the screen only.
void SceneDrawer::DrawCamera(const Camera& camera, RenderTexture* target) {
  // A camera deeper than the overlay has to appear on top of it, so the overlay is drawn just
  // before that camera. This waits until something has drawn to the screen; otherwise the overlay
  // is left to EndFrame.
  if (target == nullptr && !drewOverlay_ && overlay_ && drewScreen_ && overlayDepth_ && camera.depth() > overlayDepth_()) {
    DrawOverlay();
  }
  ++current_.cameras;
  const GpuTarget& into = target != nullptr ? assets_->TargetFor(*target, frame_) : ScreenTarget();
  glBindFramebuffer(GL_FRAMEBUFFER, into.framebuffer);
  const Rect rect = camera.rect();
  // The camera's rect is in fractions of the target. On a 540 pixel wide target, x = 0.25 and
  // width = 0.5 give pixels 135 and 270.
  const int x = static_cast<int>(std::lround(rect.x * static_cast<float>(into.width)));
  const int y = static_cast<int>(std::lround(rect.y * static_cast<float>(into.height)));
  const int width = static_cast<int>(std::lround(rect.width * static_cast<float>(into.width)));
  const int height = static_cast<int>(std::lround(rect.height * static_cast<float>(into.height)));
  // Leaves before drewScreen_ is set, so a camera with no pixels does not stop EndFrame from
  // painting an otherwise undrawn screen black.
  if (width <= 0 || height <= 0) return;
  glViewport(x, y, width, height);
  glScissor(x, y, width, height);
  // glClear ignores the viewport but obeys the scissor, so this keeps a split-screen camera from
  // wiping its neighbours.
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  const Matrix4x4 view = camera.worldToCameraMatrix();
  const Matrix4x4 projection = camera.projectionMatrix();
  switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox:
      // The sky fills every pixel the opaque queues leave (it is drawn after them, at the far
      // plane, so the rasteriser shades only what shows), so the colour needs no clearing.
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::SolidColor: {
      const Color background = camera.backgroundColor();
      // A texture keeps the background's alpha, so that a picture drawn into it for an
      // interface page lets the page show round what it drew; the screen is always opaque.
      glClearColor(background.r, background.g, background.b, target != nullptr ? background.a : 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    // Keeps the colours already there and drops their depth, so this camera's picture is layered
    // over the earlier ones.
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
  }
  glDisable(GL_SCISSOR_TEST);

  if (target == nullptr) drewScreen_ = true;
  Collect(camera, projection * view, camera.transform()->position());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  // Collect has filled the arrays for all streamed renderers, and one upload serves them all. It
  // must happen before DrawItems, whose stream items hold offsets into this buffer, and before the
  // debug lines below reuse the arrays.
  if (!frameIndices_.empty()) assets_->Stream(frameVertices_, frameIndices_);
  const bool sky = camera.clearFlags() == CameraClearFlags::Skybox;
  DrawItems(view, projection, sky ? &camera : nullptr);
  if (target == nullptr && !DebugLines::lines().empty()) {
    frameVertices_.clear();
    frameIndices_.clear();
    const Vector3 eye = camera.transform()->position();
    const float pixels = static_cast<float>(std::max(height, 1));
    // The world size of one pixel, used to give lines a width on the screen. An orthographic size
    // of 5 over 1000 pixels gives 0.01 units. In perspective the size grows with distance, so a
    // factor per unit of distance is passed instead: about 0.00115 for a 60 degree view over 1000
    // pixels. The one that doesn't apply is 0.
    const float pixel = camera.orthographic() ? 2.0f * camera.orthographicSize() / pixels : 0.0f;
    const float pixelPerUnit =
        camera.orthographic() ? 0.0f : 2.0f * std::tan(camera.fieldOfView() * 0.5f * Mathf::Deg2Rad) / pixels;
    for (const DebugLines::Line& line : DebugLines::lines()) {
      AppendDebugLine(line, eye, pixel, pixelPerUnit, frameVertices_, frameIndices_);
    }
    DrawDebug(view, projection, true);
  }
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

// Draws whatever the frame arrays hold as untextured, alpha-blended triangles coloured by their
// vertices. This overwrites the stream buffers, so in DrawCamera it has to follow DrawItems.
void SceneDrawer::DrawDebug(const Matrix4x4& view, const Matrix4x4& projection, bool depthTest) {
  if (frameIndices_.empty()) return;
  assets_->Stream(frameVertices_, frameIndices_);
  UseProgram(ProgramKind::Unlit, view, projection);
  const ProgramUniforms& u = Program(ProgramKind::Unlit).uniforms();
  // These follow UseProgram because it sets the scene's fog, which must not tint debug shapes. The
  // other uniforms may still hold the last material's values.
  glUniform1i(u.fogMode, 0);
  glUniform1i(u.softDot, 0);
  glUniform1i(u.opaque, 0);
  glUniform1i(u.useTexture, 0);
  glUniform4f(u.color, 1.0f, 1.0f, 1.0f, 1.0f);
  glUniform4f(u.uvScaleOffset, 1.0f, 1.0f, 0.0f, 0.0f);
  UploadMatrix(u.model, Matrix4x4::identity());
  ApplyBlend(Blend::Alpha);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  if (depthTest) glEnable(GL_DEPTH_TEST);
  else glDisable(GL_DEPTH_TEST);
  glBindVertexArray(assets_->streamVao());
  glDrawElements(GL_TRIANGLES, static_cast<int>(frameIndices_.size()), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  ++current_.drawCalls;
}

// Fills items_ with what this camera sees and sorts it. Nothing is drawn here; streamed geometry
// goes into the frame arrays, and its items remember where it lies.
void SceneDrawer::Collect(const Camera& camera, const Matrix4x4& viewProjection, Vector3 cameraPosition) {
  items_.clear();
  frameVertices_.clear();
  frameIndices_.clear();
  const Matrix4x4 cameraToWorld = camera.transform()->localToWorldMatrix();
  // The camera's right and up directions in world space, scale removed, which particle quads are
  // spread along so that they face the camera.
  const Vector3 right = cameraToWorld.MultiplyVector(Vector3::right()).normalized();
  const Vector3 up = cameraToWorld.MultiplyVector(Vector3::up()).normalized();
  // A camera tied to a subject that no longer exists draws no renderers, instead of falling back
  // to the whole scene.
  if (camera.hasSubject() && camera.subject() == nullptr) return;
  for (const Renderer* renderer : RenderSystem::Shared().renderers().items()) {
    if (renderer == nullptr || !renderer->isActiveAndEnabled()) continue;
    if (!camera.Draws(*renderer->gameObject())) continue;
    if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer)) {
      if (Culled(renderer->bounds(), viewProjection)) {
        ++current_.renderersCulled;
        continue;
      }
      const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
      const Mesh* mesh = filter != nullptr ? filter->sharedMesh().get() : nullptr;
      AddMeshItems(*meshRenderer, mesh, renderer->transform()->localToWorldMatrix(), cameraPosition);
    } else if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
      const Mesh* mesh = skinned->sharedMesh().get();
      const Matrix4x4 model = renderer->transform()->localToWorldMatrix();
      if (mesh == nullptr) {
        AddMeshItems(*skinned, nullptr, model, cameraPosition);
        continue;
      }
      skin_.clear();
      const auto& bindposes = mesh->bindposes();
      const auto& bones = skinned->bones();
      for (std::size_t b = 0; b < bones.size(); ++b) {
        const Transform* bone = bones[b].Get();
        // Each matrix takes a vertex from bind space to the world. A bone without a bind pose uses
        // identity, and a missing bone uses the renderer's own matrix, so its vertices follow the
        // object.
        const Matrix4x4 bind = b < bindposes.size() ? bindposes[b] : Matrix4x4::identity();
        skin_.push_back(bone != nullptr ? bone->localToWorldMatrix() * bind : model);
      }
      // Culling comes before AppendSkinned so that meshes out of view cost no vertex work.
      if (Culled(SkinnedBounds(mesh->bounds(), skin_.empty() ? std::span(&model, 1) : std::span<const Matrix4x4>(skin_)),
                 viewProjection)) {
        ++current_.renderersCulled;
        continue;
      }
      AppendSkinned(*mesh, skin_, model, frameVertices_, frameIndices_, ranges_);
      AddStreamItems(*skinned, ranges_, cameraPosition);
    } else if (const auto* line = dynamic_cast<const LineRenderer*>(renderer)) {
      const int first = static_cast<int>(frameIndices_.size());
      AppendLineStrip(*line, cameraPosition, frameVertices_, frameIndices_);
      // All streamed renderers share one index array, so each records its own slice. If 36 indices
      // are there already and a line adds 12, its range is {36, 12}; a line that adds none gets no
      // item.
      const SubMeshRange range{first, static_cast<int>(frameIndices_.size()) - first};
      if (range.count > 0) AddStreamItems(*line, std::span(&range, 1), cameraPosition);
    } else if (dynamic_cast<const ParticleSystemRenderer*>(renderer) != nullptr) {
      const auto* system = renderer->GetComponent<ParticleSystem>();
      if (system == nullptr) continue;
      const int first = static_cast<int>(frameIndices_.size());
      AppendParticleBillboards(*system, right, up, frameVertices_, frameIndices_);
      const SubMeshRange range{first, static_cast<int>(frameIndices_.size()) - first};
      if (range.count > 0) AddStreamItems(*renderer, std::span(&range, 1), cameraPosition);
    }
  }
  // Queue order first; opaque items front to back, so that the rasteriser's depth test spares
  // the shading of what is hidden (then grouped by program and material); transparent ones back
  // to front.
  std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    const bool aOpaque = a.queue <= kLastOpaqueQueue;
    const bool bOpaque = b.queue <= kLastOpaqueQueue;
    if (aOpaque != bOpaque) return aOpaque;
    if (!aOpaque) {
      // Among transparent items distance is compared before queue, so the queue settles only ties:
      // squared distance 9 in queue 3100 is drawn before squared distance 4 in queue 3000.
      if (a.distance != b.distance) return a.distance > b.distance;
      return a.queue < b.queue;
    }
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.distance != b.distance) return a.distance < b.distance;
    if (a.program != b.program) return a.program < b.program;
    // Comparing addresses gives no meaningful order; it merely puts equal materials, and then
    // equal meshes, next to each other so that DrawItems can skip rebinding.
    if (a.material != b.material) return a.material < b.material;
    return a.mesh < b.mesh;
  });
}

const Material& SceneDrawer::MaterialFor(const Renderer& renderer, int slot) const {
  const auto& materials = renderer.sharedMaterials();
  if (materials.empty()) return *defaultMaterial_;
  const std::size_t index = std::min(static_cast<std::size_t>(slot), materials.size() - 1);
  return materials[index] ? *materials[index] : *standInMaterial_;
}

void SceneDrawer::AddMeshItems(const Renderer& renderer, const Mesh* mesh, const Matrix4x4& model, Vector3 cameraPosition) {
  const bool standIn = mesh == nullptr || mesh->vertexCount() == 0;
  // The items below keep a pointer to this copy, so it has to stay alive until DrawItems is done.
  // Copies are swept from EndFrame, after the frame's cameras.
  const GpuMesh& copy = assets_->MeshFor(standIn ? *standInMesh_ : *mesh, frame_);
  const Vector3 center = model.MultiplyPoint3x4(standIn ? Vector3{} : mesh->bounds().center());
  // The squared distance sorts the same way as the distance and saves the square root: an offset
  // of (3, 4, 0) gives 25.
  const float distance = (center - cameraPosition).sqrMagnitude();
  const int subMeshes = static_cast<int>(copy.subMeshes.size());
  const int slots = standIn ? 1 : std::max(subMeshes, 1);
  ++current_.renderersDrawn;
  for (int s = 0; s < slots; ++s) {
    // More sub-meshes than materials: the extra ones are not drawn, as the engine's renderers
    // define it.
    if (!standIn && !renderer.sharedMaterials().empty() && static_cast<std::size_t>(s) >= renderer.sharedMaterials().size()) break;
    const Material& material = standIn ? *standInMaterial_ : MaterialFor(renderer, s);
    DrawItem item;
    item.renderer = &renderer;
    item.material = &material;
    item.mesh = &copy;
    item.model = model;
    item.subMesh = std::min(s, subMeshes - 1);
    // The sorting order shifts the item within the queues: queue 3000 with order 5 sorts as 3005.
    item.queue = material.renderQueue() + renderer.sortingOrder();
    item.program = ProgramKindFor(material.shader() ? material.shader()->name() : std::string_view{});
    item.distance = distance;
    items_.push_back(item);
  }
}

// Makes one item for each range of streamed indices, the range's position choosing the material
// slot. These items name no mesh, which is how DrawItems knows to draw them from the stream
// buffers.
void SceneDrawer::AddStreamItems(const Renderer& renderer, std::span<const SubMeshRange> ranges, Vector3 cameraPosition) {
  ++current_.renderersDrawn;
  // Measured from the renderer's transform and not from its vertices, so all parts of one renderer
  // sort at the same depth.
  const float distance = (renderer.transform()->position() - cameraPosition).sqrMagnitude();
  const bool particles = dynamic_cast<const ParticleSystemRenderer*>(&renderer) != nullptr;
  const bool lines = particles || dynamic_cast<const LineRenderer*>(&renderer) != nullptr;
  for (std::size_t s = 0; s < ranges.size(); ++s) {
    if (!renderer.sharedMaterials().empty() && s >= renderer.sharedMaterials().size()) break;
    const Material& material = MaterialFor(renderer, static_cast<int>(s));
    DrawItem item;
    item.renderer = &renderer;
    item.material = &material;
    // Streamed vertices are already in world space, so a model matrix here would move them twice.
    item.model = Matrix4x4::identity();
    item.streamFirst = ranges[s].first;
    item.streamCount = ranges[s].count;
    item.queue = material.renderQueue() + renderer.sortingOrder();
    // Lines and particles are flat: they are never shaded by the light.
    item.program = lines ? ProgramKind::Unlit
                         : ProgramKindFor(material.shader() ? material.shader()->name() : std::string_view{});
    item.distance = distance;
    item.particle = particles;
    items_.push_back(item);
  }
}

// Paints a gradient from horizon to zenith on a full-target quad. With fog on, the horizon takes
// the fog's colour, so distant fogged objects fade into the sky.
void SceneDrawer::DrawSky(const Camera& camera, const Matrix4x4& viewProjection) {
  const Color horizon = RenderSettings::fog() ? RenderSettings::fogColor() : camera.backgroundColor();
  const Color deep{0.22f, 0.42f, 0.80f, 1.0f};
  const float depth = 0.55f;
  // At the far plane, behind everything drawn, writing no depth.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glUseProgram(sky_.id());
  // The inverse leads from clip space back to the world, from which a view direction can be found
  // for each pixel of the quad.
  UploadMatrix(sky_.uniforms().inverseViewProjection, viewProjection.inverse());
  glUniform4f(sky_.uniforms().color, horizon.r, horizon.g, horizon.b, 1.0f);
  // Moves 55% of the way from the horizon colour to the deep blue: a horizon red of 1.0 becomes 1
  // + (0.22 - 1) * 0.55 = 0.571.
  glUniform4f(sky_.uniforms().zenithColor, horizon.r + (deep.r - horizon.r) * depth, horizon.g + (deep.g - horizon.g) * depth,
              horizon.b + (deep.b - horizon.b) * depth, 1.0f);
  glBindVertexArray(assets_->quadVao());
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  ++current_.drawCalls;
}

const GlProgram& SceneDrawer::Program(ProgramKind kind) const {
  switch (kind) {
    case ProgramKind::Lit: return lit_;
    case ProgramKind::Unlit: return unlit_;
    case ProgramKind::Blit: return blit_;
    case ProgramKind::Sky: return sky_;
  }
  return unlit_;
}

// Binds a program and sends everything that stays the same for a whole camera: matrices, ambient
// light, sun and fog. GL keeps uniforms per program, so this is repeated at each switch.
void SceneDrawer::UseProgram(ProgramKind kind, const Matrix4x4& view, const Matrix4x4& projection) {
  const GlProgram& program = Program(kind);
  const ProgramUniforms& u = program.uniforms();
  glUseProgram(program.id());
  UploadMatrix(u.view, view);
  UploadMatrix(u.projection, projection);
  glUniform1i(u.texture, 0);
  const Color ambient = RenderSettings::ambientLight();
  const float ambientScale = RenderSettings::ambientIntensity();
  glUniform3f(u.ambient, ambient.r * ambientScale, ambient.g * ambientScale, ambient.b * ambientScale);
  // Used when no directional light is active. Otherwise the first active one in the list replaces
  // both values, and further lights are ignored.
  Vector3 direction = Vector3{0.35f, -1.0f, 0.55f}.normalized();
  Color light{0.8f, 0.8f, 0.8f, 1.0f};
  for (const Light* candidate : RenderSystem::Shared().lights().items()) {
    if (candidate == nullptr || candidate->type != LightType::Directional || !candidate->isActiveAndEnabled()) continue;
    direction = candidate->transform()->forward().normalized();
    light = Color{candidate->color.r * candidate->intensity, candidate->color.g * candidate->intensity,
                  candidate->color.b * candidate->intensity, 1.0f};
    break;
  }
  glUniform3f(u.lightDirection, direction.x, direction.y, direction.z);
  glUniform3f(u.lightColor, light.r, light.g, light.b);
  const bool fog = RenderSettings::fog();
  glUniform1i(u.fogMode, fog ? static_cast<int>(RenderSettings::fogMode()) : 0);
  const Color fogColor = RenderSettings::fogColor();
  glUniform3f(u.fogColor, fogColor.r, fogColor.g, fogColor.b);
  glUniform3f(u.fogParams, RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance(), RenderSettings::fogDensity());
}

// Draws items_ in order, remembering what is bound so that only changes reach GL. `skyOf` is the
// camera whose sky is still to be drawn, or null for none.
void SceneDrawer::DrawItems(const Matrix4x4& view, const Matrix4x4& projection, const Camera* skyOf) {
  ProgramKind boundProgram = ProgramKind::Blit;  // nothing bound yet
  const Material* boundMaterial = nullptr;
  const GpuMesh* boundMesh = nullptr;
  bool streamBound = false;
  int boundSoftDot = -1;  // unknown
  Blend boundBlend = Blend::Opaque;
  ApplyBlend(boundBlend);
  glActiveTexture(GL_TEXTURE0);
  for (const DrawItem& item : items_) {
    // The first transparent item triggers the sky: later, it would paint over blended items, which
    // leave no depth to protect them. Clearing skyOf makes this happen once.
    if (skyOf != nullptr && item.queue > kLastOpaqueQueue) {
      DrawSky(*skyOf, projection * view);
      skyOf = nullptr;
      // DrawSky changed the program, the vertex array and the blend state, so the remembered
      // bindings are dropped and the blend mode is applied again.
      boundProgram = ProgramKind::Sky;
      boundMesh = nullptr;
      streamBound = false;
      ApplyBlend(boundBlend);
    }
    if (item.program != boundProgram) {
      UseProgram(item.program, view, projection);
      boundProgram = item.program;
      // The new program has its own uniforms, so the material has to be sent again even if the
      // previous item used the same one.
      boundMaterial = nullptr;
      boundSoftDot = -1;
    }
    const ProgramUniforms& u = Program(item.program).uniforms();
    if (static_cast<int>(item.particle) != boundSoftDot) {
      boundSoftDot = static_cast<int>(item.particle);
      glUniform1i(u.softDot, boundSoftDot);
    }
    if (item.material != boundMaterial) {
      const Material& material = *item.material;
      const Color color = MaterialColor(material);
      glUniform4f(u.color, color.r, color.g, color.b, color.a);
      const std::shared_ptr<Texture> texture = material.mainTexture();
      glUniform1i(u.useTexture, texture != nullptr ? 1 : 0);
      glBindTexture(GL_TEXTURE_2D, assets_->TextureFor(texture.get(), frame_));
      // Scale in x and y, offset in z and w; the default (1, 1, 0, 0) leaves texture coordinates
      // as they are.
      const Vector4 tiling = material.HasProperty("_MainTex_ST") ? material.GetVector("_MainTex_ST") : Vector4{1, 1, 0, 0};
      glUniform4f(u.uvScaleOffset, tiling.x, tiling.y, tiling.z, tiling.w);
      const Blend blend = BlendFor(material);
      glUniform1i(u.opaque, blend == Blend::Opaque ? 1 : 0);
      if (blend != boundBlend) {
        ApplyBlend(blend);
        boundBlend = blend;
      }
      boundMaterial = &material;
    }
    UploadMatrix(u.model, item.model);
    if (item.mesh != nullptr) {
      if (item.mesh != boundMesh) {
        glBindVertexArray(item.mesh->vao);
        boundMesh = item.mesh;
        streamBound = false;
      }
      const SubMeshRange& range = item.mesh->subMeshes[static_cast<std::size_t>(std::max(item.subMesh, 0))];
      if (range.count == 0) continue;
      // With an index buffer bound, GL reads the pointer argument as a byte offset: first index 36
      // at 4 bytes each gives 144.
      glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(range.first) * sizeof(std::uint32_t)));
    } else {
      if (!streamBound) {
        glBindVertexArray(assets_->streamVao());
        streamBound = true;
        boundMesh = nullptr;
      }
      if (item.streamCount == 0) continue;
      glDrawElements(GL_TRIANGLES, item.streamCount, GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(item.streamFirst) * sizeof(std::uint32_t)));
    }
    ++current_.drawCalls;
  }
  // Reached with skyOf still set when no item was transparent, or when there were no items at all.
  if (skyOf != nullptr) DrawSky(*skyOf, projection * view);
  glBindVertexArray(0);
}

// Copies a texture over the whole destination, or the screen when that is null. Of the material
// only "_Color" counts, without its alpha: the tint's alpha is sent as 1.
void SceneDrawer::Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) {
  (void)pass;  // one pass: a copy, tinted by the material's colour
  const GpuTarget& into = destination != nullptr ? assets_->TargetFor(*destination, frame_) : ScreenTarget();
  glBindFramebuffer(GL_FRAMEBUFFER, into.framebuffer);
  glViewport(0, 0, into.width, into.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glUseProgram(blit_.id());
  const Color tint = material != nullptr && material->HasProperty("_Color") ? material->GetColor("_Color") : Color::white();
  glUniform4f(blit_.uniforms().color, tint.r, tint.g, tint.b, 1.0f);
  glUniform1i(blit_.uniforms().texture, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, assets_->TextureFor(source, frame_));
  glBindVertexArray(assets_->quadVao());
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glBindVertexArray(0);
  ++current_.drawCalls;
  // Counts as drawing the screen, so EndFrame does not black out the copied picture and ReadScreen
  // can return it.
  if (destination == nullptr) drewScreen_ = true;
}

// Blocks until GL has completed all the work issued so far.
void SceneDrawer::Finish() const { glFinish(); }

// Goes through TargetFor, so asking for the texture also makes the target if needed and passes the
// current frame as its latest use.
unsigned SceneDrawer::TextureOf(const RenderTexture& texture) { return assets_->TargetFor(texture, frame_).colorTexture; }

// Copies the screen into a new texture, or returns null when nothing has drawn to the screen since
// BeginFrame. Values of superSize below 1 count as 1.
std::shared_ptr<Texture2D> SceneDrawer::ReadScreen(int superSize) {
  if (!drewScreen_ || screen_.framebuffer == 0) return nullptr;
  superSize = std::max(superSize, 1);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_.framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<Color32> pixels(static_cast<std::size_t>(screen_.width) * static_cast<std::size_t>(screen_.height));
  // GL reads rows from the bottom, as Texture2D keeps them.
  glReadPixels(0, 0, screen_.width, screen_.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Blending can leave any alpha in the target; the picture is made opaque so that it looks as it
  // does on the screen.
  for (Color32& pixel : pixels) pixel.a = 255;
  const int width = screen_.width * superSize;
  const int height = screen_.height * superSize;
  auto picture = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32, false);
  if (superSize == 1) {
    picture->SetPixels32(pixels);
    return picture;
  }
  std::vector<Color32> larger(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Enlarges by repeating pixels, not by drawing at a higher resolution: with superSize 2,
      // columns 4 and 5 both come from source column 2.
      larger[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          pixels[static_cast<std::size_t>(y / superSize) * static_cast<std::size_t>(screen_.width) +
                 static_cast<std::size_t>(x / superSize)];
    }
  }
  picture->SetPixels32(larger);
  return picture;
}

}  // namespace engine::gpu
