/*
 * Checks the generated Message and BiosUpgradeDialog forms: how the top dialog gets its object
 * name, which widgets and layouts exist and where they sit, spacers, translation contexts, and
 * look. The Placement and SpacerPlacement tables hold the expected structure. formProblems builds
 * a form, runs the FormTestSupport checks against a table and joins the non-empty reports, so a
 * passing form gives an empty string. Each slot builds its own dialog, so slots share no state and
 * can run in any order.
 */
#include "FormTestSupport.h"
#include "ui_BiosUpgradeDialog.h"
#include "ui_Message.h"

#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTextDocument>
#include <QtTest>

using namespace FormTest;

namespace {

// Listed in the order the forms create them.
const Placement kMessagePlacements[] = {
    { "verticalLayout", "QVBoxLayout", "Message", kSetOnWidget },
    { "horizontalLayout_2", "QHBoxLayout", "verticalLayout", 1 },
    { "q_lbmessage", "QLabel", "horizontalLayout_2", 1 },
    { "horizontalLayout", "QHBoxLayout", "verticalLayout", 3 },
    { "q_btnYes", "QPushButton", "horizontalLayout", 1 },
    { "q_btnNo", "QPushButton", "horizontalLayout", 2 },
};

// Spacer expectations for the Message form. They are keyed by layout name and item index:
// verticalLayout's spacers sit at indexes 0 and 2, around the nested layouts at 1 and 3 that
// kMessagePlacements lists.
const SpacerPlacement kMessageSpacers[] = {
    { "verticalLayout", 0, -1, 20, 42, false, Growth::Expanding },
    { "horizontalLayout_2", 0, -1, 20, 20, true, Growth::Expanding },
    { "horizontalLayout_2", 2, -1, 20, 20, true, Growth::Expanding },
    { "verticalLayout", 2, -1, 20, 42, false, Growth::Expanding },
    { "horizontalLayout", 0, -1, 40, 20, true, Growth::Expanding },
};

// The upgrade form's two widgets are parented straight to the dialog with no layout slot. That
// matches the fixed geometries checked in upgradeFormStartsAtZeroWithPercentage.
const Placement kUpgradePlacements[] = {
    { "q_lbBiosUpgradeInfo", "QLabel", "BiosUpgradeDialog", kFree },
    { "q_UpProcessBar", "QProgressBar", "BiosUpgradeDialog", kFree },
};

// Ui is the uic class and [begin, end) is a Placement array. A misnamed top plus one stray name
// would give "top named X; unexpected: <names>", while a clean form gives an empty string.
template <typename Ui>
QString formProblems(const QString &formName, const Placement *begin, const Placement *end)
{
    // No name is passed, so the top starts unnamed and setupUi is expected to give it formName.
    SetUpForm<Ui, QDialog> form;
    const QList<Placement> placements(begin, end);
    QStringList problems;
    if (form.top.objectName() != formName)
        problems << QStringLiteral("top named %1").arg(form.top.objectName());
    // Both checks in the braced list run before the loop starts, so every report is collected even
    // when the first one already found a problem.
    for (const QString &problem :
        { placementProblems(&form.top, placements), creationOrderProblems(&form.top, placements) })
        if (!problem.isEmpty())
            problems << problem;
    const QString unexpected = unexpectedNames(&form.top, placements);
    if (!unexpected.isEmpty())
        problems << QStringLiteral("unexpected: ") + unexpected;
    return problems.join(QLatin1String("; "));
}

} // namespace

