/*
 * Paints every picture of the dark theme and writes a Qt resource collection that lists them. run
 * calls the group painters in a fixed order. Each painter draws into a QImage with the shared Art
 * helpers and hands it to save or saveBytes. Those write the file under m_dir, append its relative
 * path to m_files and record any failure in m_errors. writeCollection reads m_files, so it must
 * come last. run reports success only if no write failed, and a path whose write failed is still
 * listed.
 */
#include "ArtworkGenerator.h"

#include "ArtPainting.h"
#include "IcoFile.h"
#include "PrinterPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <QtMath>

#include <algorithm>
#include <utility>

using Art::Face;

namespace {

// One ink channel of the tank row: the names of its three tank files and the colour they are
// painted with.
struct Channel
{
    const char *tank; // file name of the full tank, e.g. "OR" for OR.bmp
    const char *lower; // prefix of the highlighted and empty tanks, e.g. "or" for or_n.bmp
    const char *code; // what the tank's plate says
    // RGB of the ink that fills the tank.
    QRgb colour;
};

// Each entry yields three bitmaps: "OR" gives OR.bmp, "or" gives or_h.bmp and or_n.bmp, all
// labelled "Or". Where tank and lower are equal, as for "g", the names differ only in their
// suffix: g.bmp, g_h.bmp, g_n.bmp.
const Channel kTankChannels[] = {
    { "C", "c", "C", qRgb(0, 174, 239) },
    { "M", "m", "M", qRgb(236, 0, 140) },
    { "Y", "y", "Y", qRgb(255, 222, 0) },
    { "K", "k", "K", qRgb(24, 24, 24) },
    { "OR", "or", "Or", qRgb(255, 128, 0) },
    { "R", "r", "R", qRgb(214, 32, 40) },
    { "B", "b", "B", qRgb(36, 84, 214) },
    { "Lk", "lk", "Lk", qRgb(120, 120, 120) },
    { "g", "g", "G", qRgb(0, 166, 81) },
    { "fr", "fr", "Fr", qRgb(255, 45, 120) },
};
// The light inks appear as swatches and as full tanks only; inkTanks paints no highlighted or
// empty tank for them.
const QRgb kLightCyan = qRgb(120, 214, 250);
const QRgb kLightMagenta = qRgb(248, 140, 200);

// A base file name paired with the colour painted into that file.
struct Named
{
    const char *name;
    QRgb colour;
};

// Each entry becomes a 48 x 16 bar at icon/Resources/images/<name>.png.
const Named kSwatches[] = {
    { "color_c", qRgb(0, 174, 239) },
    { "color_m", qRgb(236, 0, 140) },
    { "color_y", qRgb(255, 222, 0) },
    { "color_k", qRgb(24, 24, 24) },
    { "color_lc", kLightCyan },
    { "color_lm", kLightMagenta },
    { "spotor", qRgb(255, 128, 0) },
    { "spotr", qRgb(214, 32, 40) },
    { "spotb", qRgb(36, 84, 214) },
    { "spotlk", qRgb(120, 120, 120) },
    { "spotg", qRgb(0, 166, 81) },
    { "spotfr", qRgb(255, 45, 120) },
};

// Each entry becomes a 24 x 24 drop at icon/<name>.png.
const Named kDrops[] = {
    { "ink_C", qRgb(0, 174, 239) },
    { "ink_M", qRgb(236, 0, 140) },
    { "ink_Y", qRgb(255, 222, 0) },
    { "ink_K", qRgb(24, 24, 24) },
    { "ink_Or", qRgb(255, 128, 0) },
    { "ink_R", qRgb(214, 32, 40) },
    { "ink_B", qRgb(36, 84, 214) },
    { "ink_Lk", qRgb(120, 120, 120) },
};

// A file-name suffix and the button state painted for it; the empty suffix names the normal
// picture.
struct State
{
    const char *suffix;
    Face face;
};

// kPressStates has no disabled entry, so the arrow buttons get three pictures each; kAllStates
// adds "_disable" for the buttons that need a disabled picture.
const State kPressStates[] = { { "", Face::Normal }, { "_hover", Face::Hover }, { "_press", Face::Pressed } };
const State kAllStates[] = { { "", Face::Normal }, { "_hover", Face::Hover }, { "_press", Face::Pressed },
    { "_disable", Face::Disabled } };

// The tables hold ASCII strings, so a Latin-1 conversion keeps them unchanged.
QString latin(const char *s)
{
    return QString::fromLatin1(s);
}

// The rectangle runs through the centres of the outermost pixels, so an outline stroked along it
// stays inside a w x h image.
QImage face(int w, int h, qreal radius, Face f)
{
    QImage img = Art::canvas(w, h);
    QPainter p(&img);
    Art::prepare(p);
    Art::paintFace(p, QRectF(0.5, 0.5, w - 1, h - 1), radius, f);
    return img;
}

// A small square face for scroll-bar arrows and combo drop-downs.
QImage smallFace(int w, int h, const QColor &top, const QColor &bottom, const QColor &border)
{
    QImage img = Art::canvas(w, h);
    QPainter p(&img);
    Art::prepare(p);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(border, 1));
    p.setBrush(g);
    // Corner radius 2 is fixed, unlike face, which takes its radius from the caller.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 2, 2);
    return img;
}

// Opens its own painter on img, which ends on return, so the triangle is in the image before the
// caller saves it.
void triangleOn(QImage &img, const QRectF &box, qreal angle, const QColor &c)
{
    QPainter p(&img);
    Art::prepare(p);
    Art::paintTriangle(p, box, angle, c);
}

} // namespace

