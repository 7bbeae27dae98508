// The page's canvas as the game draws on it: its WebGL context and the painter on it. The browser
// may take the context away (a phone short of memory, a driver reset) and give it back empty: the
// painter's textures are made again then, no frame is painted between, and the page's script hears
// of both (Module.onContextLost, Module.onContextRestored).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/draw/DrawList.h"
#include "platform/web/GlPainter.h"

namespace engine::web {

class PageCanvas {
public:
    // Told true when the context is lost, false when it is back, before the page's script is.
    using LossHandler = std::function<void(bool lost)>;

    // Makes the WebGL context of the canvas named by `selector` ("#canvas") current; the faces
    // come from `<assetDir>/fonts`. Throws std::runtime_error when the browser gives the page no
    // WebGL.
    PageCanvas(std::string selector, std::string assetDir);
    ~PageCanvas();  // stops listening
    PageCanvas(const PageCanvas&) = delete;
    PageCanvas& operator=(const PageCanvas&) = delete;

    void FollowLoss(LossHandler handler) { onLoss_ = std::move(handler); }
    bool lost() const { return painter_ == nullptr; }
    // Nothing while the context is lost.
    void Paint(const DrawList& list, int width, int height);

    // Called from the browser's handlers (public for them only).
    void Lose();
    void Restore();

private:
    std::string selector_;
    std::string assetDir_;
    std::unique_ptr<GlPainter> painter_;
    LossHandler onLoss_;
};

}  // namespace engine::web
