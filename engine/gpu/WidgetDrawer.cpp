/*
 * Draws the interface's panels with OpenGL as batches of coloured, textured triangles. Draw sets
 * the GL state and picks the panels, DrawPanel sets the clip rectangle and the widget order, and
 * DrawWidget and DrawLabel append vertices already in clip space to vertices_. A batch grows until
 * the texture or the clip changes; Flush then sends it as one draw call. So any change of GL state
 * must come after a Flush, and vertices may be added only once Use has bound their texture.
 * Textures and glyphs are uploaded on first use, often in the middle of a batch, after which the
 * batch's texture is bound again. A GL context must be current throughout, in the destructor too.
 */
#include "engine/gpu/WidgetDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string_view>
#include <utility>

#include <epoxy/gl.h>

#include "engine/gpu/Fonts.h"
#include "engine/gpu/SceneDrawer.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCamera.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/WorldWidgetRoot.h"

namespace engine::gpu {

namespace {

// The side of the square atlas in texels; at one byte a texel it takes 4 MiB.
constexpr int kGlyphAtlasSize = 2048;
// Glyphs get a pixel of space round them so that filtering never reads a neighbour.
constexpr int kGlyphPadding = 1;

// Positions arrive in clip space and need no matrix, so one batch can hold widgets seen through
// different cameras.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = uv;
  vColor = color;
  gl_Position = vec4(position, 0.0, 1.0);
}
)";

// The glyph atlas holds coverage in its red channel alone: alphaOnly takes the colour from the
// vertex and uses red to scale its alpha. mainTexture isn't set in this code and so keeps GL's
// default of unit 0, the unit Draw makes active.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D mainTexture;
uniform bool alphaOnly;
out vec4 fragColor;
void main() {
  vec4 texel = texture(mainTexture, vUv);
  fragColor = alphaOnly ? vec4(vColor.rgb, vColor.a * texel.r) : texel * vColor;
}
)";

// Returns 0 on failure, a name GL never gives to a shader. The log is cut to the buffer's size,
// its closing zero included.
unsigned WidgetDrawerCompile(GLenum kind, const char* source, const char* name) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint done = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
  if (done == GL_TRUE) return shader;
  std::array<char, 2048> text{};
  glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
  Log::Error(std::string("WidgetDrawer: the widget program's ") + name + " shader did not compile: " + text.data());
  glDeleteShader(shader);
  return 0;
}

unsigned Link() {
  const GLuint vertex = WidgetDrawerCompile(GL_VERTEX_SHADER, kVertexShader, "vertex");
  const GLuint fragment = WidgetDrawerCompile(GL_FRAGMENT_SHADER, kFragmentShader, "fragment");
  // Both shaders are compiled before this test, so one run logs the errors of both. Whichever did
  // compile is deleted here.
  if (vertex == 0 || fragment == 0) {
    if (vertex != 0) glDeleteShader(vertex);
    if (fragment != 0) glDeleteShader(fragment);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // An attached shader is only marked for deletion and goes when the program does, so nothing
  // needs to keep its name.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint done = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &done);
  if (done == GL_TRUE) return program;
  std::array<char, 2048> text{};
  glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
  Log::Error(std::string("WidgetDrawer: the widget program did not link: ") + text.data());
  glDeleteProgram(program);
  return 0;
}

}  // namespace

// Frame: a widget's rectangle as the screen sees it; (s, t) in 0..1 across the rectangle maps to
// screen pixels. Through an interface camera the rectangle stays a parallelogram: origin + s *
// across + t * up, already in pixels. Through a scene camera (a tree in the world) origin, across
// and up stay in the world and each point is projected on its own, in perspective.
struct WidgetDrawer::Frame {
  Vector3 origin, across, up;
  // Null for an interface camera. Otherwise it points at the drawer's own scene view, not at a
  // copy, so a Frame must not outlive the panel being drawn.
  const SceneView* scene = nullptr;
  Vector2 At(float s, float t) const {
    const Vector3 p = origin + across * s + up * t;
    if (scene == nullptr) return {p.x, p.y};
    const Vector4 clip = scene->projection * Vector4(scene->view.MultiplyPoint3x4(p), 1.0f);
    // A w of zero, a point in the camera's own plane, is replaced by a tiny number to avoid
    // dividing by zero.
    const float w = clip.w != 0.0f ? clip.w : 1e-7f;
    // Maps -1..1 after the division onto the camera's pixel rectangle. With x 100 and width 800, a
    // quotient of 0.5 lands at 0.75 * 800 + 100 = 700.
    return {scene->pixels.x + (clip.x / w * 0.5f + 0.5f) * scene->pixels.width,
            scene->pixels.y + (clip.y / w * 0.5f + 0.5f) * scene->pixels.height};
  }
};