// Every relative path passed to save, saveBytes and writeCollection is resolved against m_dir.
ArtworkGenerator::ArtworkGenerator(QString resourcesDir)
    : m_dir(std::move(resourcesDir))
{
}

// A failed group does not stop the run; each failure is recorded and the remaining groups still
// run.
bool ArtworkGenerator::run()
{
    buttonSheets();
    styleSheetParts();
    scrollBarParts();
    comboAndSpinParts();
    inkTanks();
    inkSwatchesAndDrops();
    formIcons();
    moveIcons();
    tabIcons();
    connectionPlates();
    backgrounds();
    printerPictures();
    windowIcon();
    // Must stay last: it lists the paths gathered by every save and saveBytes above.
    writeCollection();
    // True only when m_errors is empty, so one failed file makes the whole run fail.
    return m_errors.isEmpty();
}

namespace {

// An image format without alpha is opaque by definition and is not scanned.
bool isOpaque(const QImage &img)
{
    if (!img.hasAlphaChannel())
        return true;
    // Converting to plain ARGB32 gives one QRgb per pixel with unpremultiplied alpha, so the scan
    // needs only qAlpha.
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        // Returns false at the first row holding a pixel whose alpha is below 255.
        if (!std::all_of(line, line + argb.width(), [](QRgb p) { return qAlpha(p) == 255; }))
            return false;
    }
    return true;
}

// An opaque picture of at most 256 colours is stored with a palette of
// exactly its colours: it decodes to the same pixels from a third of the
// data, without the per-row filters of a true-colour file. The program
// decodes the window's 2560 x 1600 background so at every start.
QImage pngPixels(const QImage &img)
{
    // Pictures with any transparency keep their own format and are written as true-colour PNG.
    if (!isOpaque(img))
        return img;
    // Dithering is avoided so that each pixel maps to one palette entry instead of a pattern of
    // neighbours.
    const QImage indexed
        = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const QImage::Format opaque = QImage::Format_RGB32;
    // Both sides are compared as RGB32. If the picture had more than 256 colours, some pixels
    // change in the palette copy, the comparison fails and the true-colour image is kept.
    return indexed.convertToFormat(opaque) == img.convertToFormat(opaque) ? indexed : img;
}

} // namespace

// Picks the format from the extension, with a case-sensitive test: ".bmp" is written as BMP and
// every other path as PNG.
void ArtworkGenerator::save(const QImage &img, const QString &relPath)
{
    const QString path = m_dir + QLatin1Char('/') + relPath;
    // The result of mkpath is not checked; a folder that cannot be made shows up as a failed save
    // below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool bmp = relPath.endsWith(QLatin1String(".bmp"));
    // Bitmaps carry no transparency: they are painted on the panel colour already.
    const QImage out = bmp ? img.convertToFormat(QImage::Format_RGB32) : pngPixels(img);
    // The format is named explicitly, so the extension does not have to match for Qt to choose the
    // writer.
    if (!out.save(path, bmp ? "BMP" : "PNG"))
        m_errors.append(QStringLiteral("cannot write ") + path);
    // The path is listed even when writing failed, so the collection names every picture that was
    // attempted.
    m_files.append(relPath);
}

// Writes ready-made bytes, such as the ICO file. QSaveFile replaces the target only on commit, so
// a failed write leaves any earlier file intact.
void ArtworkGenerator::saveBytes(const QByteArray &bytes, const QString &relPath)
{
    const QString path = m_dir + QLatin1Char('/') + relPath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // An empty byte array counts as a failure, which catches an encoder that returned nothing.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
        || !file.commit())
        m_errors.append(QStringLiteral("cannot write ") + path);
    m_files.append(relPath);
}

// Writes four bt2 faces, twelve arrow buttons (four directions by three states) and eight switch
// buttons (on and off by four states).
void ArtworkGenerator::buttonSheets()
{
    for (const State &s : kAllStates) {
        // 50 x 48 faces with radius 8, named bt2.png, bt2_hover.png, bt2_press.png and
        // bt2_disable.png.
        save(face(50, 48, 8, s.face), QStringLiteral("background/bt2%1.png").arg(latin(s.suffix)));
    }
    // Arrow buttons of the motion page: back is away from the operator (up on screen).
    const std::pair<const char *, qreal> arrows[]
        = { { "back", 0 }, { "right", 90 }, { "forward", 180 }, { "left", 270 } };
    // Angles turn the upward arrow clockwise: 0 points up, 90 right, 180 down and 270 left.
    for (const auto &arrow : arrows) {
        for (const State &s : kPressStates) {
            QImage img = face(48, 48, 8, s.face);
            QPainter p(&img);
            Art::prepare(p);
            // The arrow is centred at (24, 24) in a 26-pixel square, and its colour follows the
            // face state.
            Art::paintArrow(p, QPointF(24, 24), 26, arrow.second, Art::glyphColour(s.face));
            // Ends the painter so that all drawing is finished in img before it is saved.
            p.end();
            save(img, QStringLiteral("background/%1%2.png").arg(latin(arrow.first), latin(s.suffix)));
        }
    }
    // Switch buttons: a lamp in the top-left corner, clear of the stretched middle.
    for (const bool on : { true, false }) {
        for (const State &s : kAllStates) {
            QImage img = face(50, 48, 8, s.face);
            QPainter p(&img);
            Art::prepare(p);
            // The lamp is green when on and dark red when off, but grey on a disabled face
            // whatever its switch state.
            QColor lamp = on ? Art::kGreen : QColor(150, 40, 40);
            if (s.face == Face::Disabled)
                lamp = QColor(80, 80, 80);
            // The gradient's centre (11, 11) lies up and left of the lamp's centre (12, 12), which
            // puts the bright spot off-centre on the 4.5-pixel lamp.
            QRadialGradient glow(QPointF(11, 11), 6);
            glow.setColorAt(0, lamp.lighter(160));
            glow.setColorAt(1, lamp.darker(130));
            p.setPen(QPen(QColor(0, 0, 0, 200), 1));
            p.setBrush(glow);
            p.drawEllipse(QPointF(12, 12), 4.5, 4.5);
            p.end();
            save(img,
                QStringLiteral("background/%1%2.png")
                    .arg(on ? QStringLiteral("bton") : QStringLiteral("btoff"), latin(s.suffix)));
        }
    }
}

