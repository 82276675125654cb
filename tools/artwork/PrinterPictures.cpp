/*
 * Draws the printer models as pictures, each on a 256 x 150 canvas prepared by the Art helpers.
 * models pairs each name with a family and a variant. paint picks the accent colour from the
 * variant and hands the painter to the drawer for that family. Each drawer paints back to front,
 * starting with the shadow, so later shapes cover earlier ones. The small helpers set the
 * painter's pen and brush themselves.
 */
#include "PrinterPictures.h"

#include "ArtPainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace PrinterPictures {

namespace {

    const QColor kBody(0xd6, 0xd6, 0xd6);
    const QColor kFrame(0x4a, 0x4a, 0x4a);
    const QColor kEdge(0x1a, 0x1a, 0x1a);

    // Vertical gradient over the rectangle, lighter at the top and darker at the bottom, which
    // gives the parts a metal look.
    QBrush metal(const QRectF &r, const QColor &c)
    {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, c.lighter(118));
        g.setColorAt(1, c.darker(135));
        return g;
    }

    // Each part drawn this way gets a one-pixel near-black outline, and the pen and brush stay set
    // for whatever the caller draws next.
    void block(QPainter &p, const QRectF &r, const QColor &c, qreal radius = 3)
    {
        p.setPen(QPen(kEdge, 1));
        p.setBrush(metal(r, c));
        p.drawRoundedRect(r, radius, radius);
    }

    void shadow(QPainter &p, qreal width)
    {
        // The ellipse is squashed to 12% of its height about (128, 142). A width of 236 therefore
        // gives a flat shadow about 28 pixels tall, centred just below the stands, which end at y
        // 139.
        QRadialGradient g(QPointF(128, 142), width / 2);
        g.setColorAt(0, QColor(0, 0, 0, 110));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // save and restore keep the squash from affecting later drawing. Translating there and
        // back makes the scale act about the centre rather than the origin.
        p.save();
        p.translate(128, 142);
        p.scale(1, 0.12);
        p.translate(-128, -142);
        p.drawEllipse(QPointF(128, 142), width / 2, width / 2);
        p.restore();
    }

    void printedSheet(QPainter &p, const QRectF &r)
    {
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.setBrush(QColor(250, 250, 250));
        p.drawRect(r);
        const QColor bands[]
            = { QColor(0, 174, 239), QColor(236, 0, 140), QColor(255, 222, 0), QColor(30, 30, 30) };
        // Four bands share the width less a 4-pixel margin on each side. With width 96, the bands
        // are 22 apart, 21 wide and start at left + 4.
        const qreal bw = (r.width() - 8) / 4;
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(bands[i]);
            p.drawRect(QRectF(r.left() + 4 + i * bw, r.top() + 1, bw - 1, r.height() - 2));
        }
    }

    void uvGlow(QPainter &p, QPointF centre, qreal radius)
    {
        QRadialGradient g(centre, radius);
        g.setColorAt(0, QColor(190, 120, 255, 230));
        g.setColorAt(1, QColor(120, 40, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // The glow is flattened to 45% of its height, so radius 14 lights an area 28 wide and
        // about 13 tall.
        p.drawEllipse(centre, radius, radius * 0.45);
    }

    void paintFlatbed(QPainter &p, int variant, const QColor &accent)
    {
        // Variant 0 leaves a 26-pixel margin and spans x 26..230, while variant 1 spans 10..246.
        // Its shadow is therefore 256 rather than 224 wide.
        const qreal left = variant == 0 ? 26 : 10;
        const qreal right = 256 - left;
        shadow(p, right - left + 20);
        // Legs and the frame under the table.
        for (const qreal x : { left + 10, right - 18 }) {
            block(p, QRectF(x, 96, 8, 40), kFrame, 1);
            block(p, QRectF(x - 4, 134, 16, 5), kFrame, 1);
        }
        block(p, QRectF(left + 10, 114, right - left - 20, 6), kFrame, 1);
        // Table top with the printed board on it.
        block(p, QRectF(left, 84, right - left, 13), QColor(0x5c, 0x5c, 0x5c), 2);
        // The sheet is drawn after the table top and sits on it, from y 79 to 84.
        printedSheet(p, QRectF(left + 30, 79, right - left - 60, 5));
        // Gantry: two uprights and the beam.
        block(p, QRectF(left + 18, 38, 12, 46), kBody, 2);
        block(p, QRectF(right - 30, 38, 12, 46), kBody, 2);
        block(p, QRectF(left + 12, 30, right - left - 24, 16), kBody, 3);
        p.fillRect(QRectF(left + 14, 41, right - left - 28, 2), accent);
        // Carriage with its UV lamps.
        const qreal cx = 128;
        // The carriage stays at the centre whatever the width, and it covers the middle of the
        // beam drawn before it.
        block(p, QRectF(cx - 22, 24, 44, 44), QColor(0x3c, 0x3c, 0x3c), 4);
        p.fillRect(QRectF(cx - 18, 30, 36, 3), accent);
        // Glows are painted before the lamp housings so the housings stay opaque over them.
        // Variant 1 adds a second lamp on the right.
        uvGlow(p, QPointF(cx - 26, 72), 14);
        if (variant == 1)
            uvGlow(p, QPointF(cx + 26, 72), 14);
        block(p, QRectF(cx - 32, 60, 12, 10), QColor(0x60, 0x30, 0x90), 2);
        if (variant == 1)
            block(p, QRectF(cx + 20, 60, 12, 10), QColor(0x60, 0x30, 0x90), 2);
    }

    void paintRollToRoll(QPainter &p, int variant, const QColor &accent)
    {
        shadow(p, 236);
        // Stand.
        for (const qreal x : { 30.0, 218.0 }) {
            block(p, QRectF(x, 86, 8, 50), kFrame, 1);
            block(p, QRectF(x - 8, 134, 24, 5), kFrame, 1);
        }
        block(p, QRectF(34, 122, 188, 5), kFrame, 1);
        // Media roll at the back and, on the wider model, a take-up roll at the front.
        QLinearGradient roll(0, 92, 0, 108);
        roll.setColorAt(0, QColor(250, 250, 250));
        roll.setColorAt(0.5, QColor(205, 205, 205));
        roll.setColorAt(1, QColor(150, 150, 150));
        p.setPen(QPen(kEdge, 1));
        p.setBrush(roll);
        p.drawRoundedRect(QRectF(44, 92, 168, 16), 7, 7);
        // Variant 1 shows a thin printed strip and a take-up roll below the media roll. Variant 0
        // instead lets a taller sheet cover most of the roll.
        if (variant == 1) {
            printedSheet(p, QRectF(52, 86, 152, 8));
            // printedSheet changed the brush, so the roll gradient is set again.
            p.setBrush(roll);
            p.drawRoundedRect(QRectF(44, 108, 168, 12), 6, 6);
        } else {
            printedSheet(p, QRectF(56, 86, 144, 20));
        }
        // Body with its end caps and the window over the carriage.
        block(p, QRectF(18, 36, 220, 52), kBody, 8);
        block(p, QRectF(14, 32, 30, 58), QColor(0x3a, 0x3a, 0x3a), 6);
        block(p, QRectF(212, 32, 30, 58), QColor(0x3a, 0x3a, 0x3a), 6);
        p.setPen(QPen(kEdge, 1));
        p.setBrush(QColor(0x20, 0x28, 0x30));
        p.drawRoundedRect(QRectF(52, 46, 152, 18), 4, 4);
        // The carriage sits left of centre for variant 0 and right of centre for variant 1.
        block(p, QRectF(variant == 0 ? 80 : 130, 48, 26, 14), QColor(0x50, 0x50, 0x50), 2);
        p.fillRect(QRectF(46, 74, 164, 3), accent);
        // Control panel.
        p.setBrush(QColor(40, 90, 150));
        p.drawRect(QRectF(218, 42, 18, 10));
        p.setBrush(Art::kGreen);
        p.drawEllipse(QPointF(227, 60), 2.5, 2.5);
    }

    void paintCompact(QPainter &p, const QColor &accent)
    {
        shadow(p, 170);
        // Cabinet with drawers.
        block(p, QRectF(58, 92, 140, 46), kFrame, 3);
        // Two drawer fronts, each with a handle centred at x 128.
        for (const qreal y : { 98.0, 116.0 }) {
            block(p, QRectF(64, y, 128, 14), QColor(0x5a, 0x5a, 0x5a), 2);
            p.fillRect(QRectF(118, y + 6, 20, 2), QColor(0xa0, 0xa0, 0xa0));
        }
        // Printer body with its lid window and the bed.
        block(p, QRectF(44, 40, 168, 52), kBody, 8);
        p.setPen(QPen(kEdge, 1));
        p.setBrush(QColor(0x20, 0x28, 0x30));
        p.drawRoundedRect(QRectF(58, 46, 112, 22), 4, 4);
        block(p, QRectF(92, 50, 30, 14), QColor(0x50, 0x50, 0x50), 2);
        uvGlow(p, QPointF(107, 68), 10);
        printedSheet(p, QRectF(70, 74, 96, 6));
        p.fillRect(QRectF(52, 84, 152, 3), accent);
        // Control panel with screen.
        p.setBrush(QColor(40, 90, 150));
        p.drawRoundedRect(QRectF(178, 48, 26, 16), 2, 2);
        p.setBrush(Art::kGreen);
        p.drawEllipse(QPointF(184, 72), 2.5, 2.5);
        p.setBrush(Art::kGold);
        p.drawEllipse(QPointF(192, 72), 2.5, 2.5);
    }

} // namespace

QList<Model> models()
{
    return {
        { QStringLiteral("Uvero_0"), Family::Flatbed, 0 },
        { QStringLiteral("Uvero_1"), Family::Flatbed, 1 },
        { QStringLiteral("Grando_0"), Family::RollToRoll, 0 },
        { QStringLiteral("Grando_1"), Family::RollToRoll, 1 },
        { QStringLiteral("Meso_0"), Family::Compact, 0 },
    };
}

QImage paint(const Model &model)
{
    QImage img = Art::canvas(256, 150);
    QPainter p(&img);
    Art::prepare(p);
    // Any variant other than 0 gets the blue accent. The compact family ignores the variant except
    // through this colour.
    const QColor accent = model.variant == 0 ? Art::kGold : QColor(40, 110, 220);
    switch (model.family) {
    case Family::Flatbed:
        paintFlatbed(p, model.variant, accent);
        break;
    case Family::RollToRoll:
        paintRollToRoll(p, model.variant, accent);
        break;
    case Family::Compact:
        paintCompact(p, accent);
        break;
    }
    return img;
}

} // namespace PrinterPictures
