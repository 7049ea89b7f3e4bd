#pragma once
// Names the game looks things up by: the two cameras and the layers a finger's
// queries select. The layers are named in assets/layers.json.

#include <string_view>

class ConstantContainer {
public:
    ConstantContainer() = delete;

    struct CameraNames {
        static constexpr std::string_view PLAY_CAM = "PlayCam";
        static constexpr std::string_view WIN_CAM = "WinCam";
    };

    struct LayerNames {
        static constexpr std::string_view DRAW_LAYER = "Draw Layer";        // the drawing surface
        static constexpr std::string_view DRAGGABLE = "Draggable";          // items a finger can drag
        static constexpr std::string_view BLOCK_RAYCAST = "Block Raycast";  // areas no stroke may cross
    };
};
