/*
 * Builds paths on one Cairo context and paints them into an in-memory surface. A caller lays down
 * a shape, then fills or strokes it; painting uses the path up unless preserve is set, so two
 * paints of one shape need it on the first. Body and Tube chain these steps and leave no path
 * behind. Shapes pass through the context's current transform, while OpaqueBounds and WritePng
 * work on the finished pixels.
 */
#include "CairoPainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace artgen {

// cr_ is created from surface_, so surface_ must stay declared before it in the class: members
// initialise in declaration order, whatever the order of this list.
CairoPainter::CairoPainter(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

CairoPainter::~CairoPainter() {
    // The context holds its own reference to the surface, so the pixels go only after both calls
    // have dropped theirs.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool CairoPainter::WritePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Box CairoPainter::OpaqueBounds(int minAlpha) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        // Rows are stepped by the stride in bytes, which Cairo may pad beyond four per pixel. Each
        // pixel is a native-endian 32-bit word with alpha in the top byte, so the shift below
        // works on either byte order.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            if (static_cast<int>(row[x] >> 24) < minAlpha) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    // A hit sets right to at least 1, so 0 means that no pixel passed. A single hit at (5, 7)
    // gives the box 5, 7, 6, 8.
    if (right == 0) return {};
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right),
            static_cast<double>(bottom)};
}

void CairoPainter::Circle(Point centre, double radius) {
    cairo_new_path(cr_);
    cairo_arc(cr_, centre.x, centre.y, radius, 0, 2 * M_PI);
    cairo_close_path(cr_);
}

void CairoPainter::Ellipse(Point centre, double rx, double ry) {
    cairo_new_path(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, centre.x, centre.y);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    // Undone before any stroke: the path keeps its stretched shape, but a pen used under this
    // scale would be stretched too.
    cairo_restore(cr_);
    cairo_close_path(cr_);
}

void CairoPainter::RoundedRect(double x, double y, double w, double h, double radius) {
    // Limits the corners to half the shorter side so that the arcs can't overlap: a 40 by 10 box
    // asked for radius 8 gets 5, and its ends become half circles.
    double r = std::min(radius, std::min(w, h) / 2);
    cairo_new_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void CairoPainter::Polygon(std::initializer_list<Point> points) {
    cairo_new_path(cr_);
    for (Point p : points) cairo_line_to(cr_, p.x, p.y);
    cairo_close_path(cr_);
}

void CairoPainter::SmoothShape(std::initializer_list<Point> points, double roundness) {
    SmoothShape(std::vector<Point>(points), roundness);
}

void CairoPainter::SmoothShape(const std::vector<Point>& p, double roundness) {
    size_t n = p.size();
    cairo_new_path(cr_);
    // Each corner is cut at `roundness` / 2 of its two edges and bridged by a curve through it.
    auto cut = [&](size_t from, size_t to) { return p[from] + (p[to] - p[from]) * (roundness / 2); };
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero at the
        // first point, whose neighbour is the last.
        Point before = cut(i, (i + n - 1) % n);
        Point after = cut(i, (i + 1) % n);
        if (i == 0) cairo_move_to(cr_, before.x, before.y);
        else cairo_line_to(cr_, before.x, before.y);
        // Both control points sit on the corner, which pulls the curve towards it. With roundness
        // 0.5, an edge of 100 is cut 25 from the corner; at 1 the cuts meet mid-edge and no
        // straight part is left.
        cairo_curve_to(cr_, p[i].x, p[i].y, p[i].x, p[i].y, after.x, after.y);
    }
    cairo_close_path(cr_);
}

void CairoPainter::Capsule(Point a, Point b, double width) {
    // Each arc is a half circle facing away from the other end, and Cairo joins them with the
    // straight sides. When a and b coincide the angle is 0 and the result is a full circle.
    double angle = std::atan2(b.y - a.y, b.x - a.x);
    double r = width / 2;
    cairo_new_path(cr_);
    cairo_arc(cr_, b.x, b.y, r, angle - M_PI / 2, angle + M_PI / 2);
    cairo_arc(cr_, a.x, a.y, r, angle + M_PI / 2, angle + 3 * M_PI / 2);
    cairo_close_path(cr_);
}

