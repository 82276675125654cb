// The new-waveform dialog's form: a name, the "all colours" choice and one
// check box per colour channel and head.
#include "FormTestSupport.h"
#include "ui_newWaveform.h"

#include <QSet>
#include <QtTest>

using namespace FormTest;

namespace {

// Channel codes in the left-to-right order of each row. Combined with heads 1 to 3 they give the
// 24 box names, e.g. "q_ckK1" through "q_ckLk3".
const QStringList kChannels
    = { QStringLiteral("K"), QStringLiteral("C"), QStringLiteral("M"), QStringLiteral("Y"),
          QStringLiteral("Or"), QStringLiteral("Red"), QStringLiteral("B"), QStringLiteral("Lk") };

} // namespace

// init gives each slot a fresh dialog and cleanup frees it, so m_ui's pointers are valid only
// between the two calls.
class tst_form_newWaveform : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void topWidget();
    void objectNameIsSetOnlyWhenUnnamed();
    void widgetsAndClasses_data();
    void widgetsAndClasses();
    void noUnexpectedNamedWidgets();
    void layoutOfTheDialog();
    void channelBoxes();
    void texts();
    void textsTranslatedInTheFormContext();

private:
    // Owned by the test and deleted in cleanup. m_ui holds raw pointers to its children.
    QDialog *m_top = nullptr;
    Ui_newWaveform m_ui;
};

void tst_form_newWaveform::init()
{
    // QtTest calls init before every slot, so no slot sees changes made by another.
    m_top = new QDialog;
    m_ui.setupUi(m_top);
}

void tst_form_newWaveform::cleanup()
{
    // Deleting the top also deletes every child setupUi created. The pointer is reset so no stale
    // value remains.
    delete m_top;
    m_top = nullptr;
}

void tst_form_newWaveform::topWidget()
{
    QCOMPARE(m_top->objectName(), QStringLiteral("newWaveform"));
    QCOMPARE(m_top->windowModality(), Qt::ApplicationModal);
    QCOMPARE(m_top->size(), QSize(485, 262));
    // The maximum is ten times the starting size, leaving wide room to grow.
    QCOMPARE(m_top->maximumSize(), QSize(4850, 2620));
    QCOMPARE(m_top->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(m_top->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QVERIFY(m_top->autoFillBackground());
    QCOMPARE(m_top->windowTitle(), QStringLiteral("New waveform"));
}

void tst_form_newWaveform::objectNameIsSetOnlyWhenUnnamed()
{
    // A preset name must be kept, and setupUi must still parent its widgets to this dialog.
    SetUpForm<Ui_newWaveform, QDialog> named(QStringLiteral("waveformDialog"));
    QCOMPARE(named.top.objectName(), QStringLiteral("waveformDialog"));
    QCOMPARE(named.ui.groupBox->parentWidget(), &named.top);
}

// 16 fixed rows plus 24 generated check-box rows make 40. That matches the total counted in
// noUnexpectedNamedWidgets.
void tst_form_newWaveform::widgetsAndClasses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    const struct
    {
        const char *name;
        const char *className;
    } rows[] = {
        { "gridLayout_2", "QGridLayout" },
        { "verticalLayout_2", "QVBoxLayout" },
        { "horizontalLayout_2", "QHBoxLayout" },
        { "label_4", "QLabel" },
        { "q_lnWaveformName", "QLineEdit" },
        { "q_lbUserTip", "QLabel" },
        { "horizontalLayout_7", "QHBoxLayout" },
        { "label_5", "QLabel" },
        { "q_rbAllColors", "QRadioButton" },
        { "groupBox", "QGroupBox" },
        { "gridLayout", "QGridLayout" },
        { "horizontalLayout_9", "QHBoxLayout" },
        { "horizontalLayout_11", "QHBoxLayout" },
        { "horizontalLayout", "QHBoxLayout" },
        { "q_btnOk", "QPushButton" },
        { "q_btnCancel", "QPushButton" },
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.className);
    for (int head = 1; head <= 3; ++head) {
        for (const QString &channel : kChannels) {
            // e.g. channel "Or" with head 2 gives "q_ckOr2".
            const QString name = QStringLiteral("q_ck%1%2").arg(channel).arg(head);
            QTest::newRow(qPrintable(name)) << name << QStringLiteral("QCheckBox");
        }
    }
}

void tst_form_newWaveform::widgetsAndClasses()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    // findChildren searches recursively by default. A count of exactly 1 catches both a missing
    // name and a duplicated one.
    const auto found = m_top->findChildren<QObject *>(name);
    QCOMPARE(found.size(), 1);
    // Compares the exact class name, so a subclass in place of the expected class fails.
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
}