namespace {

using Frame = WidgetDrawer::Frame;

// The camera for the widget's layer, or else the first one listed; null when there are none, and
// the widget isn't drawn.
const WidgetCamera* CameraFor(const Widget& widget) {
  if (const WidgetCamera* camera = WidgetCamera::FindForLayer(widget.gameObject()->layer())) return camera;
  const std::vector<WidgetCamera*>& cameras = WidgetSystem::cameras();
  return cameras.empty() ? nullptr : cameras.front();
}

Frame ScreenFrame(const WidgetCamera& camera, const std::array<Vector3, 4>& corners) {
  // Corners: bottom left, top left, top right, bottom right.
  const Vector3 bl = camera.WorldToScreenPoint(corners[0]);
  // Three corners settle a parallelogram, so the top right one isn't projected.
  const Vector3 tl = camera.WorldToScreenPoint(corners[1]);
  const Vector3 br = camera.WorldToScreenPoint(corners[3]);
  return {bl, br - bl, tl - bl};
}

// WorldFrame: the rectangle seen through a scene camera; false when a corner is not in front of
// it (a mark beside or behind the camera would be thrown across the screen).
bool WorldFrame(const WidgetDrawer::SceneView& scene, const std::array<Vector3, 4>& corners, Frame& out) {
  for (const Vector3& corner : corners) {
    // The camera looks along negative z in view space, so -z is the distance in front of it. One
    // corner nearer than the near plane drops the whole widget; nothing is cut at the plane.
    if (-scene.view.MultiplyPoint3x4(corner).z < scene.nearPlane) return false;
  }
  out = {corners[0], corners[3] - corners[0], corners[1] - corners[0], &scene};
  return true;
}

// A quad of a frame: rectangle s0..s1, t0..t1 of the widget with uv u0..u1, v0..v1.
struct Quad {
  float s0, t0, s1, t1;
  float u0, v0, u1, v1;
};

// Sweep: the fill polygon of a radial fill, in the widget's unit square, as a fan from its centre.
std::vector<Vector2> RadialFan(FillDirection direction, float amount, bool invert) {
  // The defaults are the full turn: from the middle of the square, starting straight up. The half
  // turn pivots on the middle of the bottom edge and goes from left over the top to right; the
  // quarter pivots on the bottom left corner and goes from up to right. Inverted fills run the
  // other way, and the partial ones start from the opposite end.
  Vector2 centre{0.5f, 0.5f};
  float start = 0.0f;
  float sweep = 2.0f * std::numbers::pi_v<float>;
  if (direction == FillDirection::Radial180) {
    centre = {0.5f, 0.0f};
    start = invert ? std::numbers::pi_v<float> / 2.0f : -std::numbers::pi_v<float> / 2.0f;
    sweep = std::numbers::pi_v<float>;
  } else if (direction == FillDirection::Radial90) {
    centre = {0.0f, 0.0f};
    start = invert ? std::numbers::pi_v<float> / 2.0f : 0.0f;
    sweep = std::numbers::pi_v<float> / 2.0f;
  }
  const float sign = invert ? -1.0f : 1.0f;  // clockwise unless inverted
  const float end = start + sign * sweep * amount;
  // The fan's angles: both ends and every corner of the square between them, so that its edges
  // run along the square's sides exactly.
  std::vector<float> angles = {start, end};
  for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
    const Vector2 d = corner - centre;
    // The quarter turn pivots on a corner, and that corner has no direction from itself.
    if (d.x == 0.0f && d.y == 0.0f) continue;
    float a = std::atan2(d.x, d.y);  // 0 up, growing clockwise
    // atan2 answers within -pi..pi while a sweep may run to a full turn either way, so each angle
    // is also tried one turn back and one on. At 0.75 of a full fill the end is 270 degrees; the
    // bottom left corner comes out as -135 and is found at 225.
    for (float turn : {-2.0f, 0.0f, 2.0f}) {
      const float candidate = a + turn * std::numbers::pi_v<float>;
      // Strict comparisons keep out corners that fall on the start or the end, which are in the
      // list already. Multiplying by sign lets one test serve both directions.
      if ((candidate - start) * sign > 0.0f && (end - candidate) * sign > 0.0f) angles.push_back(candidate);
    }
  }
  // Sorted in the direction of the sweep, so that neighbours in the list bound one triangle each.
  std::sort(angles.begin(), angles.end(), [sign](float a, float b) { return a * sign < b * sign; });
  std::vector<Vector2> fan = {centre};
  for (const float a : angles) {
    const Vector2 d{std::sin(a), std::cos(a)};
    // The distance along the ray to the nearest side of the unit square. Only sides the ray heads
    // towards are tried, and the small threshold avoids dividing by almost zero. From the centre
    // at 45 degrees t is about 0.707, which gives the corner (1, 1).
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1.0f - centre.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -centre.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.0f - centre.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -centre.y / d.y);
    fan.push_back(centre + d * t);
  }
  // The centre comes first, then the rim. A full fill at 0.25 gives the centre, (0.5, 1), (1, 1)
  // and (1, 0.5), which make two triangles.
  return fan;
}

}  // namespace

