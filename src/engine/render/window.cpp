/*
 * Opens the SDL window with its OpenGL ES context, or makes an EGL context with no surface when
 * there is no window. The three globals hold what exists; a null one means that there is none, and
 * the other functions go by that. OpenWindow sets up the display, then the attributes, the window
 * and the context in that order, and CloseGraphicsContext undoes whichever kind was made.
 */
#include "engine/render/window.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <utility>

#include "base/error.h"
#include "engine/core/clock.h"
#include "engine/platform/platform.h"

namespace fenmo {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext windowContext = nullptr;
EGLContext offscreenContext = EGL_NO_CONTEXT;

// EGL gives the same display for the same arguments, so it is asked for again instead of being
// stored.
EGLDisplay OffscreenDisplay() {
  return eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

[[noreturn]] void FailToOpenWindow() {
  throw Error("cannot open a window ({}); run with --headless to do without one", SDL_GetError());
}

bool ConnectToDisplay() {
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  // Otherwise the click that gives the window the focus would be lost.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // With no display the library falls back on drivers that show nothing, which is right only on request.
  std::string_view driver = SDL_GetCurrentVideoDriver();
  // Setting SDL_VIDEODRIVER counts as the request, so even `dummy` is then accepted.
  if (SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy")) return true;
  // No SDL call has failed at this point, so the text that FailToOpenWindow prints has to be set
  // by hand.
  SDL_SetError("there is no display");
  return false;
}

}  // namespace

void OpenWindow(const std::string& title) {
  if (!ConnectToDisplay()) FailToOpenWindow();
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  ScreenSize size = Screen();
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                            size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window) windowContext = SDL_GL_CreateContext(window);
  // The context is still null if the window could not be made, so this one test covers both
  // failures.
  if (!windowContext) FailToOpenWindow();
  // An interval of 1 waits for the display's refresh; with a forced time step, frames are
  // presented without that wait.
  SDL_GL_SetSwapInterval(Time::IsStepForced() ? 0 : 1);
  // On a high-density display the drawable can have more pixels than the size asked for: a window
  // of 800 by 600 at double density gives 1600 by 1200. The screen size is set from the pixels.
  SDL_GL_GetDrawableSize(window, &size.width, &size.height);
  SetScreen(size);
  AllowScreenSleep(ScreenSleepAllowed());
}

bool HasWindow() { return windowContext != nullptr; }
void PresentWindow() { SDL_GL_SwapWindow(window); }

void RequireGraphicsContext() {
  if (HasGraphicsContext()) return;
  const EGLint wanted[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLDisplay display = OffscreenDisplay();
  EGLContext context = EGL_NO_CONTEXT;
  if (eglInitialize(display, nullptr, nullptr))
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, nullptr, wanted);
  // The context stays null when initialising fails, so this test catches that as well. Having no
  // surface, the context has no default framebuffer to draw into.
  if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    throw Error("cannot draw without a window (EGL error {:#x}): install libegl-mesa0 and libgl1-mesa-dri",
                eglGetError());
  }
  offscreenContext = context;
}

bool HasGraphicsContext() { return windowContext || offscreenContext; }

void CloseGraphicsContext() {
  if (offscreenContext) {
    // The display is left initialised: ending it would unload the driver from under its own globals.
    eglMakeCurrent(OffscreenDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // The context is released first because EGL puts off destroying one that is still current. The
    // exchange leaves null behind, so a second call does nothing.
    eglDestroyContext(OffscreenDisplay(), std::exchange(offscreenContext, EGL_NO_CONTEXT));
  }
  if (windowContext) SDL_GL_DeleteContext(std::exchange(windowContext, nullptr));
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
}

}  // namespace fenmo
