// The application style sheet: it parses and applies without a warning to
// every kind of widget it styles, and its rules that name objects reach the
// widgets of those names (and only them).
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

QStringList g_styleWarnings;
QtMessageHandler g_previousHandler = nullptr;

void recordStyleWarnings(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    // Parse errors name the style sheet; a picture that cannot be loaded is
    // reported while the sheet is drawn; paddings and margins that leave a
    // widget less than no room are reported when it is laid out.
    if (type == QtWarningMsg
        && (msg.contains(QLatin1String("stylesheet"), Qt::CaseInsensitive)
            || msg.contains(QLatin1String("Could not create pixmap"))
            || msg.contains(QLatin1String("Negative sizes"))))
        g_styleWarnings.append(msg);
    g_previousHandler(type, context, msg);
}

QString programSheet()
{
    QFile f(QStringLiteral(":/qss/Resources/KDdark.qss"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

template <typename W> W *add(QWidget *parent, const char *name = nullptr)
{
    auto *w = new W(parent);
    if (name)
        w->setObjectName(QLatin1String(name));
    parent->layout()->addWidget(w);
    return w;
}

// One of each kind of widget the sheet has rules for, in every state it styles.
std::unique_ptr<QMainWindow> buildSampler()
{
    auto window = std::make_unique<QMainWindow>();
    auto *central = new QWidget(window.get());
    central->setLayout(new QVBoxLayout);
    window->setCentralWidget(central);
    add<QFrame>(central);
    add<QGraphicsView>(central, "q_FolderView");
    add<QLabel>(central)->setText(QStringLiteral("Label"));
    add<QCheckBox>(central)->setChecked(true);
    add<QCheckBox>(central)->setEnabled(false);
    add<QRadioButton>(central)->setText(QStringLiteral("Radio"));
    add<QLCDNumber>(central)->display(42);
    add<QTextEdit>(central)->setPlainText(QStringLiteral("log line"));
    auto *editable = add<QComboBox>(central);
    editable->setEditable(true);
    editable->addItems({ QStringLiteral("a"), QStringLiteral("b") });
    add<QComboBox>(central)->addItems({ QStringLiteral("Height Speed"), QStringLiteral("Low Speed") });
    add<QComboBox>(central)->setEnabled(false);
    add<QLineEdit>(central)->setText(QStringLiteral("12.5"));
    add<QLineEdit>(central)->setEnabled(false);
    add<QSpinBox>(central)->setEnabled(false);
    add<QDoubleSpinBox>(central)->setValue(1.5);
    add<QPushButton>(central)->setText(QStringLiteral("Print"));
    add<QPushButton>(central)->setEnabled(false);
    add<QToolButton>(central);
    auto *group = add<QGroupBox>(central);
    group->setTitle(QStringLiteral("Quick Setting"));
    group->setCheckable(true);
    add<QScrollBar>(central)->setOrientation(Qt::Horizontal);
    add<QScrollBar>(central)->setOrientation(Qt::Vertical);
    add<QSlider>(central)->setOrientation(Qt::Vertical);
    auto *tabs = add<QTabWidget>(central, "q_MainTabWidget");
    tabs->addTab(new QWidget, QStringLiteral("Quick Print"));
    auto *side = add<QTabWidget>(central, "q_tabPrintConfig");
    side->setTabPosition(QTabWidget::West);
    side->addTab(new QWidget, QStringLiteral("Base"));
    auto *table = add<QTableWidget>(central);
    table->setRowCount(3);
    table->setColumnCount(2);
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("job.prn")));
    table->selectRow(1);
    add<QProgressBar>(central)->setValue(40);
    return window;
}

// Grey level in the middle of a radio button's indicator, as drawn with the sheet.
int indicatorCentreGray(bool checked, bool enabled)
{
    QRadioButton button(QStringLiteral("Radio"));
    button.setChecked(checked);
    button.setEnabled(enabled);
    button.resize(button.sizeHint());
    button.ensurePolished();
    QStyleOptionButton opt;
    opt.initFrom(&button);
    const QRect indicator = button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, &button);
    return qGray(button.grab().toImage().pixel(indicator.center()));
}

// Two tab widgets alike but for their name; the sheet should set them apart.
QSize firstTabSize(const QString &name, QTabWidget::TabPosition position)
{
    QTabWidget tabs;
    tabs.setObjectName(name);
    tabs.setTabPosition(position);
    tabs.addTab(new QWidget, QStringLiteral("Tab"));
    tabs.resize(800, 600);
    tabs.show();
    return tabs.tabBar()->tabRect(0).size();
}

// Colour in the middle of the widget's left edge, as drawn with the sheet.
QColor leftEdge(QWidget &w)
{
    w.resize(60, 40);
    const QImage img = w.grab().toImage();
    return img.pixelColor(0, img.height() / 2);
}

} // namespace

class tst_StyleSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void aBrokenSheetIsNoticed();
    void sheetAppliesWithoutWarnings();
    void mainTabWidgetGetsItsTabsByName();
    void printConfigTabsGetTheirSideTabsByName();
    void folderViewGetsItsBorderByName();
    void onlyPlainFramesGetTheFrameBorder();
    void comboListShowsEveryItemReadably();
    void checkedRadioButtonShowsItsDot();
};

void tst_StyleSheet::initTestCase()
{
    QVERIFY(!programSheet().isEmpty());
    g_previousHandler = qInstallMessageHandler(recordStyleWarnings);
}

