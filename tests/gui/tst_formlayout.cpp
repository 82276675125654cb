// Every form drawn as the operator sees it (the program's fonts and style
// sheet): each value shown in a spin box, line edit or combo box fits its
// field, and no two visible sibling widgets are drawn over each other. Every
// page is checked again in the running program, in every language, with the
// tables, lists and combo boxes it fills at run time.
#include "FontMapping.h"
#include "KDVexlor.h"
#include "LanguageChoice.h"
#include "QHeadparameter_Konica.h"
#include "Spooler.h"
#include "StartUp.h"
#include "support/FastVirtualPrinter.h"
#include "support/TestAppDir.h"
#include "ui_BiosUpgradeDialog.h"
#include "ui_HeightSystem.h"
#include "ui_History.h"
#include "ui_KDVexlorClass.h"
#include "ui_Message.h"
#include "ui_newWaveform.h"
#include "ui_tab_EstimatedInk.h"
#include "ui_tab_ParamSetting_Konica.h"
#include "ui_tab_about.h"
#include "ui_tab_factoryConfiguration_Konica.h"
#include "ui_tab_headParameter_Konica.h"
#include "ui_tab_printConfig_Konica.h"
#include "ui_tab_printerControl_Konica.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRawFont>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyleOptionSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

Q_DECLARE_METATYPE(std::function<QWidget *()>)

namespace {

using FormFactory = std::function<QWidget *()>;

template <typename Ui, typename Top> FormFactory form()
{
    return [] {
        auto *top = new Top;
        auto *ui = new Ui;
        ui->setupUi(top);
        // The form object lives as long as its widgets.
        QObject::connect(top, &QObject::destroyed, [ui] { delete ui; });
        return top;
    };
}

// The text a field shows, and the rectangle it is drawn in.
struct FieldText
{
    QString text;
    QRect area;
    QFontMetrics metrics;
};

// The longer of the texts of a spin box's minimum and maximum, else `shown`.
QString widestValueText(const QAbstractSpinBox *spin, const QString &shown)
{
    QLocale locale = spin->locale();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QStringList texts { shown };
    if (auto *box = qobject_cast<const QSpinBox *>(spin))
        texts << box->prefix() + locale.toString(box->minimum()) + box->suffix()
              << box->prefix() + locale.toString(box->maximum()) + box->suffix();
    if (auto *box = qobject_cast<const QDoubleSpinBox *>(spin))
        texts << box->prefix() + locale.toString(box->minimum(), 'f', box->decimals()) + box->suffix()
              << box->prefix() + locale.toString(box->maximum(), 'f', box->decimals()) + box->suffix();
    const QFontMetrics metrics(spin->font());
    return *std::max_element(texts.begin(), texts.end(), [&](const QString &a, const QString &b) {
        return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
    });
}

// How closely a field's text is measured.
struct FieldCheck
{
    // Pixels kept free between a combo box's label and its drop-down arrow.
    int arrowGap;
    // The text's whole height fits as well as its width.
    bool height;
};

// The forms leave the arrow's picture room to reach 4 px into a combo box's
// label area. The running program widens each box to keep 8 px free, so
// that the last letter does not run into the arrow.
constexpr FieldCheck kAsTheFormDraws { 4, true };
constexpr FieldCheck kAsTheProgramFits { 8, true };
// The forms fix the program's line edits a pixel or two lower than the
// font's whole line; the values the program writes there (digits and units)
// have no descenders, so only their width is at stake.
constexpr FieldCheck kValueWidth { 8, false };

std::optional<FieldText> fieldText(QWidget *w, const FieldCheck &check)
{
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        // The label is drawn a few pixels into the edit field, and the
        // drop-down arrow follows the field at once.
        const QRect area
            = combo->style()
                  ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo)
                  .adjusted(0, 0, -check.arrowGap, 0);
        // Whichever item the operator picks must be readable, not only the first.
        QString widest = combo->currentText();
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->fontMetrics().horizontalAdvance(combo->itemText(i))
                > combo->fontMetrics().horizontalAdvance(widest))
                widest = combo->itemText(i);
        }
        return FieldText { widest, area, combo->fontMetrics() };
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
        // The line edit inside is laid out in the edit field; measure there,
        // with the widest value the box accepts.
        auto *edit = spin->findChild<QLineEdit *>();
        if (!edit)
            return std::nullopt;
        std::optional<FieldText> field = fieldText(edit, check);
        if (field)
            field->text = widestValueText(spin, field->text);
        return field;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.lineWidth
            = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
        area = area.marginsRemoved(edit->textMargins());
        // QLineEdit keeps two pixels free on each side of its text.
        area.adjust(2, 0, -2, 0);
        return FieldText { edit->displayText(), area, edit->fontMetrics() };
    }
    return std::nullopt;
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString describe(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The line edit inside a spin box or an editable combo box is measured as part of its owner.
bool isInnerEdit(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w)
        && (qobject_cast<QAbstractSpinBox *>(w->parentWidget())
            || qobject_cast<QComboBox *>(w->parentWidget()));
}

