#include "FileDialogs.h"
#include "KDVexlor.h"
#include "LanguageChoice.h"
#include "QPrinterConfig_Konica.h"
#include "QPrinterControl_Kenica.h"
#include "UserSettings.h"
#include "support/TestAppDir.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <memory>

// The whole program started with each shipped language stored, as an
// operator of that language starts it: the translation the build compiled is
// installed by the start-up step, and the main window and the motion-control
// page show the texts of that language's .ts file.
class TestLanguages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settingsDir;

    // The translation of one message in a shipped .ts file; empty when absent.
    static QString shippedTranslation(const QString &language, const QString &context, const QString &source)
    {
        QFile file(QStringLiteral(KDVEXLOR_SOURCE_DIR "/translations/vexlor_%1.ts").arg(language));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QXmlStreamReader xml(&file);
        QString currentContext;
        bool sourceMatches = false;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name"))
                currentContext = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                sourceMatches = currentContext == context && xml.readElementText() == source;
            else if (xml.name() == QLatin1String("translation") && sourceMatches)
                return xml.readElementText();
        }
        return {};
    }

    struct Started
    {
        TestAppDir appDir;
        QTranslator translator;
        QTranslator qtTranslator;
        std::unique_ptr<KDVexlor> window;
        ~Started()
        {
            window.reset();
            QCoreApplication::removeTranslator(&translator);
            QCoreApplication::removeTranslator(&qtTranslator);
        }
    };

    // The application directory with the built translations, the language
    // stored in the user settings and the program started through the same
    // start-up step main() takes.
    static std::unique_ptr<Started> startWith(const QString &language)
    {
        auto started = std::make_unique<Started>();
        if (!started->appDir.isValid() || !QDir().mkpath(started->appDir.filePath(QStringLiteral("language"))))
            return nullptr;
        const QString qm = QStringLiteral("language/vexlor_%1.qm").arg(language);
        if (!QFile::copy(QStringLiteral(KDVEXLOR_APP_BUILD_DIR "/") + qm, started->appDir.filePath(qm)))
            return nullptr;
        if (!UserSettings::setLanguage(language))
            return nullptr;
        // A system in another language must not win over the stored choice.
        if (setUpLanguage(started->translator, started->qtTranslator, QLocale::German) != language)
            return nullptr;
        started->window = std::make_unique<KDVexlor>();
        return started;
    }

    // The captions of the first modal file dialog that opens while `open`
    // runs, which is then cancelled: look-in and file-name labels, the accept
    // and the cancel button.
    static QStringList fileDialogTexts(const std::function<void()> &open)
    {
        QStringList texts;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll.stop();
            for (const char *label : { "lookInLabel", "fileNameLabel" })
                if (auto *widget = dialog->findChild<QLabel *>(QLatin1String(label)))
                    texts << widget->text();
            if (auto *box = dialog->findChild<QDialogButtonBox *>()) {
                for (const QDialogButtonBox::StandardButton which :
                    { QDialogButtonBox::Open, QDialogButtonBox::Cancel })
                    if (QPushButton *button = box->button(which))
                        texts << button->text();
            }
            dialog->reject();
        });
        poll.start();
        open();
        return texts;
    }

    // Types into a line edit as an operator does and leaves it.
    static void typeAndLeave(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        qputenv("KDVEXLOR_DRIVER", KDV_VIRTUAL_PRINTER);
    }

    void windowAndMachinePageShowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : { "fr_FR", "en_US", "zh_CN", "zh_TW" })
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void windowAndMachinePageShowTheLanguage()
    {
        QFETCH(QString, language);
        auto started = startWith(language);
        QVERIFY(started);
        KDVexlor &window = *started->window;
        auto *control = window.findChild<QPrinterControl_Kenica *>();
        QVERIFY(control);
        QTabWidget *tabs = window.form().q_MainTabWidget;
        QVERIFY(tabs->count() >= 6);

        struct Shown
        {
            QString text;
            const char *context;
            const char *source;
        };
        const QList<Shown> shown {
            { tabs->tabText(0), "KDVexlorClass", "Quick Print" },
            { tabs->tabText(1), "KDVexlor", "Control Settings" },
            { tabs->tabText(2), "KDVexlor", "Calibration" },
            { tabs->tabText(3), "KDVexlor", "Print Settings" },
            { tabs->tabText(4), "KDVexlor", "Print Heads" },
            { tabs->tabText(5), "KDVexlor", "Factory Config" },
            { window.form().q_fmStepControl_2->title(), "KDVexlorClass", "Quick Setting" },
            { window.form().q_lbDirection_3->text(), "KDVexlorClass", "Print Direction:" },
            { window.form().q_chkIsUseFileSet->text(), "KDVexlorClass", "Use File Settings " },
            { window.form().q_chkAutoDelete->text(), "KDVexlorClass", "Delete After Print" },
            { window.form().q_btnPrintHistory->text(), "KDVexlorClass", "History" },
            { control->form().q_fmStepControl->title(), "tab_printerControl_Konica", "Move Control" },
            { control->form().q_lbCurHeight->text(), "tab_printerControl_Konica", "Car Lift Speed:" },
            { control->form().q_btMeasureMedium->text(), "tab_printerControl_Konica", "Measure medium" },
            { control->form().q_btUpdateBoard->text(), "tab_printerControl_Konica", "Upgrade Board" },
        };
        const bool english = language == QLatin1String("en_US");
        for (const Shown &item : shown) {
            const QString source = QString::fromUtf8(item.source);
            const QString expected
                = shippedTranslation(language, QString::fromLatin1(item.context), source);
            QVERIFY2(!expected.isEmpty(), item.source);
            // Only English may show the English text.
            QVERIFY2(english == (expected == source), item.source);
            QCOMPARE(item.text, expected);
        }
    }

    // "Add" opens Qt's own file dialog: its captions come from the
    // translation Qt ships for the language, not in English.
    void addFileDialogShowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("qtFile");
        QTest::newRow("fr_FR") << QStringLiteral("fr_FR") << QStringLiteral("qtbase_fr");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << QStringLiteral("qtbase_zh_CN");
        QTest::newRow("zh_TW") << QStringLiteral("zh_TW") << QStringLiteral("qtbase_zh_TW");
    }

    void addFileDialogShowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, qtFile);
        QTranslator shipped;
        QVERIFY2(shipped.load(qtFile, QLibraryInfo::location(QLibraryInfo::TranslationsPath)),
            "Qt's translations are not installed (scripts/install-deps installs qttranslations5-l10n)");
        auto started = startWith(language);
        QVERIFY(started);
        FileDialogs::clearNextAnswers();
        const QStringList shown
            = fileDialogTexts([&] { started->window->form().q_btnAddFile->click(); });

        const QList<QPair<const char *, const char *>> english { { "QFileDialog", "Look in:" },
            { "QFileDialog", "File &name:" }, { "QFileDialog", "&Open" }, { "QPlatformTheme", "Cancel" } };
        QStringList expected;
        for (const auto &text : english) {
            expected << shipped.translate(text.first, text.second);
            QVERIFY2(
                !expected.last().isEmpty() && expected.last() != QLatin1String(text.second), text.second);
        }
        QCOMPARE(shown, expected);
    }

    // The motion-control page writes lengths with its unit and reads back what
    // the operator types with that same unit, in every language.
    void lengthWithTheUnitIsReadBack_data() { windowAndMachinePageShowTheLanguage_data(); }

    void lengthWithTheUnitIsReadBack()
    {
        QFETCH(QString, language);
        auto started = startWith(language);
        QVERIFY(started);
        auto *control = started->window->findChild<QPrinterControl_Kenica *>();
        QVERIFY(control);
        QLineEdit *edit = control->form().q_lnMoveLength;
        const QRegularExpressionMatch shown
            = QRegularExpression(QStringLiteral("^-?\\d+\\.\\d\\d(.+)$")).match(edit->text());
        QVERIFY2(shown.hasMatch(), qPrintable(edit->text()));
        // The unit stays "mm": lengths are copied between languages and tools.
        const QString unit = shown.captured(1);
        QCOMPARE(unit, QStringLiteral("mm"));

        for (const QString &typed : { QStringLiteral("12.5") + unit, QStringLiteral("12.5 ") + unit.toUpper(),
                 QStringLiteral("12.5") }) {
            typeAndLeave(edit, QStringLiteral("1"));
            QCOMPARE(edit->text(), QStringLiteral("1.00") + unit);
            typeAndLeave(edit, typed);
            QCOMPARE(edit->text(), QStringLiteral("12.50") + unit);
        }
    }

    // The cleaning-spray interval is shown with its pass word: editing the
    // number in what the page shows, first as filled and then as rewritten
    // after a change, must store the new number.
    void passIntervalEditedInPlaceIsStored_data() { windowAndMachinePageShowTheLanguage_data(); }

    void passIntervalEditedInPlaceIsStored()
    {
        QFETCH(QString, language);
        auto started = startWith(language);
        QVERIFY(started);
        auto *settings = started->window->findChild<QPrinterConfig_Konica *>();
        QVERIFY(settings);
        auto *edit = settings->findChild<QLineEdit *>(QStringLiteral("q_lnAutoCleanSpray"));
        QVERIFY(edit);
        const QRegularExpression leadingNumber(QStringLiteral("^\\d+"));
        QVERIFY2(edit->text().contains(leadingNumber), qPrintable(edit->text()));
        for (const char *typed : { "12", "13" }) {
            edit->setText(edit->text().replace(leadingNumber, QLatin1String(typed)));
            emit edit->editingFinished();
            QCOMPARE(started->appDir.setting(QStringLiteral("SCleanerSetting"), QStringLiteral("nSprayPassInterval")),
                QLatin1String(typed));
        }
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
