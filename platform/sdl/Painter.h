// Paints a frame's draw list with an SDL renderer: DrawListPainter's decisions in SDL's calls. The
// software renderer scales and tints on the processor as it copies, so it has pictures drawn from
// copies scaled and tinted once (PaintApi::MakeScaledCopy).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/draw/DrawList.h"
#include "platform/core/draw/DrawListPainter.h"
#include "platform/core/draw/PaintApi.h"
#include "platform/sdl/FontLibrary.h"

namespace engine::sdl {

class Painter final : private PaintApi {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter() override;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears the target and draws the items in order; does not present.
    void Paint(const DrawList& list);
    // The textures made so far (TextureCache::made).
    std::uint64_t texturesMade() const { return painting_.textures().made(); }

private:
    class SdlTexture;

    void Begin(int width, int height, Rgba background) override;
    void Clip(const std::optional<Box>& box) override;
    void Fill(const Area& area, Rgba colour) override;
    void Copy(const Texture& texture, const std::optional<Box>& part, const Area& area, Rgba tint, float angle,
              bool flipX, bool flipY, bool blend) override;
    void Finish() override;
    const Texture& White() override;
    SpriteTexture MakeSpriteTexture(const Sprite& sprite) override;
    std::unique_ptr<Texture> MakeTextTexture(const std::string& text, int pixels, bool bold, int wrapWidth,
                                             int horizontalAlign) override;
    float LineHeight(int pixels, bool bold) override;
    bool MakesScaledCopies() const override { return true; }
    std::unique_ptr<Texture> MakeScaledCopy(const Texture& texture, const Scaling& scaling, Rgba tint) override;
    bool RedoScaledCopy(Texture& copy, const Texture& texture, const Scaling& scaling, Rgba tint) override;
    // RGBA32 `source` scaled so and tinted, its shown pixels into `target` in textureFormat_.
    void ScaleAndTint(const SDL_Surface& source, const Scaling& scaling, Uint8* target, int pitch, Rgba tint);
    // A texture of `pixels` in textureFormat_; null when SDL cannot make one.
    SDL_Texture* TextureFrom(SDL_Surface* pixels);

    SDL_Renderer* renderer_;
    Uint32 textureFormat_;           // of every texture made here
    SDL_PixelFormat* screenFormat_;  // textureFormat_'s channels
    std::vector<int> columns_;       // ScaleAndTint's texel column for each pixel
    FontLibrary fonts_;
    std::unique_ptr<SdlTexture> white_;
    DrawListPainter painting_;  // last, so that its textures go first
};

}  // namespace engine::sdl
