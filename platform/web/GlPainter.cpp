#include "platform/web/GlPainter.h"

#include <GLES2/gl2.h>

namespace engine::web {

GlPainter::GlPainter(const std::string&) {}
GlPainter::~GlPainter() = default;

void GlPainter::Paint(const DrawList&, int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(0x15 / 255.0f, 0x17 / 255.0f, 0x1C / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace engine::web
