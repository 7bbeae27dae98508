#include "platform/web/GlPainter.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine::web {

namespace {

// The screen behind everything: the workshop's dark asphalt, as on the desktop.
constexpr float kBackground[3] = {0x15 / 255.0f, 0x17 / 255.0f, 0x1C / 255.0f};

// Positions in canvas pixels from the top-left corner; every texel is multiplied by its quad's
// tint, as the desktop's colour and alpha modulation does.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 colour;
uniform vec2 screen;
varying vec2 texel;
varying vec4 tint;
void main() {
    texel = uv;
    tint = colour;
    gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
}
)";
// High precision where there is some: a phone's medium floats would pick the wrong texel of a
// large picture at the nearest-pixel scaling.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 texel;
varying vec4 tint;
void main() {
    gl_FragColor = texture2D(picture, texel) * tint;
}
)";

// The desktop's renderer cuts a target's corner and size to whole pixels, toward zero.
float Whole(float value) { return static_cast<float>(static_cast<int>(value)); }

// The texels from `first` over `count` that a stretch to `pixels` samples, as the desktop's
// software stretch steps through them: a 16.16 step cut toward zero, from half a step in. Sampled
// at each pixel's centre, the span gives every pixel the desktop's texel; the tiny nudge keeps a
// position that falls exactly on a texel's edge from landing on the one before.
std::pair<float, float> NearestSpan(float first, float count, float pixels) {
    const auto step = (static_cast<std::int64_t>(count) << 16) / static_cast<std::int64_t>(pixels);
    const double start = first + (static_cast<double>(step / 2) - static_cast<double>(step) / 2) / 65536 + 1.0 / 4096;
    return {static_cast<float>(start), static_cast<float>(start + pixels * static_cast<double>(step) / 65536)};
}

unsigned int Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("the page's WebGL refuses the painter's shader: ") + log);
    }
    return shader;
}

unsigned int Link(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    const GLuint shaders[2] = {Compile(GL_VERTEX_SHADER, vertex), Compile(GL_FRAGMENT_SHADER, fragment)};
    for (const GLuint shader : shaders) glAttachShader(program, shader);
    glLinkProgram(program);
    for (const GLuint shader : shaders) glDeleteShader(shader);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the page's WebGL cannot link the painter's shaders");
    return program;
}

}  // namespace

GlPainter::GlPainter(const std::string& assetDir) : text_(assetDir + "/fonts") {
    program_ = Link(kVertexShader, kFragmentShader);
    positionAt_ = glGetAttribLocation(program_, "position");
    uvAt_ = glGetAttribLocation(program_, "uv");
    colourAt_ = glGetAttribLocation(program_, "colour");
    screenAt_ = glGetUniformLocation(program_, "screen");
    glGenBuffers(1, &buffer_);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, white);
}

GlPainter::~GlPainter() {
    for (auto& [key, entry] : sprites_) glDeleteTextures(1, &entry.texture.id);
    for (auto& [key, entry] : texts_) glDeleteTextures(1, &entry.texture.id);
    glDeleteTextures(1, &white_.id);
    glDeleteBuffers(1, &buffer_);
    glDeleteProgram(program_);
}

