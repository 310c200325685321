/*
 * Draws the program icon, a rounded grass square with halfway line, centre circle and a ball, both
 * as a raster image of any size and as SVG text. Both are built from the same constants in a 256 ×
 * 256 box, so they match: IconPicture scales its painter to the requested size, while IconSvg
 * writes the numbers into a 256 × 256 viewBox. PatchCorner supplies the ball's five patch corners
 * and seam ends to both, and Num formats every SVG number.
 */
#include "Icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <cmath>

namespace v3gfx {
namespace {

// The geometry in a 256 x 256 box.
constexpr double kBox = 256;
// The square runs from 16 to 240, leaving a 16-unit margin for the 6-unit border stroke.
constexpr double kSquare = 16, kSquareSize = 224, kCorner = 40, kBorder = 6;
constexpr double kLineWidth = 6, kCentreRadius = 70;
constexpr double kBallX = 128, kBallY = 128, kBallRadius = 50, kBallBorder = 5;
constexpr double kPatchRadius = 21, kSeamWidth = 5;
constexpr const char* kGrassTop = "#4caf46";
constexpr const char* kGrassBottom = "#1b5e20";
constexpr const char* kBorderColour = "#0d3b12";
constexpr const char* kBallColour = "#fafafa";
constexpr const char* kInkColour = "#1e1e1e";
constexpr double kLineOpacity = 0.6;

// Corner i (0..4) of the ball's black centre patch, the first pointing up.
QPointF PatchCorner(int i, double radius) {
    // Corner i sits at -90 + 72 × i degrees; since y grows downward, i = 0 lands straight above
    // the centre at y = 128 - radius.
    const double a = (-90.0 + 72.0 * i) * M_PI / 180.0;
    return {kBallX + radius * std::cos(a), kBallY + radius * std::sin(a)};
}

// Fixed notation with two decimals, so 16 becomes "16.00".
QString Num(double v) {
    return QString::number(v, 'f', 2);
}

}  // namespace

QImage IconPicture(int size) {
    // Transparent outside the rounded square.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 256-unit geometry to size pixels; size 16 scales by 0.0625.
    p.scale(size / kBox, size / kBox);

    const QRectF square(kSquare, kSquare, kSquareSize, kSquareSize);
    QLinearGradient grass(0, kSquare, 0, kSquare + kSquareSize);
    grass.setColorAt(0, QColor(kGrassTop));
    grass.setColorAt(1, QColor(kGrassBottom));
    p.setPen(QPen(QColor(kBorderColour), kBorder));
    p.setBrush(grass);
    p.drawRoundedRect(square, kCorner, kCorner);

    // Halfway line and centre circle.
    QColor line(Qt::white);
    line.setAlphaF(kLineOpacity);
    p.setPen(QPen(line, kLineWidth));
    p.setBrush(Qt::NoBrush);
    // The halfway line stops 6 units inside each side of the square, on the border's inner edge.
    p.drawLine(QPointF(kSquare + kBorder, kBallY), QPointF(kSquare + kSquareSize - kBorder, kBallY));
    p.drawEllipse(QPointF(kBallX, kBallY), kCentreRadius, kCentreRadius);

    // The ball: white with a black centre patch and five seams.
    p.setPen(QPen(QColor(kInkColour), kBallBorder));
    p.setBrush(QColor(kBallColour));
    p.drawEllipse(QPointF(kBallX, kBallY), kBallRadius, kBallRadius);
    p.setPen(QPen(QColor(kInkColour), kSeamWidth, Qt::SolidLine, Qt::RoundCap));
    // Seams run from the patch corners to the ball's rim and are drawn before the patch, which
    // covers their inner ends.
    for (int i = 0; i < 5; ++i) p.drawLine(PatchCorner(i, kPatchRadius), PatchCorner(i, kBallRadius));
    QPolygonF patch;
    for (int i = 0; i < 5; ++i) patch << PatchCorner(i, kPatchRadius);
    // No pen, so the filled patch keeps exactly the corner points.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kInkColour));
    p.drawPolygon(patch);
    return img;
}

QByteArray IconSvg() {
    QString s;
    s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    // Same gradient as IconPicture, from top to bottom of the square in user units.
    s += QString(
             "  <defs>\n    <linearGradient id=\"grass\" x1=\"0\" y1=\"%1\" x2=\"0\" y2=\"%2\" "
             "gradientUnits=\"userSpaceOnUse\">\n"
             "      <stop offset=\"0\" stop-color=\"%3\"/>\n      <stop offset=\"1\" stop-color=\"%4\"/>\n"
             "    </linearGradient>\n  </defs>\n")
             .arg(Num(kSquare), Num(kSquare + kSquareSize), kGrassTop, kGrassBottom);
    s += QString(
             "  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" fill=\"url(#grass)\" "
             "stroke=\"%4\" stroke-width=\"%5\"/>\n")
             .arg(Num(kSquare), Num(kSquareSize), Num(kCorner), kBorderColour, Num(kBorder));
    s += QString(
             "  <g fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"%1\" stroke-width=\"%2\">\n"
             "    <line x1=\"%3\" y1=\"%4\" x2=\"%5\" y2=\"%4\"/>\n"
             "    <circle cx=\"%6\" cy=\"%4\" r=\"%7\"/>\n  </g>\n")
             .arg(Num(kLineOpacity), Num(kLineWidth), Num(kSquare + kBorder), Num(kBallY),
                  Num(kSquare + kSquareSize - kBorder), Num(kBallX), Num(kCentreRadius));
    s += QString("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\" stroke=\"%5\" stroke-width=\"%6\"/>\n")
             .arg(Num(kBallX), Num(kBallY), Num(kBallRadius), kBallColour, kInkColour, Num(kBallBorder));
    // Seams with round caps, matching Qt::RoundCap above.
    s += QString("  <g stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\">\n")
             .arg(kInkColour, Num(kSeamWidth));
    for (int i = 0; i < 5; ++i) {
        const QPointF a = PatchCorner(i, kPatchRadius), b = PatchCorner(i, kBallRadius);
        s += QString("    <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"/>\n")
                 .arg(Num(a.x()), Num(a.y()), Num(b.x()), Num(b.y()));
    }
    s += "  </g>\n  <polygon fill=\"";
    s += kInkColour;
    s += "\" points=\"";
    for (int i = 0; i < 5; ++i) {
        const QPointF c = PatchCorner(i, kPatchRadius);
        // Points are separated by spaces, with none before the first.
        s += QString("%1%2,%3").arg(i ? " " : "", Num(c.x()), Num(c.y()));
    }
    s += "\"/>\n</svg>\n";
    // Returned as UTF-8 bytes, matching the XML declaration.
    return s.toUtf8();
}

}  // namespace v3gfx
