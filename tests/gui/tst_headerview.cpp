/*
 * Checks HeaderView inside a shown QTableWidget. A full left click anywhere on the header flips
 * its check state and emits checkStausChange with the new state, while QHeaderView's own
 * sectionPressed still fires. slot_HeaderCheckState sets the state without any signal. Checking
 * changes pixels in section 0 only. Each test builds its own Table, so no state carries between
 * rows.
 */
#include "HeaderView.h"

#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

// The job table's header with its check-all box, pressed as an operator would.
class TestHeaderView : public QObject
{
    Q_OBJECT

    struct Table
    {
        QTableWidget widget { 3, 6 };
        HeaderView *header = nullptr;
        Table()
        {
            // Parented to the widget, so the header is destroyed with it; setHorizontalHeader then
            // replaces the default header.
            header = new HeaderView(Qt::Horizontal, &widget);
            header->setSectionsClickable(true);
            widget.setHorizontalHeader(header);
            widget.resize(700, 200);
            widget.show();
        }
        // Centre of a section in viewport coordinates: a section at position 100 and width 80
        // gives x 140, at half the header's height.
        QPoint sectionMiddle(int section) const
        {
            return QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                header->height() / 2);
        }
    };

private slots:
    void pressOnAnySectionTogglesTheBox_data()
    {
        QTest::addColumn<int>("section");
        QTest::newRow("check-box section") << 0;
        QTest::newRow("file name") << 1;
        QTest::newRow("last, stretched") << 5;
    }
    void pressOnAnySectionTogglesTheBox()
    {
        QFETCH(int, section);
        Table table;
        // Section positions are only meaningful once the header is laid out and shown, so pressing
        // waits for exposure.
        QVERIFY(QTest::qWaitForWindowExposed(&table.widget));
        QSignalSpy toggled(table.header, &HeaderView::checkStausChange);
        QSignalSpy pressed(table.header, &QHeaderView::sectionPressed);
        QVERIFY(!table.header->isChecked());

        QTest::mousePress(table.header->viewport(), Qt::LeftButton, {}, table.sectionMiddle(section));
        QTest::mouseRelease(table.header->viewport(), Qt::LeftButton, {}, table.sectionMiddle(section));
        QVERIFY(table.header->isChecked());
        QCOMPARE(toggled.size(), 1);
        QCOMPARE(toggled.at(0).at(0).toBool(), true);
        // The header's own press handling still runs.
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.at(0).at(0).toInt(), section);

        // A second full click on the same section turns the box off again and is the second
        // signal, carrying false.
        QTest::mouseClick(table.header->viewport(), Qt::LeftButton, {}, table.sectionMiddle(section));
        QVERIFY(!table.header->isChecked());
        QCOMPARE(toggled.size(), 2);
        QCOMPARE(toggled.at(1).at(0).toBool(), false);
    }

    // The job page sets the box when the rows change; that must not come
    // back to it as an operator's toggle.
    void slotSetsTheBoxWithoutEmitting()
    {
        Table table;
        QSignalSpy toggled(table.header, &HeaderView::checkStausChange);
        table.header->slot_HeaderCheckState(true);
        QVERIFY(table.header->isChecked());
        // Setting the state it already has is accepted too, still without a signal.
        table.header->slot_HeaderCheckState(true);
        QVERIFY(table.header->isChecked());
        table.header->slot_HeaderCheckState(false);
        QVERIFY(!table.header->isChecked());
        QCOMPARE(toggled.size(), 0);
        // A press after the job page unchecked it checks it again.
        table.header->slot_HeaderCheckState(true);
        // The slot left the box checked, so this click unchecks it and the single signal carries
        // false.
        QTest::mouseClick(table.header->viewport(), Qt::LeftButton, {}, table.sectionMiddle(2));
        QCOMPARE(toggled.size(), 1);
        QCOMPARE(toggled.at(0).at(0).toBool(), false);
    }

    void boxIsDrawnInTheFirstSectionOnly()
    {
        Table table;
        QVERIFY(QTest::qWaitForWindowExposed(&table.widget));
        const QRect first(0, 0, table.header->sectionSize(0), table.header->height());
        // Everything right of section 0, taken from the header's width so the stretched last
        // section is included.
        const QRect rest(first.width(), 0, table.header->width() - first.width(), table.header->height());
        const QImage off = table.header->grab().toImage();
        table.header->slot_HeaderCheckState(true);
        const QImage on = table.header->grab().toImage();
        QVERIFY(off.copy(first) != on.copy(first));
        // Section 0 must change when checked while the rest stays pixel-identical.
        QCOMPARE(off.copy(rest), on.copy(rest));
    }
};

QTEST_MAIN(TestHeaderView)
#include "tst_headerview.moc"