// Without a program no buffers are made. A null `fonts` means the shared set; a given one isn't
// owned and has to outlive the drawer.
WidgetDrawer::WidgetDrawer(Fonts* fonts) : fonts_(fonts != nullptr ? fonts : &Fonts::Shared()) {
  program_ = Link();
  if (program_ == 0) return;
  alphaOnlyUniform_ = glGetUniformLocation(program_, "alphaOnly");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  // The locations 0, 1 and 2 must match those in kVertexShader. The vertex array remembers vbo_
  // with each pointer, so Flush can refill that buffer without setting them again.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
  glBindVertexArray(0);
}

WidgetDrawer::~WidgetDrawer() {
  // An id of 0 marks a picture that failed to load. The ids in renderTextures_ come from
  // SceneDrawer and aren't deleted here.
  for (auto& [name, texture] : textures_) {
    (void)name;
    if (texture.id != 0) glDeleteTextures(1, &texture.id);
  }
  if (white_.id != 0) glDeleteTextures(1, &white_.id);
  if (glyphs_.id != 0) glDeleteTextures(1, &glyphs_.id);
  if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
  if (program_ != 0) glDeleteProgram(program_);
}

void WidgetDrawer::Draw(int width, int height) {
  // Cleared before the early return, so a frame that draws nothing reports zero.
  lastDrawCalls_ = 0;
  if (!ok() || width < 1 || height < 1) return;
  width_ = width;
  height_ = height;
  drawCalls_ = 0;
  WidgetSystem::RefreshDrawCalls();

  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The alpha channel takes the source in full, so coverage adds up properly in the target: 0.5
  // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. With GL_SRC_ALPHA there it would stay at 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The remembered state is set to match what GL was just given. Other drawing may have changed
  // the bindings since the last frame, so a null bound_ forces the first Use to bind its texture.
  bound_ = nullptr;
  premultipliedBlend_ = false;
  scissor_ = {};
  glDisable(GL_SCISSOR_TEST);

  // The trees that stand in the world first, over the world the cameras drew: the screen's
  // interface covers them.
  worldPanels_.clear();
  screenPanels_.clear();
  for (const Panel* panel : WidgetSystem::panels()) {
    if (const WorldWidgetRoot* root = WorldWidgetRoot::Above(panel->transform())) {
      // A world tree without a view camera is left out altogether; it doesn't fall back to the
      // screen.
      if (root->viewCamera() != nullptr) worldPanels_.emplace_back(panel, root->viewCamera());
    } else {
      screenPanels_.push_back(panel);
    }
  }
  for (const auto& [panel, camera] : worldPanels_) {
    // Each panel gets its own camera's view. Vertices of the panel before may still be waiting in
    // the batch, but they are already projected, so overwriting scene_ doesn't move them.
    scene_ = {camera->worldToCameraMatrix(), camera->projectionMatrix(), camera->pixelRect(), camera->nearClipPlane()};
    sceneOn_ = true;
    DrawPanel(*panel);
  }
  sceneOn_ = false;
  for (const Panel* panel : screenPanels_) DrawPanel(*panel);
  // The last batch has to go out while the program and the vertex array are still bound.
  Flush();

  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
  lastDrawCalls_ = drawCalls_;
}

// Gives the clip rectangle in framebuffer pixels, `on` being false when nothing clips. False is
// returned only when the clip leaves no area, so the panel can be skipped.
bool WidgetDrawer::ScissorFor(const Panel& panel, Scissor& out) const {
  out = {};
  if (sceneOn_) return true;  // a panel in the world does not clip
  // Cameras answer in Screen pixels while glScissor counts framebuffer pixels. With a Screen 1280
  // wide and a framebuffer of 2560 the factor is 2.
  const float toX = static_cast<float>(width_) / static_cast<float>(Screen::width());
  const float toY = static_cast<float>(height_) / static_cast<float>(Screen::height());
  float x0 = 0.0f, y0 = 0.0f, x1 = static_cast<float>(width_), y1 = static_cast<float>(height_);
  // Walks up through the parents and narrows the rectangle at every clipping panel. A parent that
  // doesn't clip is passed over, but those above it still count.
  for (const Panel* p = &panel; p != nullptr; p = p->parentPanel()) {
    if (p->clipping() != Clipping::Clip) continue;
    const WidgetCamera* camera = WidgetCamera::FindForLayer(p->gameObject()->layer());
    if (camera == nullptr && !WidgetSystem::cameras().empty()) camera = WidgetSystem::cameras().front();
    if (camera == nullptr) continue;
    const Frame frame = ScreenFrame(*camera, p->worldCorners());
    // Opposite corners are enough for an upright box; the min and max below allow for panels that
    // are mirrored on the screen.
    const Vector2 a = frame.At(0, 0), b = frame.At(1, 1);
    x0 = std::max(x0, std::min(a.x, b.x) * toX);
    x1 = std::min(x1, std::max(a.x, b.x) * toX);
    y0 = std::max(y0, std::min(a.y, b.y) * toY);
    y1 = std::min(y1, std::max(a.y, b.y) * toY);
    out.on = true;
  }
  if (!out.on) return true;
  out.x = static_cast<int>(std::lround(x0));
  out.y = static_cast<int>(std::lround(y0));
  // The edges are rounded first and then subtracted, so two areas that meet at one edge still meet
  // afterwards. Edges at 10.4 and 20.6 become 10 and 21, a width of 11.
  out.width = static_cast<int>(std::lround(x1)) - out.x;
  out.height = static_cast<int>(std::lround(y1)) - out.y;
  // Clips that don't overlap leave a zero or negative size here. A negative one must not reach
  // glScissor, which rejects it.
  return out.width > 0 && out.height > 0;
}

