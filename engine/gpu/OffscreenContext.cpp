/*
 * Makes a desktop OpenGL context current on the calling thread without any window, by walking
 * through EGL's steps: platform, display, configuration, context. Each step that fails puts a
 * reason in the caller's string and returns null. The finished object owns the display and the
 * context and releases both in its destructor.
 */
#include "engine/gpu/OffscreenContext.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace engine::gpu {
namespace {

// eglGetError reports the calling thread's most recent EGL call and resets the code. The text
// reads like "eglInitialize failed (EGL error 0x3001)".
std::string EglError(const char* step) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
  return std::string(step) + " failed (EGL error " + code + ")";
}

// Both the list and the name are padded with spaces, so a name matches as a whole word and not as
// the start of a longer one. A null list, which EGL returns when the query fails, counts as having
// no extensions.
bool HasExtension(const char* list, const std::string& name) {
  if (list == nullptr) return false;
  const std::string all = std::string(" ") + list + " ";
  return all.find(" " + name + " ") != std::string::npos;
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(std::string* why) {
  if (const char* setting = std::getenv(kSetting); setting != nullptr && std::string_view(setting) == "off") {
    why->assign(kSetting).append(" is \"off\"");
    return nullptr;
  }
  // The software rasteriser draws the same pixels on every machine, which the reference
  // pictures of the tests rely on; a hardware device would differ in its rounding.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  // The last argument 0 keeps a value the user has already set. Mesa reads these variables while
  // it starts up, so they come before the first EGL call.
  setenv("EGL_PLATFORM", "surfaceless", 0);
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    *why = "EGL has no surfaceless platform (Mesa's EGL, libegl-mesa0, is needed)";
    return nullptr;
  }
  EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) {
    *why = EglError("eglGetPlatformDisplay(surfaceless)");
    return nullptr;
  }
  EGLint major = 0;
  EGLint minor = 0;
  if (eglInitialize(display, &major, &minor) == EGL_FALSE) {
    *why = EglError("eglInitialize");
    return nullptr;
  }
  // For failures after eglInitialize: the display is initialised by then and has to be terminated
  // as well.
  auto fail = [&](std::string reason) {
    *why = std::move(reason);
    eglTerminate(display);
    return nullptr;
  };
  if (!HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
    return fail("EGL cannot make a context current without a surface");
  }
  // EGL's default API is OpenGL ES, so without this the configuration and context below would not
  // be for desktop GL.
  if (eglBindAPI(EGL_OPENGL_API) == EGL_FALSE) return fail(EglError("eglBindAPI(OpenGL)"));
  // The surface type 0 asks for no kind of surface. Left out, it would default to window support,
  // which a surfaceless display need not offer.
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  // eglChooseConfig also succeeds when nothing matches, so the count is checked too.
  if (eglChooseConfig(display, configAttributes, &config, 1, &configs) == EGL_FALSE || configs < 1) {
    return fail("EGL offers no configuration for desktop OpenGL");
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) return fail(EglError("eglCreateContext(OpenGL 3.3 core)"));
  if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_FALSE) {
    eglDestroyContext(display, context);
    return fail(EglError("eglMakeCurrent"));
  }
  auto made = std::unique_ptr<OffscreenContext>(new OffscreenContext());
  made->display_ = display;
  made->context_ = context;
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  made->renderer_ = name != nullptr ? name : "unknown";
  return made;
}

OffscreenContext::~OffscreenContext() {
  // Released first, because EGL puts off destroying a context that is still current.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  eglTerminate(display_);
}

}  // namespace engine::gpu
