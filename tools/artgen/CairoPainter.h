// A Cairo picture being drawn, with the shapes and fills every painter shares. The picture starts
// fully transparent; WritePng stores it with straight alpha.
#pragma once

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "Colour.h"

namespace artgen {

struct Point {
    double x = 0, y = 0;
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(double s) const { return {x * s, y * s}; }
    Point Normalised() const { return *this * (1 / std::hypot(x, y)); }
};

// An axis-aligned box in picture pixels, its right and bottom edges exclusive.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

class CairoPainter {
public:
    CairoPainter(int width, int height);
    ~CairoPainter();
    CairoPainter(const CairoPainter&) = delete;
    CairoPainter& operator=(const CairoPainter&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool WritePng(const std::string& path) const;
    // The smallest box of whole pixels holding every pixel drawn at least minAlpha (of 255)
    // opaque; empty when there is none.
    Box OpaqueBounds(int minAlpha) const;

    // Paths (they replace the current path)
    void Circle(Point centre, double radius);
    void Ellipse(Point centre, double rx, double ry);
    void RoundedRect(double x, double y, double w, double h, double radius);
    void Polygon(std::initializer_list<Point> points);
    // A closed path through the points with rounded corners: a smooth body panel.
    void SmoothShape(std::initializer_list<Point> points, double roundness = 0.5);
    void SmoothShape(const std::vector<Point>& points, double roundness = 0.5);
    // A thick line from a to b with round ends, as a fillable path.
    void Capsule(Point a, Point b, double width);
    // An open smooth curve through the points (Catmull-Rom), for pipes and tubes.
    void Curve(const std::vector<Point>& points);
    // A round tube along the points: dark rim, body colour, and a highlight along its top.
    void Tube(const std::vector<Point>& points, double width, Colour colour);

    // Fills and strokes of the current path (kept for the next call when preserve is set)
    void Fill(Colour colour, bool preserve = false);
    void FillVertical(Colour top, Colour bottom, double y0, double y1, bool preserve = false);
    void FillRadial(Point centre, double radius, Colour inner, Colour outer, bool preserve = false);
    void Stroke(Colour colour, double width, bool preserve = false);
    // Fill with a top-lit gradient of the colour and a thin dark outline: the bikes' standard look.
    void Body(Colour colour, double y0, double y1, double outline = 2.5);

    // A soft shadow or glow: the current path blurred by drawing widening translucent strokes.
    void SoftShadow(Colour colour, double spread);

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace artgen
