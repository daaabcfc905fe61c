#include "assets/draw/drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

namespace {

constexpr int Width = 24;
constexpr int Height = 48;

// Shapes are drawn eight times finer and then averaged, which gives smooth
// edges and room for the darker rim of a lit segment.
constexpr int Fine = 8;

// LED digits lean a little to the right; the lean pivots on the middle line
// so that the character stays centred in its cell.
constexpr double Lean = 0.075;
constexpr double LeanAxis = 24.0;

constexpr double Stroke = 4.0;
constexpr double Half = Stroke / 2;
// The dark seam between neighbouring segments, measured at their tips.
constexpr double Gap = 0.7;

// Brightness at the very rim of a segment and the width (in glyph pixels) over
// which it rises to full red.
constexpr double RimLevel = 105.0;
constexpr double RimWidth = 1.0;

// Where the segments of a character lie, in glyph pixels before the lean:
// centre lines of the two vertical rows and of the three horizontal bars.
struct Frame {
    double left = 4.6;
    double right = 16.4;
    double top = 4.0;
    double middle = 24.0;
    double bottom = 44.0;

    double centre() const { return (left + right) / 2; }
};

constexpr Frame Standard{};

class LedCanvas {
public:
    LedCanvas()
        : mask_(Width * Fine, Height * Fine, QImage::Format_Grayscale8)
    {
        mask_.fill(0);
        toMask_ = QTransform(1, 0, -Lean, 1, Lean * LeanAxis, 0) * QTransform::fromScale(Fine, Fine);
    }

