/*
 * Holds the GLSL sources of the module's programs and turns them into linked GL programs. Build
 * picks the sources for a kind and passes them to BuildFromSource, which compiles both stages,
 * links them and wraps the id in a GlProgram; a failure at any step frees what was made and writes
 * the driver's log to the caller's error string. The constructor looks up the uniform locations,
 * and the object then owns the program until it is destroyed or moved from. All of this needs a
 * current GL context, except ProgramKindFor and ProgramName.
 */
#include "engine/gpu/GlProgram.h"

#include <utility>

#include <epoxy/gl.h>

namespace engine::gpu {
namespace {

// Attribute locations every program shares, so one vertex layout serves them all.
constexpr const char* kVertexHeader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
)";

// Surfaces: model, view and projection apart, so the fog can use the distance in view space.
constexpr const char* kSurfaceVertex = R"(
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec4 uUvScaleOffset;
out vec3 vNormal;
out vec2 vUv;
out vec2 vQuadUv;
out vec4 vColor;
// The view-space position, not its length: a length interpolated across a large triangle (the
// sea, a long road) is far too long in its middle.
out vec3 vViewPosition;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec4 view = uView * world;
  vViewPosition = view.xyz;
  vNormal = mat3(uModel) * aNormal;
  vUv = aUv * uUvScaleOffset.xy + uUvScaleOffset.zw;
  vQuadUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * view;
}
)";

// Serves both the lit and the unlit program; Build adds the LIT define for the lit one. uFogParams
// holds start, end and density: mode 1 is linear, so start 10, end 110 and distance 60 keep half
// of the surface colour; mode 2 is exponential, and other non-zero modes use the squared exponent.
// Fog is mixed in after lighting, so light does not tint it. Alpha is forced to 1 last, after the
// texture and the soft dot have changed it.
constexpr const char* kSurfaceFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec2 vQuadUv;
in vec4 vColor;
in vec3 vViewPosition;
uniform vec4 uColor;
uniform bool uUseTexture;
// A billboard with no texture is a round dot that fades out to its edge, not a square.
uniform bool uSoftDot;
// Opaque queues write full alpha whatever their colour's, so that a texture drawn for a page
// holds the surface solid.
uniform bool uOpaque;
uniform sampler2D uTexture;
uniform vec3 uAmbient;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
out vec4 fragColor;
void main() {
  vec4 color = uColor * vColor;
  if (uUseTexture) color *= texture(uTexture, vUv);
  else if (uSoftDot) {
    float edge = length(vQuadUv * 2.0 - 1.0);
    color.a *= 1.0 - smoothstep(0.35, 1.0, edge);
    if (color.a < 0.004) discard;
  }
#ifdef LIT
  vec3 normal = normalize(vNormal);
  // Two-sided: the content's strips and planes are seen from both sides.
  float diffuse = abs(dot(normal, -uLightDirection));
  color.rgb *= uAmbient + uLightColor * diffuse;
#endif
  if (uFogMode != 0) {
    float d = length(vViewPosition);
    float keep = 1.0;
    if (uFogMode == 1) keep = (uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 0.0001);
    else if (uFogMode == 2) keep = exp(-uFogParams.z * d);
    else keep = exp(-(uFogParams.z * d) * (uFogParams.z * d));
    color.rgb = mix(uFogColor, color.rgb, clamp(keep, 0.0, 1.0));
  }
  if (uOpaque) color.a = 1.0;
  fragColor = color;
}
)";

// Takes positions as clip coordinates already, with no matrix, so a quad from -1 to 1 fills the
// viewport.
constexpr const char* kBlitVertex = R"(
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
)";

// uColor multiplies the texture, alpha included; white copies it unchanged.
constexpr const char* kBlitFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * uColor; }
)";

// The sky: from the horizon colour (uColor) up to the zenith colour, by the height of each
// pixel's view direction in the world.
constexpr const char* kSkyVertex = R"(
out vec2 vClip;
void main() {
  vClip = aPosition.xy;
  gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
)";

// Unprojects the pixel at the near and far planes and uses the direction between them. The zenith
// colour is reached at direction.y = 0.4; at 0.1, up is 0.25 and its root gives an even mix.
// Directions below the horizon clamp to the pure horizon colour.
constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec4 uColor;
uniform vec4 uZenithColor;
out vec4 fragColor;
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vClip, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
  vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float up = clamp(direction.y * 2.5, 0.0, 1.0);
  fragColor = vec4(mix(uColor.rgb, uZenithColor.rgb, sqrt(up)), 1.0);
}
)";

// Case-sensitive substring search.
bool GlProgramContains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string ShaderLog(unsigned shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the terminating NUL, so the loop below trims it along with trailing
  // newlines. A length of 0 gives an empty string.
  std::string log(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) glGetShaderInfoLog(shader, length, nullptr, log.data());
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
  return log;
}

// The link-stage counterpart of ShaderLog; programs and shaders have separate query calls in GL.
std::string ProgramLog(unsigned program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) glGetProgramInfoLog(program, length, nullptr, log.data());
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
  return log;
}