void WidgetDrawer::DrawPanel(const Panel& panel) {
  if (!panel.isActiveAndEnabled() || panel.finalAlpha() <= 0.0f) return;
  Scissor scissor;
  if (!ScissorFor(panel, scissor)) return;  // clipped away entirely
  // Panels with the same clip go on sharing a batch. When it changes, the waiting triangles belong
  // to the old clip and are drawn first.
  if (!(scissor == scissor_)) {
    Flush();
    scissor_ = scissor;
    if (scissor.on) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
  }
  // The order is made in a reused copy, which leaves the panel's own list as it is.
  sorted_.assign(panel.widgets().begin(), panel.widgets().end());
  // The panel order is unique within a panel, so the order is total and a plain sort, which needs
  // no scratch buffer from the heap each frame, gives what a stable one would.
  std::sort(sorted_.begin(), sorted_.end(), [](const Widget* a, const Widget* b) {
    return a->depth() != b->depth() ? a->depth() < b->depth() : a->panelOrder < b->panelOrder;
  });
  for (const Widget* widget : sorted_) {
    if (widget->isActiveAndEnabled() && widget->drawColor().a > 0.0f) DrawWidget(*widget);
  }
}

// Picks the projection by sceneOn_, which Draw sets for the panel at hand. False means the widget
// can't be placed and is skipped.
bool WidgetDrawer::FrameFor(const Widget& widget, const std::array<Vector3, 4>& corners, Frame& out) const {
  if (sceneOn_) return WorldFrame(scene_, corners, out);
  const WidgetCamera* camera = CameraFor(widget);
  if (camera == nullptr) return false;
  out = ScreenFrame(*camera, corners);
  return true;
}

