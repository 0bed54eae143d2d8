#include "host/XErrors.h"

#include <SDL.h>

#include <cstdlib>

#include "host/Say.h"

namespace host {
namespace {

int (*xlibsOwnHandler)(void* display, void* event) = nullptr;
thread_local bool inXlibsOwnHandler = false;

int onLostConnection(void* /*display*/) {
    abandon("the connection to the X server was lost");
}

// Xlib's own handler describes the request, and exits for nearly all. What was registered last then runs first.
int onRefusedRequest(void* display, void* event) {
    std::atexit([] {
        if (inXlibsOwnHandler) abandon("the X server refused a request, as it does when the window is gone");
    });
    inXlibsOwnHandler = true;
    const int result = xlibsOwnHandler(display, event);
    inXlibsOwnHandler = false;
    return result;
}

// Returns the handler before it.
template <class Handler>
Handler install(void* xlib, const char* setterName, Handler handler) {
    const auto setter = reinterpret_cast<Handler (*)(Handler)>(SDL_LoadFunction(xlib, setterName));
    return setter ? setter(handler) : nullptr;
}

}  // namespace

void catchXErrors() {
    // Found at run time and kept loaded, since a system need not have X.
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib) return;
    install(xlib, "XSetIOErrorHandler", onLostConnection);
    xlibsOwnHandler = install(xlib, "XSetErrorHandler", onRefusedRequest);
}

}  // namespace host
