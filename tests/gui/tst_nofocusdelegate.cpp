#include "NoFocusDelegate.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

// The job tables' delegate paints a focused cell like any other.
class TestNoFocusDelegate : public QObject
{
    Q_OBJECT

    static QImage paintCell(
        const QStyledItemDelegate &delegate, const QModelIndex &index, QStyle::State state)
    {
        QImage image(120, 24, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = QStyle::State_Enabled | QStyle::State_Active | state;
        QPainter painter(&image);
        delegate.paint(&painter, option, index);
        return image;
    }

private slots:
    void focusFrameIsNotPainted_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("plain") << int(QStyle::State_None);
        QTest::newRow("selected") << int(QStyle::State_Selected);
    }
    void focusFrameIsNotPainted()
    {
        QFETCH(int, state);
        QStandardItemModel model(1, 1);
        model.setItem(0, 0, new QStandardItem(QStringLiteral("job.prn")));
        const QModelIndex index = model.index(0, 0);
        const QStyle::State base(state);
        // A view sets both after keyboard navigation; styles draw the frame then.
        const QStyle::State focused = base | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;

        NoFocusDelegate delegate;
        QCOMPARE(delegate.parent(), nullptr);
        QCOMPARE(paintCell(delegate, index, focused),
            paintCell(delegate, index, base | QStyle::State_KeyboardFocusChange));
        // The plain delegate does draw one, so the comparison above can fail.
        QStyledItemDelegate plain;
        QVERIFY(paintCell(plain, index, focused)
            != paintCell(plain, index, base | QStyle::State_KeyboardFocusChange));
    }
};

QTEST_MAIN(TestNoFocusDelegate)
#include "tst_nofocusdelegate.moc"
