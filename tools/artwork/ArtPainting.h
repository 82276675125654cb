#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

// Drawing helpers shared by every picture of the dark theme: one palette, one
// button face, one set of glyphs, so that the pictures look like one family.
namespace Art {

enum class Face { Normal, Hover, Pressed, Disabled };
enum class Tank { Full, Highlighted, Empty, Slot };

extern const QColor kGold;
extern const QColor kGreen;
extern const QColor kLight;
extern const QColor kPanel;

QImage canvas(int width, int height);
void prepare(QPainter &p);

// Rounded face of a button in one of its states.
void paintFace(QPainter &p, const QRectF &r, qreal radius, Face face);
// Colour of a glyph drawn on a face of the given state.
QColor glyphColour(Face face);

// An arrow pointing up, turned clockwise by angle degrees, fitted in a square of side size.
void paintArrow(QPainter &p, QPointF centre, qreal size, qreal angle, const QColor &fill);
// A solid triangle pointing up, turned clockwise by angle degrees.
void paintTriangle(QPainter &p, const QRectF &box, qreal angle, const QColor &fill);

// Glyphs in a square box.
void paintPrinterGlyph(QPainter &p, const QRectF &box, bool coloured);
void paintDocument(QPainter &p, const QRectF &box);
void paintBadge(QPainter &p, QPointF centre, qreal radius, const QColor &fill);
void paintPlus(QPainter &p, QPointF centre, qreal size, const QColor &c);
void paintCross(QPainter &p, QPointF centre, qreal size, const QColor &c);
void paintTick(QPainter &p, QPointF centre, qreal size, const QColor &c);
void paintGear(QPainter &p, QPointF centre, qreal radius, const QColor &fill);
void paintDrop(QPainter &p, const QRectF &box, const QColor &ink);
void paintTank(QImage &img, const QColor &ink, const QString &code, Tank state);

// Grey, low-contrast copy for disabled pictures.
QImage greyed(const QImage &img);

} // namespace Art