// Returns 0 on failure, which GL never uses for a real shader. `error` is written without a null
// check, so callers must pass a string.
unsigned GlProgramCompile(GLenum stage, std::string_view source, std::string_view programName, std::string* error) {
  const unsigned shader = glCreateShader(stage);
  const char* text = source.data();
  const auto length = static_cast<GLint>(source.size());
  // The length is passed explicitly because a string_view need not end in a NUL.
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  *error = "GPU: the " + std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader of program \"" +
           std::string(programName) + "\" did not compile: " + ShaderLog(shader);
  // Deleted only after ShaderLog has read the log from it.
  glDeleteShader(shader);
  return 0;
}

}  // namespace

// Looks for the words anywhere in the name, so "Sprites/Default" is unlit, while "unlit" in lower
// case matches nothing and comes out lit. It returns only Lit or Unlit; Blit and Sky have to be
// requested by kind.
ProgramKind ProgramKindFor(std::string_view shaderName) {
  for (std::string_view unlit : {"Unlit", "Particles", "Sprites", "UI", "Skybox", "Hidden", "Effect"}) {
    if (GlProgramContains(shaderName, unlit)) return ProgramKind::Unlit;
  }
  return ProgramKind::Lit;
}

const char* ProgramName(ProgramKind kind) {
  switch (kind) {
    case ProgramKind::Lit: return "lit";
    case ProgramKind::Unlit: return "unlit";
    case ProgramKind::Blit: return "blit";
    case ProgramKind::Sky: return "sky";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

std::optional<GlProgram> GlProgram::Build(ProgramKind kind, std::string* error) {
  const char* vertexBody = kind == ProgramKind::Blit ? kBlitVertex : kind == ProgramKind::Sky ? kSkyVertex : kSurfaceVertex;
  // The header carries the #version line, so it has to come first; the fragment sources bring
  // their own.
  const std::string vertex = std::string(kVertexHeader) + vertexBody;
  std::string fragment = kind == ProgramKind::Blit ? kBlitFragment : kind == ProgramKind::Sky ? kSkyFragment : kSurfaceFragment;
  // GLSL wants #version before everything but comments and blank space, so the define goes in
  // right after the first line: the newline is at index 17 and the insertion at 18.
  if (kind == ProgramKind::Lit) fragment.insert(fragment.find('\n') + 1, "#define LIT 1\n");
  return BuildFromSource(ProgramName(kind), vertex, fragment, error);
}

std::optional<GlProgram> GlProgram::BuildFromSource(std::string_view name, std::string_view vertex,
                                                    std::string_view fragment, std::string* error) {
  const unsigned vertexShader = GlProgramCompile(GL_VERTEX_SHADER, vertex, name, error);
  if (vertexShader == 0) return std::nullopt;
  const unsigned fragmentShader = GlProgramCompile(GL_FRAGMENT_SHADER, fragment, name, error);
  if (fragmentShader == 0) {
    // The vertex shader has already compiled and nothing else holds it yet.
    glDeleteShader(vertexShader);
    return std::nullopt;
  }
  const unsigned program = glCreateProgram();
  glAttachShader(program, vertexShader);
  glAttachShader(program, fragmentShader);
  glLinkProgram(program);
  // While attached, the shaders are only marked for deletion; GL frees them together with the
  // program. Marking them before the link check covers both outcomes.
  glDeleteShader(vertexShader);
  glDeleteShader(fragmentShader);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    *error = "GPU: program \"" + std::string(name) + "\" did not link: " + ProgramLog(program);
    glDeleteProgram(program);
    return std::nullopt;
  }
  // The temporary is moved into the optional, which sets its id to 0, so its destructor does not
  // delete the program being returned.
  return GlProgram(program);
}

// Runs after linking, when locations are fixed. A uniform the program lacks gets -1, which
// glUniform calls silently ignore, so one table suits every kind: the blit program, for example,
// has only uTexture and uColor.
GlProgram::GlProgram(unsigned id) : id_(id) {
  auto at = [id](const char* uniform) { return glGetUniformLocation(id, uniform); };
  uniforms_.model = at("uModel");
  uniforms_.view = at("uView");
  uniforms_.projection = at("uProjection");
  uniforms_.color = at("uColor");
  uniforms_.useTexture = at("uUseTexture");
  uniforms_.softDot = at("uSoftDot");
  uniforms_.opaque = at("uOpaque");
  uniforms_.texture = at("uTexture");
  uniforms_.uvScaleOffset = at("uUvScaleOffset");
  uniforms_.ambient = at("uAmbient");
  uniforms_.lightDirection = at("uLightDirection");
  uniforms_.lightColor = at("uLightColor");
  uniforms_.fogMode = at("uFogMode");
  uniforms_.fogColor = at("uFogColor");
  uniforms_.fogParams = at("uFogParams");
  uniforms_.inverseViewProjection = at("uInverseViewProjection");
  uniforms_.zenithColor = at("uZenithColor");
}

// The source is left with id 0, which its destructor skips, so one object at most deletes the
// program.
GlProgram::GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)), uniforms_(other.uniforms_) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    // Frees the program held so far, which would otherwise leak when the id is overwritten. The
    // self check above keeps an object from deleting its own program.
    if (id_ != 0) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
    uniforms_ = other.uniforms_;
  }
  return *this;
}

GlProgram::~GlProgram() {
  if (id_ != 0) glDeleteProgram(id_);
}

}  // namespace engine::gpu
