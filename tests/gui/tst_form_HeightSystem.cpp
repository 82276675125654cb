// The media-height dialog's form: six measuring fields at fixed places, their
// ranges before the dialog loads its values, the status line and the buttons.
#include "FormTestSupport.h"
#include "ui_HeightSystem.h"

#include <QDialog>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QtTest>

using namespace FormTest;

namespace {

// Each row gives an object name, its class name and the name of the widget or layout holding it,
// then either a marker constant or a position. The grid rows use rows 0 to 2 and columns 1 to 4:
// captions sit in columns 1 and 3 and fields in columns 2 and 4, so column 0 is left with nothing.
const Placement kPlacements[] = {
    { "Btn_Measure", "QPushButton", "HeightSystem", kFree },
    { "Btn_StartPrint", "QPushButton", "HeightSystem", kFree },
    { "Btn_CancelPrint", "QPushButton", "HeightSystem", kFree },
    { "gridLayoutWidget", "QWidget", "HeightSystem", kFree },
    { "gridLayout", "QGridLayout", "gridLayoutWidget", kSetOnWidget },
    { "label", "QLabel", "gridLayout", 0, 1 },
    { "SB_HeadtoPaper", "QDoubleSpinBox", "gridLayout", 0, 2 },
    { "label_4", "QLabel", "gridLayout", 0, 3 },
    { "SB_ZSpeed", "QSpinBox", "gridLayout", 0, 4 },
    { "label_2", "QLabel", "gridLayout", 1, 1 },
    { "SB_DetectorHeight", "QDoubleSpinBox", "gridLayout", 1, 2 },
    { "label_5", "QLabel", "gridLayout", 1, 3 },
    { "SB_PaperThick", "QDoubleSpinBox", "gridLayout", 1, 4 },
    { "label_3", "QLabel", "gridLayout", 2, 1 },
    { "SB_XPosition", "QDoubleSpinBox", "gridLayout", 2, 2 },
    { "label_6", "QLabel", "gridLayout", 2, 3 },
    { "SB_YPosition", "QDoubleSpinBox", "gridLayout", 2, 4 },
    { "LB_Info", "QLabel", "HeightSystem", kFree },
};

} // namespace

