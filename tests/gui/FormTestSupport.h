// Helpers shared by the form tests: where a widget, layout or spacer sits,
// the order the form creates its objects in, which texts, items and pictures
// it shows, which texts it hands to translators, and style-sheet warnings
// while a form is shown.
//
// The checks return what differs (empty when all holds) rather than fail
// themselves, so that a test can report every difference at once: compared
// with an empty string, QCOMPARE prints them.
#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QSet>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <QVariant>
#include <QWidget>

#include <cstddef>

namespace FormTest {

// `row` values that are not layout cells.
constexpr int kSetOnWidget = -100; // a layout installed on the widget named in `container`
constexpr int kTabPage = -200; // a page of the tab widget named in `container`, index in `column`
constexpr int kFree = -300; // a widget placed by geometry, child of `container`

// Where an object sits: in a grid its cell and spans; in a box layout its
// index (spacers count) in `row`, and `column` is not looked at.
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

// How a spacer may grow. Most forms only need it not to grow across its
// direction; where the form relies on it pushing its neighbours apart it must
// have the Expanding policy along its direction.
enum class Growth { AlongOrNotAtAll, Expanding };

struct SpacerPlacement
{
    const char *layout;
    int row; // the index in a box layout
    int column; // -1 in a box layout
    int width;
    int height;
    bool horizontal;
    Growth growth = Growth::AlongOrNotAtAll;
};

// Every object called `name`: the top itself when it has that name, and its
// descendants. The form's names are unique, so more than one is a fault.
inline QObjectList objectsNamed(QWidget *top, const QString &name)
{
    QObjectList found;
    if (top->objectName() == name)
        found.append(top);
    const QList<QObject *> children = top->findChildren<QObject *>(name);
    for (QObject *child : children)
        found.append(child);
    return found;
}

// The one object called `name`, if it is a T; null when there is none, more
// than one, or it is of another class.
template <typename T = QObject> T *findUnique(QWidget *top, const QString &name)
{
    const QObjectList found = objectsNamed(top, name);
    return found.size() == 1 ? qobject_cast<T *>(found.first()) : nullptr;
}

// Index of the item holding `obj` (a widget or a layout) in `layout`, or -1.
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
    const QObjectList found = objectsNamed(top, name);
    if (found.isEmpty())
        return name + QStringLiteral(": missing");
    if (found.size() > 1)
        return name + QStringLiteral(": %1 objects of that name").arg(found.size());
    QObject *obj = found.first();
    const QString cls = QLatin1String(obj->metaObject()->className());
    if (cls != QLatin1String(p.className))
        return name + QStringLiteral(": class %1, expected %2").arg(cls, QLatin1String(p.className));
    QObject *container = p.container ? findUnique(top, QLatin1String(p.container)) : nullptr;
    if (!container)
        return name + QStringLiteral(": container %1 missing or not unique").arg(QLatin1String(p.container));
    if (p.row == kSetOnWidget) {
        auto *w = qobject_cast<QWidget *>(container);
        return (w && w->layout() == obj) ? QString() : name + QStringLiteral(": not the widget's layout");
    }
    if (p.row == kTabPage) {
        auto *tabs = qobject_cast<QTabWidget *>(container);
        auto *page = qobject_cast<QWidget *>(obj);
        return (tabs && page && tabs->indexOf(page) == p.column)
            ? QString()
            : name + QStringLiteral(": not at the tab index");
    }
    if (p.row == kFree) {
        auto *w = qobject_cast<QWidget *>(obj);
        return (w && w->parentWidget() == container && !w->parentWidget()->layout())
            ? QString()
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
    const QString where
        = QStringLiteral("spacer in %1 at %2,%3").arg(QLatin1String(s.layout)).arg(s.row).arg(s.column);
    auto *layout = findUnique<QLayout>(top, QLatin1String(s.layout));
    if (!layout)
        return where + QStringLiteral(": layout missing or not unique");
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
        return where
            + QStringLiteral(": size %1x%2").arg(spacer->sizeHint().width()).arg(spacer->sizeHint().height());
    const Qt::Orientations expected = s.horizontal ? Qt::Horizontal : Qt::Vertical;
    const Qt::Orientations grows = spacer->expandingDirections();
    if (grows != expected && grows != Qt::Orientations())
        return where + QStringLiteral(": grows the wrong way");
    if (s.growth == Growth::Expanding) {
        const QSizePolicy policy = spacer->sizePolicy();
        const QSizePolicy::Policy along = s.horizontal ? policy.horizontalPolicy() : policy.verticalPolicy();
        if (along != QSizePolicy::Expanding)
            return where + QStringLiteral(": not Expanding along its direction");
    }
    return QString();
}

// Every placement that does not hold, described, separated by "; ".
template <typename Placements> QString placementProblems(QWidget *top, const Placements &placements)
{
    QStringList problems;
    for (const Placement &p : placements) {
        const QString problem = checkPlacement(top, p);
        if (!problem.isEmpty())
            problems << problem;
    }
    return problems.join(QLatin1String("; "));
}

template <typename Spacers> QString spacerProblems(QWidget *top, const Spacers &spacers)
{
    QStringList problems;
    for (const SpacerPlacement &s : spacers) {
        const QString problem = checkSpacer(top, s);
        if (!problem.isEmpty())
            problems << problem;
    }
    return problems.join(QLatin1String("; "));
}

// One data row per placement, tagged with the object's name, for a test that
// checks them one at a time by `index`.
template <std::size_t N> void addPlacementRows(const Placement (&placements)[N])
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < N; ++i)
        QTest::newRow(placements[i].name) << int(i);
}

