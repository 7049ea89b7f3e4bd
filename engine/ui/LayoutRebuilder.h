#pragma once
// The layout pass over a subtree of active UI elements: size fitters first,
// children before parents (a parent's fit reads its children's sizes), then
// layout groups, parents before children (a child's layout reads the size its
// parent gave it). The UI runs it every frame after tweens, before drawing;
// game code may force it at any time.

namespace engine {

class RectTransform;
class TextCache;

class LayoutRebuilder {
public:
    // Lays out `root` and everything below it now; labels are measured with
    // the renderer's text cache when the engine has one.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    static void Rebuild(RectTransform& root, TextCache* text);
};

}  // namespace engine
