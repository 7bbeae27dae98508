/*
 * Makes the canvas's WebGL context current, builds the painter on it, and follows the browser's
 * loss and restore events. The events come back through plain callbacks that carry the object's
 * address; Lose drops the painter and Restore builds a new one. A null painter is therefore the
 * mark of a lost context.
 */
#include "platform/web/PageCanvas.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <stdexcept>

namespace engine::web {

namespace {

void MakeWebGlContextCurrent(const char* selector) {
    EmscriptenWebGLContextAttributes attributes;
    // Fills in every default, so it has to come before the fields set below.
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    // Kept, so that the page's tests can read back the frame shown.
    attributes.preserveDrawingBuffer = EM_TRUE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector, &attributes);
    if (context <= 0) throw std::runtime_error("this browser gives the page no WebGL");
    emscripten_webgl_make_context_current(context);
}

// `data` is the `this` given when the callbacks were registered.
PageCanvas& Of(void* data) { return *static_cast<PageCanvas*>(data); }

}  // namespace

PageCanvas::PageCanvas(std::string selector, std::string assetDir)
    : selector_(std::move(selector)), assetDir_(std::move(assetDir)) {
    // First, because the painter works on the context current when it is made; if this throws, no
    // callback has been registered yet.
    MakeWebGlContextCurrent(selector_.c_str());
    painter_ = std::make_unique<GlPainter>(assetDir_);
    // The browser keeps this address, so the object must stay where it is until the destructor
    // unregisters it.
    emscripten_set_webglcontextlost_callback(selector_.c_str(), this, EM_FALSE,
                                             [](int, const void*, void* data) -> EM_BOOL {
                                                 Of(data).Lose();
                                                 // The browser gives a context back only to a page
                                                 // that asks for it so.
                                                 return EM_TRUE;
                                             });
    emscripten_set_webglcontextrestored_callback(selector_.c_str(), this, EM_FALSE,
                                                 [](int, const void*, void* data) -> EM_BOOL {
                                                     Of(data).Restore();
                                                     return EM_TRUE;
                                                 });
}

PageCanvas::~PageCanvas() {
    // Null handlers take the callbacks away; a later event would otherwise reach a destroyed
    // object.
    emscripten_set_webglcontextlost_callback(selector_.c_str(), nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(selector_.c_str(), nullptr, EM_FALSE, nullptr);
}

void PageCanvas::Paint(const DrawList& list, int width, int height) {
    if (painter_) painter_->Paint(list, width, height);
}

void PageCanvas::Lose() {
    // Dropped before the handler runs, so that lost() already answers true there.
    painter_.reset();  // its textures went with the context
    if (onLoss_) onLoss_(true);
    EM_ASM(if (Module.onContextLost) Module.onContextLost(););
}

void PageCanvas::Restore() {
    // WebGL restores the same context object, so only the painter is made anew, and before the
    // handler runs, which then finds lost() false.
    painter_ = std::make_unique<GlPainter>(assetDir_);
    if (onLoss_) onLoss_(false);
    EM_ASM(if (Module.onContextRestored) Module.onContextRestored(););
}

}  // namespace engine::web
