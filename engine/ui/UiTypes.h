#pragma once
// Registers the UI components with the scene loader under their names:
// RectTransform, Canvas, Image, RawImage, UiText, RectMask2D, Button,
// InputField, ScrollRect, VerticalLayoutGroup, ContentSizeFitter, InfiniteScroll.

namespace engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine
