/*
 * Builds the shared interface shapes in layers, from back to front: a soft shadow set slightly
 * lower, a face with a vertical gradient, then a rim stroked on the face's own path. LabelPath
 * differs in that it paints nothing: it leaves the text's outline as the current path, for the
 * caller to fill, stroke or shade.
 */
#include "UiShapes.h"

namespace artgen {

void UiShapes::RoundButton(CairoPainter& p, double size, Colour face) {
    Point c = RoundButtonCentre(size);
    // The 10-pixel margin leaves room for the shadow: at size 150 the face ends at y = 137 and the
    // shadow's circle at 142, before its blur.
    double r = size / 2 - 10;
    p.Circle(c + Point{0, 5}, r);
    p.SoftShadow(Colour{0, 0, 0, 0.35}, 6);
    p.Circle(c, r);
    p.FillVertical(face.Lighter(0.18), face.Darker(0.18), c.y - r, c.y + r, true);
    p.Stroke(face.Lighter(0.35), 3);
    p.Circle(c, r - 10);
    p.Stroke(Colour{0, 0, 0, 0.15}, 2);
}

void UiShapes::Panel(CairoPainter& p, double x, double y, double w, double h, double radius, double edge) {
    p.RoundedRect(x + 2, y + 4, w - 4, h - 2, radius);
    p.SoftShadow(Colour{0, 0, 0, 0.4}, 4);
    p.RoundedRect(x, y, w, h, radius);
    p.FillVertical(palette::kPanel.Lighter(0.08), palette::kPanel.Darker(0.1), y, y + h, true);
    p.Stroke(palette::kPanelEdge, edge);
}

void UiShapes::FaceButton(CairoPainter& p, double x, double y, double w, double h, double radius, double shadow,
                          Colour face) {
    // The shadow's shape ends 0.4 × shadow below the face, so a shadow of 6 shows 2.4 pixels there
    // besides its blur.
    p.RoundedRect(x + 2, y + shadow * 0.8, w - 4, h - shadow * 0.4, radius);
    p.SoftShadow(Colour{0, 0, 0, 0.4}, shadow);
    p.RoundedRect(x, y, w, h, radius);
    p.FillVertical(face.Lighter(0.16), face.Darker(0.16), y, y + h, true);
    p.Stroke(face.Lighter(0.4), 2);
    // The gloss: a faint light band over the upper half, inside the rim, fading before the middle.
    double inset = 3;
    // Reducing the radius by the inset keeps the gloss's corners parallel to the rim's.
    p.RoundedRect(x + inset, y + inset, w - 2 * inset, h / 2 - inset, radius - inset);
    p.FillVertical(Colour{1, 1, 1, 0.16}, Colour{1, 1, 1, 0}, y + inset, y + h / 2);
}

void UiShapes::LabelPath(CairoPainter& p, const std::string& utf8, Point centre, double size) {
    cairo_t* cr = p.cr();
    // Unhinted outlines, so that a label has the same shape wherever it is drawn.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // The options, face and size must be set before measuring, or the extents would not match the
    // path drawn.
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ink, capital;
    cairo_text_extents(cr, utf8.c_str(), &ink);
    cairo_text_extents(cr, "H", &capital);
    cairo_new_path(cr);
    // The bearing is taken off because ink rarely starts at the pen position. Height comes from
    // "H", not from the text, so "PORTUGUÊS" sits on the same baseline as "ENGLISH" despite its
    // accent. Its y_bearing is negative, so the baseline lands half a capital below the centre.
    cairo_move_to(cr, centre.x - ink.x_bearing - ink.width / 2, centre.y - capital.y_bearing / 2);
    cairo_text_path(cr, utf8.c_str());
}

}  // namespace artgen
