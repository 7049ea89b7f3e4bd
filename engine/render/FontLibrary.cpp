#include "engine/render/FontLibrary.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

constexpr const char* kDefaultFolder = "/usr/share/fonts/truetype/dejavu";

const char* FileFor(bool bold, bool italic) {
    if (bold && italic) return "DejaVuSans-BoldOblique.ttf";
    if (bold) return "DejaVuSans-Bold.ttf";
    if (italic) return "DejaVuSans-Oblique.ttf";
    return "DejaVuSans.ttf";
}

// SDL_ttf keeps one FreeType library for the process, and FreeType wants opening
// and closing faces on it serialised: engines on several threads each have their
// own fonts but share that library. Drawing with a face of one's own needs no lock.
std::mutex& FaceMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

FontLibrary::FontLibrary() {
    const std::lock_guard lock(FaceMutex());
    ttfReady_ = TTF_Init() == 0;  // counted by SDL_ttf, so several libraries may coexist
    if (!ttfReady_) log::Errorf("text: SDL_ttf did not start: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    const std::lock_guard lock(FaceMutex());
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

void FontLibrary::SetFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    const std::lock_guard lock(FaceMutex());
    fonts_.clear();
    reportedMissing_ = false;
}

std::filesystem::path FontLibrary::Folder() const {
    if (!folder_.empty()) return folder_;
    if (const char* env = std::getenv("BRIMFUL_FONT_DIR"); env && *env) return env;
    return kDefaultFolder;
}

FontPtr FontLibrary::Open(int pixelSize, bool bold, bool italic) const {
    const std::filesystem::path dir = Folder();
    const std::lock_guard lock(FaceMutex());
    FontPtr font(TTF_OpenFont((dir / FileFor(bold, italic)).string().c_str(), pixelSize));
    if (font) return font;
    font.reset(TTF_OpenFont((dir / FileFor(false, false)).string().c_str(), pixelSize));
    if (font) TTF_SetFontStyle(font.get(), (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    return font;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold, bool italic) {
    if (!ttfReady_) return nullptr;
    auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    FontPtr font = Open(pixelSize, bold, italic);
    if (!font) {
        if (!reportedMissing_)
            log::Errorf("text: no font {} in {} (install fonts-dejavu-core or set BRIMFUL_FONT_DIR)", FileFor(false, false),
                        Folder().string());
        // A failure is not cached: later calls try the disk again but stay quiet until SetFolder
        // resets the flag.
        reportedMissing_ = true;
        return nullptr;
    }
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

bool FontLibrary::Available() { return Get(16, false, false) != nullptr; }

}  // namespace engine