// The body of a test fed by addPlacementRows: the placement of this row holds.
template <std::size_t N> void verifyPlacementRow(QWidget *top, const Placement (&placements)[N])
{
    QFETCH(int, index);
    const QString problem = checkPlacement(top, placements[index]);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Names of objects the form creates that no placement lists; Qt's own
// internal objects (named "qt_...") and unnamed ones do not count.
template <typename Placements> QString unexpectedNames(QWidget *top, const Placements &placements)
{
    QSet<QString> expected;
    for (const Placement &p : placements)
        expected.insert(QLatin1String(p.name));
    QStringList unexpected;
    const QList<QObject *> all = top->findChildren<QObject *>();
    for (QObject *object : all) {
        const QString name = object->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        if (!expected.contains(name))
            unexpected << name;
    }
    return unexpected.join(QLatin1String(", "));
}

// The placements list siblings in the order the form creates them: among its
// parent's children each object stands after the siblings listed before it.
template <typename Placements> QString creationOrderProblems(QWidget *top, const Placements &placements)
{
    QStringList problems;
    QHash<QObject *, int> lastIndex;
    for (const Placement &p : placements) {
        const QString name = QLatin1String(p.name);
        QObject *object = findUnique(top, name);
        QObject *parent = object ? object->parent() : nullptr;
        if (!parent) {
            problems << name + QStringLiteral(": missing, not unique or without a parent");
            continue;
        }
        const int index = parent->children().indexOf(object);
        if (index <= lastIndex.value(parent, -1))
            problems << name + QStringLiteral(": created before a sibling listed ahead of it");
        lastIndex.insert(parent, index);
    }
    return problems.join(QLatin1String("; "));
}

// A form set up on a top of its own; the top carries `name` before setupUi
// runs when one is given.
template <typename Ui, typename Top = QWidget> struct SetUpForm
{
    explicit SetUpForm(const QString &name = QString())
    {
        top.setObjectName(name);
        ui.setupUi(&top);
    }
    Top top;
    Ui ui;
};

// Rows for a test of the top's object name after setupUi: the form names an
// unnamed top after itself and leaves a given name alone.
inline void addObjectNameRows(const QString &formName, const QString &givenName)
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unnamed") << QString() << formName;
    QTest::newRow("named") << givenName << givenName;
}

// The body of a test fed by addObjectNameRows: the form set up on a top
// named `given` leaves it called `expected`.
template <typename Ui, typename Top = QWidget> void compareObjectNameRow()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);
    QCOMPARE((SetUpForm<Ui, Top>(given).top.objectName()), expected);
}

// The operator-visible caption of a label, button, check box or group box.
inline QString captionOf(QObject *obj)
{
    if (auto *box = qobject_cast<QGroupBox *>(obj))
        return box->title();
    return obj->property("text").toString();
}

inline QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// "1", "2", ... up to `count`, each followed by `suffix`: the numbered items
// of many combo boxes.
inline QStringList countingUp(int count, const QString &suffix = QString())
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << QString::number(i) + suffix;
    return list;
}

// The texts of a table's header items; a section without an item (which the
// view would label with its number) reads "<no item>".
inline QStringList headerItemTexts(const QTableWidget *table, Qt::Orientation orientation)
{
    QStringList texts;
    const int count = orientation == Qt::Horizontal ? table->columnCount() : table->rowCount();
    for (int i = 0; i < count; ++i) {
        QTableWidgetItem *item
            = orientation == Qt::Horizontal ? table->horizontalHeaderItem(i) : table->verticalHeaderItem(i);
        texts << (item ? item->text() : QStringLiteral("<no item>"));
    }
    return texts;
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

// Records the contexts and source texts it is asked to translate, and
// translates nothing.
class RecordingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Qt itself asks for this one whenever a translator is installed.
        if (qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
            return QString();
        contexts.insert(QString::fromUtf8(context));
        sourceTexts.insert(QString::fromUtf8(sourceText));
        return QString();
    }
    mutable QSet<QString> contexts;
    mutable QSet<QString> sourceTexts;
};

// Sets the form up once with `translator` installed; false when it could not
// be installed.
template <typename Ui, typename Top = QWidget> bool recordTranslations(RecordingTranslator &translator)
{
    if (!QCoreApplication::installTranslator(&translator))
        return false;
    {
        SetUpForm<Ui, Top> form;
    }
    QCoreApplication::removeTranslator(&translator);
    return true;
}

// Collects the style-sheet warnings Qt prints while it polishes widgets.
class StyleSheetWarnings
{
public:
    StyleSheetWarnings()
    {
        s_messages.clear();
        s_previous = qInstallMessageHandler(&handler);
    }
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

// Sets the form up and shows it, and returns the style-sheet warnings printed
// meanwhile; the sheets are parsed as setupUi applies them, so the collecting
// starts before it. A form that never gets on screen is reported too.
template <typename Ui, typename Top = QWidget> QStringList styleSheetWarningsWhenShown()
{
    StyleSheetWarnings warnings;
    SetUpForm<Ui, Top> form;
    form.top.show();
    if (!QTest::qWaitForWindowExposed(&form.top))
        return { QStringLiteral("the form was never exposed") };
    return warnings.messages();
}

} // namespace FormTest