template <typename Field = QWidget> QStringList clippedFields(QWidget *top, const FieldCheck &check)
{
    QStringList faults;
    for (Field *w : top->findChildren<Field *>()) {
        if (!w->isVisible() || isInnerEdit(w))
            continue;
        const std::optional<FieldText> field = fieldText(w, check);
        if (!field || field->text.isEmpty())
            continue;
        if (check.height && field->area.height() < field->metrics.height())
            faults << QStringLiteral("%1: text needs %2 px of height, has %3 px")
                          .arg(describe(w))
                          .arg(field->metrics.height())
                          .arg(field->area.height());
        const int advance = field->metrics.horizontalAdvance(field->text);
        if (advance > field->area.width())
            faults << QStringLiteral("%1 (%5 px wide): \"%2\" needs %3 px, has %4 px")
                          .arg(describe(w), field->text)
                          .arg(advance)
                          .arg(field->area.width())
                          .arg(w->width());
    }
    return faults;
}

QStringList overlappingSiblings(QWidget *top)
{
    QStringList faults;
    QList<QWidget *> parents = top->findChildren<QWidget *>();
    parents.prepend(top);
    for (QWidget *parent : parents) {
        if (!parent->isVisible())
            continue;
        const QList<QWidget *> children
            = parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (int i = 0; i < children.size(); ++i) {
            QWidget *a = children.at(i);
            if (!a->isVisible() || a->isWindow())
                continue;
            for (int j = i + 1; j < children.size(); ++j) {
                QWidget *b = children.at(j);
                if (!b->isVisible() || b->isWindow())
                    continue;
                if (a->geometry().intersects(b->geometry()))
                    faults << QStringLiteral("%1 and %2 overlap in %3")
                                  .arg(describe(a), describe(b), describe(parent));
            }
        }
    }
    return faults;
}

// Captions: a label, button, check box or radio button narrower than its text.
QStringList clippedCaptions(QWidget *top)
{
    QStringList faults;
    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        auto *label = qobject_cast<QLabel *>(w);
        if (label
            && (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText
                || Qt::mightBeRichText(label->text())))
            continue;
        if (!label && !qobject_cast<QAbstractButton *>(w))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(w); button && button->text().isEmpty())
            continue;
        const int needed = w->minimumSizeHint().width();
        if (w->width() < needed)
            faults << QStringLiteral("%1: caption needs %2 px, has %3 px")
                          .arg(describe(w))
                          .arg(needed)
                          .arg(w->width());
    }
    return faults;
}

