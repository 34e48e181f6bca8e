// Restacking an SDL window on X11 without SDL (whose raise also asks for the activation). Kept
// apart: the X11 headers' names clash with the layer's own.
#pragma once

struct SDL_Window;

namespace plat {

// Puts the window above its siblings on the X display; nothing on another video driver.
void RaiseX11WindowAlone(SDL_Window* window);

}  // namespace plat
