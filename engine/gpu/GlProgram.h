// GlProgram: one of the module's own GLSL programs, compiled and linked, with its uniform
// locations looked up once.
//
// The engine's shaders are names (engine/render/Shader.h); the drawer maps each name onto one of
// a few programs (ProgramKind): lit surfaces, unlit surfaces and particles, the blit, and the sky
// that cameras clearing to a skybox draw. A
// program that fails to compile or link names itself and carries the driver's log in the error.
//
// Example:
//   std::string error;
//   std::optional<GlProgram> lit = GlProgram::Build(ProgramKind::Lit, &error);
//   if (!lit) engine::Log::Error(error);
//   glUseProgram(lit->id());
//   glUniform4f(lit->uniforms().color, 1, 1, 1, 1);
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::gpu {

enum class ProgramKind { Lit, Unlit, Blit, Sky };

// ProgramKindFor: the program that draws materials of the shader `shaderName`: particles,
// sprites, the interface, skies and every shader that says "Unlit" are drawn unlit; the rest lit.
ProgramKind ProgramKindFor(std::string_view shaderName);
const char* ProgramName(ProgramKind kind);

struct ProgramUniforms {
  int model = -1;
  int view = -1;
  int projection = -1;
  int color = -1;
  int useTexture = -1;
  int softDot = -1;
  int opaque = -1;
  int texture = -1;
  int uvScaleOffset = -1;
  int ambient = -1;
  int lightDirection = -1;
  int lightColor = -1;
  int fogMode = -1;
  int fogColor = -1;
  int fogParams = -1;
  int inverseViewProjection = -1;
  int zenithColor = -1;
};

class GlProgram {
 public:
  // Build: the program of that kind; nullopt with `error` naming the program and holding the log.
  static std::optional<GlProgram> Build(ProgramKind kind, std::string* error);
  // BuildFromSource: the same for given sources (for the error path's tests).
  static std::optional<GlProgram> BuildFromSource(std::string_view name, std::string_view vertex,
                                                  std::string_view fragment, std::string* error);

  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  unsigned id() const { return id_; }
  const ProgramUniforms& uniforms() const { return uniforms_; }

 private:
  explicit GlProgram(unsigned id);

  unsigned id_ = 0;
  ProgramUniforms uniforms_;
};

}  // namespace engine::gpu