// The button faces for the style sheet: three of them 78 x 26 with radius 5, while the disabled
// one is 96 x 33 with radius 6.
void ArtworkGenerator::styleSheetParts()
{
    save(face(78, 26, 5, Face::Normal), QStringLiteral("background/button.png"));
    save(face(78, 26, 5, Face::Hover), QStringLiteral("background/button_hover.png"));
    // The name uses a hyphen, "button-pressed", unlike the underscores of the other files.
    save(face(78, 26, 5, Face::Pressed), QStringLiteral("background/button-pressed.png"));
    save(face(96, 33, 6, Face::Disabled), QStringLiteral("background/button_disable.png"));

    QImage checked = Art::canvas(11, 11);
    {
        QPainter p(&checked);
        Art::prepare(p);
        // Dark tick centred in the 11 x 11 box; the canvas around it stays as Art::canvas made it.
        Art::paintTick(p, QPointF(5.5, 5.5), 8, QColor(30, 30, 30));
    }
    save(checked, QStringLiteral("background/checked.png"));
}

// Writes four handles, plus add_line and sub_line buttons in both orientations, each normal and on
// hover.
void ArtworkGenerator::scrollBarParts()
{
    const auto handle = [](int w, int h, bool hover) {
        QImage img = Art::canvas(w, h);
        QPainter p(&img);
        Art::prepare(p);
        // The gradient runs across the short side: for 49 x 17 it goes top to bottom, from (0, 0)
        // to (0, 17), and for 17 x 49 left to right, from (0, 0) to (17, 0).
        const bool horizontal = w > h;
        QLinearGradient g(0, 0, horizontal ? 0 : w, horizontal ? h : 0);
        g.setColorAt(0, hover ? QColor(0x84, 0x84, 0x84) : QColor(0x6a, 0x6a, 0x6a));
        g.setColorAt(1, hover ? QColor(0x58, 0x58, 0x58) : QColor(0x44, 0x44, 0x44));
        p.setPen(QPen(hover ? Art::kGold : QColor(0x88, 0x88, 0x88), 1));
        p.setBrush(g);
        // The 1.5 inset leaves a one-pixel margin of canvas around the outline.
        p.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 4, 4);
        return img;
    };
    save(handle(49, 17, false), QStringLiteral("background/handle.png"));
    save(handle(49, 17, true), QStringLiteral("background/handle_hover.png"));
    save(handle(17, 49, false), QStringLiteral("background/handle_v.png"));
    save(handle(17, 49, true), QStringLiteral("background/handle_hover_v.png"));

    // add_line sits at the right or bottom end, sub_line at the left or top end.
    const std::pair<const char *, qreal> lines[] = { { "add_line", 90 }, { "sub_line", 270 } };
    for (const auto &line : lines) {
        for (const bool hover : { false, true }) {
            const QColor top = hover ? QColor(0x4a, 0x4a, 0x4a) : QColor(0x36, 0x36, 0x36);
            const QColor bottom = hover ? QColor(0x30, 0x30, 0x30) : QColor(0x26, 0x26, 0x26);
            const QColor border(0x50, 0x50, 0x50);
            const QColor arrow = hover ? Art::kGold : QColor(0xb4, 0xb4, 0xb4);
            const QString h = hover ? QStringLiteral("_hover") : QString();
            QImage horizontal = smallFace(23, 18, top, bottom, border);
            // The 8 x 8 box is centred in 23 x 18: 7.5 + 4 = 11.5 = 23 / 2 and 5 + 4 = 9 = 18 / 2.
            triangleOn(horizontal, QRectF(7.5, 5, 8, 8), line.second, arrow);
            save(horizontal, QStringLiteral("background/%1%2.png").arg(latin(line.first), h));
            QImage vertical = smallFace(17, 24, top, bottom, border);
            // The box is again centred in 17 x 24: 4.5 + 4 = 8.5 and 8 + 4 = 12.
            triangleOn(vertical, QRectF(4.5, 8, 8, 8), line.second + 90, arrow);
            // The hover suffix comes before "_v", for example add_line_hover_v.png.
            save(vertical, QStringLiteral("background/%1%2_v.png").arg(latin(line.first), h));
        }
    }
}

