// Helpers shared by the form tests: where a widget, layout or spacer sits,
// which texts and pictures it shows, and style-sheet warnings while a form
// is shown.
#pragma once

#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QStringList>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

namespace FormTest {

// `row` values that are not layout cells.
constexpr int kSetOnWidget = -100; // a layout installed on the widget named in `container`
constexpr int kTabPage = -200;     // a page of the tab widget named in `container`, index in `column`
constexpr int kFree = -300;        // a widget placed by geometry, child of `container`

// Where an object sits: in a grid its cell and spans; in a box layout its
// index (spacers count) in `row`.
struct Placement
{
    const char *name;
    const char *className;
    const char *container;
    int row;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

struct SpacerPlacement
{
    const char *layout;
    int row;
    int column; // -1 in a box layout
    int width;
    int height;
    bool horizontal;
};

inline QObject *findNamed(QWidget *top, const QString &name)
{
    if (top->objectName() == name)
        return top;
    return top->findChild<QObject *>(name);
}

// Index of the item holding `obj` in `layout`, or -1.
inline int itemIndex(QLayout *layout, QObject *obj)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == obj || item->layout() == obj)
            return i;
    }
    return -1;
}

// Empty when the placement holds, else a description of what differs.
inline QString checkPlacement(QWidget *top, const Placement &p)
{
    const QString name = QLatin1String(p.name);
    QObject *obj = findNamed(top, name);
    if (!obj)
        return name + QStringLiteral(": missing");
    const QString cls = QLatin1String(obj->metaObject()->className());
    if (cls != QLatin1String(p.className))
        return name + QStringLiteral(": class %1, expected %2").arg(cls, QLatin1String(p.className));
    QObject *container = findNamed(top, QLatin1String(p.container));
    if (!container)
        return name + QStringLiteral(": container %1 missing").arg(QLatin1String(p.container));
    if (p.row == kSetOnWidget) {
        auto *w = qobject_cast<QWidget *>(container);
        return (w && w->layout() == obj) ? QString() : name + QStringLiteral(": not the widget's layout");
    }
    if (p.row == kTabPage) {
        auto *tabs = qobject_cast<QTabWidget *>(container);
        auto *page = qobject_cast<QWidget *>(obj);
        return (tabs && page && tabs->indexOf(page) == p.column) ? QString()
                                                                 : name + QStringLiteral(": not at the tab index");
    }
    if (p.row == kFree) {
        auto *w = qobject_cast<QWidget *>(obj);
        return (w && w->parentWidget() == container && !w->parentWidget()->layout()) ? QString()
                                                                  : name + QStringLiteral(": not placed freely");
    }
    auto *layout = qobject_cast<QLayout *>(container);
    if (!layout)
        return name + QStringLiteral(": container is no layout");
    const int index = itemIndex(layout, obj);
    if (index < 0)
        return name + QStringLiteral(": not in %1").arg(QLatin1String(p.container));
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int r, c, rs, cs;
        grid->getItemPosition(index, &r, &c, &rs, &cs);
        if (r != p.row || c != p.column || rs != p.rowSpan || cs != p.columnSpan)
            return name + QStringLiteral(": at (%1,%2) %3x%4").arg(r).arg(c).arg(rs).arg(cs);
        return QString();
    }
    return index == p.row ? QString() : name + QStringLiteral(": at index %1").arg(index);
}

inline QString checkSpacer(QWidget *top, const SpacerPlacement &s)
{
    const QString where = QStringLiteral("spacer in %1 at %2,%3").arg(QLatin1String(s.layout)).arg(s.row).arg(s.column);
    auto *layout = top->findChild<QLayout *>(QLatin1String(s.layout));
    if (!layout)
        return where + QStringLiteral(": layout missing");
    QLayoutItem *item = nullptr;
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        for (int i = 0; i < grid->count(); ++i) {
            int r, c, rs, cs;
            grid->getItemPosition(i, &r, &c, &rs, &cs);
            if (r == s.row && c == s.column)
                item = grid->itemAt(i);
        }
    } else {
        item = layout->itemAt(s.row);
    }
    QSpacerItem *spacer = item ? item->spacerItem() : nullptr;
    if (!spacer)
        return where + QStringLiteral(": no spacer there");
    if (spacer->sizeHint() != QSize(s.width, s.height))
        return where + QStringLiteral(": size %1x%2").arg(spacer->sizeHint().width()).arg(spacer->sizeHint().height());
    const Qt::Orientations expected = s.horizontal ? Qt::Horizontal : Qt::Vertical;
    const Qt::Orientations grows = spacer->expandingDirections();
    if (grows != expected && grows != Qt::Orientations())
        return where + QStringLiteral(": grows the wrong way");
    return QString();
}

// The operator-visible caption of a label, button, check box or group box.
inline QString captionOf(QObject *obj)
{
    if (auto *box = qobject_cast<QGroupBox *>(obj))
        return box->title();
    return obj->property("text").toString();
}

// True when a picture is shown and it is the one at `path`.
inline bool samePicture(const QPixmap &shown, const QString &path)
{
    return !shown.isNull() && shown.toImage() == QPixmap(path).toImage();
}

inline bool sameIcon(const QIcon &shown, const QString &path, const QSize &size = QSize(32, 32))
{
    const QPixmap pixmap = shown.pixmap(size);
    return !pixmap.isNull() && pixmap.toImage() == QIcon(path).pixmap(size).toImage();
}

// Collects the style-sheet warnings Qt prints while it polishes widgets.
class StyleSheetWarnings
{
public:
    StyleSheetWarnings() { s_messages.clear(); s_previous = qInstallMessageHandler(&handler); }
    ~StyleSheetWarnings() { qInstallMessageHandler(s_previous); }
    QStringList messages() const { return s_messages; }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg && message.contains(QLatin1String("stylesheet"), Qt::CaseInsensitive))
            s_messages.append(message);
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QStringList s_messages;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace FormTest
