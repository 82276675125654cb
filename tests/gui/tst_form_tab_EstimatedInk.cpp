// The estimated-ink window's form: the job list and the eight ink channels,
// each with its ink-drop picture, caption and (still empty) value.
#include "FormTestSupport.h"
#include "ui_tab_EstimatedInk.h"

#include <QTableWidget>
#include <QtTest>

using namespace FormTest;

namespace {

// Each entry names a widget or layout, its class, its parent and its place there. kSetOnWidget
// takes the place of an index when the parent is a widget rather than a layout. Index 2 of
// verticalLayout and indices 0 and 2 of the two heading rows are left out here because spacers
// hold them (see kSpacers).
const Placement kPlacements[] = {
    { "verticalLayout", "QVBoxLayout", "tab_EstimatedInk", kSetOnWidget },
    { "horizontalLayout_3", "QHBoxLayout", "verticalLayout", 0 },
    { "q_lbInkConsume_2", "QLabel", "horizontalLayout_3", 1 },
    { "q_tabWidtFilesList", "QTableWidget", "verticalLayout", 1 },
    { "horizontalLayout", "QHBoxLayout", "verticalLayout", 3 },
    { "q_lbInkConsume", "QLabel", "horizontalLayout", 1 },
    { "horizontalLayout_2", "QHBoxLayout", "verticalLayout", 4 },
    { "gridLayout_2", "QGridLayout", "horizontalLayout_2", 1 },
};

// Spacers are given as layout, index, -1, width, height and a flag; the flag is false only for the
// one in verticalLayout. Each heading and the grid sit between a pair of 40x20 spacers at 0 and 2.
// The 17x13 spacer sits between the job list and the ink heading.
const SpacerPlacement kSpacers[] = {
    { "horizontalLayout_3", 0, -1, 40, 20, true },
    { "horizontalLayout_3", 2, -1, 40, 20, true },
    { "verticalLayout", 2, -1, 17, 13, false },
    { "horizontalLayout", 0, -1, 40, 20, true },
    { "horizontalLayout", 2, -1, 40, 20, true },
    { "horizontalLayout_2", 0, -1, 40, 20, true },
    { "horizontalLayout_2", 2, -1, 40, 20, true },
};

// One row per channel, in the order C, M, Y, K, Or, R, B, Lk.
struct Channel
{
    // Suffix of the picture and value labels' object names, so channel 4 uses q_lbInkIcon_4 and
    // q_lbestimatedInkCost_4.
    int index;
    const char *picture;
    const char *caption;
    // The caption labels' numbering does not follow the channel index (C is q_lbInkCost_11), so
    // each name is listed explicitly.
    const char *captionLabel;
    // Grid row 0 to 3 inside gridLayout_2; the left and right groups of four share these rows.
    int row;
    int column; // of the picture; caption and value follow
};
// C, M, Y and K fill grid column 0 from top to bottom, and Or, R, B and Lk fill column 3. Each
// channel takes three adjacent grid columns: 0 to 2 on the left, 3 to 5 on the right.
const Channel kChannels[] = {
    { 0, ":/icon/ink_C.png", "C:", "q_lbInkCost_11", 0, 0 },
    { 1, ":/icon/ink_M.png", "M:", "q_lbInkCost_9", 1, 0 },
    { 2, ":/icon/ink_Y.png", "Y:", "q_lbInkCost_8", 2, 0 },
    { 3, ":/icon/ink_K.png", "K:", "q_lbInkCost_10", 3, 0 },
    { 4, ":/icon/ink_Or.png", "Or:", "q_lbInkCost_14", 0, 3 },
    { 5, ":/icon/ink_R.png", "R:", "q_lbInkCost_13", 1, 3 },
    { 6, ":/icon/ink_B.png", "B:", "q_lbInkCost_15", 2, 3 },
    { 7, ":/icon/ink_Lk.png", "Lk:", "q_lbInkCost_12", 3, 3 },
};

} // namespace