    void fill(const QPainterPath& path)
    {
        QPainter painter(&mask_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setTransform(toMask_);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPath(path);
    }

    void polygon(const QPolygonF& points)
    {
        QPainterPath path;
        path.addPolygon(points);
        path.closeSubpath();
        fill(path);
    }

    // A horizontal segment from tip to tip at height y, pointed at both ends.
    void hseg(double x0, double x1, double y, double stroke = Stroke)
    {
        const double h = stroke / 2;
        polygon({{x0, y}, {x0 + h, y - h}, {x1 - h, y - h}, {x1, y}, {x1 - h, y + h}, {x0 + h, y + h}});
    }

    // A vertical segment from tip to tip at x, pointed at both ends.
    void vseg(double x, double y0, double y1, double stroke = Stroke)
    {
        const double h = stroke / 2;
        polygon({{x, y0}, {x + h, y0 + h}, {x + h, y1 - h}, {x, y1}, {x - h, y1 - h}, {x - h, y0 + h}});
    }

    // A slanting stroke cut level at both ends, so that it sits flush with the
    // top and bottom lines of the character; given by the centres of its cuts.
    void diagonal(QPointF top, QPointF bottom, double stroke = Stroke)
    {
        const double dx = bottom.x() - top.x();
        const double dy = bottom.y() - top.y();
        const double w = stroke * std::hypot(dx, dy) / dy / 2;
        polygon({{top.x() - w, top.y()}, {top.x() + w, top.y()}, {bottom.x() + w, bottom.y()}, {bottom.x() - w, bottom.y()}});
    }

    // A straight stroke in any direction, pointed at both ends like a segment.
    void bar(QPointF from, QPointF to, double stroke = Stroke)
    {
        const QPointF d = to - from;
        const double length = std::hypot(d.x(), d.y());
        const QPointF u = d / length * (stroke / 2);
        const QPointF n(-u.y(), u.x());
        polygon({from, from + u + n, to - u + n, to, to - u - n, from + u - n});
    }

    // A lit dot: a square with its corners cut off, a little larger than a
    // stroke is wide so that it lights as brightly.
    void dot(QPointF centre, double size = Stroke + 0.4)
    {
        const double h = size / 2;
        const double c = size * 0.28;
        const double x = centre.x();
        const double y = centre.y();
        polygon({{x - h + c, y - h}, {x + h - c, y - h}, {x + h, y - h + c}, {x + h, y + h - c},
                 {x + h - c, y + h}, {x - h + c, y + h}, {x - h, y + h - c}, {x - h, y - h + c}});
    }

    void curve(const QPainterPath& path, double stroke = Stroke)
    {
        QPainterPathStroker stroker;
        stroker.setWidth(stroke);
        stroker.setCapStyle(Qt::FlatCap);
        stroker.setJoinStyle(Qt::MiterJoin);
        fill(stroker.createStroke(path));
    }

    // The classic segments 'a' (top) clockwise to 'f' (upper left), and 'g' (middle).
    void segments(const char* names, const Frame& f = Standard)
    {
        for (const char* n = names; *n; ++n) {
            switch (*n) {
            case 'a': hseg(f.left + Gap, f.right - Gap, f.top); break;
            case 'b': vseg(f.right, f.top + Gap, f.middle - Gap); break;
            case 'c': vseg(f.right, f.middle + Gap, f.bottom - Gap); break;
            case 'd': hseg(f.left + Gap, f.right - Gap, f.bottom); break;
            case 'e': vseg(f.left, f.middle + Gap, f.bottom - Gap); break;
            case 'f': vseg(f.left, f.top + Gap, f.middle - Gap); break;
            case 'g': hseg(f.left + Gap, f.right - Gap, f.middle); break;
            }
        }
    }

    // The lit picture: full red inside, darker towards the rim, black around.
    QImage render() const
    {
        const int w = mask_.width();
        const std::vector<double> depth = distanceInside();

        QImage out(Width, Height, QImage::Format_RGB888);
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                double sum = 0;
                for (int fy = 0; fy < Fine; ++fy) {
                    for (int fx = 0; fx < Fine; ++fx) {
                        const double d = depth[std::size_t((y * Fine + fy) * w + x * Fine + fx)];
                        if (d <= 0)
                            continue;
                        const double t = std::min(1.0, d / (RimWidth * Fine));
                        const double smooth = t * t * (3 - 2 * t);
                        sum += RimLevel + (255.0 - RimLevel) * smooth;
                    }
                }
                const int red = int(std::lround(sum / (Fine * Fine)));
                out.setPixel(x, y, qRgb(red, 0, 0));
            }
        }
        return out;
    }

private:
    // For each fine pixel its distance to the nearest unlit one (chamfer
    // distance, in fine pixels); zero where nothing is lit.
    std::vector<double> distanceInside() const
    {
        const int w = mask_.width();
        const int h = mask_.height();
        constexpr double Far = 1e9;
        constexpr double Diagonal = 1.41421356;
        std::vector<double> d(std::size_t(w * h));
        for (int y = 0; y < h; ++y) {
            const uchar* line = mask_.constScanLine(y);
            for (int x = 0; x < w; ++x)
                d[std::size_t(y * w + x)] = line[x] >= 128 ? Far : 0;
        }
        auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? 0.0 : d[std::size_t(y * w + x)]; };
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                double& v = d[std::size_t(y * w + x)];
                if (v == 0)
                    continue;
                v = std::min({v, at(x - 1, y) + 1, at(x, y - 1) + 1, at(x - 1, y - 1) + Diagonal, at(x + 1, y - 1) + Diagonal});
            }
        }
        for (int y = h - 1; y >= 0; --y) {
            for (int x = w - 1; x >= 0; --x) {
                double& v = d[std::size_t(y * w + x)];
                if (v == 0)
                    continue;
                v = std::min({v, at(x + 1, y) + 1, at(x, y + 1) + 1, at(x + 1, y + 1) + Diagonal, at(x - 1, y + 1) + Diagonal});
            }
        }
        return d;
    }

    QImage mask_;
    QTransform toMask_;
};

using Painter = std::function<void(LedCanvas&)>;

const Frame& F = Standard;
const double Xc = Standard.centre();

// Centre verticals that hang from the top bar or stand on the bottom bar.
void centreUpper(LedCanvas& c) { c.vseg(Xc, F.top + Half + Gap, F.middle - Gap); }
void centreLower(LedCanvas& c) { c.vseg(Xc, F.middle + Gap, F.bottom - Half - Gap); }

