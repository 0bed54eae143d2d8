#pragma once

namespace host {

// Xlib answers a lost connection or a refused request with exit(), whatever other threads are doing. From here on the
// program is abandoned instead. Call it once, before SDL starts its video, which passes errors on to it.
void catchXErrors();

}  // namespace host