void GlPainter::Paint(const DrawList& list, int width, int height) {
    ++frame_;
    width_ = width;
    height_ = height;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(kBackground[0], kBackground[1], kBackground[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The desktop's blending: colour by the source's alpha, alpha over what is there.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(screenAt_, static_cast<float>(width), static_cast<float>(height));
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // The attributes point into the buffer, whatever it holds: set once, for every frame's quads.
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glVertexAttribPointer(static_cast<GLuint>(positionAt_), 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(static_cast<GLuint>(uvAt_), 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(static_cast<GLuint>(colourAt_), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, colour)));
    glEnableVertexAttribArray(static_cast<GLuint>(positionAt_));
    glEnableVertexAttribArray(static_cast<GLuint>(uvAt_));
    glEnableVertexAttribArray(static_cast<GLuint>(colourAt_));
    glActiveTexture(GL_TEXTURE0);
    for (const DrawItem& item : list.items) {
        Clip(item.clip);
        if (item.kind == DrawItem::Kind::Text) PaintText(item);
        else PaintPicture(item);
    }
    DrawRuns();
    ForgetUnused();
}

GlPainter::Area GlPainter::ScreenArea(Vec2 centre, Vec2 size) const {
    // The engine's screen has y up; the canvas's pixels run down.
    return {centre.x - size.x / 2, static_cast<float>(height_) - centre.y - size.y / 2, size.x, size.y};
}

void GlPainter::Clip(const std::optional<Rect>& clip) {
    clip_.reset();
    if (!clip) return;
    // Whole pixels, taking in every pixel the area touches.
    const int left = static_cast<int>(std::floor(clip->x));
    const int right = static_cast<int>(std::ceil(clip->x + clip->width));
    const int bottom = static_cast<int>(std::floor(clip->y));
    const int top = static_cast<int>(std::ceil(clip->y + clip->height));
    clip_ = Scissor{left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

void GlPainter::PaintPicture(const DrawItem& item) {
    const Area area = ScreenArea(item.centre, item.size);
    // Blending at alpha 0 leaves every pixel as it was.
    if (ColorByte(item.color.a) == 0) return;
    const SpriteTexture* entry = item.sprite ? TextureOf(item.sprite) : nullptr;
    // A sprite whose pixels are not there (undecodable) draws nothing; only a picture without a
    // sprite is a flat rectangle.
    if (item.sprite && !entry) return;
    const Rgba tint{ColorByte(item.color.r), ColorByte(item.color.g), ColorByte(item.color.b), ColorByte(item.color.a)};
    const bool upright = IsUpright(item.angle);
    if (!entry && upright) return Fill(area, tint);
    if (entry && entry->traits.solid && upright) {
        // The same products the texture's modulation would give.
        const auto times = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); };
        const std::uint8_t* c = entry->traits.colour;
        return Fill(area, {times(c[0], tint.r), times(c[1], tint.g), times(c[2], tint.b), times(c[3], tint.a)});
    }
    std::optional<Rect> part;
    if (entry && item.source) {
        part = Rect{Whole(item.source->x), Whole(item.source->y), std::max(1.0f, Whole(item.source->width)),
                    std::max(1.0f, Whole(item.source->height))};
    }
    Copy(entry ? entry->texture : white_, part, area, tint, item.angle, item.flipX, item.flipY);
}

void GlPainter::PaintText(const DrawItem& item) {
    if (!(item.textScale > 0)) return;
    const int pixels = std::max(1, static_cast<int>(std::lround(item.fontPixels)));
    const int wrapWidth = item.wrap ? std::max(1, static_cast<int>(item.size.x / item.textScale)) : 0;
    const Texture* text = nullptr;
    if (!item.text.empty()) {
        const TextTexture& entry = TextureOf(item.text, pixels, item.bold, wrapWidth, AnchorAcross(item.alignment));
        if (entry.texture.id) text = &entry.texture;
    }
    const float lineHeight = static_cast<float>(text_.LineHeight(pixels, item.bold));
    const Vec2 textSize =
        Vec2{text ? static_cast<float>(text->width) : 0, text ? static_cast<float>(text->height) : lineHeight} *
        item.textScale;
    const Vec2 offset{static_cast<float>(AnchorAcross(item.alignment)) * (item.size.x - textSize.x) / 2,
                      static_cast<float>(AnchorUp(item.alignment)) * (item.size.y - textSize.y) / 2};
    const Area box = ScreenArea(item.centre + Turned(offset, item.angle), textSize);
    if (text && ColorByte(item.color.a) > 0) {
        const Rgba tint{ColorByte(item.color.r), ColorByte(item.color.g), ColorByte(item.color.b),
                        ColorByte(item.color.a)};
        Copy(*text, std::nullopt, box, tint, item.angle, false, false);
    }
    if (item.caret) PaintCaret(item, box.x + box.w, box.y + box.h, lineHeight * item.textScale);
}

void GlPainter::PaintCaret(const DrawItem& item, float right, float bottom, float lineHeight) {
    const float width = std::max(2.0f, item.fontPixels / 14);
    Fill({right + 1, bottom - lineHeight, width, lineHeight},
         {ColorByte(item.color.r), ColorByte(item.color.g), ColorByte(item.color.b), 255});
}

void GlPainter::Fill(const Area& area, Rgba colour) {
    // Corner cut toward zero, size at least a pixel, as the desktop's renderer fills.
    const float x = Whole(area.x), y = Whole(area.y);
    const float w = std::max(1.0f, Whole(area.w)), h = std::max(1.0f, Whole(area.h));
    const Vertex corners[4] = {
        {x, y, 0, 0, colour}, {x + w, y, 1, 0, colour}, {x + w, y + h, 1, 1, colour}, {x, y + h, 0, 1, colour}};
    Queue(white_.id, corners);
}

void GlPainter::Copy(const Texture& texture, const std::optional<Rect>& part, const Area& area, Rgba tint, float angle,
                     bool flipX, bool flipY) {
    const float x = Whole(area.x), y = Whole(area.y), w = Whole(area.w), h = Whole(area.h);
    if (w <= 0 || h <= 0) return;
    const Rect texels =
        part ? *part : Rect{0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
    const bool stretched = IsUpright(angle) && !flipX && !flipY;
    const auto [u0Texel, u1Texel] =
        stretched ? NearestSpan(texels.x, texels.width, w) : std::pair{texels.x, texels.x + texels.width};
    const auto [v0Texel, v1Texel] =
        stretched ? NearestSpan(texels.y, texels.height, h) : std::pair{texels.y, texels.y + texels.height};
    float u0 = u0Texel / static_cast<float>(texture.width), u1 = u1Texel / static_cast<float>(texture.width);
    float v0 = v0Texel / static_cast<float>(texture.height), v1 = v1Texel / static_cast<float>(texture.height);
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    Vertex corners[4] = {
        {x, y, u0, v0, tint}, {x + w, y, u1, v0, tint}, {x + w, y + h, u1, v1, tint}, {x, y + h, u0, v1, tint}};
    if (!IsUpright(angle)) {
        // Counter-clockwise on the screen about the centre; the canvas's y runs down.
        const float a = angle * std::numbers::pi_v<float> / 180, c = std::cos(a), s = std::sin(a);
        const float cx = x + w / 2, cy = y + h / 2;
        for (Vertex& corner : corners) {
            const float dx = corner.x - cx, dy = corner.y - cy;
            corner.x = cx + dx * c + dy * s;
            corner.y = cy - dx * s + dy * c;
        }
    }
    Queue(texture.id, corners);
}

void GlPainter::Queue(unsigned int texture, const Vertex (&corners)[4]) {
    // Items in a row with one texture and one clip go on in the same run.
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().scissor != clip_)
        runs_.push_back({texture, clip_, static_cast<int>(vertices_.size()), 0});
    for (const int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[i]);
    runs_.back().count += 6;
}

// Each WebGL call costs the page's thread a crossing into the browser: the frame's vertices go
// over in one, then each run is a draw call, with its texture and its clip.
void GlPainter::DrawRuns() {
    if (!vertices_.empty()) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                     GL_STREAM_DRAW);
    }
    std::optional<Scissor> scissor;  // the scissor test is off
    for (const Run& run : runs_) {
        if (run.scissor != scissor) {
            scissor = run.scissor;
            if (scissor) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(scissor->x, scissor->y, scissor->width, scissor->height);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
        }
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
    glDisable(GL_SCISSOR_TEST);
    vertices_.clear();
    runs_.clear();
}

GlPainter::Texture GlPainter::Upload(int width, int height, const std::uint8_t* rgba) {
    Texture texture{0, width, height};
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    // The nearest texel, as the desktop's software renderer scales; WebGL 1 samples pictures of
    // any size only when clamped to their edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The runs bind their own textures when they are drawn.
    return texture;
}

const GlPainter::SpriteTexture* GlPainter::TextureOf(const SpritePtr& sprite) {
    SpriteTexture& entry = sprites_[sprite.get()];
    // The same address may belong to a newer sprite once the old one is gone.
    if (entry.texture.id && entry.owner.lock() == sprite) return &entry;
    if (entry.texture.id) glDeleteTextures(1, &entry.texture.id);
    entry = {};
    const auto* webSprite = dynamic_cast<const WebSprite*>(sprite.get());
    // A sprite drawn for the first time is decoded here.
    const RgbaPixels* pixels = webSprite ? webSprite->pixels() : nullptr;
    if (!pixels) return nullptr;
    entry.owner = sprite;
    entry.texture = Upload(pixels->width, pixels->height, pixels->rgba.data());
    entry.traits = webSprite->traits();
    return &entry;
}

const GlPainter::TextTexture& GlPainter::TextureOf(const std::string& text, int pixels, bool bold, int wrapWidth,
                                                   int horizontalAlign) {
    auto [found, added] = texts_.try_emplace(TextKey{text, pixels, bold, wrapWidth, horizontalAlign});
    TextTexture& entry = found->second;
    entry.lastFrame = frame_;
    if (!added) return entry;
    const TextPixels raster = text_.Render(text, pixels, bold, wrapWidth, horizontalAlign);
    if (raster.width > 0 && raster.height > 0) entry.texture = Upload(raster.width, raster.height, raster.rgba.data());
    return entry;
}

void GlPainter::ForgetUnused() {
    // Texts that change every frame (money, timers) would otherwise pile up.
    std::erase_if(texts_, [&](auto& entry) {
        if (entry.second.lastFrame == frame_) return false;
        if (entry.second.texture.id) glDeleteTextures(1, &entry.second.texture.id);
        return true;
    });
    // A picture nothing holds any more (the scene that showed it has gone) takes its texture along.
    std::erase_if(sprites_, [](auto& entry) {
        if (!entry.second.owner.expired()) return false;
        if (entry.second.texture.id) glDeleteTextures(1, &entry.second.texture.id);
        return true;
    });
}

}  // namespace engine::web
