/*
 * Opens a connection of its own to the display and sends the window the WM_DELETE_WINDOW message
 * of the WM_PROTOCOLS convention, which leaves it to the program to close.
 */
#include "close_request.h"

#include <X11/Xlib.h>

#include <memory>
#include <stdexcept>

namespace fenmo {

void RequestClose(const std::string& displayName, unsigned long window) {
  // Closing the connection on return also flushes the event, which XSendEvent may only have
  // queued.
  std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(displayName.c_str()), XCloseDisplay);
  if (!display) throw std::runtime_error("cannot open the display " + displayName);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = XInternAtom(display.get(), "WM_DELETE_WINDOW", False);
  XSendEvent(display.get(), window, False, NoEventMask, &event);
}

}  // namespace fenmo
