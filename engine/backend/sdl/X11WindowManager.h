#pragma once
// Whether the X server the window goes to has a window manager that follows the desktop window
// standards (it names its check window on the root window). Without one nothing acts on a
// fullscreen request: the window must be placed over the display by the program itself.
// Reached through the X library SDL itself loads, so nothing links to it; answers true for any
// other video driver and whenever it cannot tell.
namespace engine {

bool x11WindowManagerRunning();

}  // namespace engine