void WidgetDrawer::DrawWidget(const Widget& widget) {
  if (const auto* label = dynamic_cast<const Label*>(&widget)) {
    DrawLabel(*label);
    return;
  }
  Frame frame;
  if (!FrameFor(widget, widget.worldCorners(), frame)) return;
  Color color = widget.drawColor();
  // Frame::At gives Screen pixels, so the Screen's size is the divisor, not the framebuffer's; the
  // viewport does the remaining scaling. At 1280 wide, x = 640 becomes 0.
  const float toClipX = 2.0f / static_cast<float>(Screen::width());
  const float toClipY = 2.0f / static_cast<float>(Screen::height());
  // `color` is captured by reference, so the premultiplied colour set further down reaches the
  // vertices made after it.
  auto corner = [&](float s, float t, float u, float v) {
    const Vector2 p = frame.At(s, t);
    return Vertex{p.x * toClipX - 1.0f, p.y * toClipY - 1.0f, u, v, color.r, color.g, color.b, color.a};
  };
  auto emitQuad = [&](const Quad& q) {
    const Vertex a = corner(q.s0, q.t0, q.u0, q.v0), b = corner(q.s1, q.t0, q.u1, q.v0);
    const Vertex c = corner(q.s1, q.t1, q.u1, q.v1), d = corner(q.s0, q.t1, q.u0, q.v1);
    // Two triangles with the shared corners repeated, as the batch has no index buffer.
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
  };

  if (const auto* texture = dynamic_cast<const TextureWidget*>(&widget)) {
    // A render texture takes precedence over a texture name. Without a SceneDrawer to supply its
    // id, the widget isn't drawn.
    if (const std::shared_ptr<RenderTexture>& drawn = texture->renderTexture()) {
      const TextureEntry* entry = RenderTextureFor(*drawn);
      if (entry == nullptr) return;
      Use(*entry);
      // What the cameras blended into the texture carries its alpha in its colours already.
      color = Color(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
      // uvRect holds a corner and a size, so the far edge is the sum of the two.
      const Vector4 uv = texture->uvRect();
      emitQuad({0, 0, 1, 1, uv.x, uv.y, uv.x + uv.z, uv.y + uv.w});
      return;
    }
    // An empty name is a widget with nothing to show; it returns here, before TextureFor could
    // stand in the white rectangle.
    if (texture->textureName().empty()) return;
    Use(TextureFor(texture->textureName()));
    const Vector4 uv = texture->uvRect();
    emitQuad({0, 0, 1, 1, uv.x, uv.y, uv.x + uv.z, uv.y + uv.w});
    return;
  }
  const auto* sprite = dynamic_cast<const AtlasSprite*>(&widget);
  if (sprite == nullptr || sprite->atlas() == nullptr || sprite->sprite() == nullptr) return;
  const Atlas& atlas = *sprite->atlas();
  const SpriteRect& rect = *sprite->sprite();
  const TextureEntry& texture = TextureFor(atlas.textureName());
  Use(texture);
  const float texW = static_cast<float>(std::max(texture.width > 1 ? texture.width : atlas.textureWidth(), 1));
  const float texH = static_cast<float>(std::max(texture.height > 1 ? texture.height : atlas.textureHeight(), 1));
  // Sprite rectangles count from the top; texture coordinates from the bottom.
  const float u0 = static_cast<float>(rect.x) / texW, u1 = static_cast<float>(rect.x + rect.width) / texW;
  // With a texture 256 high, a sprite at y 0 and 64 tall gets v1 = 1 and v0 = 0.75.
  const float v1 = 1.0f - static_cast<float>(rect.y) / texH;
  const float v0 = 1.0f - static_cast<float>(rect.y + rect.height) / texH;
  auto uAt = [&](float s) { return u0 + (u1 - u0) * s; };
  auto vAt = [&](float t) { return v0 + (v1 - v0) * t; };

  switch (sprite->type()) {
    case SpriteType::Simple:
      emitQuad({0, 0, 1, 1, u0, v0, u1, v1});
      return;
    case SpriteType::Sliced: {
      const float w = static_cast<float>(std::max(widget.width(), 1));
      const float h = static_cast<float>(std::max(widget.height(), 1));
      // Borders larger than the widget shrink in proportion, so opposite ones never cross.
      const float fitX = std::min(1.0f, w / static_cast<float>(std::max(rect.borderLeft + rect.borderRight, 1)));
      const float fitY = std::min(1.0f, h / static_cast<float>(std::max(rect.borderBottom + rect.borderTop, 1)));
      // s and t cut the widget, us and vs the sprite, so borders keep their pixel size while the
      // middle stretches. With borders of 10, a widget 100 wide is cut at 0.1 and 0.9, and a
      // sprite 40 wide at 0.25 and 0.75.
      const std::array<float, 4> s = {0.0f, rect.borderLeft * fitX / w, 1.0f - rect.borderRight * fitX / w, 1.0f};
      const std::array<float, 4> t = {0.0f, rect.borderBottom * fitY / h, 1.0f - rect.borderTop * fitY / h, 1.0f};
      const float rw = static_cast<float>(std::max(rect.width, 1)), rh = static_cast<float>(std::max(rect.height, 1));
      const std::array<float, 4> us = {0.0f, rect.borderLeft / rw, 1.0f - rect.borderRight / rw, 1.0f};
      const std::array<float, 4> vs = {0.0f, rect.borderBottom / rh, 1.0f - rect.borderTop / rh, 1.0f};
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
          // Patches without area are left out. In a widget 15 wide, borders of 10 and 10 shrink to
          // 7.5 each, both cuts fall on 0.5, and the middle column disappears.
          if (s[i + 1] <= s[i] || t[j + 1] <= t[j]) continue;
          emitQuad({s[i], t[j], s[i + 1], t[j + 1], uAt(us[i]), vAt(vs[j]), uAt(us[i + 1]), vAt(vs[j + 1])});
        }
      }
      return;
    }
    case SpriteType::Filled: {
      const float f = sprite->fillAmount();
      if (f <= 0.0f) return;
      const bool invert = sprite->invert();
      switch (sprite->fillDirection()) {
        case FillDirection::Horizontal: {
          // The texture is cut at the same fractions as the widget, so the picture is uncovered,
          // not squeezed. An inverted fill of 0.25 shows 0.75 to 1.
          const float a = invert ? 1.0f - f : 0.0f, b = invert ? 1.0f : f;
          emitQuad({a, 0, b, 1, uAt(a), v0, uAt(b), v1});
          return;
        }
        case FillDirection::Vertical: {
          // Filled upwards unless inverted (top to bottom).
          const float a = invert ? 1.0f - f : 0.0f, b = invert ? 1.0f : f;
          emitQuad({0, a, 1, b, u0, vAt(a), u1, vAt(b)});
          return;
        }
        default: {
          const std::vector<Vector2> fan = RadialFan(sprite->fillDirection(), f, invert);
          for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
            // Each pair of neighbouring rim points makes a triangle with the centre. An inverted
            // fan winds the other way, which is harmless because Draw turns culling off.
            for (const Vector2 p : {fan[0], fan[i], fan[i + 1]}) vertices_.push_back(corner(p.x, p.y, uAt(p.x), vAt(p.y)));
          }
          return;
        }
      }
    }
  }
}