// Writes the combo arrows, four drop-down buttons and the two spin-box arrows.
void ArtworkGenerator::comboAndSpinParts()
{
    QImage down = Art::canvas(9, 9);
    // The box starts half a pixel down, so the downward triangle covers rows 0.5 to 9.5 of the 9 x
    // 9 canvas.
    triangleOn(down, QRectF(0, 0.5, 9, 9), 180, QColor(0xdc, 0xdc, 0xdc));
    save(down, QStringLiteral("background/down.png"));
    QImage downOff = Art::canvas(9, 9);
    triangleOn(downOff, QRectF(0, 0.5, 9, 9), 180, QColor(0x70, 0x70, 0x70));
    save(downOff, QStringLiteral("background/down_disabled.png"));

    // Same gradients as the spin-box buttons of the style sheet, so the two kinds match.
    struct Drop
    {
        const char *suffix;
        QColor top, bottom, arrow;
    };
    const Drop drops[] = {
        { "", QColor(0x5d, 0x5d, 0x5d), QColor(0x34, 0x34, 0x34), QColor(0xf0, 0xf0, 0xf0) },
        { "_hover", QColor(0x76, 0x76, 0x76), QColor(0x4c, 0x4c, 0x4c), Art::kGold.lighter(115) },
        { "_pressed", QColor(0x4a, 0x4a, 0x4a), QColor(0x22, 0x22, 0x22), Art::kGreen },
        { "_disable", QColor(0x9f, 0x9f, 0x9f), QColor(0x55, 0x55, 0x55), QColor(0xc8, 0xc8, 0xc8) },
    };
    // The suffixes here are "_pressed" and "_disable", not the "_press" used by buttonSheets.
    for (const Drop &d : drops) {
        QImage img = smallFace(28, 21, d.top, d.bottom, QColor(0x80, 0x80, 0x80));
        // The 10 x 10 box centres the arrow at (14, 11) in the 28 x 21 face, half a pixel below
        // the face's middle at 10.5.
        triangleOn(img, QRectF(9, 6, 10, 10), 180, d.arrow);
        save(img, QStringLiteral("background/drop_down%1.png").arg(latin(d.suffix)));
    }

    QImage up = Art::canvas(10, 10);
    // The up arrow is centred at (5, 5.5) and the down arrow at (5, 4.5): each is moved half a
    // pixel from the middle of its 10 x 10 canvas, in opposite directions.
    triangleOn(up, QRectF(1, 1.5, 8, 8), 0, QColor(0xf0, 0xf0, 0xf0));
    save(up, QStringLiteral("background/spinup.png"));
    QImage dn = Art::canvas(10, 10);
    triangleOn(dn, QRectF(1, 0.5, 8, 8), 180, QColor(0xf0, 0xf0, 0xf0));
    save(dn, QStringLiteral("background/spindown.png"));
}

// Writes 33 bitmaps: three for each of the ten channels, two full light tanks and the empty slot
// null.bmp.
void ArtworkGenerator::inkTanks()
{
    const auto tank = [this](const QColor &ink, const QString &code, Art::Tank state, const QString &path) {
        // The image is not cleared here; its pixels are whatever paintTank paints, and save then
        // flattens them to RGB32 because the paths end in .bmp.
        QImage img(32, 64, QImage::Format_ARGB32_Premultiplied);
        Art::paintTank(img, ink, code, state);
        save(img, path);
    };
    for (const Channel &c : kTankChannels) {
        const QColor ink(c.colour);
        tank(ink, latin(c.code), Art::Tank::Full, QStringLiteral("background/%1.bmp").arg(latin(c.tank)));
        tank(ink, latin(c.code), Art::Tank::Highlighted,
            QStringLiteral("background/%1_h.bmp").arg(latin(c.lower)));
        tank(ink, latin(c.code), Art::Tank::Empty, QStringLiteral("background/%1_n.bmp").arg(latin(c.lower)));
    }
    // Case differs on purpose of the table pattern only in these hand-written names: LC.bmp is
    // upper case and lm.bmp lower case, and resource lookups match them exactly.
    tank(QColor(kLightCyan), QStringLiteral("Lc"), Art::Tank::Full, QStringLiteral("background/LC.bmp"));
    tank(QColor(kLightMagenta), QStringLiteral("Lm"), Art::Tank::Full, QStringLiteral("background/lm.bmp"));
    // The slot passes an invalid colour and an empty code; paintTank receives only the Slot state
    // to tell it apart.
    tank(QColor(), QString(), Art::Tank::Slot, QStringLiteral("background/null.bmp"));
}

