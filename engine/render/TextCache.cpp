/*
 * Sets text into images and keeps them in a map under a key made of the text and its look. Get
 * returns the stored image or has Render lay out the rich text spans in lines and draw them on one
 * surface, which goes to the ImageStore. Each Get stamps its entry with the frame number; EndFrame
 * advances that number and drops stale entries, so it belongs at the end of each frame.
 */
#include "engine/render/TextCache.h"

#include <cmath>

namespace engine {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A run of text in one font and colour on one line. The width measured during layout is kept to
// move the pen later.
struct Piece {
    TTF_Font* font;
    std::string text;
    SDL_Color color;
    int line;
    int width;
};

}  // namespace

TextCache::~TextCache() {
    // The store is only borrowed, so the images must be handed back here.
    for (auto& [key, entry] : entries_) images_.Remove(entry.image.image);
}

// Steps are 1 below 24, then 2, 4 and 8, within 4 to 400: 25 becomes 26, 65 becomes 64 and 132
// becomes 136.
int TextCache::QuantizePixelSize(float pixels) {
    const int p = std::clamp(static_cast<int>(std::lround(pixels)), 4, 400);
    if (p < 24) return p;
    if (p < 64) return (p + 1) / 2 * 2;
    if (p < 128) return (p + 2) / 4 * 4;
    return (p + 4) / 8 * 8;
}

// Alpha is left out, so text that fades keeps one image.
void TextCache::MakeKey(std::string_view text, int pixelSize, const TextStyle& style) {
    key_.clear();
    const char flags = static_cast<char>('A' + (style.bold ? 1 : 0) + (style.italic ? 2 : 0) + (style.richText ? 4 : 0));
    key_ += flags;
    key_ += static_cast<char>('0' + HorizontalPart(style.alignment));
    key_ += std::to_string(pixelSize);
    for (float c : {style.color.r, style.color.g, style.color.b}) key_ += static_cast<char>(ToByte(c));
    key_ += '|';
    key_.append(text);
}

const TextImage& TextCache::Get(std::string_view text, int pixelSize, const TextStyle& style) {
    if (text.empty() || pixelSize <= 0) return empty_;
    MakeKey(text, pixelSize, style);
    if (auto it = entries_.find(key_); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.image;
    }
    Entry entry;
    entry.lastUsed = frame_;
    if (SurfacePtr surface = Render(text, pixelSize, style)) {
        entry.image.width = surface->w;
        entry.image.height = surface->h;
        entry.image.pixelSize = pixelSize;
        entry.image.image = images_.Add(std::move(surface));
    }
    // An entry is stored even if rendering failed, so the same text isn't tried again each frame.
    // The reference holds until EndFrame drops the entry; adding others does not move it.
    return entries_.emplace(key_, entry).first->second.image;
}

SurfacePtr TextCache::Render(std::string_view text, int pixelSize, const TextStyle& style) {
    // Also stands in for a missing bold or italic face and sets the line height for all lines.
    TTF_Font* regular = fonts_.Get(pixelSize, false, false);
    if (!regular) return nullptr;
    const SpanStyle base{{style.color.r, style.color.g, style.color.b, 1.0f}, style.bold, style.italic};
    ParseRichText(text, base, spans_, style.richText);
    if (spans_.empty()) return nullptr;  // nothing but tags

    // Lay the spans out in lines, measuring each piece.
    std::vector<Piece> pieces;
    std::vector<int> lineWidths(1, 0);
    // A new span carries on the current line; only a newline opens another. "a\n\nb" gives three
    // lines, the middle one of width 0 and without a piece.
    for (const TextSpan& span : spans_) {
        TTF_Font* font = fonts_.Get(pixelSize, span.bold, span.italic);
        if (!font) font = regular;
        const SDL_Color color{ToByte(span.color.r), ToByte(span.color.g), ToByte(span.color.b), ToByte(span.color.a)};
        std::size_t start = 0;
        while (start <= span.text.size()) {
            const std::size_t nl = std::min(span.text.find('\n', start), span.text.size());
            if (nl > start) {
                Piece p{font, span.text.substr(start, nl - start), color, static_cast<int>(lineWidths.size()) - 1, 0};
                TTF_SizeUTF8(font, p.text.c_str(), &p.width, nullptr);
                lineWidths.back() += p.width;
                pieces.push_back(std::move(p));
            }
            if (nl == span.text.size()) break;
            lineWidths.push_back(0);
            start = nl + 1;
        }
    }
    const int lineSkip = std::max(1, TTF_FontLineSkip(regular));
    int width = 1;
    for (int w : lineWidths) width = std::max(width, w);
    const int height = lineSkip * static_cast<int>(lineWidths.size());
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!target) return nullptr;
    SDL_FillRect(target.get(), nullptr, 0);

    std::vector<int> penX(lineWidths.size());
    // For an image 100 wide and a line of 60, a part of 0, 1 or 2 starts the pen at 0, 20 or 40.
    for (std::size_t i = 0; i < lineWidths.size(); ++i) penX[i] = (width - lineWidths[i]) * HorizontalPart(style.alignment) / 2;
    for (const Piece& p : pieces) {
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(p.font, p.text.c_str(), p.color));
        if (!glyphs) continue;
        // Copy, not blend: blending onto the clear target would darken the glyph edges.
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
        SDL_Rect at{penX[static_cast<std::size_t>(p.line)], p.line * lineSkip, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs.get(), nullptr, target.get(), &at);
        // Advances by the width summed into lineWidths, so the pieces end where the alignment
        // expects.
        penX[static_cast<std::size_t>(p.line)] += p.width;
    }
    return target;
}

void TextCache::EndFrame(int keepFrames) {
    ++frame_;
    std::erase_if(entries_, [&](auto& item) {
        // With keepFrames 120, an image last used in frame 10 survives at 130 and goes at 131.
        if (frame_ - item.second.lastUsed <= keepFrames) return false;
        images_.Remove(item.second.image.image);
        return true;
    });
}

}  // namespace engine