void WidgetDrawer::DrawLabel(const Label& label) {
  Frame frame;
  if (label.text().empty() || !FrameFor(label, label.worldCorners(), frame)) return;
  const float w = static_cast<float>(std::max(label.width(), 1));
  const float h = static_cast<float>(std::max(label.height(), 1));
  const int size = std::max(label.finalFontSize(), 1);
  const float toClipX = 2.0f / static_cast<float>(Screen::width());
  const float toClipY = 2.0f / static_cast<float>(Screen::height());

  // Place every glyph first. Should the glyph atlas fill up and start over meanwhile, the places
  // taken before it did are stale, so the label is placed once more.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int generation = glyphGeneration_;
    // Only placed_ is filled here. No vertex of this label joins the batch until its atlas places
    // are settled, as GlyphFor may flush the batch and reuse those places.
    PlaceGlyphs(label, size);
    if (generation == glyphGeneration_) break;
  }
  if (placed_.empty()) return;
  // This follows the placing, because the atlas texture may only have been created there.
  Use(glyphs_);

  auto emit = [&](const PlacedGlyph& g, Vector2 offset, Color top, Color bottom) {
    auto corner = [&](float x, float y, float u, float v, const Color& c) {
      // Label units run down from the top and the frame's t runs up from the bottom, hence the 1 -
      // y / h: in a label 40 high, y = 10 is t = 0.75.
      const Vector2 p = frame.At((x + offset.x) / w, 1.0f - (y + offset.y) / h);
      return Vertex{p.x * toClipX - 1.0f, p.y * toClipY - 1.0f, u, v, c.r, c.g, c.b, c.a};
    };
    const Vertex a = corner(g.x0, g.y1, g.slot.u0, g.slot.v1, bottom), b = corner(g.x1, g.y1, g.slot.u1, g.slot.v1, bottom);
    const Vertex c = corner(g.x1, g.y0, g.slot.u1, g.slot.v0, top), d = corner(g.x0, g.y0, g.slot.u0, g.slot.v0, top);
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
  };
  // Effects go under the text: a shadow one unit down and right, an outline one unit round.
  static constexpr std::array<Vector2, 1> kShadow = {Vector2{1, 1}};
  static constexpr std::array<Vector2, 4> kOutline = {Vector2{-1, 0}, Vector2{1, 0}, Vector2{0, -1}, Vector2{0, 1}};
  std::span<const Vector2> offsets;
  if (label.effect() == LabelEffect::Shadow) offsets = kShadow;
  if (label.effect() == LabelEffect::Outline) offsets = kOutline;
  // All glyphs' effects go into the batch before any face does, so one letter's shadow can't cover
  // its neighbour.
  for (const Vector2 offset : offsets) {
    for (const PlacedGlyph& g : placed_) {
      Color effect = label.effectColor();
      // The effect fades along with the glyph it belongs to.
      effect.a *= g.color.a;
      emit(g, offset, effect, effect);
    }
  }
  const float lineHeight = static_cast<float>(size);
  for (const PlacedGlyph& g : placed_) {
    if (!label.applyGradient()) {
      emit(g, {}, g.color, g.color);
      continue;
    }
    // The gradient runs from the top of each line to its bottom, over the run's colour.
    auto at = [&](float y) {
      // For size 20, a glyph from 5 to 15 below the line's top takes the mix at 0.25 above and
      // 0.75 below, and the GPU blends between. The clamp covers glyphs that reach out of the
      // line.
      const float t = std::clamp((y - g.lineTop) / lineHeight, 0.0f, 1.0f);
      return Color::Lerp(label.gradientTop(), label.gradientBottom(), t) * g.color;
    };
    emit(g, {}, at(g.y0), at(g.y1));
  }
}

