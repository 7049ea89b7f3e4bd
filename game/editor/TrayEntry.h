#pragma once
// One button of the editor's tray, as assets/editor/tray.json lists it: what
// it places and the values a new element starts with.

#include <nlohmann/json.hpp>

#include <string>

namespace VornGames::Editor {

struct TrayEntry {
    std::string kind;            // hopper, cup, wall, noDraw, teleporter, bouncer, bar, seesaw, wood, gravity, object
    std::string label;           // the button's text
    int balls = 10;              // hopper: balls it holds
    std::string liquid = "Water";  // hopper and cup: Water, Lava or Acid
    float length = 3.0f;         // wall, bar, seesaw, wood, bouncer: world units
    float width = 2.0f;          // no-draw area: world units
    float height = 2.0f;
    std::string name;            // object: the name its copies are numbered from
    nlohmann::json object;       // object: the scene object placed as it stands
};

}  // namespace VornGames::Editor