// The two small dialog forms: what their owners and operators rely on.
class TestFormMessage : public QObject
{
    Q_OBJECT

private slots:
    // An empty "given" means the dialog is left unnamed before setupUi; a non-empty one must
    // survive setupUi unchanged.
    void objectNameOnlyForUnnamedTop_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("message, unnamed") << "Message" << QString() << "Message";
        QTest::newRow("message, named") << "Message"
                                        << "askDialog"
                                        << "askDialog";
        QTest::newRow("upgrade, unnamed") << "BiosUpgradeDialog" << QString() << "BiosUpgradeDialog";
        QTest::newRow("upgrade, named") << "BiosUpgradeDialog"
                                        << "upgradeDialog"
                                        << "upgradeDialog";
    }
    void objectNameOnlyForUnnamedTop()
    {
        QFETCH(QString, form);
        QFETCH(QString, given);
        QFETCH(QString, expected);
        // The SetUpForm temporary lives until the end of the full expression, so reading
        // objectName from it here is valid.
        const QString name = form == QLatin1String("Message")
            ? SetUpForm<Ui_Message, QDialog>(given).top.objectName()
            : SetUpForm<Ui_BiosUpgradeDialog, QDialog>(given).top.objectName();
        QCOMPARE(name, expected);
    }

    void widgetsLayoutsAndCreationOrder()
    {
        QCOMPARE(formProblems<Ui_Message>(
                     QStringLiteral("Message"), std::begin(kMessagePlacements), std::end(kMessagePlacements)),
            QString());
        QCOMPARE(formProblems<Ui_BiosUpgradeDialog>(QStringLiteral("BiosUpgradeDialog"),
                     std::begin(kUpgradePlacements), std::end(kUpgradePlacements)),
            QString());
        // Only Message has a spacer table; the upgrade form's widgets are free-standing, so it has
        // nothing to check here.
        SetUpForm<Ui_Message, QDialog> message;
        QCOMPARE(spacerProblems(&message.top, kMessageSpacers), QString());
    }

    void textsTranslatedInTheirFormContexts()
    {
        RecordingTranslator message;
        // The double parentheses stop the comma in the template arguments from splitting the macro
        // argument. The bool result is checked before the recorded sets are read.
        QVERIFY((recordTranslations<Ui_Message, QDialog>(message)));
        // Equality with a one-element set fails if any text is translated under another context.
        QCOMPARE(message.contexts, QSet<QString> { QStringLiteral("Message") });
        QCOMPARE(message.sourceTexts,
            (QSet<QString> { QStringLiteral("Dialog"), QStringLiteral("Yes"), QStringLiteral("No") }));

        RecordingTranslator upgrade;
        QVERIFY((recordTranslations<Ui_BiosUpgradeDialog, QDialog>(upgrade)));
        QCOMPARE(upgrade.contexts, QSet<QString> { QStringLiteral("BiosUpgradeDialog") });
        // Uses contains rather than set equality, so the upgrade form's other texts, such as its
        // rich-text label, do not have to be listed.
        QVERIFY(upgrade.sourceTexts.contains(QStringLiteral("BiosUpgrade")));
    }

    void messageLabelLook()
    {
        SetUpForm<Ui_Message, QDialog> form;
        QLabel *label = form.ui.q_lbmessage;
        // The dialog and its label both expand, so extra space goes to the message. The stretch
        // factors 5 and 2 weight the label against its siblings.
        QCOMPARE(form.top.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(form.top.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(label->minimumSize(), QSize(110, 24));
        const QSizePolicy policy = label->sizePolicy();
        QCOMPARE(policy.horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(policy.verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(policy.horizontalStretch(), 5);
        QCOMPARE(policy.verticalStretch(), 2);
        QCOMPARE(label->font().family(), QStringLiteral("Miriam Fixed"));
        QCOMPARE(label->font().pointSize(), 10);
        QVERIFY(label->font().kerning());
        QCOMPARE(label->styleSheet(), QStringLiteral("color: Silver;"));
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        // Both buttons must name all four state images and the green colour in their sheets.
        // QVERIFY2 reports which image is missing.
        for (QPushButton *button : { form.ui.q_btnYes, form.ui.q_btnNo }) {
            const QString sheet = button->styleSheet();
            for (const char *picture : { "bt2.png", "bt2_hover.png", "bt2_press.png", "bt2_disable.png" })
                QVERIFY2(sheet.contains(QLatin1String(picture)), picture);
            QVERIFY(sheet.contains(QLatin1String("#00CC00")));
        }
    }

    void upgradeInfoLook()
    {
        SetUpForm<Ui_BiosUpgradeDialog, QDialog> form;
        QLabel *info = form.ui.q_lbBiosUpgradeInfo;
        QCOMPARE(info->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(info->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(info->minimumSize(), QSize(380, 25));
        QCOMPARE(info->maximumHeight(), 100);
        QCOMPARE(info->font().family(), QStringLiteral("Miriam Fixed"));
        QCOMPARE(info->font().pointSize(), 11);
        QVERIFY(!info->font().italic());
        for (const char *rule :
            { "background-color: #333333", "1px solid gray", "color: Silver", "border-radius: 4px" })
            QVERIFY2(info->styleSheet().contains(QLatin1String(rule)), rule);
        QCOMPARE(info->textFormat(), Qt::AutoText);
        QVERIFY(!info->hasScaledContents());
        QCOMPARE(info->margin(), 0);
        QCOMPARE(form.ui.q_UpProcessBar->orientation(), Qt::Horizontal);
        QCOMPARE(form.ui.q_UpProcessBar->layoutDirection(), Qt::LeftToRight);
    }

    // Calls setupUi directly, without SetUpForm, the same way an owning dialog would.
    void messageFormHasItsWidgets()
    {
        QDialog top;
        Ui_Message ui;
        ui.setupUi(&top);

        QCOMPARE(top.objectName(), QStringLiteral("Message"));
        QCOMPARE(top.windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(top.size(), QSize(400, 172));
        QCOMPARE(top.maximumSize(), QSize(400, 200));
        QVERIFY(ui.q_lbmessage->text().isEmpty());
        QVERIFY(ui.q_lbmessage->wordWrap());
        QCOMPARE(ui.q_lbmessage->maximumSize(), QSize(360, 100));
        QCOMPARE(ui.q_lbmessage->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(ui.q_btnYes->text(), QStringLiteral("Yes"));
        QCOMPARE(ui.q_btnNo->text(), QStringLiteral("No"));
        QCOMPARE(ui.q_btnYes->minimumSize(), QSize(80, 25));
        QVERIFY(ui.q_btnNo->styleSheet().contains(QStringLiteral(":/background/bt2.png")));

        // Message centred between equal spacers, buttons right-aligned below.
        QCOMPARE(ui.verticalLayout->count(), 4);
        // The message row is at index 1, between the spacers at 0 and 2. The button row is at 3,
        // after the second spacer.
        QCOMPARE(ui.verticalLayout->itemAt(1)->layout(), ui.horizontalLayout_2);
        QCOMPARE(ui.horizontalLayout_2->itemAt(1)->widget(), ui.q_lbmessage);
        QCOMPARE(ui.verticalLayout->itemAt(3)->layout(), ui.horizontalLayout);
        // The leading spacer in the button row pushes Yes and No to the right.
        QVERIFY(ui.horizontalLayout->itemAt(0)->spacerItem());
        QCOMPARE(ui.horizontalLayout->itemAt(1)->widget(), ui.q_btnYes);
        QCOMPARE(ui.horizontalLayout->itemAt(2)->widget(), ui.q_btnNo);
    }

    // Checks that a long message stays inside the dialog's 400x200 maximum and the label's 360
    // width by wrapping.
    void longMessageWrapsInsideTheBox()
    {
        QDialog top;
        Ui_Message ui;
        ui.setupUi(&top);
        ui.q_lbmessage->setText(
            QStringLiteral("The file cannot be printed because its resolution is not supported "
                           "by this printer; choose another file or change the RIP settings and "
                           "add the file to the job list again."));
        // The dialog is shown and exposed before adjustSize so that layout and font metrics
        // reflect a real window.
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        top.adjustSize();

        QVERIFY(top.width() <= 400);
        QVERIFY(top.height() <= 200);
        QVERIFY(ui.q_lbmessage->width() <= 360);
        // Wrapped onto several lines rather than cut to one.
        QVERIFY(ui.q_lbmessage->height() > 2 * ui.q_lbmessage->fontMetrics().height());
    }

    // Checks the starting state the upgrade dialog's owner relies on before any progress is
    // reported.
    void upgradeFormStartsAtZeroWithPercentage()
    {
        QDialog top;
        Ui_BiosUpgradeDialog ui;
        ui.setupUi(&top);

        QCOMPARE(top.objectName(), QStringLiteral("BiosUpgradeDialog"));
        QCOMPARE(top.windowTitle(), QStringLiteral("BiosUpgrade"));
        QCOMPARE(top.size(), QSize(438, 191));
        QCOMPARE(ui.q_lbBiosUpgradeInfo->geometry(), QRect(10, 40, 420, 71));
        QCOMPARE(ui.q_UpProcessBar->geometry(), QRect(10, 130, 421, 23));
        QCOMPARE(ui.q_UpProcessBar->value(), 0);
        QVERIFY(ui.q_UpProcessBar->isTextVisible());
        // The bar's text uses Qt's default "%p%" format, so value 0 reads "0%".
        QCOMPARE(ui.q_UpProcessBar->text(), QStringLiteral("0%"));
        QVERIFY(ui.q_lbBiosUpgradeInfo->wordWrap());
        QVERIFY(!ui.q_lbBiosUpgradeInfo->openExternalLinks());
        QCOMPARE(ui.q_lbBiosUpgradeInfo->alignment(), Qt::AlignLeft | Qt::AlignTop);

        const QString text = ui.q_lbBiosUpgradeInfo->text();
        // The label text is HTML. With AutoText it is shown as rich text, and the paragraph is
        // matched as raw markup.
        QVERIFY(Qt::mightBeRichText(text));
        QVERIFY(text.contains(
            QStringLiteral("<p>Upgrading the printer BIOS, it will take about 1 minute, please wait..</p>")));
    }
};

QTEST_MAIN(TestFormMessage)
#include "tst_form_Message.moc"