// Column titles of the tables: each must fit the label area of its section,
// inside the style's padding and border.
QStringList clippedHeaders(QWidget *top)
{
    QStringList faults;
    for (QTableView *table : top->findChildren<QTableView *>()) {
        QHeaderView *header = table->horizontalHeader();
        if (!table->isVisible() || !header->isVisible() || !table->model())
            continue;
        for (int i = 0; i < header->count(); ++i) {
            QStyleOptionHeader opt;
            opt.initFrom(header);
            opt.section = i;
            opt.orientation = Qt::Horizontal;
            opt.text = table->model()->headerData(i, Qt::Horizontal).toString();
            opt.rect = QRect(0, 0, header->sectionSize(i), header->height());
            if (header->isSectionHidden(i) || opt.text.isEmpty())
                continue;
            const int needed = header->fontMetrics().horizontalAdvance(opt.text);
            const int label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header).width();
            if (label < needed)
                faults << QStringLiteral("%1: column \"%2\" needs %3 px, has %4 px in a %5 px column")
                              .arg(describe(table), opt.text)
                              .arg(needed)
                              .arg(label)
                              .arg(header->sectionSize(i));
        }
    }
    return faults;
}

// The area a parent gives its children: inside a group box's frame, below its title.
QRect childArea(QWidget *parent)
{
    if (auto *group = qobject_cast<QGroupBox *>(parent)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(group);
        opt.text = group->title();
        opt.subControls = QStyle::SC_GroupBoxFrame
            | (group->title().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
        opt.features = group->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        return group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, group);
    }
    return parent->rect();
}

// A widget that reaches past its parent, or under a group box's title, is cut.
QStringList widgetsOutsideParents(QWidget *top)
{
    QStringList faults;
    for (QWidget *w : top->findChildren<QWidget *>()) {
        QWidget *parent = w->parentWidget();
        if (!w->isVisible() || w->isWindow() || !parent
            || qobject_cast<QAbstractScrollArea *>(parent->parentWidget())
            || qobject_cast<QAbstractScrollArea *>(parent))
            continue;
        if (!childArea(parent).contains(w->geometry()))
            faults << QStringLiteral("%1 (%2) is not inside %3 (%4)")
                          .arg(describe(w), rectText(w->geometry()), describe(parent),
                              rectText(childArea(parent)));
    }
    return faults;
}

QStringList pageFaults(QWidget *page)
{
    return clippedFields(page, kAsTheFormDraws) + clippedCaptions(page) + clippedHeaders(page)
        + overlappingSiblings(page) + widgetsOutsideParents(page);
}

// Checks the form with every page of its tab and stacked widgets shown in turn.
QStringList layoutFaults(QWidget *top)
{
    QStringList faults = pageFaults(top);
    for (QTabWidget *tabs : top->findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            faults += pageFaults(tabs->widget(i));
        }
    }
    faults.removeDuplicates();
    return faults;
}

// The short lists of choices (colour channels): every row is drawn whole
// inside the list's view, with no scrolling, and its text fits the row.
QStringList clippedListRows(QWidget *top)
{
    QStringList faults;
    for (QListView *list : top->findChildren<QListView *>()) {
        if (!list->isVisible() || !list->model())
            continue;
        const QRect view = list->viewport()->rect();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, list->modelColumn());
            const QRect rect = list->visualRect(index);
            QStyleOptionViewItem opt;
            opt.initFrom(list->viewport());
            opt.font = list->font();
            opt.rect = rect;
            const int needed = list->itemDelegate(index)->sizeHint(opt, index).width();
            const QString text = index.data().toString();
            if (!view.contains(rect))
                faults << QStringLiteral("%1: row \"%2\" at %3 is outside the view %4")
                              .arg(describe(list), text, rectText(rect), rectText(view));
            else if (needed > rect.width())
                faults << QStringLiteral("%1: row \"%2\" needs %3 px, has %4 px")
                              .arg(describe(list), text)
                              .arg(needed)
                              .arg(rect.width());
        }
    }
    return faults;
}

// What the pages fill at run time: the column titles of their tables, every
// item of their combo boxes, the values in their line edits, the rows of
// their lists, and the captions.
QStringList runTimeFaults(QWidget *page)
{
    return clippedHeaders(page) + clippedFields<QComboBox>(page, kAsTheProgramFits)
        + clippedFields<QLineEdit>(page, kValueWidth) + clippedListRows(page) + clippedCaptions(page);
}