// Lays the glyphs out from the top left first, then shifts each line sideways and the whole block
// down for the pivot. It can run twice for one label, so it starts by clearing its lists.
void WidgetDrawer::PlaceGlyphs(const Label& label, int size) {
  placed_.clear();
  // Each visible code point with its colour; the lines hold the same code points, less what
  // wrapping dropped (the spaces and breaks at line ends), so the two are walked side by side.
  coloured_.clear();
  const Color base = label.drawColor();
  for (const TaggedCodePoint& tagged : label.taggedCodePoints()) coloured_.emplace_back(tagged.c, tagged.ColorOver(base));
  std::size_t next = 0;
  const float baseline = fonts_->Baseline(size);
  const float lineStep = static_cast<float>(size + label.spacingY());
  float lineTop = 0.0f;
  // The text sits in its box as the pivot says: a left pivot's lines start at the left edge, a
  // centre one's are centred, a right one's end at the right edge; likewise top to bottom.
  const Pivot pivot = label.pivot();
  const float alignX = pivot == Pivot::TopLeft || pivot == Pivot::Left || pivot == Pivot::BottomLeft     ? 0.0f
                       : pivot == Pivot::TopRight || pivot == Pivot::Right || pivot == Pivot::BottomRight ? 1.0f
                                                                                                          : 0.5f;
  const float alignY = pivot == Pivot::TopLeft || pivot == Pivot::Top || pivot == Pivot::TopRight          ? 0.0f
                       : pivot == Pivot::BottomLeft || pivot == Pivot::Bottom || pivot == Pivot::BottomRight ? 1.0f
                                                                                                             : 0.5f;
  const float boxWidth = static_cast<float>(label.width());
  const float boxHeight = static_cast<float>(label.height());
  for (const std::u32string& line : label.lineCodePoints()) {
    const std::size_t lineStart = placed_.size();
    float pen = 0.0f;
    for (char32_t c : line) {
      while (next < coloured_.size() && coloured_[next].first != c) ++next;
      // Taking the entry moves the walk on by one, so repeated letters each get their own colour.
      // If the list runs out, the label's own colour is used.
      const Color color = next < coloured_.size() ? coloured_[next++].second : label.drawColor();
      const Glyph& glyph = fonts_->GetGlyph(c, size);
      // A glyph without an advance is neither drawn nor given spacing, but its colour has been
      // taken already, so the walk stays in step.
      if (glyph.advance <= 0.0f) continue;
      // Blank or fully transparent glyphs, and those GlyphFor can't fit, draw nothing, yet the pen
      // still moves past them.
      if (glyph.width > 0 && glyph.height > 0 && color.a > 0.0f) {
        if (const GlyphSlot* slot = GlyphFor(c, size)) {
          // Label units from the top left of its box, y downwards.
          const float x0 = pen + static_cast<float>(glyph.left);
          const float y0 = lineTop + baseline - static_cast<float>(glyph.top);
          // The slot is copied, because a later glyph may restart the atlas and clear the map it
          // points into.
          placed_.push_back({x0, y0, x0 + static_cast<float>(glyph.width), y0 + static_cast<float>(glyph.height), lineTop,
                             *slot, color});
        }
      }
      pen += glyph.advance + static_cast<float>(label.spacingX());
    }
    // The spacing after the last glyph isn't part of the line's width. With a pen at 62, spacing 2
    // and a box of 100, 40 units are free: a centred line moves 20, a right one 40. A line wider
    // than the box stays at the left edge.
    const float shift = std::max(boxWidth - (pen - static_cast<float>(label.spacingX())), 0.0f) * alignX;
    for (std::size_t i = lineStart; i < placed_.size(); ++i) {
      placed_[i].x0 += shift;
      placed_[i].x1 += shift;
    }
    lineTop += lineStep;
  }
  const float textHeight = lineTop - static_cast<float>(label.spacingY());
  const float drop = std::max(boxHeight - textHeight, 0.0f) * alignY;
  if (drop > 0.0f) {
    for (PlacedGlyph& g : placed_) {
      g.y0 += drop;
      g.y1 += drop;
      // The line's top moves with its glyphs; otherwise the gradient would be measured from the
      // old place.
      g.lineTop += drop;
    }
  }
}

// Packs glyphs into shelves, from left to right and then downwards, each shelf as tall as its
// tallest glyph. The result points into glyphSlots_ and mustn't be kept past a restart of the
// atlas.
const WidgetDrawer::GlyphSlot* WidgetDrawer::GlyphFor(char32_t c, int size) {
  const auto key = std::make_pair(c, size);
  if (const auto found = glyphSlots_.find(key); found != glyphSlots_.end()) return &found->second;
  const Glyph& glyph = fonts_->GetGlyph(c, size);
  const int w = glyph.width + 2 * kGlyphPadding, h = glyph.height + 2 * kGlyphPadding;
  // Even an empty atlas couldn't hold this glyph, so restarting it would be no help.
  if (w > kGlyphAtlasSize || h > kGlyphAtlasSize) return nullptr;
  if (glyphs_.id == 0) {
    glGenTextures(1, &glyphs_.id);
    glBindTexture(GL_TEXTURE_2D, glyphs_.id);
    // Uploaded as zeros because GL leaves a texture made without data undefined, and the padding
    // has to read as no coverage.
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(kGlyphAtlasSize) * kGlyphAtlasSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kGlyphAtlasSize, kGlyphAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glyphs_.alphaOnly = true;
    glyphs_.width = glyphs_.height = kGlyphAtlasSize;
    RestoreBinding();
  }
  // The row is full, so the next shelf starts below the tallest glyph of this one.
  if (shelfX_ + w > kGlyphAtlasSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h > kGlyphAtlasSize) {
    // Full: what is batched still reads the old places, so it is drawn before they are reused.
    Flush();
    // The raised generation tells DrawLabel that the slots it has already copied are stale.
    glyphSlots_.clear();
    ++glyphGeneration_;
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  if (glyph.width > 0 && glyph.height > 0) {
    glBindTexture(GL_TEXTURE_2D, glyphs_.id);
    // Rows of one-byte texels can have any length, while GL's default alignment of 4 would expect
    // padding after each.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The bitmap's rows run from the top; the texture's first row is v = 0, so v0 is its top.
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX_ + kGlyphPadding, shelfY_ + kGlyphPadding, glyph.width, glyph.height,
                    GL_RED, GL_UNSIGNED_BYTE, glyph.coverage.data());
    RestoreBinding();
  }
  const float size0 = static_cast<float>(kGlyphAtlasSize);
  // The slot covers the bitmap without its padding. A first glyph 10 wide spans 1/2048 to 11/2048,
  // and the next one's cell starts at 12.
  GlyphSlot slot{static_cast<float>(shelfX_ + kGlyphPadding) / size0, static_cast<float>(shelfY_ + kGlyphPadding) / size0,
                 static_cast<float>(shelfX_ + kGlyphPadding + glyph.width) / size0,
                 static_cast<float>(shelfY_ + kGlyphPadding + glyph.height) / size0};
  shelfX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  return &glyphSlots_.emplace(key, slot).first->second;
}

