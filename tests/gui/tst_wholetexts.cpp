/*
 * Builds a small form page of fixed-size widgets, fills it with short or long texts, and runs
 * WholeTexts::fitToTexts once the page is shown. Page records each widget's minimum and maximum
 * size under its class name, so a case compares the limits before and after fitting. Short texts
 * must leave every limit as it was; long texts may only raise limits, and then each text must be
 * fully visible with every widget inside the group's contents.
 */
#include "WholeTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtTest>

#include <map>
#include <memory>

namespace {

// Texts: the button caption, the combo box's second item, the line edit's value and the list rows.
struct Texts
{
    QString button;
    QString item;
    QString value;
    QStringList rows;
};

// A page as a form draws it: a group of fixed width holding a button, a combo
// box and a line edit of the sizes the form gives, and a short list.
struct Page
{
    QWidget page;
    // Created without parents; the layouts below reparent them under the page, whose destruction
    // then deletes them.
    QGroupBox *group = new QGroupBox(QStringLiteral("Group"));
    QPushButton *button = new QPushButton;
    QComboBox *combo = new QComboBox;
    QLineEdit *edit = new QLineEdit;
    QListWidget *list = new QListWidget;

    explicit Page(const Texts &texts)
    {
        auto *grid = new QGridLayout(group);
        grid->addWidget(button, 0, 0);
        grid->addWidget(combo, 0, 1);
        grid->addWidget(edit, 1, 0);
        grid->addWidget(list, 1, 1);
        (new QHBoxLayout(&page))->addWidget(group);
        // The form's sizes: a group 320 wide, a combo box of fixed width 120, an edit of exactly
        // 60 and a list between 60 and 80 high.
        group->setFixedWidth(320);
        button->setMinimumWidth(80);
        button->setMaximumWidth(100);
        combo->setFixedWidth(120);
        edit->setMinimumWidth(60);
        edit->setMaximumWidth(60);
        list->setMinimumHeight(60);
        list->setMaximumHeight(80);
        button->setText(texts.button);
        combo->addItems({ QStringLiteral("A"), texts.item });
        edit->setText(texts.value);
        list->addItems(texts.rows);
        // Each class appears once, so class names serve as unique keys for sizeLimits.
        for (QWidget *w : fields())
            w->setObjectName(QString::fromLatin1(w->metaObject()->className()));
    }

    // The group comes first so that mid(1) yields just the widgets inside it.
    QList<QWidget *> fields() const { return { group, button, combo, edit, list }; }

    // Every size the widgets may take, by widget.
    std::map<QString, std::pair<QSize, QSize>> sizeLimits() const
    {
        // An ordered map, so QCOMPARE can compare two snapshots as a whole.
        std::map<QString, std::pair<QSize, QSize>> limits;
        for (const QWidget *w : fields())
            limits[w->objectName()] = { w->minimumSize(), w->maximumSize() };
        return limits;
    }

    // Shown as a page is, fitted from its showEvent, and laid out.
    void showFitted()
    {
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Called once the window is exposed, as a page's showEvent would; the short wait lets the
        // layout pass run before geometry is read.
        WholeTexts::fitToTexts(&page);
        QTest::qWait(20);
    }
};

const Texts kShort { QStringLiteral("OK"), QStringLiteral("B"), QStringLiteral("7"),
    { QStringLiteral("one"), QStringLiteral("two") } };
// Longer texts and more rows than kShort, for the case that expects fitting to make room.
const Texts kLong { QStringLiteral("A caption much wider than the button"),
    QStringLiteral("An item much wider than the box"), QStringLiteral("1234567890123456789"),
    { QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four"),
        QStringLiteral("five") } };

} // namespace

// Fitting a page to its texts: what fits keeps the form's sizes, what does
// not widens (or heightens) until it does, and its group with it.
class TestWholeTexts : public QObject
{
    Q_OBJECT

private slots:
    void textsThatFitKeepTheFormsSizes()
    {
        Page page(kShort);
        const auto before = page.sizeLimits();
        page.showFitted();
        QCOMPARE(page.sizeLimits(), before);
    }

    void whatDoesNotFitWidensAndNothingNarrows()
    {
        Page page(kLong);
        const auto before = page.sizeLimits();
        page.showFitted();
        for (const auto &[name, limits] : page.sizeLimits()) {
            // Only widths are compared, so heights may change in either direction.
            QVERIFY2(limits.first.width() >= before.at(name).first.width(), qPrintable(name));
            QVERIFY2(limits.second.width() >= before.at(name).second.width(), qPrintable(name));
        }

        QVERIFY(page.button->width() >= page.button->minimumSizeHint().width());

        // The style's edit-field rect leaves out the frame and the arrow, giving the width the
        // item text has to fit in.
        QStyleOptionComboBox opt;
        opt.initFrom(page.combo);
        const QRect field = page.combo->style()->subControlRect(
            QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, page.combo);
        QVERIFY(page.combo->fontMetrics().horizontalAdvance(kLong.item) < field.width());

        QVERIFY(page.edit->width() > page.edit->fontMetrics().horizontalAdvance(kLong.value));

        // Every row must lie inside the viewport, so none needs scrolling to be seen.
        const QRect view = page.list->viewport()->rect();
        for (int row = 0; row < page.list->count(); ++row)
            QVERIFY2(
                view.contains(page.list->visualItemRect(page.list->item(row))), qPrintable(kLong.rows[row]));

        // Widgets are checked against the group's contents rect, so the group must have widened
        // along with them.
        const QRect inside = page.group->contentsRect();
        for (const QWidget *w : page.fields().mid(1))
            QVERIFY2(inside.contains(w->geometry()), qPrintable(w->objectName()));
    }
};

QTEST_MAIN(TestWholeTexts)
#include "tst_wholetexts.moc"