// The shipped translation of `language` installed as the program's start-up does.
bool installShippedTranslation(const TestAppDir &appDir, QTranslator &translator, const QString &language)
{
    const QString qm = QStringLiteral("language/vexlor_%1.qm").arg(language);
    return QDir().mkpath(appDir.filePath(QStringLiteral("language")))
        && QFile::copy(QStringLiteral(KDVEXLOR_APP_BUILD_DIR "/") + qm, appDir.filePath(qm))
        && installTranslation(translator, language);
}

// The faults `check` finds on each page of the main window's tabs, shown in turn.
QStringList faultsOfEveryPage(KDVexlor &window, const std::function<QStringList(QWidget *)> &check)
{
    QStringList faults;
    QTabWidget *tabs = window.form().q_MainTabWidget;
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QTest::qWait(50); // the layouts follow widths changed as the page shows
        faults += check(tabs->widget(i));
    }
    return faults;
}

// Reads the heads' temperatures and base voltages as the operator does, and
// waits for both answers.
bool readHeads(QHeadparameter_Konica *heads)
{
    QSignalSpy answers(g_pSpooler, &Spooler::signal_maintainResponse);
    QTest::mouseClick(heads->form().q_btnReadTemp, Qt::LeftButton);
    QTest::mouseClick(heads->form().q_btnReadVoltage, Qt::LeftButton);
    return QTest::qWaitFor([&] { return answers.size() >= 2; }, 20000);
}

} // namespace

class TestFormLayout : public QObject
{
    Q_OBJECT

    QTemporaryDir m_userSettings;

private slots:
    void initTestCase()
    {
        QVERIFY(m_userSettings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userSettings.path());
        useFastVirtualPrinter("speed=1000");
        FontMapping::install();
        QFile sheet(QStringLiteral(":/qss/Resources/KDdark.qss"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }

    void namedFontsResolveToInstalledMetrics_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<double>("letterWidth"); // in em, for fixed-pitch faces; 0 otherwise
        QTest::newRow("Miriam Fixed") << "Miriam Fixed"
                                      << "Liberation Mono" << 0.6;
        QTest::newRow("Arial Unicode MS") << "Arial Unicode MS"
                                          << "Liberation Sans" << 0.0;
        QTest::newRow("SimSun-ExtB") << "SimSun-ExtB"
                                     << "Noto Sans Mono CJK SC" << 0.5;
        QTest::newRow("interface font") << FontMapping::interfaceFont().family() << "Liberation Sans" << 0.0;
    }

    void namedFontsResolveToInstalledMetrics()
    {
        QFETCH(QString, named);
        QFETCH(QString, expected);
        QFETCH(double, letterWidth);
        if (!QFontDatabase().families().contains(expected))
            QSKIP(qPrintable(
                expected + QStringLiteral(" is not installed (scripts/install-deps installs it)")));
        QFont font(named);
        font.setPixelSize(100);
        QCOMPARE(QFontInfo(font).family(), expected);
        if (letterWidth > 0) {
            const QFontMetricsF metrics(font);
            QCOMPARE(
                metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('M')));
            QVERIFY2(qAbs(metrics.horizontalAdvance(QLatin1Char('M')) / 100.0 - letterWidth) < 0.02,
                qPrintable(QString::number(metrics.horizontalAdvance(QLatin1Char('M')))));
        }
    }

    void chineseTextsAndFullWidthColonsHaveGlyphs()
    {
        if (!QFontDatabase().families().contains(QStringLiteral("Noto Sans CJK SC")))
            QSKIP("Noto Sans CJK SC is not installed (scripts/install-deps installs it)");
        for (const char *family : { "Miriam Fixed", "Arial Unicode MS", "Liberation Sans" }) {
            QFont font(QString::fromLatin1(family), 10);
            const QFontMetrics metrics(font);
            // The full-width colon of several captions, and plain Chinese.
            for (const QChar c : QStringLiteral("\uFF1A\u6253\u5370\u9ED1")) {
                QVERIFY2(QRawFont::fromFont(font).supportsCharacter(c) || metrics.inFontUcs4(c.unicode()),
                    qPrintable(QStringLiteral("%1 has no glyph for U+%2")
                                   .arg(QLatin1String(family))
                                   .arg(c.unicode(), 4, 16)));
            }
        }
    }