namespace {
void SetSource(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }
void AddStop(cairo_pattern_t* pattern, double offset, Colour c) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}
}  // namespace

void CairoPainter::Fill(Colour colour, bool preserve) {
    SetSource(cr_, colour);
    preserve ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
}

// y0 and y1 place the gradient without clipping the fill: parts of the path beyond them take the
// nearer end colour.
void CairoPainter::FillVertical(Colour top, Colour bottom, double y0, double y1, bool preserve) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(pattern, 0, top);
    AddStop(pattern, 1, bottom);
    cairo_set_source(cr_, pattern);
    preserve ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
    cairo_pattern_destroy(pattern);
}

void CairoPainter::FillRadial(Point centre, double radius, Colour inner, Colour outer, bool preserve) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius);
    AddStop(pattern, 0, inner);
    AddStop(pattern, 1, outer);
    cairo_set_source(cr_, pattern);
    preserve ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
    cairo_pattern_destroy(pattern);
}

void CairoPainter::Stroke(Colour colour, double width, bool preserve) {
    SetSource(cr_, colour);
    cairo_set_line_width(cr_, width);
    preserve ? cairo_stroke_preserve(cr_) : cairo_stroke(cr_);
}

void CairoPainter::Body(Colour colour, double y0, double y1, double outline) {
    // Keeps the path so that the outline follows the same edge, half its width falling inside the
    // panel.
    FillVertical(colour.Lighter(0.28), colour.Darker(0.30), y0, y1, true);
    Stroke(palette::kOutline.WithAlpha(0.85), outline);
}

void CairoPainter::SoftShadow(Colour colour, double spread) {
    // Copied because the fill in each pass clears the path, which is then put back for the next.
    cairo_path_t* path = cairo_copy_path(cr_);
    const int steps = 8;
    for (int i = steps; i >= 1; --i) {
        cairo_new_path(cr_);
        cairo_append_path(cr_, path);
        SetSource(cr_, colour.WithAlpha(colour.a / steps));
        // The stroke straddles the edge, so pass i reaches spread * i / 8 outwards: a spread of 16
        // goes from 16 down to 2. Layers pile up towards the shape, each with an eighth of the
        // alpha.
        cairo_set_line_width(cr_, spread * 2 * i / steps);
        cairo_stroke_preserve(cr_);
        cairo_fill(cr_);
    }
    cairo_path_destroy(path);
}

void CairoPainter::Curve(const std::vector<Point>& p) {
    cairo_new_path(cr_);
    if (p.empty()) return;
    cairo_move_to(cr_, p[0].x, p[0].y);
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        // At either end the missing neighbour is replaced by the end point itself. For (0,0),
        // (60,0), (60,60) the first piece gets controls (10,0) and (50,-10), and the next starts
        // with (70,10), in line with them, so the join has no kink.
        Point before = p[i == 0 ? 0 : i - 1];
        Point after = p[i + 2 < p.size() ? i + 2 : i + 1];
        Point c1 = p[i] + (p[i + 1] - before) * (1.0 / 6);
        Point c2 = p[i + 1] - (after - p[i]) * (1.0 / 6);
        cairo_curve_to(cr_, c1.x, c1.y, c2.x, c2.y, p[i + 1].x, p[i + 1].y);
    }
}

void CairoPainter::Tube(const std::vector<Point>& points, double width, Colour colour) {
    Curve(points);
    // The extra 4 leaves a rim of 2 on each side once the narrower body colour covers the middle.
    Stroke(palette::kOutline.WithAlpha(0.9), width + 4, true);
    Stroke(colour.Darker(0.15), width);
    cairo_save(cr_);
    // Shifts the highlight up the picture, not across the tube, so it sits off-centre on level
    // runs and along the middle of upright ones. The curve is laid again because the last stroke
    // used it up and a path already laid would not move.
    cairo_translate(cr_, 0, -width * 0.18);
    Curve(points);
    Stroke(colour.Lighter(0.45), width * 0.32);
    cairo_restore(cr_);
}

}  // namespace artgen
