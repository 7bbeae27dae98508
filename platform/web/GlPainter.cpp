#include "platform/web/GlPainter.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/web/WebSprite.h"

namespace engine::web {

namespace {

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

// The desktop's blending, colour by the source's alpha and alpha over what is there, or the same
// for colours already times their alpha.
void Blend(FrameQuads::Blending blending) {
    if (blending == FrameQuads::Blending::None) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    const GLenum source = blending == FrameQuads::Blending::Alpha ? GL_SRC_ALPHA : GL_ONE;
    glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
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

// A WebGL texture, deleted with it.
class GlPainter::GlTexture final : public PaintApi::Texture {
public:
    GlTexture(unsigned int id, int width, int height) : Texture(width, height), id_(id) {}
    ~GlTexture() override { glDeleteTextures(1, &id_); }
    unsigned int id() const { return id_; }

private:
    unsigned int id_;
};

GlPainter::GlPainter(const std::string& assetDir) : text_(assetDir + "/fonts"), painting_(*this) {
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
    for (const Flattened& flattened : flattened_) glDeleteFramebuffers(1, &flattened.framebuffer);
    glDeleteBuffers(1, &buffer_);
    glDeleteProgram(program_);
}

void GlPainter::Paint(const DrawList& list, int width, int height) { painting_.Paint(list, width, height); }

void GlPainter::Begin(int width, int height, Rgba background) {
    width_ = width;
    height_ = height;
    quads_.Start(width, height, background);
    glViewport(0, 0, width, height);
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
}

void GlPainter::Clip(const std::optional<Box>& box) {
    clip_.reset();
    // The drawing buffer's rows run up.
    if (box) clip_ = Scissor{box->x, height_ - box->y - box->height, box->width, box->height};
}

void GlPainter::Fill(const Area& area, Rgba colour) {
    // Corner cut toward zero, size at least a pixel, as the desktop's renderer fills.
    const float x = Whole(area.x), y = Whole(area.y);
    const float w = std::max(1.0f, Whole(area.w)), h = std::max(1.0f, Whole(area.h));
    const Vertex corners[4] = {
        {x, y, 0, 0, colour}, {x + w, y, 1, 0, colour}, {x + w, y + h, 1, 1, colour}, {x, y + h, 0, 1, colour}};
    // The stand's sheet of black before the lens, which darkens the whole view as the engine heats.
    const bool black = colour.r == 0 && colour.g == 0 && colour.b == 0;
    if (black && colour.a < 255 && !clip_ && quads_.Covers(corners)) return quads_.Darken(colour.a);
    quads_.Add({white_->id(),
                clip_,
                colour.a < 255 ? Blending::Alpha : Blending::None,
                {corners[0], corners[1], corners[2], corners[3]}});
}

void GlPainter::Copy(const Texture& texture, const std::optional<Box>& part, const Area& area, Rgba tint, float angle,
                     bool flipX, bool flipY, bool blend) {
    const float x = Whole(area.x), y = Whole(area.y), w = Whole(area.w), h = Whole(area.h);
    if (w <= 0 || h <= 0) return;
    const auto width = static_cast<float>(texture.width()), height = static_cast<float>(texture.height());
    const Rect texels = part ? Rect{static_cast<float>(part->x), static_cast<float>(part->y),
                                    static_cast<float>(part->width), static_cast<float>(part->height)}
                             : Rect{0, 0, width, height};
    const bool stretched = IsUpright(angle) && !flipX && !flipY;
    const auto [u0Texel, u1Texel] =
        stretched ? NearestSpan(texels.x, texels.width, w) : std::pair{texels.x, texels.x + texels.width};
    const auto [v0Texel, v1Texel] =
        stretched ? NearestSpan(texels.y, texels.height, h) : std::pair{texels.y, texels.y + texels.height};
    float u0 = u0Texel / width, u1 = u1Texel / width;
    float v0 = v0Texel / height, v1 = v1Texel / height;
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
    quads_.Add({static_cast<const GlTexture&>(texture).id(),
                clip_,
                blend ? Blending::Alpha : Blending::None,
                {corners[0], corners[1], corners[2], corners[3]}});
}

// Each WebGL call costs the page's thread a crossing into the browser: the frame's vertices go
// over in one, then each run is a draw call, with its texture, its clip and its blending.
void GlPainter::Finish() {
    quads_.Build([this](std::span<const Quad> stack) { return Flatten(stack); });
    // The scissor test is off between frames: the clear takes in the whole canvas.
    if (const auto background = quads_.clear()) {
        glClearColor(background->r / 255.0f, background->g / 255.0f, background->b / 255.0f, background->a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const std::vector<Vertex>& vertices = quads_.vertices();
    if (!vertices.empty()) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
    }
    std::optional<Scissor> scissor;    // the scissor test is off
    std::optional<Blending> blending;  // as the last frame left it
    for (const FrameQuads::Run& run : quads_.runs()) {
        if (run.blending != blending) {
            blending = run.blending;
            Blend(run.blending);
        }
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
    ForgetUnflattened();
}

// Drawn once into a picture of their own from transparent black, the copies leave there their
// colours already times their alpha, and the alpha they leave together: laid on the canvas so, the
// picture gives each pixel what the copies one by one would give it.
std::optional<GlPainter::Quad> GlPainter::Flatten(std::span<const Quad> stack) {
    if (stack.front().blending != Blending::Alpha) return std::nullopt;
    float left = stack.front().corners[0].x, top = stack.front().corners[0].y, right = left, bottom = top;
    for (const Quad& quad : stack) {
        for (const Vertex& corner : quad.corners) {
            left = std::min(left, corner.x), right = std::max(right, corner.x);
            top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
        }
    }
    left = std::floor(left), top = std::floor(top), right = std::ceil(right), bottom = std::ceil(bottom);
    std::vector<Vertex> corners;
    for (const Quad& quad : stack) {
        for (const int i : {0, 1, 2, 0, 2, 3}) {
            Vertex corner = quad.corners[i];
            corner.x -= left, corner.y -= top;
            corners.push_back(corner);
        }
    }
    const auto same = [&](const Flattened& f) {
        return f.source == stack.front().texture && f.corners.size() == corners.size() &&
               std::equal(corners.begin(), corners.end(), f.corners.begin(), [](const Vertex& a, const Vertex& b) {
                   return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.colour.r == b.colour.r &&
                          a.colour.g == b.colour.g && a.colour.b == b.colour.b && a.colour.a == b.colour.a;
               });
    };
    auto found = std::find_if(flattened_.begin(), flattened_.end(), same);
    const int width = static_cast<int>(right - left), height = static_cast<int>(bottom - top);
    if (found == flattened_.end()) {
        Flattened flattened{stack.front().texture, std::move(corners), Upload(width, height, nullptr), 0, false};
        glGenFramebuffers(1, &flattened.framebuffer);
        DrawInto(flattened, width, height);
        found = flattened_.insert(flattened_.end(), std::move(flattened));
    }
    found->used = true;
    // The picture's rows run up, as the canvas's do.
    constexpr Rgba kAsItIs{255, 255, 255, 255};
    return Quad{found->picture->id(),
                stack.front().clip,
                Blending::Premultiplied,
                {{left, top, 0, 1, kAsItIs},
                 {right, top, 1, 1, kAsItIs},
                 {right, bottom, 1, 0, kAsItIs},
                 {left, bottom, 0, 0, kAsItIs}}};
}

void GlPainter::DrawInto(const Flattened& flattened, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, flattened.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, flattened.picture->id(), 0);
    glViewport(0, 0, width, height);
    glUniform2f(screenAt_, static_cast<float>(width), static_cast<float>(height));
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    Blend(Blending::Alpha);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(flattened.corners.size() * sizeof(Vertex)),
                 flattened.corners.data(), GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_2D, flattened.source);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(flattened.corners.size()));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glUniform2f(screenAt_, static_cast<float>(width_), static_cast<float>(height_));
}

void GlPainter::ForgetUnflattened() {
    std::erase_if(flattened_, [](const Flattened& flattened) {
        if (!flattened.used) glDeleteFramebuffers(1, &flattened.framebuffer);
        return !flattened.used;
    });
    for (Flattened& flattened : flattened_) flattened.used = false;
}

const PaintApi::Texture& GlPainter::White() { return *white_; }

std::unique_ptr<GlPainter::GlTexture> GlPainter::Upload(int width, int height, const std::uint8_t* rgba) {
    unsigned int id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // The nearest texel, as the desktop's software renderer scales; WebGL 1 samples pictures of
    // any size only when clamped to their edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The runs bind their own textures when they are drawn.
    return std::make_unique<GlTexture>(id, width, height);
}

PaintApi::SpriteTexture GlPainter::MakeSpriteTexture(const Sprite& sprite) {
    const auto* webSprite = dynamic_cast<const WebSprite*>(&sprite);
    // A sprite drawn for the first time is decoded here.
    const RgbaPixels* pixels = webSprite ? webSprite->pixels() : nullptr;
    if (!pixels) return {};
    return {Upload(pixels->width, pixels->height, pixels->rgba.data()), webSprite->traits()};
}

std::unique_ptr<PaintApi::Texture> GlPainter::MakeTextTexture(const std::string& text, int pixels, bool bold,
                                                              int wrapWidth, int horizontalAlign) {
    const TextPixels raster = text_.Render(text, pixels, bold, wrapWidth, horizontalAlign);
    if (raster.width <= 0 || raster.height <= 0) return nullptr;
    return Upload(raster.width, raster.height, raster.rgba.data());
}

float GlPainter::LineHeight(int pixels, bool bold) { return static_cast<float>(text_.LineHeight(pixels, bold)); }

}  // namespace engine::web