class tst_form_tab_EstimatedInk : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function, so each test gets a freshly built form. reset
    // deletes the previous top widget with all its children, and setupUi then points every m_ui
    // member at the new ones.
    void init()
    {
        m_top.reset(new QWidget);
        m_ui.setupUi(m_top.get());
    }

    void objectNameOnlyForUnnamedTop_data()
    {
        addObjectNameRows(QStringLiteral("tab_EstimatedInk"), QStringLiteral("inkWindow"));
    }
    void objectNameOnlyForUnnamedTop()
    {
        compareObjectNameRow<Ui_tab_EstimatedInk>();
    }

    void windowAndHeadings()
    {
        QCOMPARE(m_top->size(), QSize(726, 372));
        QCOMPARE(m_top->windowTitle(), QStringLiteral("Form"));
        // Both helpers pass only when they return an empty string, so any mismatch they report
        // appears in the failure message as the actual value.
        QCOMPARE(placementProblems(m_top.get(), kPlacements), QString());
        QCOMPARE(spacerProblems(m_top.get(), kSpacers), QString());
        QCOMPARE(m_ui.verticalSpacer->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(m_ui.q_lbInkConsume_2->text(), QStringLiteral("Job List"));
        QCOMPARE(m_ui.q_lbInkConsume->text(), QStringLiteral("Estimated Ink Amount(ml)"));
        // Both headings are locked to exactly 18 pixels high by an equal minimum and maximum plus
        // a Fixed vertical policy.
        for (QLabel *heading : { m_ui.q_lbInkConsume_2, m_ui.q_lbInkConsume }) {
            QCOMPARE(heading->minimumHeight(), 18);
            QCOMPARE(heading->maximumHeight(), 18);
            QCOMPARE(heading->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        }
    }

    void jobList()
    {
        QTableWidget *list = m_ui.q_tabWidtFilesList;
        QCOMPARE(list->columnCount(), 2);
        // The form ships only the two header items and no rows.
        QCOMPARE(list->rowCount(), 0);
        const QStringList headers = { QStringLiteral("File Name"), QStringLiteral("Actual Job Len(m)") };
        for (int column = 0; column < 2; ++column) {
            QTableWidgetItem *item = list->horizontalHeaderItem(column);
            QVERIFY(item);
            QCOMPARE(item->text(), headers.at(column));
            // textAlignment returns an int, hence the cast of Qt::AlignCenter for the comparison.
            QCOMPARE(item->textAlignment(), int(Qt::AlignCenter));
        }
    }

    void channels_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("captionLabel");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        // The caption doubles as the data-row tag, so a failure names the channel, for example
        // "Or:". The eight captions are all distinct.
        for (const Channel &c : kChannels)
            QTest::newRow(c.caption) << c.index << c.picture << c.caption << c.captionLabel << c.row
                                     << c.column;
    }
    void channels()
    {
        QFETCH(int, index);
        QFETCH(QString, picture);
        QFETCH(QString, caption);
        QFETCH(QString, captionLabel);
        QFETCH(int, row);
        QFETCH(int, column);
        // For index 4 this gives q_lbInkIcon_4 and q_lbestimatedInkCost_4.
        const QByteArray iconName = "q_lbInkIcon_" + QByteArray::number(index);
        const QByteArray valueName = "q_lbestimatedInkCost_" + QByteArray::number(index);
        const QByteArray captionName = captionLabel.toLatin1();
        // The three byte arrays above must outlive cells, because each entry keeps only their
        // constData pointer. For Or at row 0, column 3, the expected cells are (0,3) for the
        // picture, (0,4) for the caption and (0,5) for the value.
        const Placement cells[] = { { iconName.constData(), "QLabel", "gridLayout_2", row, column },
            { captionName.constData(), "QLabel", "gridLayout_2", row, column + 1 },
            { valueName.constData(), "QLabel", "gridLayout_2", row, column + 2 } };
        QCOMPARE(placementProblems(m_top.get(), cells), QString());

        auto *icon = m_top->findChild<QLabel *>(QLatin1String(iconName));
        auto *label = m_top->findChild<QLabel *>(captionLabel);
        auto *value = m_top->findChild<QLabel *>(QLatin1String(valueName));
        // The picture survives retranslateUi's empty text: the drop stays visible.
        QVERIFY(samePicture(icon->pixmap(Qt::ReturnByValue), picture));
        QCOMPARE(icon->text(), QString());
        // The picture label is fixed at 24x24 by an equal minimum and maximum size.
        QCOMPARE(icon->minimumSize(), QSize(24, 24));
        QCOMPARE(icon->maximumSize(), QSize(24, 24));
        QCOMPARE(icon->font().family(), QStringLiteral("Miriam Fixed"));

        QCOMPARE(label->text(), caption);
        QCOMPARE(value->text(), QString()); // no estimate yet
        // Caption and value share one text style: a 10-point kerned font, silver text, no frame,
        // left and vertically centred alignment, and a fixed height of at least 24.
        for (QLabel *text : { label, value }) {
            QCOMPARE(text->font().family(), QStringLiteral("Miriam Fixed"));
            QCOMPARE(text->font().pointSize(), 10);
            QVERIFY(text->font().kerning());
            QCOMPARE(text->styleSheet(), QStringLiteral("color: Silver;"));
            QCOMPARE(text->frameShape(), QFrame::NoFrame);
            QCOMPARE(text->alignment(), Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
            QCOMPARE(text->minimumHeight(), 24);
            QCOMPARE(text->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        }
    }

    void widestValueLabels()
    {
        // Only the first label of each column carries a minimum width and an Expanding horizontal
        // policy: 110 pixels for C (index 0) and 100 for Or (index 4).
        QCOMPARE(m_ui.q_lbestimatedInkCost_0->minimumWidth(), 110);
        QCOMPARE(m_ui.q_lbestimatedInkCost_4->minimumWidth(), 100);
        for (QLabel *value : { m_ui.q_lbestimatedInkCost_0, m_ui.q_lbestimatedInkCost_4 }) {
            QCOMPARE(value->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(value->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        }
    }

    void membersInCreationOrder()
    {
// offsetof gives each Ui member's byte position. Members with the same access sit at rising
// addresses in declaration order, so a sorted array proves they are declared in exactly this
// sequence. That sequence interleaves icons, captions and values out of channel order.
#define MEMBER(m) offsetof(Ui_tab_EstimatedInk, m)
        const size_t order[] = { MEMBER(verticalLayout), MEMBER(horizontalLayout_3), MEMBER(q_lbInkConsume_2),
            MEMBER(q_tabWidtFilesList), MEMBER(horizontalLayout), MEMBER(q_lbInkConsume),
            MEMBER(horizontalLayout_2), MEMBER(gridLayout_2), MEMBER(q_lbInkIcon_6),
            MEMBER(q_lbestimatedInkCost_3), MEMBER(q_lbInkCost_9), MEMBER(q_lbestimatedInkCost_6),
            MEMBER(q_lbInkIcon_1), MEMBER(q_lbInkCost_13), MEMBER(q_lbestimatedInkCost_5),
            MEMBER(q_lbInkIcon_3), MEMBER(q_lbInkIcon_2), MEMBER(q_lbInkCost_12),
            MEMBER(q_lbestimatedInkCost_7), MEMBER(q_lbInkCost_8), MEMBER(q_lbInkCost_11),
            MEMBER(q_lbInkCost_14), MEMBER(q_lbestimatedInkCost_1), MEMBER(q_lbInkIcon_4),
            MEMBER(q_lbInkCost_15), MEMBER(q_lbInkIcon_5), MEMBER(q_lbestimatedInkCost_4),
            MEMBER(q_lbestimatedInkCost_2), MEMBER(q_lbInkCost_10), MEMBER(q_lbestimatedInkCost_0),
            MEMBER(q_lbInkIcon_7), MEMBER(q_lbInkIcon_0) };
#undef MEMBER
        QVERIFY(std::is_sorted(std::begin(order), std::end(order)));
    }

    void showsWithoutStyleSheetWarnings()
    {
        QCOMPARE(styleSheetWarningsWhenShown<Ui_tab_EstimatedInk>(), QStringList());
    }

    // isVisible is true only once the label and all its ancestors are shown, so the window has to
    // be exposed first.
    void inkDropShowsWithTheWindow()
    {
        m_top->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_top.get()));
        QVERIFY(m_ui.q_lbInkIcon_0->isVisible());
    }

private:
    // Owns the top widget; m_ui only points into its children.
    std::unique_ptr<QWidget> m_top;
    Ui_tab_EstimatedInk m_ui;
};

// QTEST_MAIN supplies main and the application object. The .moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(tst_form_tab_EstimatedInk)
#include "tst_form_tab_EstimatedInk.moc"