void ArtworkGenerator::inkSwatchesAndDrops()
{
    for (const Named &s : kSwatches) {
        QImage img = Art::canvas(48, 16);
        QPainter p(&img);
        Art::prepare(p);
        const QColor ink(s.colour);
        // Lightness below 60 selects a fixed grey gradient. For K (24, 24, 24) the lightness is
        // 24, and lighter or darker would barely change such a colour. Y (255, 222, 0) has
        // lightness 127 and keeps its own hues.
        const bool dark = ink.lightness() < 60;
        QLinearGradient g(0, 0, 48, 0);
        g.setColorAt(0, dark ? QColor(70, 70, 70) : ink.lighter(120));
        g.setColorAt(1, dark ? QColor(12, 12, 12) : ink.darker(120));
        p.setPen(QPen(dark ? QColor(130, 130, 130) : ink.darker(170), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(0.5, 0.5, 47, 15), 3, 3);
        p.setPen(Qt::NoPen);
        // A translucent white band over the top third gives the bar a gloss.
        p.setBrush(QColor(255, 255, 255, 55));
        p.drawRoundedRect(QRectF(2, 2, 44, 5), 2, 2);
        p.end();
        save(img, QStringLiteral("icon/Resources/images/%1.png").arg(latin(s.name)));
    }
    for (const Named &d : kDrops) {
        QImage img = Art::canvas(24, 24);
        QPainter p(&img);
        Art::prepare(p);
        // The drop box leaves 2 pixels on each side and half a pixel at top and bottom of the 24 x
        // 24 canvas.
        Art::paintDrop(p, QRectF(2, 0.5, 20, 23), QColor(d.colour));
        p.end();
        save(img, QStringLiteral("icon/%1.png").arg(latin(d.name)));
    }
}

// Writes the toolbar and form icons, mostly 32 x 32 and a few at 16 or 24.
void ArtworkGenerator::formIcons()
{
    // A document in the upper left with a badge of radius 8 centred at (23, 23), overlapping its
    // lower-right corner, marked with a plus or a cross.
    const auto documentWithBadge = [](const QColor &badge, bool plus) {
        QImage img = Art::canvas(32, 32);
        QPainter p(&img);
        Art::prepare(p);
        Art::paintDocument(p, QRectF(4.5, 2.5, 19, 24));
        Art::paintBadge(p, QPointF(23, 23), 8, badge);
        if (plus)
            Art::paintPlus(p, QPointF(23, 23), 9, Qt::white);
        else
            Art::paintCross(p, QPointF(23, 23), 7.5, Qt::white);
        return img;
    };
    save(documentWithBadge(QColor(40, 160, 60), true), QStringLiteral("icon/Add.png"));
    save(documentWithBadge(QColor(200, 45, 40), false), QStringLiteral("icon/delete.png"));

    QImage print = Art::canvas(32, 32);
    {
        QPainter p(&print);
        Art::prepare(p);
        Art::paintPrinterGlyph(p, QRectF(1, 1, 30, 30), true);
    }
    save(print, QStringLiteral("icon/print.png"));
    // The file name print_disabeld is written as spelled, so code loading it must use the same
    // spelling.
    save(Art::greyed(print), QStringLiteral("icon/print_disabeld.png"));

    QImage pause = Art::canvas(32, 32);
    {
        QPainter p(&pause);
        Art::prepare(p);
        QLinearGradient g(0, 5, 0, 27);
        g.setColorAt(0, Art::kGold.lighter(125));
        g.setColorAt(1, Art::kGold.darker(125));
        p.setPen(QPen(QColor(60, 40, 0), 1));
        p.setBrush(g);
        // Two bars 6 wide at x = 7.5 and 18.5 leave a 5-pixel gap, and the pair spans 7.5 to 24.5,
        // centred on 16.
        p.drawRoundedRect(QRectF(7.5, 5.5, 6, 21), 2, 2);
        p.drawRoundedRect(QRectF(18.5, 5.5, 6, 21), 2, 2);
    }
    save(pause, QStringLiteral("icon/pause.png"));

    QImage stop = Art::canvas(32, 32);
    {
        QPainter p(&stop);
        Art::prepare(p);
        QLinearGradient g(0, 6, 0, 26);
        g.setColorAt(0, QColor(235, 80, 70));
        g.setColorAt(1, QColor(160, 30, 25));
        p.setPen(QPen(QColor(80, 10, 10), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(6.5, 6.5, 19, 19), 3, 3);
    }
    // Only the greyed copy of the stop square is written; no coloured stop.png comes from here.
    save(Art::greyed(stop), QStringLiteral("icon/stop_disabled.png"));

    QImage colours = Art::canvas(16, 16);
    {
        QPainter p(&colours);
        Art::prepare(p);
        p.setPen(Qt::NoPen);
        // Three translucent circles overlap, so the cyan, magenta and yellow blend where they
        // meet.
        p.setBrush(QColor(0, 174, 239, 220));
        p.drawEllipse(QRectF(1, 1, 9, 9));
        p.setBrush(QColor(236, 0, 140, 200));
        p.drawEllipse(QRectF(6, 1, 9, 9));
        p.setBrush(QColor(255, 222, 0, 200));
        p.drawEllipse(QRectF(3.5, 6, 9, 9));
    }
    save(colours, QStringLiteral("icon/colorModule.png"));
    QImage white = Art::canvas(16, 16);
    {
        QPainter p(&white);
        Art::prepare(p);
        Art::paintDrop(p, QRectF(2, 0.5, 12, 15), QColor(250, 250, 250));
    }
    save(white, QStringLiteral("icon/whitemodule.png"));

    QImage info = Art::canvas(24, 24);
    {
        QPainter p(&info);
        Art::prepare(p);
        Art::paintBadge(p, QPointF(12, 12), 10.5, QColor(52, 120, 200));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The dot at y = 7 above a 9-pixel stem starting at y = 10 forms an "i" on the blue badge.
        p.drawEllipse(QPointF(12, 7), 1.8, 1.8);
        p.drawRoundedRect(QRectF(10.4, 10, 3.2, 9), 1.2, 1.2);
    }
    save(info, QStringLiteral("icon/lable_info.png"));

    // A badge of radius 14 centred in the 32 x 32 canvas, with a white tick for ok and a white
    // cross otherwise.
    const auto mark = [](const QColor &c, bool ok) {
        QImage img = Art::canvas(32, 32);
        QPainter p(&img);
        Art::prepare(p);
        Art::paintBadge(p, QPointF(16, 16), 14, c);
        if (ok)
            Art::paintTick(p, QPointF(16, 16.5), 15, Qt::white);
        else
            Art::paintCross(p, QPointF(16, 16), 12, Qt::white);
        return img;
    };
    save(mark(QColor(40, 160, 60), true), QStringLiteral("icon/ok.png"));
    save(mark(QColor(200, 45, 40), false), QStringLiteral("icon/error.png"));

    // The history button's picture: a log sheet with a clock.
    QImage history = Art::canvas(32, 32);
    {
        QPainter p(&history);
        Art::prepare(p);
        Art::paintDocument(p, QRectF(4.5, 2.5, 19, 24));
        Art::paintBadge(p, QPointF(23, 23), 8, QColor(70, 70, 70));
        p.setPen(QPen(Art::kGold, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(23, 23), 6, 6);
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        // Clock hands from the badge centre: a short one straight up and a longer one toward the
        // lower right.
        p.drawLine(QPointF(23, 23), QPointF(23, 19));
        p.drawLine(QPointF(23, 23), QPointF(26, 24.5));
    }
    // This picture goes under XQVexlor/Resources rather than icon/, yet it is still listed in the
    // same collection.
    save(history, QStringLiteral("XQVexlor/Resources/icon/TXT.png"));
}

// Writes the move-up, move-down and move-stop icons.
void ArtworkGenerator::moveIcons()
{
    const auto carriage = [](qreal arrowAngle, qreal barY) {
        QImage img = Art::canvas(32, 32);
        QPainter p(&img);
        Art::prepare(p);
        QLinearGradient g(0, barY, 0, barY + 5);
        g.setColorAt(0, Art::kGold.lighter(120));
        g.setColorAt(1, Art::kGold.darker(130));
        p.setPen(QPen(QColor(60, 40, 0), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(4.5, barY + 0.5, 23, 5), 1.5, 1.5);
        // The arrow goes in the half away from the bar and points toward it. For moveup the bar is
        // at y = 2 and the upward arrow is centred at 19.5; for movedown the bar is at y = 25 and
        // the downward arrow is centred at 12.5.
        Art::paintArrow(p, QPointF(16, barY < 16 ? 19.5 : 12.5), 18, arrowAngle, Art::kLight);
        return img;
    };
    save(carriage(0, 2), QStringLiteral("icon/moveup.png"));
    save(carriage(180, 25), QStringLiteral("icon/movedown.png"));

    QImage stop = Art::canvas(32, 32);
    {
        QPainter p(&stop);
        Art::prepare(p);
        QPolygonF octagon;
        for (int i = 0; i < 8; ++i) {
            // Vertices sit at 22.5 + 45i degrees, off the axes, so the octagon's flat edges face
            // up, down, left and right.
            const qreal a = qDegreesToRadians(22.5 + i * 45.0);
            octagon << QPointF(16 + qCos(a) * 14, 16 + qSin(a) * 14);
        }
        QLinearGradient g(0, 2, 0, 30);
        g.setColorAt(0, QColor(235, 80, 70));
        g.setColorAt(1, QColor(160, 30, 25));
        p.setPen(QPen(QColor(250, 250, 250), 1.5));
        p.setBrush(g);
        p.drawPolygon(octagon);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // A 16 x 4 bar centred on (16, 16): 8 + 8 = 16 and 14 + 2 = 16.
        p.drawRoundedRect(QRectF(8, 14, 16, 4), 1, 1);
    }
    save(stop, QStringLiteral("icon/movestop.png"));
}

// Writes the pictures for the main tabs, mostly 48 x 48.
void ArtworkGenerator::tabIcons()
{
    QImage jobs = Art::canvas(48, 48);
    {
        QPainter p(&jobs);
        Art::prepare(p);
        Art::paintPrinterGlyph(p, QRectF(2, 2, 44, 44), true);
    }
    save(jobs, QStringLiteral("background/taskprinting.png"));

    QImage calibrate = Art::canvas(48, 48);
    {
        QPainter p(&calibrate);
        Art::prepare(p);
        p.setPen(QPen(Art::kLight, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(24, 24), 17, 17);
        p.setPen(QPen(Art::kGold, 2));
        p.drawEllipse(QPointF(24, 24), 9, 9);
        p.setPen(QPen(Art::kLight, 2, Qt::SolidLine, Qt::RoundCap));
        // The four crosshair arms stop 8 pixels from the centre, leaving the middle clear for the
        // colour marks.
        p.drawLine(QPointF(24, 2), QPointF(24, 16));
        p.drawLine(QPointF(24, 32), QPointF(24, 46));
        p.drawLine(QPointF(2, 24), QPointF(16, 24));
        p.drawLine(QPointF(32, 24), QPointF(46, 24));
        // Two colour marks slightly apart: what calibration lines up.
        p.setPen(QPen(QColor(0, 174, 239), 2.5, Qt::SolidLine, Qt::RoundCap));
        // The cyan and magenta marks stand 4.5 pixels apart across the centre.
        p.drawLine(QPointF(22, 19), QPointF(22, 29));
        p.setPen(QPen(QColor(236, 0, 140), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(26.5, 19), QPointF(26.5, 29));
    }
    save(calibrate, QStringLiteral("background/Calibrate.png"));

    QImage config = Art::canvas(48, 48);
    {
        QPainter p(&config);
        Art::prepare(p);
        Art::paintGear(p, QPointF(24, 24), 21, QColor(200, 200, 200));
        p.setPen(QPen(Art::kGold, 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(24, 24), 9.5, 9.5);
    }
    save(config, QStringLiteral("background/config.png"));

    QImage heads = Art::canvas(48, 48);
    {
        QPainter p(&heads);
        Art::prepare(p);
        QLinearGradient g(0, 4, 0, 26);
        g.setColorAt(0, QColor(0xd8, 0xd8, 0xd8));
        g.setColorAt(1, QColor(0x80, 0x80, 0x80));
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(6.5, 3.5, 35, 20), 3, 3);
        p.setBrush(Art::kGold);
        p.drawRect(QRectF(10.5, 23.5, 27, 4));
        const QColor inks[]
            = { QColor(0, 174, 239), QColor(236, 0, 140), QColor(255, 222, 0), QColor(40, 40, 40) };
        for (int i = 0; i < 4; ++i)
            Art::paintDrop(p, QRectF(9 + i * 8, 30 + (i % 2) * 5, 7, 10), inks[i]);
    }
    save(heads, QStringLiteral("background/headparam.png"));

    QImage motion = Art::canvas(32, 32);
    {
        QPainter p(&motion);
        Art::prepare(p);
        // Each arrow is drawn pointing up at (0, -9) from the centre and then rotated, so the four
        // point outward up, right, down and left.
        for (const qreal angle : { 0.0, 90.0, 180.0, 270.0 }) {
            // save and restore undo each translate and rotate, so the rotations do not add up from
            // one arrow to the next.
            p.save();
            p.translate(16, 16);
            p.rotate(angle);
            Art::paintArrow(p, QPointF(0, -9), 12, 0, Art::kLight);
            p.restore();
        }
        Art::paintBadge(p, QPointF(16, 16), 3.5, Art::kGold);
    }
    save(motion, QStringLiteral("background/printcontrol.png"));

    // Factory configuration: a wrench over a gear.
    QImage factory = Art::canvas(32, 32);
    {
        QPainter p(&factory);
        Art::prepare(p);
        Art::paintGear(p, QPointF(19, 19), 12, QColor(150, 150, 150));
        QPainterPath wrench;
        wrench.addRoundedRect(QRectF(-2.5, -3, 5, 20), 2, 2);
        QPainterPath head;
        head.addEllipse(QPointF(0, -6), 6.5, 6.5);
        QPainterPath jaw;
        jaw.addRect(QRectF(-2.3, -14, 4.6, 8));
        // The jaw rectangle is cut from the top of the head circle, leaving an open jaw at the end
        // opposite the handle.
        wrench = wrench.united(head).subtracted(jaw);
        p.translate(13, 13);
        // After the -45 degree turn the head points up and left, and the handle runs down and
        // right toward the gear at (19, 19).
        p.rotate(-45);
        QLinearGradient g(-6, 0, 6, 0);
        g.setColorAt(0, Art::kGold.lighter(130));
        g.setColorAt(1, Art::kGold.darker(130));
        p.setPen(QPen(QColor(50, 35, 0), 1));
        p.setBrush(g);
        p.drawPath(wrench);
    }
    save(factory, QStringLiteral("background/about.png"));
}

// Writes two 163 x 48 plates, each with a computer on the left, a printer on the right and a link
// between them.
void ArtworkGenerator::connectionPlates()
{
    const auto plate = [](bool online) {
        QImage img = Art::canvas(163, 48);
        QPainter p(&img);
        Art::prepare(p);
        QLinearGradient g(0, 0, 0, 48);
        g.setColorAt(0, QColor(0x3e, 0x3e, 0x3e));
        g.setColorAt(1, QColor(0x22, 0x22, 0x22));
        p.setPen(QPen(online ? QColor(0, 150, 0) : QColor(0x5a, 0x5a, 0x5a), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(0.5, 0.5, 162, 47), 8, 8);
        // Computer on the left.
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.setBrush(QColor(0xc8, 0xc8, 0xc8));
        p.drawRoundedRect(QRectF(12.5, 10.5, 30, 21), 2, 2);
        p.setBrush(online ? QColor(40, 90, 150) : QColor(0x40, 0x40, 0x40));
        p.drawRect(QRectF(15.5, 13.5, 24, 15));
        p.setBrush(QColor(0xa0, 0xa0, 0xa0));
        p.drawRect(QRectF(22.5, 31.5, 10, 4));
        p.drawRect(QRectF(17.5, 35.5, 20, 3));
        // Printer on the right.
        Art::paintPrinterGlyph(p, QRectF(114, 6, 36, 36), online);
        // This colour is green for the online link; offline it colours only the cross.
        const QColor line = online ? Art::kGreen : QColor(200, 60, 50);
        if (online) {
            // A wide, faint green stroke under the thinner line gives the link a glow.
            p.setPen(QPen(QColor(0, 204, 0, 70), 6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(48, 24), QPointF(110, 24));
            p.setPen(QPen(line, 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(48, 24), QPointF(110, 24));
        } else {
            p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2.5, Qt::SolidLine, Qt::RoundCap));
            // The broken link leaves a gap from 70 to 88, and the cross sits at its middle, 79.
            p.drawLine(QPointF(48, 24), QPointF(70, 24));
            p.drawLine(QPointF(88, 24), QPointF(110, 24));
            Art::paintCross(p, QPointF(79, 24), 9, line);
        }
        return img;
    };
    save(plate(false), QStringLiteral("background/Offline.png"));
    save(plate(true), QStringLiteral("background/Online.png"));
}

// Writes the main window background and the tiling dialog background, both opaque RGB32.
void ArtworkGenerator::backgrounds()
{
    QImage main(2560, 1600, QImage::Format_RGB32);
    {
        QPainter p(&main);
        // This painter is not given Art::prepare, so the one-pixel grid lines are drawn without
        // smoothing.
        QLinearGradient g(0, 0, 0, 1600);
        g.setColorAt(0, QColor(0x3a, 0x3a, 0x3a));
        g.setColorAt(0.55, QColor(0x25, 0x25, 0x25));
        g.setColorAt(1, QColor(0x1c, 0x1c, 0x1c));
        p.fillRect(main.rect(), g);
        // A faint technical grid, the look of a machine console.
        p.setPen(QPen(QColor(255, 255, 255, 7), 1));
        // Grid every 40 pixels: 64 columns and 40 rows across 2560 x 1600, in white at alpha 7.
        for (int x = 0; x < 2560; x += 40)
            p.drawLine(x, 0, x, 1600);
        for (int y = 0; y < 1600; y += 40)
            p.drawLine(0, y, 2560, y);
        p.fillRect(QRect(0, 0, 2560, 2), QColor(218, 165, 32, 90));
    }
    save(main, QStringLiteral("background/mainwindow.png"));

    // Edges share one colour so that a dialog larger than the picture tiles without seams.
    QImage dialog(485, 262, QImage::Format_RGB32);
    {
        QPainter p(&dialog);
        // Radius 300 covers the whole picture: the farthest corner, (0, 262), is about 297 from
        // (242.5, 90). The gradient therefore never reaches its outer colour inside the image, and
        // the outer pixels would be lighter than 0x2a without the edge fills below.
        QRadialGradient g(QPointF(242.5, 90), 300);
        g.setColorAt(0, QColor(0x38, 0x38, 0x38));
        g.setColorAt(1, QColor(0x2a, 0x2a, 0x2a));
        p.fillRect(dialog.rect(), QColor(0x2a, 0x2a, 0x2a));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(242.5, 90), 300, 300);
        // These four one-pixel strips set every edge pixel to exactly 0x2a.
        p.fillRect(QRect(0, 0, 485, 1), QColor(0x2a, 0x2a, 0x2a));
        p.fillRect(QRect(0, 261, 485, 1), QColor(0x2a, 0x2a, 0x2a));
        p.fillRect(QRect(0, 0, 1, 262), QColor(0x2a, 0x2a, 0x2a));
        p.fillRect(QRect(484, 0, 1, 262), QColor(0x2a, 0x2a, 0x2a));
    }
    save(dialog, QStringLiteral("background/dialog.png"));
}

// One picture per model, named printer/<model name>.png.
void ArtworkGenerator::printerPictures()
{
    for (const PrinterPictures::Model &m : PrinterPictures::models())
        save(PrinterPictures::paint(m), QStringLiteral("printer/%1.png").arg(m.name));
}

// Paints the icon at 16, 24, 32 and 48 pixels and packs all four sizes into one ICO file.
void ArtworkGenerator::windowIcon()
{
    QList<QImage> images;
    for (const int size : { 16, 24, 32, 48 }) {
        QImage img = Art::canvas(size, size);
        QPainter p(&img);
        Art::prepare(p);
        const qreal s = size;
        QLinearGradient g(0, 0, 0, s);
        g.setColorAt(0, QColor(0x4a, 0x4a, 0x4a));
        g.setColorAt(1, QColor(0x1e, 0x1e, 0x1e));
        // The outline is 2 wide from 32 pixels up and 1 wide below that.
        p.setPen(QPen(Art::kGold, size >= 32 ? 2 : 1));
        p.setBrush(g);
        // The extra half-pixel inset keeps a 2-pixel outline inside the canvas: for size 32 the
        // rectangle runs from 1 to 31.
        p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1).adjusted(0.5, 0.5, -0.5, -0.5), s * 0.2, s * 0.2);
        const qreal d = s * 0.42;
        // d = 0.42 s. At size 32 this makes drops 13.44 wide and about 16.1 high, at x = 3.84 and
        // 14.72 on top and at x = 9.28, y = 13.44 for the third, between and below the other two.
        Art::paintDrop(p, QRectF(s * 0.12, s * 0.16, d, d * 1.2), QColor(0, 174, 239));
        Art::paintDrop(p, QRectF(s * 0.46, s * 0.16, d, d * 1.2), QColor(236, 0, 140));
        Art::paintDrop(p, QRectF(s * 0.29, s * 0.42, d, d * 1.2), QColor(255, 222, 0));
        p.end();
        images.append(img);
    }
    // An empty encoder result is reported as a write failure by saveBytes.
    saveBytes(IcoFile::encode(images), QStringLiteral("KDVexlor/Resources/Quillane.ico"));
}

void ArtworkGenerator::writeCollection()
{
    // The sorted copy makes the collection's order independent of the order the groups run in; a
    // path saved twice would be listed twice.
    QStringList files = m_files;
    files.sort();
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeDTD(QStringLiteral("<!DOCTYPE RCC>"));
    w.writeStartElement(QStringLiteral("RCC"));
    w.writeStartElement(QStringLiteral("qresource"));
    w.writeAttribute(QStringLiteral("prefix"), QStringLiteral("/"));
    // Each path is relative to m_dir, where the collection file itself is written, so each one
    // names a picture written by this run.
    for (const QString &f : qAsConst(files))
        w.writeTextElement(QStringLiteral("file"), f);
    // The style sheet is added by hand: it is stored at qss/KDdark.qss but reached under the alias
    // qss/Resources/KDdark.qss.
    w.writeStartElement(QStringLiteral("file"));
    w.writeAttribute(QStringLiteral("alias"), QStringLiteral("qss/Resources/KDdark.qss"));
    w.writeCharacters(QStringLiteral("qss/KDdark.qss"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    // Trimming and adding one newline makes the file end in exactly one line break.
    xml = xml.trimmed() + '\n';
    const QString path = m_dir + QStringLiteral("/kdvexlor.qrc");
    QSaveFile file(path);
    // QSaveFile replaces an existing collection only when the whole text was written and
    // committed.
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size() || !file.commit())
        m_errors.append(QStringLiteral("cannot write ") + path);
}