// One opaque white texel, made on first need. Multiplied by the vertex colour it gives a plain
// rectangle in the widget's colour.
const WidgetDrawer::TextureEntry& WidgetDrawer::White() {
  if (white_.id == 0) {
    const std::array<std::uint8_t, 4> pixel = {255, 255, 255, 255};
    glGenTextures(1, &white_.id);
    glBindTexture(GL_TEXTURE_2D, white_.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    white_.width = white_.height = 1;
    RestoreBinding();
  }
  return white_;
}

const WidgetDrawer::TextureEntry& WidgetDrawer::TextureFor(const std::string& name) {
  if (const auto found = textures_.find(name); found != textures_.end()) return found->second.id != 0 ? found->second : White();
  // The entry is stored before loading and keeps id 0 on failure, so a missing picture is tried
  // and logged once, not every frame.
  TextureEntry& entry = textures_[name];
  const LoadResult<Texture2D> loaded = name.empty() ? LoadResult<Texture2D>::Fail("no texture named")
                                                     : Texture2D::Load(name);
  if (!loaded) {
    Log::Warning("WidgetDrawer: the texture \"" + name + "\" could not be loaded (" + loaded.error() +
                 "); it is drawn as a plain rectangle");
    return White();
  }
  const Texture2D& picture = *loaded;
  glGenTextures(1, &entry.id);
  glBindTexture(GL_TEXTURE_2D, entry.id);
  // Sets the alignment back after a glyph upload; rows of four-byte pixels always satisfy 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Texture2D keeps rows from the bottom, as GL does.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width(), picture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.GetPixels32().data());
  // No mipmaps are uploaded, and GL's default minifying filter needs them, so the filter has to be
  // set.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  entry.width = picture.width();
  entry.height = picture.height();
  RestoreBinding();
  return entry;
}

// Null when the current frame drawer isn't a SceneDrawer. The id is asked for on every call, since
// it can change under the same serial.
const WidgetDrawer::TextureEntry* WidgetDrawer::RenderTextureFor(const RenderTexture& texture) {
  auto* scene = dynamic_cast<SceneDrawer*>(FrameDrawer::Current());
  if (scene == nullptr) return nullptr;
  TextureEntry& entry = renderTextures_[texture.serial()];
  // A texture no camera drew yet is made now, which binds its framebuffer: the interface's is
  // bound again.
  GLint framebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  const unsigned id = scene->TextureOf(texture);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  // Use compares entries, not ids, so it wouldn't notice a new id in the same entry. The waiting
  // triangles are drawn first, and RestoreBinding below then binds the new id.
  if (entry.id != id && bound_ == &entry) Flush();
  entry.id = id;
  entry.premultiplied = true;
  entry.width = texture.width();
  entry.height = texture.height();
  RestoreBinding();
  return &entry;
}

// Compares addresses, so an entry has to stay in place while it is bound. The flush comes before
// any change, because the waiting triangles need the old texture, uniform and blending.
void WidgetDrawer::Use(const TextureEntry& texture) {
  if (bound_ == &texture) return;
  Flush();
  bound_ = &texture;
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glUniform1i(alphaOnlyUniform_, texture.alphaOnly ? 1 : 0);
  if (texture.premultiplied != premultipliedBlend_) {
    premultipliedBlend_ = texture.premultiplied;
    // Premultiplied colours already carry their alpha, so the source counts in full; scaling by it
    // again would darken soft edges.
    glBlendFuncSeparate(premultipliedBlend_ ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

// RestoreBinding: after an upload, the texture of what is batched is bound again.
void WidgetDrawer::RestoreBinding() { glBindTexture(GL_TEXTURE_2D, bound_ != nullptr ? bound_->id : 0); }

// Relies on the program, vertex array and buffer Draw has bound. An empty batch returns at once
// and isn't counted, so callers may flush freely.
void WidgetDrawer::Flush() {
  if (vertices_.empty()) return;
  // Giving the buffer new storage each time lets GL finish earlier draws from the old one without
  // a wait.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  ++drawCalls_;
  vertices_.clear();
}

}  // namespace engine::gpu