// Strokes that run corner to corner, cut level with the outer edges.
QPointF topLeft() { return {F.left + 0.2, F.top - Half}; }
QPointF topRight() { return {F.right - 0.2, F.top - Half}; }
QPointF bottomLeft() { return {F.left + 0.2, F.bottom + Half}; }
QPointF bottomRight() { return {F.right - 0.2, F.bottom + Half}; }

QPainterPath bracketPath(bool opening)
{
    // A round bracket, bowed outwards, its ends cut level with the outer edges.
    const double inner = opening ? F.right - 0.5 : F.left + 0.5;
    const double outer = opening ? F.left - 0.6 : F.right + 0.6;
    QPainterPath path;
    path.moveTo(inner, F.top - Half);
    path.cubicTo(outer, F.top + 9, outer, F.bottom - 9, inner, F.bottom + Half);
    return path;
}

void curlyBrace(LedCanvas& c, bool opening)
{
    const double near = opening ? F.right - Gap : F.left + Gap;   // the arms
    const double point = opening ? F.left + Gap : F.right - Gap;  // the nose
    const double stem = Xc;
    c.hseg(std::min(stem, near), std::max(stem, near), F.top);
    c.hseg(std::min(stem, near), std::max(stem, near), F.bottom);
    c.vseg(stem, F.top + Gap, F.middle - Gap);
    c.vseg(stem, F.middle + Gap, F.bottom - Gap);
    c.hseg(std::min(stem, point), std::max(stem, point), F.middle);
}

