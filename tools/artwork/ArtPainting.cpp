/*
 * Draws procedural artwork with QPainter: four-state button faces with matching glyph colours,
 * small scalable glyphs (arrows, triangles, plus, cross, tick, gear, ink drop, document, printer,
 * badge), ink tank images, and a greyed copy of any image. Most painters take a caller-prepared
 * QPainter plus a target rect or centre, and only paintArrow, paintTriangle and paintPrinterGlyph
 * restore the painter state they change. canvas supplies a transparent image and prepare sets the
 * render hints. paintTank is self-contained: it fills the whole image, opens its own painter and
 * runs the cap, body, liquid and code plate steps in that order.
 */
#include "ArtPainting.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace Art {

// Palette shared across the painters: gold marks hover borders, hover glyphs and the highlighted
// tank ring; green marks pressed glyphs and the printer lamp; kLight is the normal glyph colour;
// kPanel is the background of every tank image.
const QColor kGold(218, 165, 32);
const QColor kGreen(0, 204, 0);
const QColor kLight(230, 230, 230);
const QColor kPanel(38, 38, 38);

// Starts fully transparent so glyphs composite over any background; the premultiplied format is
// the one QPainter draws into most directly.
QImage canvas(int width, int height)
{
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Hints belong to the painter, so call this after the QPainter is bound to its device and before
// drawing.
void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

namespace {

    // Four gradient stops from top to bottom, an inner border colour, and whether the upper gloss
    // highlight is drawn.
    struct FaceLook
    {
        QColor top, middle, lower, bottom, border;
        bool gloss;
    };

    // Normal breaks out of the switch to the final return, so any unmatched value also gets the
    // Normal look.
    FaceLook faceLook(Face face)
    {
        switch (face) {
        case Face::Hover:
            return { QColor(0x6c, 0x6c, 0x6c), QColor(0x52, 0x52, 0x52), QColor(0x46, 0x46, 0x46),
                QColor(0x38, 0x38, 0x38), kGold, true };
        case Face::Pressed:
            return { QColor(0x1c, 0x1c, 0x1c), QColor(0x26, 0x26, 0x26), QColor(0x2a, 0x2a, 0x2a),
                QColor(0x36, 0x36, 0x36), kGold.darker(130), false };
        case Face::Disabled:
            return { QColor(0x3c, 0x3c, 0x3c), QColor(0x37, 0x37, 0x37), QColor(0x35, 0x35, 0x35),
                QColor(0x31, 0x31, 0x31), QColor(0x4c, 0x4c, 0x4c), false };
        case Face::Normal:
            break;
        }
        return { QColor(0x5c, 0x5c, 0x5c), QColor(0x44, 0x44, 0x44), QColor(0x3a, 0x3a, 0x3a),
            QColor(0x2c, 0x2c, 0x2c), QColor(0x78, 0x78, 0x78), true };
    }

} // namespace

void paintFace(QPainter &p, const QRectF &r, qreal radius, Face face)
{
    const FaceLook look = faceLook(face);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, look.top);
    fill.setColorAt(0.5, look.middle);
    // Stops at 0.5 and 0.51 make an almost hard step across the middle, giving the two-tone bevel.
    fill.setColorAt(0.51, look.lower);
    fill.setColorAt(1, look.bottom);
    // The dark translucent outline is drawn with the fill; the second pass insets the border by 1
    // px and shrinks the radius by 1 so the corners stay concentric.
    p.setPen(QPen(QColor(0, 0, 0, 170), 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(look.border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    if (look.gloss) {
        QLinearGradient gloss(r.topLeft(), QPointF(r.left(), r.center().y()));
        gloss.setColorAt(0, QColor(255, 255, 255, 46));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        // Gloss covers the upper half inset by 2 px, e.g. r = (0,0,100,30) gives upper =
        // (2,2,96,13), fading from faint white to clear at the vertical centre.
        const QRectF upper(r.left() + 2, r.top() + 2, r.width() - 4, r.height() / 2 - 2);
        p.drawRoundedRect(upper, radius - 2, radius - 2);
    }
}

// Meant to be used with paintFace for the same Face so the glyph contrasts with that face's
// gradient.
QColor glyphColour(Face face)
{
    switch (face) {
    case Face::Hover:
        return kGold.lighter(115);
    case Face::Pressed:
        return kGreen;
    case Face::Disabled:
        return QColor(0x70, 0x70, 0x70);
    case Face::Normal:
        break;
    }
    return kLight;
}

void paintArrow(QPainter &p, QPointF centre, qreal size, qreal angle, const QColor &fill)
{
    // The path is built pointing up around the origin (tip at (0,-s)); the head spans ±0.85s and
    // meets the ±0.32s shaft at -0.05s. Rotation then turns it clockwise on screen, so angle 90
    // points right.
    const qreal s = size / 2;
    QPainterPath arrow;
    arrow.moveTo(0, -s);
    arrow.lineTo(s * 0.85, -s * 0.05);
    arrow.lineTo(s * 0.32, -s * 0.05);
    arrow.lineTo(s * 0.32, s);
    arrow.lineTo(-s * 0.32, s);
    arrow.lineTo(-s * 0.32, -s * 0.05);
    arrow.lineTo(-s * 0.85, -s * 0.05);
    arrow.closeSubpath();
    // save/restore keeps the translate, rotate, pen and brush from leaking to the caller.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(QPen(QColor(0, 0, 0, 180), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(arrow);
    p.restore();
}

void paintTriangle(QPainter &p, const QRectF &box, qreal angle, const QColor &fill)
{
    // s is half the shorter side, and the triangle points up before rotation. For a 20x16 box, s =
    // 8: tip 4.8 above centre, base 4.4 below, 16 wide.
    const qreal s = qMin(box.width(), box.height()) / 2;
    QPainterPath tri;
    tri.moveTo(0, -s * 0.6);
    tri.lineTo(s, s * 0.55);
    tri.lineTo(-s, s * 0.55);
    tri.closeSubpath();
    p.save();
    p.translate(box.center());
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(tri);
    p.restore();
}

void paintPrinterGlyph(QPainter &p, const QRectF &box, bool coloured)
{
    const qreal w = box.width();
    const qreal h = box.height();
    // Maps fractions of the box to a rect so the whole glyph scales with the box.
    const auto at = [&](qreal x, qreal y, qreal rw, qreal rh) {
        return QRectF(box.left() + x * w, box.top() + y * h, rw * w, rh * h);
    };
    p.save();
    // Paper going in at the back.
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(QColor(250, 250, 250));
    // Drawn first so the body, which starts at 0.34, covers the paper's lower edge at 0.40.
    p.drawRect(at(0.25, 0.06, 0.5, 0.34));
    // Body.
    const QRectF body = at(0.06, 0.34, 0.88, 0.40);
    QLinearGradient metal(body.topLeft(), body.bottomLeft());
    metal.setColorAt(0, QColor(0xe4, 0xe4, 0xe4));
    metal.setColorAt(1, QColor(0x8a, 0x8a, 0x8a));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(metal);
    p.drawRoundedRect(body, w * 0.07, w * 0.07);
    // Output tray and the printed sheet with ink bands.
    const QRectF sheet = at(0.22, 0.62, 0.56, 0.32);
    p.setBrush(QColor(252, 252, 252));
    p.drawRect(sheet);
    if (coloured) {
        const QColor bands[]
            = { QColor(0, 174, 239), QColor(236, 0, 140), QColor(255, 214, 0), QColor(30, 30, 30) };
        // Four equal bands, each shifted by 1 and made 1 narrower to leave a gap: a 56 px sheet
        // gives bw 14 and bands 13 px wide at left+1, +15, +29, +43.
        const qreal bw = sheet.width() / 4;
        for (int i = 0; i < 4; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(bands[i]);
            p.drawRect(QRectF(sheet.left() + 1 + i * bw, sheet.top() + sheet.height() * 0.45, bw - 1,
                sheet.height() * 0.35));
        }
    }
    // Status lamp.
    p.setPen(Qt::NoPen);
    p.setBrush(coloured ? kGreen : QColor(90, 90, 90));
    p.drawEllipse(at(0.76, 0.42, 0.09, 0.09));
    p.restore();
}

void paintDocument(QPainter &p, const QRectF &box)
{
    // fold is 28% of the width and is cut from the top-right corner of the outline; the triangle
    // drawn next is the darker turned-over flap.
    const qreal fold = box.width() * 0.28;
    QPainterPath sheet;
    sheet.moveTo(box.topLeft());
    sheet.lineTo(box.right() - fold, box.top());
    sheet.lineTo(box.right(), box.top() + fold);
    sheet.lineTo(box.bottomRight());
    sheet.lineTo(box.bottomLeft());
    sheet.closeSubpath();
    QLinearGradient paper(box.topLeft(), box.bottomRight());
    paper.setColorAt(0, QColor(250, 250, 250));
    paper.setColorAt(1, QColor(196, 196, 196));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(paper);
    p.drawPath(sheet);
    p.setBrush(QColor(170, 170, 170));
    QPainterPath corner;
    corner.moveTo(box.right() - fold, box.top());
    corner.lineTo(box.right() - fold, box.top() + fold);
    corner.lineTo(box.right(), box.top() + fold);
    corner.closeSubpath();
    p.drawPath(corner);
    // Line thickness scales with height but never drops below 1 px. The three lines sit at 2/6,
    // 3/6 and 4/6 of the height, inset 16% on each side.
    p.setPen(QPen(QColor(130, 130, 130), qMax<qreal>(1, box.height() / 24)));
    const qreal step = box.height() / 6;
    for (int i = 2; i <= 4; ++i) {
        const qreal y = box.top() + i * step;
        p.drawLine(QPointF(box.left() + box.width() * 0.16, y), QPointF(box.right() - box.width() * 0.16, y));
    }
}

void paintBadge(QPainter &p, QPointF centre, qreal radius, const QColor &fill)
{
    // The focal centre is offset up-left for a lit-sphere look, and radius 1.3 carries the
    // gradient past the ball's edge so the rim is not fully dark.
    QRadialGradient ball(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    ball.setColorAt(0, fill.lighter(140));
    ball.setColorAt(1, fill.darker(120));
    p.setPen(QPen(fill.darker(200), 1));
    p.setBrush(ball);
    p.drawEllipse(centre, radius, radius);
}

void paintPlus(QPainter &p, QPointF centre, qreal size, const QColor &c)
{
    const qreal s = size / 2;
    // Stroke width is a quarter of size, and round caps extend each arm by half of that beyond ±s.
    p.setPen(QPen(c, size / 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre - QPointF(s, 0), centre + QPointF(s, 0));
    p.drawLine(centre - QPointF(0, s), centre + QPointF(0, s));
}

void paintCross(QPainter &p, QPointF centre, qreal size, const QColor &c)
{
    const qreal s = size / 2;
    p.setPen(QPen(c, size / 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(-s, -s), centre + QPointF(s, s));
    p.drawLine(centre + QPointF(s, -s), centre + QPointF(-s, s));
}

void paintTick(QPainter &p, QPointF centre, qreal size, const QColor &c)
{
    // Three points: left middle, down to a low point left of centre, then up to the upper right,
    // stroked with round joins and no fill.
    const qreal s = size / 2;
    QPainterPath tick;
    tick.moveTo(centre + QPointF(-s, 0));
    tick.lineTo(centre + QPointF(-s * 0.3, s * 0.7));
    tick.lineTo(centre + QPointF(s, -s * 0.7));
    p.setPen(QPen(c, size / 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void paintGear(QPainter &p, QPointF centre, qreal radius, const QColor &fill)
{
    QPainterPath gear;
    const int teeth = 8;
    // 32 points, 11.25° apart, starting at the top (-90°). Within each group of four, indices 1
    // and 2 sit at full radius and 0 and 3 at 0.76, giving 8 flat-topped teeth.
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal a = qDegreesToRadians(i * 360.0 / (teeth * 4) - 90);
        const bool outer = (i % 4) == 1 || (i % 4) == 2;
        const qreal r = outer ? radius : radius * 0.76;
        const QPointF pt = centre + QPointF(qCos(a) * r, qSin(a) * r);
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, radius * 0.32, radius * 0.32);
    QLinearGradient metal(centre - QPointF(0, radius), centre + QPointF(0, radius));
    metal.setColorAt(0, fill.lighter(125));
    metal.setColorAt(1, fill.darker(140));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(metal);
    // Subtracting the hole path cuts a real hole, so the background shows through the centre
    // instead of a painted disc.
    p.drawPath(gear.subtracted(hole));
}

void paintDrop(QPainter &p, const QRectF &box, const QColor &ink)
{
    const qreal w = box.width();
    const qreal h = box.height();
    const QPointF tip(box.left() + w / 2, box.top() + h * 0.04);
    const qreal r = w * 0.31;
    // The bulb is a circle of radius 0.31w resting 5% of the height above the bottom, and the tip
    // sits 4% below the top.
    const QPointF centre(box.left() + w / 2, box.bottom() - r - h * 0.05);
    QPainterPath drop;
    drop.moveTo(tip);
    drop.cubicTo(tip + QPointF(w * 0.08, h * 0.16), centre + QPointF(r, -r * 0.9), centre + QPointF(r, 0));
    // Starting at 0° with a -180° sweep runs clockwise on screen, under the bulb from its right
    // side to its left, before the mirrored curve returns to the tip.
    drop.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 0, -180);
    drop.cubicTo(centre + QPointF(-r, -r * 0.9), tip + QPointF(-w * 0.08, h * 0.16), tip);
    // Near-black ink gets a fixed grey gradient and outline because lighter or darker hardly
    // change a colour that dark.
    const bool dark = ink.lightness() < 60;
    QRadialGradient body(centre - QPointF(r * 0.35, r * 0.35), r * 1.6);
    body.setColorAt(0, dark ? QColor(110, 110, 110) : ink.lighter(135));
    body.setColorAt(1, dark ? QColor(16, 16, 16) : ink.darker(125));
    p.setPen(QPen(dark ? QColor(150, 150, 150) : ink.darker(180), 1));
    p.setBrush(body);
    p.drawPath(drop);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(centre.x() - r * 0.6, centre.y() - r * 0.55, r * 0.45, r * 0.6));
}

namespace {

    void paintTankBody(QPainter &p, const QRectF &body, Tank state)
    {
        QLinearGradient glass(body.topLeft(), body.topRight());
        // Empty and Slot use the darker base 0x34. The gradient runs across the width with a
        // bright band at 35%; base - 0x10 stays at 0x24 or higher.
        const int base = state == Tank::Empty || state == Tank::Slot ? 0x34 : 0x44;
        glass.setColorAt(0, QColor(base, base, base));
        glass.setColorAt(0.35, QColor(base + 0x1c, base + 0x1c, base + 0x1c));
        glass.setColorAt(1, QColor(base - 0x10, base - 0x10, base - 0x10));
        QPen edge(QColor(0x90, 0x90, 0x90), 1);
        if (state == Tank::Slot)
            edge = QPen(QColor(0x60, 0x60, 0x60), 1, Qt::DashLine);
        p.setPen(edge);
        // A slot is shown as an empty outline: flat dark fill and a dashed edge instead of glass.
        p.setBrush(state == Tank::Slot ? QBrush(QColor(0x2c, 0x2c, 0x2c)) : QBrush(glass));
        p.drawRoundedRect(body, 4, 4);
    }

    void paintLiquid(QPainter &p, const QRectF &body, const QColor &ink, Tank state)
    {
        // The fill is 8% of the inner height when Empty and 80% otherwise, inset 2 px. A 50 px
        // body has 46 px inside, so a full tank holds 36.8 px of liquid.
        const qreal level = state == Tank::Empty ? 0.08 : 0.80;
        const QRectF liquid(body.left() + 2, body.bottom() - 2 - (body.height() - 4) * level,
            body.width() - 4, (body.height() - 4) * level);
        const bool dark = ink.lightness() < 60;
        // Empty keeps the ink's hue but cuts saturation to a third at value 90, so the trace of
        // liquid is a muted version of the channel colour.
        QColor c = state == Tank::Empty ? QColor::fromHsv(ink.hsvHue(), ink.hsvSaturation() / 3, 90) : ink;
        QLinearGradient fill(liquid.topLeft(), liquid.topRight());
        fill.setColorAt(0, dark ? QColor(70, 70, 70) : c.lighter(125));
        fill.setColorAt(0.4, dark ? QColor(34, 34, 34) : c);
        fill.setColorAt(1, dark ? QColor(10, 10, 10) : c.darker(150));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(liquid, 2, 2);
        if (state != Tank::Empty) {
            p.setBrush(QColor(255, 255, 255, 70));
            p.drawRect(QRectF(liquid.left(), liquid.top(), liquid.width(), 1.5));
        }
    }

    void paintCodePlate(QPainter &p, const QRectF &body, const QString &code, Tank state)
    {
        // The plate is 12 px tall and ends 5 px above the body bottom, so it sits over the liquid.
        const QRectF plate(body.left() + 3, body.bottom() - 17, body.width() - 6, 12);
        p.setPen(QPen(QColor(0, 0, 0, 200), 1));
        p.setBrush(QColor(20, 20, 20, 215));
        p.drawRoundedRect(plate, 2, 2);
        QFont font(QStringLiteral("DejaVu Sans"));
        // Multi-character codes drop to 8 px so they fit the plate width.
        font.setPixelSize(code.size() > 1 ? 8 : 9);
        font.setBold(true);
        p.setFont(font);
        p.setPen(state == Tank::Empty ? QColor(150, 150, 150) : QColor(245, 245, 245));
        p.drawText(plate, Qt::AlignCenter, code);
    }

} // namespace

void paintTank(QImage &img, const QColor &ink, const QString &code, Tank state)
{
    // Fills the panel colour over the whole image rather than transparent, so the image must
    // already have its final size.
    img.fill(kPanel);
    QPainter p(&img);
    prepare(p);
    // Half-pixel offsets put 1 px strokes on pixel centres. For a 30x60 image, body is
    // (3.5,7.5,23,50) and the cap spans x 9.5 to 20.5 and y 2.5 to 8.5, drawn first so the body
    // covers its lower part.
    const QRectF body(3.5, 7.5, img.width() - 7, img.height() - 10);
    const QRectF cap(img.width() / 2.0 - 5.5, 2.5, 11, 6);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.setBrush(state == Tank::Slot ? QColor(0x3a, 0x3a, 0x3a) : QColor(0x8c, 0x8c, 0x8c));
    p.drawRoundedRect(cap, 1.5, 1.5);
    paintTankBody(p, body, state);
    // A slot stops after the outline: no liquid, code plate or ring.
    if (state == Tank::Slot)
        return;
    paintLiquid(p, body, ink, state);
    paintCodePlate(p, body, code, state);
    if (state == Tank::Highlighted) {
        p.setPen(QPen(kGold, 2));
        p.setBrush(Qt::NoBrush);
        // The gold ring is drawn 1 px outside the body with a matching larger radius.
        p.drawRoundedRect(body.adjusted(-1, -1, 1, 1), 5, 5);
    } else if (state == Tank::Empty) {
        // The channel's colour stays on the rim so an empty tank is still recognisable.
        p.setPen(QPen(ink.lightness() < 60 ? QColor(120, 120, 120) : ink.darker(110), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(body, 4, 4);
    }
}

QImage greyed(const QImage &img)
{
    // Converts to non-premultiplied ARGB32 so writing qRgba with reduced alpha per pixel stays
    // valid.
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Grey is squeezed into 70 to 184 and alpha cut to 80%: grey 200 becomes 70 + 90 =
            // 160, and alpha 255 becomes 204.
            const int g = 70 + qGray(line[x]) * 45 / 100;
            line[x] = qRgba(g, g, g, qAlpha(line[x]) * 80 / 100);
        }
    }
    return out;
}

} // namespace Art
