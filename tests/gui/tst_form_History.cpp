// The print-history dialog's form: the four buttons above the history table,
// the table's columns and rows before the dialog fills it, and the size limits.
#include "FormTestSupport.h"
#include "ui_History.h"

#include <QDialog>
#include <QHeaderView>
#include <QTableWidget>
#include <QtTest>

using namespace FormTest;

namespace {

// Only the buttons and the table are listed. The button row sits above the table in the grid's
// single column. horizontalLayout skips index 2, which holds the spacer checked in
// widgetsAndLayouts.
const Placement kPlacements[] = {
    { "gridLayout", "QGridLayout", "History", kSetOnWidget },
    { "q_tbWgtHistoryList", "QTableWidget", "gridLayout", 1, 0 },
    { "horizontalLayout", "QHBoxLayout", "gridLayout", 0, 0 },
    { "q_btnActivate", "QPushButton", "horizontalLayout", 0 },
    { "q_btnDelete", "QPushButton", "horizontalLayout", 1 },
    { "q_btnClear", "QPushButton", "horizontalLayout", 3 },
    { "q_btnExport", "QPushButton", "horizontalLayout", 4 },
};

} // namespace

class tst_form_History : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test. A new dialog matters here because dialogTitleAndSizeLimits resizes
    // it.
    void init()
    {
        m_top.reset(new QDialog);
        m_ui.setupUi(m_top.get());
    }

    void objectNameOnlyForUnnamedTop_data()
    {
        addObjectNameRows(QStringLiteral("History"), QStringLiteral("historyDialog"));
    }
    void objectNameOnlyForUnnamedTop()
    {
        compareObjectNameRow<Ui_History, QDialog>();
    }

    void widgetsAndLayouts()
    {
        QCOMPARE(placementProblems(m_top.get(), kPlacements), QString());
        // Index 2 of horizontalLayout lies between Delete at 1 and Clear at 3. The spacer there is
        // checked on its own because kPlacements lists only widgets and layouts.
        QCOMPARE(checkSpacer(m_top.get(), { "horizontalLayout", 2, -1, 40, 20, true }), QString());
    }

    void membersInCreationOrder()
    {
#define MEMBER(m) offsetof(Ui_History, m)
        // Byte offsets ascend only if the members are declared in this order. horizontalSpacer is
        // declared between the Delete and Clear buttons, the same place it takes in the layout.
        const size_t order[] = { MEMBER(gridLayout), MEMBER(q_tbWgtHistoryList), MEMBER(horizontalLayout),
            MEMBER(q_btnActivate), MEMBER(q_btnDelete), MEMBER(horizontalSpacer), MEMBER(q_btnClear),
            MEMBER(q_btnExport) };
#undef MEMBER
        QVERIFY(std::is_sorted(std::begin(order), std::end(order)));
    }

    void dialogTitleAndSizeLimits()
    {
        QCOMPARE(m_top->windowTitle(), QStringLiteral("Print History"));
        QCOMPARE(m_top->size(), QSize(800, 600));
        QCOMPARE(m_top->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(m_top->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(m_top->baseSize(), QSize(800, 0));

        // resize clamps to the dialog's minimum and maximum sizes, so one request far below and
        // one far above reveal both limits. 100 by 100 comes back as 800 by 600, the starting
        // size, and 5000 by 5000 comes back as 1200 by 800.
        m_top->resize(100, 100);
        QCOMPARE(m_top->size(), QSize(800, 600));
        m_top->resize(5000, 5000);
        QCOMPARE(m_top->size(), QSize(1200, 800));
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("activate") << "q_btnActivate"
                                  << "Activate";
        QTest::newRow("delete") << "q_btnDelete"
                                << "Delete";
        QTest::newRow("clear") << "q_btnClear"
                               << "Clear";
        QTest::newRow("export") << "q_btnExport"
                                << "Export";
    }
    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        auto *button = m_top->findChild<QPushButton *>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), text);
        // Equal minimum and maximum sizes fix every button at 80 by 48 whatever its text.
        QCOMPARE(button->minimumSize(), QSize(80, 48));
        QCOMPARE(button->maximumSize(), QSize(80, 48));
        // Only fragments of each button's sheet are looked for, so its other rules can change
        // without failing this test.
        QVERIFY(button->styleSheet().contains(QLatin1String("url(:/background/bt2.png)")));
        QVERIFY(button->styleSheet().contains(QLatin1String("url(:/background/bt2_press.png)")));
    }

    void historyTableBeforeFilling()
    {
        QTableWidget *table = m_ui.q_tbWgtHistoryList;
        QCOMPARE(table->columnCount(), 5);
        // The form creates 50 rows in advance but no cell items, so item() returns null for every
        // cell until the dialog fills them. The nested loop checks all 250 cells.
        QCOMPARE(table->rowCount(), 50);
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                QVERIFY(!table->item(row, column));

        // Column 0 has a header item, but with empty text and no alignment, unlike the captioned
        // columns after it.
        QTableWidgetItem *first = table->horizontalHeaderItem(0);
        QVERIFY(first);
        QCOMPARE(first->text(), QString());
        QCOMPARE(first->textAlignment(), 0); // not set: the header's own alignment applies
        const QStringList headers = { QStringLiteral("File Name"), QStringLiteral("Print Date"),
            QStringLiteral("Print Time"), QStringLiteral("Printed Len(m)") };
        // headers is offset by one because column 0 has no caption: column 3 reads headers.at(2),
        // "Print Time".
        for (int column = 1; column <= 4; ++column) {
            QTableWidgetItem *item = table->horizontalHeaderItem(column);
            QVERIFY(item);
            QCOMPARE(item->text(), headers.at(column - 1));
            QCOMPARE(item->textAlignment(), int(Qt::AlignCenter));
            QCOMPARE(item->font().pointSize(), 10);
        }
    }

    void historyTableBehaviour()
    {
        QTableWidget *table = m_ui.q_tbWgtHistoryList;
        QVERIFY(table->isEnabled());
        QCOMPARE(table->minimumWidth(), 400);
        QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        // With the horizontal scroll bar always off, the stretched last section takes the width
        // left after the other sections, each 120 pixels by default.
        QCOMPARE(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(table->hasAutoScroll());
        // Cells are never edited in place, and SelectRows makes a click select a whole history
        // row.
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Dragging stays off after the drag-and-drop mode is set (the mode would
        // switch it back on): history rows are not to be dragged over one
        // another. Qt then reports the mode as drop-only.
        QVERIFY(!table->dragEnabled());
        QVERIFY(table->acceptDrops());
        QCOMPARE(table->dragDropMode(), QAbstractItemView::DropOnly);
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(table->showGrid());
        QVERIFY(!table->isSortingEnabled());
        QVERIFY(table->wordWrap());
        QVERIFY(table->isCornerButtonEnabled());

        QHeaderView *horizontal = table->horizontalHeader();
        QVERIFY(!horizontal->isHidden());
        QVERIFY(!horizontal->cascadingSectionResizes());
        QCOMPARE(horizontal->defaultSectionSize(), 120);
        QVERIFY(!horizontal->isSortIndicatorShown());
        QVERIFY(horizontal->stretchLastSection());
        QHeaderView *vertical = table->verticalHeader();
        QVERIFY(!vertical->cascadingSectionResizes());
        QVERIFY(!vertical->isSortIndicatorShown());
        QVERIFY(!vertical->stretchLastSection());
    }

    void showsWithoutStyleSheetWarnings()
    {
        // Parenthesised because of the comma in the template argument list.
        QCOMPARE((styleSheetWarningsWhenShown<Ui_History, QDialog>()), QStringList());
    }

private:
    // Owns the dialog and so the widgets that m_ui points at.
    std::unique_ptr<QDialog> m_top;
    Ui_History m_ui;
};

QTEST_MAIN(tst_form_History)
#include "tst_form_History.moc"