const std::map<int, Painter>& painters()
{
    static const std::map<int, Painter> table = {
        {0, [](LedCanvas&) {}},
        {1, [](LedCanvas& c) { c.segments("abcdef"); }},
        {2, [](LedCanvas& c) { c.segments("bc"); }},
        {3, [](LedCanvas& c) { c.segments("abged"); }},
        {4, [](LedCanvas& c) { c.segments("abgcd"); }},
        {5, [](LedCanvas& c) { c.segments("fgbc"); }},
        {6, [](LedCanvas& c) { c.segments("afgcd"); }},
        {7, [](LedCanvas& c) { c.segments("afgedc"); }},
        {10, [](LedCanvas& c) { c.segments("abc"); }},
        {11, [](LedCanvas& c) { c.segments("abcdefg"); }},
        {12, [](LedCanvas& c) { c.segments("abcdfg"); }},
        {13, [](LedCanvas& c) { c.segments("abcefg"); }},                  // A
        {14, [](LedCanvas& c) { c.segments("cdefg"); }},                   // b
        {15, [](LedCanvas& c) { c.segments("adef"); }},                    // C
        {16, [](LedCanvas& c) { c.segments("bcdeg"); }},                   // d
        {17, [](LedCanvas& c) { c.segments("adefg"); }},                   // E
        {20, [](LedCanvas& c) { c.segments("g"); }},                       // -
        {21, [](LedCanvas& c) { c.segments("aefg"); }},                    // F
        {22, [](LedCanvas& c) {                                            // G
             c.segments("acdef");
             c.hseg(Xc + Gap, F.right - Gap, F.middle);
         }},
        {23, [](LedCanvas& c) { c.segments("bcefg"); }},                   // H
        {24, [](LedCanvas& c) {                                            // I
             c.segments("ad");
             centreUpper(c);
             centreLower(c);
         }},
        {25, [](LedCanvas& c) { c.segments("bcde"); }},                    // J
        {26, [](LedCanvas& c) {                                            // K
             c.segments("ef");
             const QPointF apex(F.left + Half + 0.7 + 1.9, F.middle);
             c.diagonal(topRight(), apex);
             c.diagonal(apex, bottomRight());
         }},
        {27, [](LedCanvas& c) { c.segments("def"); }},                     // L
        {30, [](LedCanvas& c) {                                            // M
             c.segments("abcef");
             centreUpper(c);
             c.vseg(Xc, F.middle + Gap, F.bottom - Gap);
         }},
        {31, [](LedCanvas& c) { c.segments("abcef"); }},                   // N, an arch
        {32, [](LedCanvas& c) { c.segments("abcdef"); }},                  // O
        {33, [](LedCanvas& c) { c.segments("abefg"); }},                   // P
        {34, [](LedCanvas& c) { c.segments("abcfg"); }},                   // q
        {35, [](LedCanvas& c) {                                            // R
             c.segments("abefg");
             c.diagonal({Xc + 1.2, F.middle + Half + 0.5}, bottomRight());
         }},
        {36, [](LedCanvas& c) { c.segments("afgcd"); }},                   // S
        {37, [](LedCanvas& c) { c.segments("defg"); }},                    // t
        {40, [](LedCanvas& c) { c.dot({F.right + 5.0, F.bottom}); }},      // .
        {41, [](LedCanvas& c) { c.segments("bcdef"); }},                   // U
        {42, [](LedCanvas& c) {                                            // V
             c.diagonal(topLeft(), {Xc, F.bottom + Half});
             c.diagonal(topRight(), {Xc, F.bottom + Half});
         }},
        {43, [](LedCanvas& c) {                                            // W
             // Two narrow V shapes side by side.
             const double s = 3.3;
             const QPointF footLeft(F.left + 2.6, F.bottom + Half);
             const QPointF footRight(F.right - 2.6, F.bottom + Half);
             const QPointF apex(Xc, F.middle - 4.0);
             c.diagonal({F.left - Half + 1.6, F.top - Half}, footLeft, s);
             c.diagonal({F.right + Half - 1.6, F.top - Half}, footRight, s);
             c.diagonal(apex, footLeft, s);
             c.diagonal(apex, footRight, s);
         }},
        {44, [](LedCanvas& c) {                                            // X
             c.diagonal(topLeft(), bottomRight());
             c.diagonal(topRight(), bottomLeft());
         }},
        {45, [](LedCanvas& c) { c.segments("bcdfg"); }},                   // y
        {46, [](LedCanvas& c) {                                            // Z
             c.segments("ad");
             c.diagonal({F.right - 0.3, F.top + Half}, {F.left + 0.3, F.bottom - Half});
         }},
        {47, [](LedCanvas& c) {                                            // +
             const double arm = 7.4;
             c.hseg(Xc - arm, Xc + arm, F.middle);
             c.vseg(Xc, F.middle - arm - 1.0, F.middle + arm + 1.0);
         }},
        {51, [](LedCanvas& c) {                                            // *
             const double r = 8.6;
             for (int i = 0; i < 3; ++i) {
                 const double a = std::numbers::pi / 2 + i * std::numbers::pi / 3;
                 const QPointF d(std::cos(a) * r * 0.92, std::sin(a) * r);
                 const QPointF m(Xc, F.middle);
                 c.bar(m - d, m + d, 3.4);
             }
         }},
        {52, [](LedCanvas& c) {                                            // $
             Frame s = Standard;
             s.top = 8.2;
             s.bottom = 39.8;
             c.segments("afgcd", s);
             c.vseg(Xc, F.top - Half - 0.2, s.top - Half - Gap);
             c.vseg(Xc, s.bottom + Half + Gap, F.bottom + Half + 0.2);
         }},
        {53, [](LedCanvas& c) {                                            // @
             // A rounded ring, open at its lower right, round a small "a"
             // whose stem is the ring's right side.
             const double left = 3.4;
             const double right = 17.4;
             const double top = F.top - 0.4;
             const double bottom = F.bottom + 0.4;
             const double r = 5.0;
             const double stroke = 3.0;
             QPainterPath ring;
             ring.moveTo(right, 32.5);
             ring.lineTo(right, top + r);
             ring.quadTo(right, top, right - r, top);
             ring.lineTo(left + r, top);
             ring.quadTo(left, top, left, top + r);
             ring.lineTo(left, bottom - r);
             ring.quadTo(left, bottom, left + r, bottom);
             ring.lineTo(right - 1.0, bottom);
             c.curve(ring, stroke);
             QPainterPath bowl;
             const double bowlLeft = 9.2;
             const double bowlTop = 15.5;
             const double bowlBottom = 32.5;
             bowl.moveTo(right, bowlTop);
             bowl.lineTo(bowlLeft + 2.5, bowlTop);
             bowl.quadTo(bowlLeft, bowlTop, bowlLeft, bowlTop + 2.5);
             bowl.lineTo(bowlLeft, bowlBottom - 2.5);
             bowl.quadTo(bowlLeft, bowlBottom, bowlLeft + 2.5, bowlBottom);
             bowl.lineTo(right + stroke / 2, bowlBottom);
             c.curve(bowl, stroke);
         }},
        {55, [](LedCanvas& c) { c.curve(bracketPath(true)); }},           // (
        {56, [](LedCanvas& c) { c.curve(bracketPath(false)); }},          // )
        {60, [](LedCanvas& c) { c.diagonal(topLeft(), bottomRight()); }}, // backslash
        {61, [](LedCanvas& c) {                                            // %
             c.diagonal(topRight(), bottomLeft());
             c.dot({F.left + 0.6, F.top + 4.2}, 4.8);
             c.dot({F.right - 0.6, F.bottom - 4.2}, 4.8);
         }},
        {63, [](LedCanvas& c) { c.diagonal(topRight(), bottomLeft()); }}, // /
        {64, [](LedCanvas& c) {                                            // =
             c.hseg(F.left + Gap, F.right - Gap, F.middle - 5.0);
             c.hseg(F.left + Gap, F.right - Gap, F.middle + 5.0);
         }},
        {67, [](LedCanvas& c) {                                            // #
             const double s = 3.0;
             for (double y : {F.middle - 5.5, F.middle + 5.5})
                 c.hseg(F.left - 1.6, F.right + 1.6, y, s);
             for (double x : {Xc - 3.3, Xc + 3.3})
                 c.vseg(x, F.middle - 12.5, F.middle + 12.5, s);
         }},
        {71, [](LedCanvas& c) {                                            // ?
             c.segments("ab");
             c.hseg(Xc - Half, F.right - Gap, F.middle);
             c.vseg(Xc, F.middle + Gap, F.bottom - 6.2);
             c.dot({Xc, F.bottom});
         }},
        {72, [](LedCanvas& c) {                                            // :
             c.dot({Xc, F.middle - 8.5});
             c.dot({Xc, F.middle + 8.5});
         }},
        {73, [](LedCanvas& c) {                                            // !
             c.vseg(Xc, F.top - Half, F.middle - Gap);
             c.vseg(Xc, F.middle + Gap, F.bottom - 6.2);
             c.dot({Xc, F.bottom});
         }},
        {75, [](LedCanvas& c) {                                            // ^
             const QPointF apex(Xc, F.top - Half);
             c.diagonal(apex, {F.left + 0.2, F.middle - 5.0});
             c.diagonal(apex, {F.right - 0.2, F.middle - 5.0});
         }},
        {76, [](LedCanvas& c) { curlyBrace(c, true); }},                   // {
        {77, [](LedCanvas& c) { curlyBrace(c, false); }},                  // }
        {96, [](LedCanvas& c) {                                            // a closed loop over a dot
             c.segments("abfg");
             c.dot({Xc, F.bottom});
         }},
    };
    return table;
}

} // namespace

namespace Drawing {

QImage glyph(int slot)
{
    const auto& table = painters();
    const auto it = table.find(slot);
    if (it == table.end())
        return {};
    LedCanvas canvas;
    it->second(canvas);
    return canvas.render();
}

QImage tintedGlyph(int slot, const QColor& lit)
{
    QImage image = glyph(slot);
    // The red level of each pixel is how brightly it is lit; the same levels
    // in another colour keep the shapes and their darker rims.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int level = qRed(image.pixel(x, y));
            image.setPixel(x, y, qRgb(lit.red() * level / 255, lit.green() * level / 255, lit.blue() * level / 255));
        }
    }
    return image;
}

} // namespace Drawing
