/*
 * Enters the UI component classes in the type registry, each under a fixed string.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InfiniteScroll.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// UiActions::Find skips a component whose type the registry does not know, so a class that is not
// registered cannot have its actions called by name.
void RegisterUiTypes(TypeRegistry& types) {
    types.RegisterComponent<RectTransform>("RectTransform");
    types.RegisterComponent<Canvas>("Canvas");
    types.RegisterComponent<Image>("Image");
    types.RegisterComponent<RawImage>("RawImage");
    // The string is separate from the C++ class name: renaming the class leaves it unchanged, but
    // changing the string breaks scenes that use it.
    types.RegisterComponent<UiText>("UiText");
    types.RegisterComponent<RectMask2D>("RectMask2D");
    types.RegisterComponent<Button>("Button");
    types.RegisterComponent<InputField>("InputField");
    types.RegisterComponent<ScrollRect>("ScrollRect");
    types.RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    types.RegisterComponent<ContentSizeFitter>("ContentSizeFitter");
    types.RegisterComponent<InfiniteScroll>("InfiniteScroll");
}

}  // namespace engine
