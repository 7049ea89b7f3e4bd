#pragma once
// How the desktop window opens. A zero size fits the portrait screen into
// most of the display's height.

#include <string>

namespace engine {

struct WindowSettings {
    std::string title = "Brimful";
    int width = 0;       // window points; 0 picks a size from the display
    int height = 0;
    bool vsync = true;
    std::string iconFile;  // a picture SDL_image reads (PNG, SVG); empty: the platform's default icon
};

}  // namespace engine