void tst_StyleSheet::init()
{
    g_styleWarnings.clear();
    qApp->setStyleSheet(programSheet());
}

void tst_StyleSheet::cleanupTestCase()
{
    qApp->setStyleSheet(QString());
    qInstallMessageHandler(g_previousHandler);
}

void tst_StyleSheet::aBrokenSheetIsNoticed()
{
    // Makes sure the warning check below can fail at all.
    qApp->setStyleSheet(QStringLiteral("QLabel { color: white; "));
    QLabel label;
    label.show();
    label.grab();
    QVERIFY(!g_styleWarnings.isEmpty());
}

void tst_StyleSheet::sheetAppliesWithoutWarnings()
{
    auto window = buildSampler();
    window->resize(900, 1400);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QImage shot = window->grab().toImage();
    QVERIFY(!shot.isNull());
    QVERIFY2(g_styleWarnings.isEmpty(), qPrintable(g_styleWarnings.join(QLatin1Char('\n'))));
}

void tst_StyleSheet::mainTabWidgetGetsItsTabsByName()
{
    const QSize named = firstTabSize(QStringLiteral("q_MainTabWidget"), QTabWidget::North);
    const QSize renamed = firstTabSize(QStringLiteral("q_MainTabWidget_old"), QTabWidget::North);
    // 160 x 48 plus padding and the 5-px right and bottom margins.
    QCOMPARE(named, QSize(160 + 2 + 2 + 5, 48 + 3 + 5));
    QVERIFY(renamed.width() < 160 && renamed.height() < 48);
}

void tst_StyleSheet::printConfigTabsGetTheirSideTabsByName()
{
    const QSize named = firstTabSize(QStringLiteral("q_tabPrintConfig"), QTabWidget::West);
    const QSize renamed = firstTabSize(QStringLiteral("tabPrintConfig"), QTabWidget::West);
    QCOMPARE(named, QSize(48, 110 + 2 + 2));
    QVERIFY(renamed.height() < 110);
}

void tst_StyleSheet::folderViewGetsItsBorderByName()
{
    const auto view = [](const char *name) {
        auto v = std::make_unique<QGraphicsView>();
        v->setObjectName(QLatin1String(name));
        v->setFrameShape(QFrame::Box);
        v->setFrameShadow(QFrame::Sunken);
        v->resize(120, 120);
        v->ensurePolished();
        return v;
    };
    const auto named = view("q_FolderView");
    const auto renamed = view("q_FolderView2");
    // The 1-px border with -1 px padding replaces the box frame's width.
    QCOMPARE(named->frameWidth(), 0);
    QVERIFY(renamed->frameWidth() > 0);
    QVERIFY(named->grab().toImage() != renamed->grab().toImage());
}

void tst_StyleSheet::onlyPlainFramesGetTheFrameBorder()
{
    const QColor gray(128, 128, 128);
    QFrame plain;
    QCOMPARE(leftEdge(plain), gray);
    QLabel label;
    QStackedWidget stacked;
    QGroupBox group;
    group.setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0px; }"));
    for (QWidget *subclass : std::initializer_list<QWidget *> { &label, &stacked, &group })
        QVERIFY2(leftEdge(*subclass) != gray, subclass->metaObject()->className());
    QVERIFY2(g_styleWarnings.isEmpty(), qPrintable(g_styleWarnings.join(QLatin1Char('\n'))));
}

void tst_StyleSheet::comboListShowsEveryItemReadably()
{
    QWidget host;
    host.setLayout(new QVBoxLayout);
    // Like the calibration patterns: eleven items, up to thirteen shown at once.
    auto *combo = add<QComboBox>(&host);
    for (int i = 1; i <= 11; ++i)
        combo->addItem(QStringLiteral("Pattern %1").arg(i));
    combo->setMaxVisibleItems(13);
    combo->setCurrentIndex(1);
    host.resize(300, 300);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());

    // Every item in view at once, none cut off, nothing to scroll.
    const QRect shown = list->viewport()->rect();
    for (int row = 0; row < combo->count(); ++row) {
        const QRect item = list->visualRect(combo->model()->index(row, 0));
        QVERIFY2(shown.contains(item), qPrintable(combo->itemText(row)));
    }
    // An item that is not chosen shows dark text on the light list.
    const QImage image = list->viewport()->grab().toImage();
    const QRect first = list->visualRect(combo->model()->index(0, 0));
    int dark = 0;
    for (int y = first.top(); y <= first.bottom(); ++y)
        for (int x = first.left(); x <= first.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    QVERIFY2(dark > 20, "the item's text cannot be told from the list");
    combo->hidePopup();
    QVERIFY2(g_styleWarnings.isEmpty(), qPrintable(g_styleWarnings.join(QLatin1Char('\n'))));
}

void tst_StyleSheet::checkedRadioButtonShowsItsDot()
{
    // The dot must stand out from the indicator's own face, enabled or not.
    for (const bool enabled : { true, false }) {
        const int checked = indicatorCentreGray(true, enabled);
        const int unchecked = indicatorCentreGray(false, enabled);
        QVERIFY2(unchecked - checked > 80,
            qPrintable(QStringLiteral("enabled %1: centre %2 checked, %3 unchecked")
                           .arg(enabled)
                           .arg(checked)
                           .arg(unchecked)));
    }
    QVERIFY2(g_styleWarnings.isEmpty(), qPrintable(g_styleWarnings.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_StyleSheet)
#include "tst_stylesheet.moc"