void tst_form_newWaveform::noUnexpectedNamedWidgets()
{
    // 16 named widgets and layouts besides the 24 channel boxes.
    int named = 0;
    const auto all = m_top->findChildren<QObject *>();
    for (QObject *object : all) {
        const QString name = object->objectName();
        // Names starting with "qt_" are left out of the count; every other non-empty name counts.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            ++named;
    }
    QCOMPARE(named, 16 + 24);
}

void tst_form_newWaveform::layoutOfTheDialog()
{
    // The cast gives both sides the same pointer type, which QCOMPARE requires.
    QCOMPARE(m_top->layout(), static_cast<QLayout *>(m_ui.gridLayout_2));
    QCOMPARE(itemIndex(m_ui.gridLayout_2, m_ui.verticalLayout_2), 0);

    // The column, top to bottom; spacers are checked by their hints.
    QLayout *column = m_ui.verticalLayout_2;
    // Six items: four widgets or layouts and the two spacers at indexes 1 and 4.
    QCOMPARE(column->count(), 6);
    QCOMPARE(itemIndex(column, m_ui.horizontalLayout_2), 0);
    QCOMPARE(column->itemAt(1)->spacerItem()->sizeHint(), QSize(17, 17));
    // A fixed vertical policy keeps this gap at 17 pixels however tall the dialog gets.
    QCOMPARE(column->itemAt(1)->spacerItem()->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(column->itemAt(1)->spacerItem()->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(itemIndex(column, m_ui.horizontalLayout_7), 2);
    QCOMPARE(itemIndex(column, m_ui.groupBox), 3);
    QCOMPARE(column->itemAt(4)->spacerItem()->sizeHint(), QSize(17, 18));
    QCOMPARE(itemIndex(column, m_ui.horizontalLayout), 5);

    QCOMPARE(itemIndex(m_ui.horizontalLayout_2, m_ui.label_4), 0);
    QCOMPARE(itemIndex(m_ui.horizontalLayout_2, m_ui.q_lnWaveformName), 1);
    QCOMPARE(itemIndex(m_ui.horizontalLayout_2, m_ui.q_lbUserTip), 2);
    QCOMPARE(m_ui.horizontalLayout_2->itemAt(3)->spacerItem()->sizeHint(), QSize(40, 20));

    QCOMPARE(itemIndex(m_ui.horizontalLayout_7, m_ui.label_5), 0);
    QCOMPARE(m_ui.horizontalLayout_7->itemAt(1)->spacerItem()->sizeHint(), QSize(40, 20));
    QCOMPARE(itemIndex(m_ui.horizontalLayout_7, m_ui.q_rbAllColors), 2);

    // Unequal spacers of 122 and 108 on either side of OK and Cancel place the buttons slightly
    // right of centre.
    QCOMPARE(m_ui.horizontalLayout->itemAt(0)->spacerItem()->sizeHint(), QSize(122, 17));
    QCOMPARE(itemIndex(m_ui.horizontalLayout, m_ui.q_btnOk), 1);
    QCOMPARE(itemIndex(m_ui.horizontalLayout, m_ui.q_btnCancel), 2);
    QCOMPARE(m_ui.horizontalLayout->itemAt(3)->spacerItem()->sizeHint(), QSize(108, 17));
}

void tst_form_newWaveform::channelBoxes()
{
    QCOMPARE(m_ui.groupBox->layout(), static_cast<QLayout *>(m_ui.gridLayout));
    QVERIFY(!m_ui.groupBox->isCheckable());
    QVERIFY(m_ui.groupBox->title().isEmpty());
    // Row one of boxes sits directly in the group's grid; rows two and three are horizontal
    // layouts nested inside it.
    QLayout *const rows[] = { m_ui.gridLayout, m_ui.horizontalLayout_9, m_ui.horizontalLayout_11 };
    QObject *lastInRow = nullptr;
    for (int head = 1; head <= 3; ++head) {
        for (int i = 0; i < kChannels.size(); ++i) {
            const QString name = QStringLiteral("q_ck%1%2").arg(kChannels.at(i)).arg(head);
            auto *box = m_top->findChild<QCheckBox *>(name);
            QVERIFY2(box, qPrintable(name));
            // A box's text is its name minus the "q_ck" prefix, e.g. "q_ckOr2" shows "Or2".
            QCOMPARE(box->text(), name.mid(4));
            QVERIFY(!box->isChecked());
            QCOMPARE(box->parentWidget(), m_ui.groupBox);
            // Channels run K, C, M, Y, Or, Red, B, Lk across each row.
            QLayout *row = rows[head - 1];
            // A negative index means the box is not a direct item of this head's row.
            const int at = itemIndex(row, box);
            QVERIFY2(at >= 0, qPrintable(name));
            // In the grid, channel i must be at row 0, column i. In the nested rows it must be
            // item i.
            if (auto *grid = qobject_cast<QGridLayout *>(row)) {
                int r, c, rs, cs;
                grid->getItemPosition(at, &r, &c, &rs, &cs);
                QCOMPARE(r, 0);
                QCOMPARE(c, i);
            } else {
                QCOMPARE(at, i);
            }
            // Boxes are created row by row, channel by channel.
            if (lastInRow)
                QVERIFY(
                    m_ui.groupBox->children().indexOf(box) > m_ui.groupBox->children().indexOf(lastInRow));
            lastInRow = box;
        }
    }
    // The second and third rows sit under the first, across its eight columns.
    for (int r = 1; r <= 2; ++r) {
        int row, column, rowSpan, columnSpan;
        m_ui.gridLayout->getItemPosition(
            itemIndex(m_ui.gridLayout, rows[r]), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, r);
        QCOMPARE(column, 0);
        QCOMPARE(columnSpan, 8);
    }
    // The orange boxes of heads 2 and 3 are checked for Preferred in both directions.
    for (QCheckBox *orange : { m_ui.q_ckOr2, m_ui.q_ckOr3 }) {
        QCOMPARE(orange->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(orange->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    }
}

void tst_form_newWaveform::texts()
{
    QCOMPARE(m_ui.label_4->text(), QStringLiteral("Waveform name:"));
    QCOMPARE(m_ui.label_5->text(), QStringLiteral("Apllied to:"));
    QCOMPARE(m_ui.q_rbAllColors->text(), QStringLiteral("All Colors"));
    QVERIFY(!m_ui.q_rbAllColors->isChecked());
    QCOMPARE(m_ui.q_btnOk->text(), QStringLiteral("OK"));
    QCOMPARE(m_ui.q_btnCancel->text(), QStringLiteral("Cancel"));
    // The tip label starts empty and disabled.
    QVERIFY(m_ui.q_lbUserTip->text().isEmpty());
    QVERIFY(!m_ui.q_lbUserTip->isEnabled());
    QCOMPARE(m_ui.q_lnWaveformName->maximumWidth(), 200);
    QCOMPARE(m_ui.q_lnWaveformName->styleSheet(),
        QStringLiteral("QLineEdit {color: black; background-color:white}"));
    // Both buttons share the 80x40 minimum and the normal and disabled background images.
    for (QPushButton *button : { m_ui.q_btnOk, m_ui.q_btnCancel }) {
        QCOMPARE(button->minimumSize(), QSize(80, 40));
        QVERIFY(button->styleSheet().contains(QLatin1String("url(:/background/bt2.png)")));
        QVERIFY(button->styleSheet().contains(QLatin1String("url(:/background/bt2_disable.png)")));
    }
}

void tst_form_newWaveform::textsTranslatedInTheFormContext()
{
    RecordingTranslator translator;
    // The double parentheses keep the template comma out of the macro's argument list.
    QVERIFY((recordTranslations<Ui_newWaveform, QDialog>(translator)));

    QCOMPARE(translator.contexts, QSet<QString> { QStringLiteral("newWaveform") });
    // Spot-checks the window title, a label, the last generated check box and a button. All of
    // them must be translated under the newWaveform context.
    for (const QString &source : { QStringLiteral("New waveform"), QStringLiteral("Apllied to:"),
             QStringLiteral("Lk3"), QStringLiteral("Cancel") })
        QVERIFY2(translator.sourceTexts.contains(source), qPrintable(source));
}

QTEST_MAIN(tst_form_newWaveform)
#include "tst_form_newWaveform.moc"