// Every private slot runs as a test against a freshly built dialog. A slot ending in _data
// supplies rows to the slot of the same name, which then runs once per row.
class tst_form_HeightSystem : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function, so the values that zSpeedRefusesOutOfRange and
    // doubleFieldBounds set cannot leak into a later test. Resetting deletes the previous dialog
    // with all its children, and setupUi then refills m_ui's pointers.
    void init()
    {
        m_top.reset(new QDialog);
        m_ui.setupUi(m_top.get());
    }

    void objectNameOnlyForUnnamedTop_data()
    {
        addObjectNameRows(QStringLiteral("HeightSystem"), QStringLiteral("heightDialog"));
    }
    void objectNameOnlyForUnnamedTop()
    {
        compareObjectNameRow<Ui_HeightSystem, QDialog>();
    }

    void widgetsAndLayouts()
    {
        // Only an empty string passes; any text placementProblems returns becomes QCOMPARE's
        // failure message.
        QCOMPARE(placementProblems(m_top.get(), kPlacements), QString());
        QCOMPARE(m_ui.gridLayout->contentsMargins(), QMargins(0, 0, 0, 0));
        // Captions and fields are placed from column 1 onward, so the first cell of the first row
        // must stay empty.
        QCOMPARE(m_ui.gridLayout->itemAtPosition(0, 0), nullptr);
    }

    void membersInCreationOrder()
    {
#define MEMBER(m) offsetof(Ui_HeightSystem, m)
        // offsetof gives each member's byte offset inside Ui_HeightSystem, so the list is sorted
        // only if the members are declared in exactly this order. The order is not the grid's:
        // label_2 comes before label, and SB_ZSpeed comes before SB_HeadtoPaper. It therefore
        // cannot be rebuilt from kPlacements.
        const size_t order[] = { MEMBER(Btn_Measure), MEMBER(Btn_StartPrint), MEMBER(Btn_CancelPrint),
            MEMBER(gridLayoutWidget), MEMBER(gridLayout), MEMBER(label_2), MEMBER(label), MEMBER(label_3),
            MEMBER(label_4), MEMBER(SB_ZSpeed), MEMBER(label_5), MEMBER(label_6), MEMBER(SB_HeadtoPaper),
            MEMBER(SB_DetectorHeight), MEMBER(SB_XPosition), MEMBER(SB_PaperThick), MEMBER(SB_YPosition),
            MEMBER(LB_Info) };
#undef MEMBER
        QVERIFY(std::is_sorted(std::begin(order), std::end(order)));
    }

    void dialog()
    {
        // QFont::family returns the family the form requests, so the name check does not depend on
        // which fonts are installed.
        QCOMPARE(m_top->size(), QSize(492, 248));
        QCOMPARE(m_top->windowTitle(), QStringLiteral("Height System"));
        QCOMPARE(m_top->font().family(), QStringLiteral("SimSun-ExtB"));
        QCOMPARE(m_top->font().pointSize(), 10);
        QVERIFY(!m_top->font().bold());
        QVERIFY(!m_top->font().kerning());
        // The image-button sheet sits on the dialog so that all three buttons get it.
        QVERIFY(m_top->styleSheet().contains(QLatin1String("QPushButton")));
        QVERIFY(m_top->styleSheet().contains(QLatin1String("url(:/background/bt2.png)")));
        QVERIFY(m_top->styleSheet().contains(QLatin1String("url(:/background/bt2_disable.png)")));
    }

    void geometryAndTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // The three buttons share y 200 and a size of 91 by 41, and their x positions step by 100:
        // 190, 290, 390.
        QTest::newRow("measure") << "Btn_Measure" << QRect(190, 200, 91, 41) << "Measure";
        QTest::newRow("print") << "Btn_StartPrint" << QRect(290, 200, 91, 41) << "Print";
        QTest::newRow("cancel") << "Btn_CancelPrint" << QRect(390, 200, 91, 41) << "Cancel";
        QTest::newRow("grid") << "gridLayoutWidget" << QRect(10, 10, 471, 131) << QString();
        QTest::newRow("status") << "LB_Info" << QRect(10, 150, 471, 31) << "";
    }
    void geometryAndTexts()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        auto *widget = m_top->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
        // A null QString in the text column skips the caption check, as for the grid row. The
        // status row's "" is empty but not null, so its caption must match an empty text.
        if (!text.isNull())
            QCOMPARE(captionOf(widget), text);
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Left-hand captions are label to label_3, and right-hand ones are label_4 to label_6,
        // matching columns 1 and 3 in kPlacements. Texts are compared character for character.
        QTest::newRow("head to paper") << "label"
                                       << "Head to Paper:";
        QTest::newRow("detector") << "label_2"
                                  << "Detector Height:";
        QTest::newRow("x position") << "label_3"
                                    << "X Positon:";
        // the right-hand captions end in the full-width colon
        QTest::newRow("z speed") << "label_4" << QString::fromUtf8("Z Axis Speed\uff1a");
        QTest::newRow("paper thick") << "label_5" << QString::fromUtf8("Paper Thick\uff1a");
        QTest::newRow("y position") << "label_6" << QString::fromUtf8("Y Position\uff1a");
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        auto *label = m_top->findChild<QLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
    }

    void statusLine()
    {
        QLabel *info = m_ui.LB_Info;
        // The status line starts with no text. Its boxed look comes from both the Box frame shape
        // and the border and corner radius in its own style sheet.
        QCOMPARE(info->text(), QString());
        QCOMPARE(info->frameShape(), QFrame::Box);
        QVERIFY(info->styleSheet().contains(QLatin1String("1px solid gray")));
        QVERIFY(info->styleSheet().contains(QLatin1String("Silver")));
        QVERIFY(info->styleSheet().contains(QLatin1String("border-radius: 4px")));
    }

    // Before the dialog loads its values only the form's own bounds hold.
    void zSpeedRefusesOutOfRange()
    {
        QSpinBox *speed = m_ui.SB_ZSpeed;
        // setValue outside 1 to 8 clamps instead of failing: 0 becomes 1 and 9 becomes 8.
        QCOMPARE(speed->minimum(), 1);
        QCOMPARE(speed->maximum(), 8);
        speed->setValue(0);
        QCOMPARE(speed->value(), 1);
        speed->setValue(9);
        QCOMPARE(speed->value(), 8);
        // typed by the operator: "9" is not accepted either
        speed->setValue(5);
        // Starting from a known 5 and selecting all makes the typed 9 replace the whole text. The
        // spin box's validator refuses a number above the maximum, and interpretText then commits
        // whatever text remains.
        speed->selectAll();
        QTest::keyClicks(speed, QStringLiteral("9"));
        speed->interpretText();
        QVERIFY(speed->value() != 9);
    }

    void doubleFieldBounds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("tooLow");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("tooHigh");
        QTest::addColumn<double>("maximum");
        // Qt's own default upper bound (99.99, shown with one decimal) where the form sets none.
        QTest::newRow("head to paper") << "SB_HeadtoPaper" << 0.9 << 1.0 << 1000.0 << 100.0;
        // Each row holds a value just past each bound and the value it must clamp to. Detector
        // height has a set upper bound of 5.0, so 5.1 comes back as 5.0.
        QTest::newRow("detector height") << "SB_DetectorHeight" << 0.9 << 1.0 << 5.1 << 5.0;
        // Paper thickness starts at 0.1, so 0.0 lies below it. The two position fields keep
        // QDoubleSpinBox's default lower bound of 0.0, which -1.0 is clamped to.
        QTest::newRow("paper thick") << "SB_PaperThick" << 0.0 << 0.1 << 1000.0 << 100.0;
        QTest::newRow("x position") << "SB_XPosition" << -1.0 << 0.0 << 1000.0 << 100.0;
        QTest::newRow("y position") << "SB_YPosition" << -1.0 << 0.0 << 1000.0 << 100.0;
    }
    void doubleFieldBounds()
    {
        QFETCH(QString, name);
        QFETCH(double, tooLow);
        QFETCH(double, minimum);
        QFETCH(double, tooHigh);
        QFETCH(double, maximum);
        auto *field = m_top->findChild<QDoubleSpinBox *>(name);
        QVERIFY(field);
        QCOMPARE(field->decimals(), 1);
        field->setValue(tooLow);
        QCOMPARE(field->value(), minimum);
        field->setValue(tooHigh);
        QCOMPARE(field->value(), maximum);
        // Adding 0.26 and expecting 0.3 shows that values are rounded to the single decimal: for
        // head to paper, 1.26 becomes 1.3 and is shown as "1.3". QCOMPARE compares doubles
        // fuzzily, so 0.1 + 0.3 for paper thickness still equals the stored 0.4.
        field->setValue(minimum + 0.26);
        QCOMPARE(field->value(), minimum + 0.3);
        QCOMPARE(field->text(), QString::number(minimum + 0.3, 'f', 1));
    }

    void showsWithoutStyleSheetWarnings()
    {
        // The extra parentheses keep the comma between the two template arguments from splitting
        // QCOMPARE's macro arguments.
        QCOMPARE((styleSheetWarningsWhenShown<Ui_HeightSystem, QDialog>()), QStringList());
    }

private:
    // Owns the dialog. m_ui holds pointers into its children, which stay valid only until the next
    // init replaces it.
    std::unique_ptr<QDialog> m_top;
    Ui_HeightSystem m_ui;
};

// Expands to a main function that creates the application object and runs every private slot above
// in the order declared.
QTEST_MAIN(tst_form_HeightSystem)
#include "tst_form_HeightSystem.moc"