    void everyValueFitsAndNothingOverlaps_data()
    {
        QTest::addColumn<FormFactory>("create");
        QTest::newRow("main window") << form<Ui_KDVexlorClass, QMainWindow>();
        QTest::newRow("calibration") << form<Ui_tab_ParamSetting_Konica, QWidget>();
        QTest::newRow("history") << form<Ui_History, QDialog>();
        QTest::newRow("estimated ink") << form<Ui_tab_EstimatedInk, QWidget>();
        QTest::newRow("height system") << form<Ui_HeightSystem, QDialog>();
        QTest::newRow("message") << form<Ui_Message, QDialog>();
        QTest::newRow("firmware upgrade") << form<Ui_BiosUpgradeDialog, QDialog>();
        QTest::newRow("about") << form<Ui_tab_about, QWidget>();
        QTest::newRow("print configuration") << form<Ui_tab_printConfig_Konica, QWidget>();
        QTest::newRow("motion control") << form<Ui_tab_printerControl_Konica, QWidget>();
        QTest::newRow("print heads") << form<Ui_tab_headParameter_Konica, QWidget>();
        QTest::newRow("factory configuration") << form<Ui_tab_factoryConfiguration_Konica, QWidget>();
        QTest::newRow("new waveform") << form<Ui_newWaveform, QDialog>();
    }

    void everyValueFitsAndNothingOverlaps()
    {
        QFETCH(FormFactory, create);
        std::unique_ptr<QWidget> top(create());
        // As the form renderer draws it: its own size, or more where its layout needs more.
        top->resize(top->size().expandedTo(top->sizeHint()));
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top.get()));
        QCoreApplication::processEvents();
        const QStringList faults = layoutFaults(top.get());
        for (const QString &fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 layout faults").arg(faults.size())));
    }

    void runningWindowShowsWholeTexts_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : { "en_US", "fr_FR", "zh_CN", "zh_TW" })
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    // Every page of the running program, started and shown as main() does,
    // with the shipped head arrangement, the head names the printer reports
    // and the values of a head read: at the smallest size the window takes
    // every text is whole, and on a full-HD screen nothing is drawn over
    // anything else.
    void runningWindowShowsWholeTexts()
    {
        QFETCH(QString, language);
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        QTranslator translator;
        QVERIFY(installShippedTranslation(appDir, translator, language));
        const auto removeTranslation
            = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

        // As in main(): the window is built before the style sheet is set,
        // so its widgets take the fonts their forms give them.
        const QString sheet = qApp->styleSheet();
        qApp->setStyleSheet(QString());
        const auto restoreSheet = qScopeGuard([&sheet] { qApp->setStyleSheet(sheet); });
        KDVexlor window;
        QVERIFY(StartUp::showMainWindow(*qApp, window, StartUp::styleSheetResource()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *heads = window.findChild<QHeadparameter_Konica *>();
        QVERIFY(heads);
        // The shipped arrangement: six heads, named by the printer.
        QCOMPARE(heads->form().q_tableTemperature->columnCount(), 6);
        QVERIFY(readHeads(heads));

        // The offscreen screen is smaller than any the program is used on:
        // the window is sized as a desktop would let it be. Each page is
        // first shown on a full-HD screen, as the maximised window shows it.
        window.setWindowState(Qt::WindowNoState);
        QStringList faults;
        window.resize(1920, 1040);
        faults += faultsOfEveryPage(
            window, [](QWidget *page) { return overlappingSiblings(page) + widgetsOutsideParents(page); });
        window.resize(window.minimumSize());
        faults += faultsOfEveryPage(window, runTimeFaults);
        for (const QString &fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 layout faults").arg(faults.size())));
    }
};

QTEST_MAIN(TestFormLayout)
#include "tst_formlayout.moc"
