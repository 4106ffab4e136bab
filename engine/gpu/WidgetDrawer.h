// WidgetDrawer: the widget toolkit on screen: every enabled panel, in depth order, its widgets
// in depth order, drawn with OpenGL over the frame the cameras left in the current framebuffer.
//
// Each widget is placed by its world corners as its interface camera sees them (the camera whose
// event mask holds the widget's layer), so what is drawn is where touches land; a tree under a
// world widget root (WorldWidgetRoot.h) is drawn first, each corner projected by the main camera,
// so the screen's interface covers it. A clipping panel
// clips by scissor to its region, intersected with every clipping panel above it; a panel whose
// region is empty draws nothing. Atlas sprites draw simple, sliced (borders in sprite pixels,
// one interface unit each, shrunk to fit a small widget) and filled (horizontal, vertical,
// radial 90, 180 and 360); sprite rectangles count from the top left of the atlas texture, as
// packers write them. Texture widgets draw their uv rectangle; one given a render texture (a model
// view's) draws what this frame's cameras drew into it, its colours taken as already blended. Labels draw their laid-out lines
// with the Fonts faces at the size they were measured at, left to right from the top left of
// their box, with their markup colours, gradient and shadow or outline. A texture that is missing or damaged is logged once and
// drawn as a plain rectangle in the widget's colour; so is an atlas with no texture loaded.
//
// The drawer needs a current OpenGL 3.3 core context (the GPU module's window or offscreen one)
// for its whole life. Consecutive widgets of one texture in one clip region share a draw call.
//
// Example:
//   engine::gpu::WidgetDrawer widgets;                  // with the GL context current
//   // ... each frame, after the cameras drew:
//   widgets.Draw(framebufferWidth, framebufferHeight);
//   int calls = widgets.lastDrawCalls();
#pragma once

#include <cstdint>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Rect.h"

namespace engine {
class Camera;
class Label;
class Panel;
class RenderTexture;
class Widget;
}  // namespace engine

namespace engine::gpu {

class Fonts;

class WidgetDrawer {
 public:
  // WidgetDrawer: makes its program and buffers in the current context; `fonts` null uses
  // Fonts::Shared().
  explicit WidgetDrawer(Fonts* fonts = nullptr);
  ~WidgetDrawer();
  WidgetDrawer(const WidgetDrawer&) = delete;
  WidgetDrawer& operator=(const WidgetDrawer&) = delete;

  // ok: the program compiled and linked (the reason is logged otherwise; Draw then does nothing).
  bool ok() const { return program_ != 0; }
  // Draw: the interface into the current framebuffer of width x height pixels (the engine's
  // screen scaled onto it). Nothing for a size below one pixel.
  void Draw(int width, int height);
  int lastDrawCalls() const { return lastDrawCalls_; }

  // Engine-internal: what Draw builds, one corner of a triangle.
  struct Vertex {
    float x, y;  // clip space
    float u, v;
    float r, g, b, a;
  };
  // Engine-internal: the scene camera a world tree is seen through, taken once per frame.
  struct SceneView {
    Matrix4x4 view;
    Matrix4x4 projection;
    Rect pixels;
    float nearPlane = 0.0f;
  };
  // Engine-internal: a widget's rectangle on the screen (defined with the drawer).
  struct Frame;

 private:
  struct TextureEntry {
    unsigned id = 0;
    bool alphaOnly = false;
    bool premultiplied = false;  // a render texture: blended as its cameras left it
    int width = 0;
    int height = 0;
  };
  struct GlyphSlot {
    float u0, v0, u1, v1;
  };
  struct PlacedGlyph {
    float x0, y0, x1, y1;  // label units from the top left of its box, y downwards
    float lineTop;
    GlyphSlot slot;
    Color color;
  };
  struct Scissor {
    int x = 0, y = 0, width = 0, height = 0;
    bool on = false;
    bool operator==(const Scissor&) const = default;
  };

  // FrameFor: where the corners land, through the panel's scene camera or the widget's
  // interface camera; false when there is nothing to draw them with or they are not in view.
  bool FrameFor(const Widget& widget, const std::array<Vector3, 4>& corners, Frame& out) const;
  void DrawPanel(const Panel& panel);
  void DrawWidget(const Widget& widget);
  void DrawLabel(const Label& label);
  // PlaceGlyphs: the label's glyphs into placed_, their places in the glyph atlas taken.
  void PlaceGlyphs(const Label& label, int size);
  const TextureEntry& TextureFor(const std::string& name);
  const TextureEntry& White();
  // RenderTextureFor: the scene drawer's texture of a render texture; null without one.
  const TextureEntry* RenderTextureFor(const RenderTexture& texture);
  const GlyphSlot* GlyphFor(char32_t c, int size);
  void Use(const TextureEntry& texture);
  void RestoreBinding();
  void Flush();
  bool ScissorFor(const Panel& panel, Scissor& out) const;

  Fonts* fonts_;
  unsigned program_ = 0;
  unsigned vao_ = 0;
  unsigned vbo_ = 0;
  int alphaOnlyUniform_ = -1;
  int width_ = 0;
  int height_ = 0;
  int lastDrawCalls_ = 0;
  int drawCalls_ = 0;
  std::vector<Vertex> vertices_;
  const TextureEntry* bound_ = nullptr;
  Scissor scissor_;
  std::map<std::string, TextureEntry> textures_;
  std::map<std::uint64_t, TextureEntry> renderTextures_;
  bool premultipliedBlend_ = false;
  TextureEntry white_;
  // The glyph atlas: one alpha texture, filled shelf by shelf, started over when full.
  TextureEntry glyphs_;
  std::map<std::pair<char32_t, int>, GlyphSlot> glyphSlots_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  int glyphGeneration_ = 0;  // counts the atlas's fresh starts
  // The frame's panels split by where they stand, and the scene view of the world one drawn now.
  std::vector<std::pair<const Panel*, const Camera*>> worldPanels_;
  std::vector<const Panel*> screenPanels_;
  SceneView scene_;
  bool sceneOn_ = false;
  // Reused for every label, so that a steady frame does not allocate for them.
  std::vector<const Widget*> sorted_;
  std::vector<PlacedGlyph> placed_;
  std::vector<std::pair<char32_t, Color>> coloured_;
};

}  // namespace engine::gpu
