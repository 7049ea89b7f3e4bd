#pragma once
// The DejaVu Sans family through SDL_ttf, opened lazily per pixel size and style.
// The folder is, in order: SetFolder(), $BRIMFUL_FONT_DIR, then the Debian
// fonts-dejavu-core install path. A missing bold or oblique file falls back to
// the regular face with SDL_ttf's synthetic style.

#include "engine/render/SdlHandles.h"

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

namespace engine {

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    void SetFolder(std::filesystem::path folder);
    [[nodiscard]] std::filesystem::path Folder() const;
    // The face at `pixelSize`, or nullptr when no font can be opened (logged once).
    [[nodiscard]] TTF_Font* Get(int pixelSize, bool bold, bool italic);
    [[nodiscard]] bool Available();

private:
    [[nodiscard]] FontPtr Open(int pixelSize, bool bold, bool italic) const;

    bool ttfReady_ = false;
    bool reportedMissing_ = false;
    std::filesystem::path folder_;
    std::map<std::tuple<int, bool, bool>, FontPtr> fonts_;
};

}  // namespace engine
