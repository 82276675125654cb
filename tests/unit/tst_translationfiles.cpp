/*
 * Checks the translation files that ship with the program, after first checking the checks
 * themselves on hand-made messages. readMessages pulls each message out of a .ts file with its
 * context, source, translation and type. problems then gives each message at most one finding, and
 * sentencesReadTwice looks across messages for a line that repeats the words of another text. Both
 * rely on placeholders, which reduces a text to the sorted list of its placeholders. The
 * shipped-file test covers four languages, and for en_US it also demands that each translation
 * equal its English source.
 */
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

// The shipped translation files: every message translated, nothing left over
// from texts the program no longer has, and every placeholder and markup of
// the English text carried into the translation (a lost %1 drops a value from
// a message; a doubled one shows garbage), and no message that takes another
// message's text repeating that text in its own words.
class TestTranslationFiles : public QObject
{
    Q_OBJECT

    struct Message
    {
        QString context;
        QString source;
        QString translation;
        QString type; // "unfinished", "obsolete", "vanished" or empty
    };

    // Each <name> sets the context for the messages after it, and each <message> starts a record
    // that the following <source> and <translation> fill. The isEmpty guards drop a source or
    // translation met before any message. A file that cannot be opened yields no messages and sets
    // the error; an XML error also sets it but keeps the messages read up to that point.
    static QList<Message> readMessages(const QString &path, QString *error)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = file.errorString();
            return {};
        }
        QList<Message> messages;
        QString context;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                messages << Message { context, {}, {}, {} };
            else if (xml.name() == QLatin1String("source") && !messages.isEmpty())
                messages.last().source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
                // The type is read before readElementText, which moves the reader on to the end
                // element, where the start element's attributes are no longer available.
                messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
                messages.last().translation = xml.readElementText();
            }
        }
        if (xml.hasError())
            *error = xml.errorString();
        return messages;
    }

    // %1..%9, %%, and printf forms such as %s, %d, %5.2f.
    static QStringList placeholders(const QString &text)
    {
        // Alternatives are tried in order: a digit after % gives %1..%9, a second % gives %%,
        // otherwise optional flags, width and precision before s, d, i or f. A % with nothing
        // usable after it, as in 60%, gives no match.
        static const QRegularExpression pattern(QStringLiteral("%(?:[1-9]|%|[-+ #0]*\\d*(?:\\.\\d+)?[sdif])"));
        QStringList found;
        auto it = pattern.globalMatch(text);
        while (it.hasNext())
            found << it.next().captured();
        // Sorting makes the comparison ignore order, so %2 before %1 still matches. A dropped,
        // doubled or changed placeholder still shows: Swapped %1 %2 gives [%1, %2] against [%2,
        // %3].
        found.sort();
        return found;
    }

    static bool isRichText(const QString &text)
    {
        // Only texts that begin with these tags count as rich text, so markup elsewhere in a text
        // is not compared.
        return text.startsWith(QLatin1String("<html>")) || text.startsWith(QLatin1String("<!DOCTYPE"));
    }

    static QStringList problems(const QList<Message> &messages, bool translationIsSource)
    {
        QStringList found;
        for (const Message &m : messages) {
            const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
            // The checks run in this order and only the first that applies is reported. An
            // unfinished message with an empty translation therefore appears once, as unfinished.
            if (!m.type.isEmpty())
                found << m.type + QStringLiteral(" - ") + where;
            else if (m.translation.isEmpty())
                found << QStringLiteral("empty - ") + where;
            else if (placeholders(m.translation) != placeholders(m.source))
                found << QStringLiteral("placeholders differ - ") + where;
            else if (isRichText(m.source) != isRichText(m.translation))
                found << QStringLiteral("markup lost - ") + where;
            else if (translationIsSource && m.translation != m.source)
                found << QStringLiteral("not the English text - ") + where;
        }
        return found;
    }

    // The lines of a text between its %1..%9, trimmed.
    static QStringList fixedLines(const QString &text)
    {
        static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
        QStringList lines;
        // Splitting at %1..%9, then at line breaks, and dropping empty pieces turns Carriage
        // motion is failed.\n%1 into the single line Carriage motion is failed.
        for (const QString &part : text.split(placeholder))
            for (const QString &line : part.split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty())
                    lines << line.trimmed();
        return lines;
    }

    // A message whose placeholder takes another message's text (a failure
    // followed by its cause) reads that text twice when one of its own lines
    // was given the same words: each line a message adds must differ from
    // the translation of every other text.
    static QStringList sentencesReadTwice(const QList<Message> &messages)
    {
        // Only texts without placeholders can be put into another message's %N, so only those are
        // indexed, by their trimmed translation. Several sources may share one translation.
        QHash<QString, QStringList> sourcesOf;
        for (const Message &m : messages)
            if (placeholders(m.source).isEmpty())
                sourcesOf[m.translation.trimmed()] << m.source.trimmed();
        QStringList found;
        for (const Message &m : messages) {
            // Only a message that takes another text through %1..%9 can read a sentence twice.
            if (!m.source.contains(QRegularExpression(QStringLiteral("%[1-9]"))))
                continue;
            const QStringList ownSources = fixedLines(m.source);
            for (const QString &line : fixedLines(m.translation)) {
                for (const QString &other : sourcesOf.value(line)) {
                    // The same words are allowed when they translate one of this message's own
                    // source lines: %1\nDone translated as %1\nFini does not clash with Done
                    // translated as Fini.
                    if (!ownSources.contains(other))
                        found << QStringLiteral("\"%1\" of \"%2\" is also the translation of \"%3\"")
                                     .arg(line, m.source, other);
                }
            }
        }
        return found;
    }

private slots:
    // The check itself on a small file holding one fault of each kind.
    void everyKindOfFaultIsFound()
    {
        // Done, Printed %1 of %2 and 60% are correct; each of the other ten messages is built to
        // trip exactly one check.
        const QList<Message> messages {
            { "C", "Done", "Fini", {} },
            { "C", "Printed %1 of %2", "Imprimé %1 sur %2", {} },
            { "C", "Left", "", QStringLiteral("unfinished") },
            { "C", "Gone", "Parti", QStringLiteral("vanished") },
            { "C", "Old", "Vieux", QStringLiteral("obsolete") },
            { "C", "Empty", "", {} },
            { "C", "Lost %1", "Perdu", {} },
            { "C", "Twice %1", "Deux %1 %1", {} },
            { "C", "Swapped %1 %2", "Échangé %2 %3", {} },
            { "C", "Rate %.2f%%", "Taux %.2f", {} },
            { "C", "Name %s", "Nom %d", {} },
            { "C", "<html><body><p>Up</p></body></html>", "Monter", {} },
            { "C", "60%", "60 %", {} },
        };
        const QStringList found = problems(messages, false);
        // Ten findings: the nine named below by their source, plus the rich-text message whose
        // translation lost its tags.
        QCOMPARE(found.size(), 10);
        for (const char *source : { "Left", "Gone", "Old", "Empty", "Lost %1", "Twice %1", "Swapped %1 %2",
                 "Rate %.2f%%", "Name %s" })
            QVERIFY2(found.filter(QLatin1String(source)).size() == 1, source);
        QVERIFY(found.filter(QStringLiteral("markup lost")).size() == 1);
        // With translationIsSource set, only a translation equal to its source passes.
        QCOMPARE(problems({ { "C", "Done", "Done", {} } }, true), QStringList());
        QCOMPARE(problems({ { "C", "Done", "Fini", {} } }, true).size(), 1);
    }

    void aSentenceReadTwiceIsFound()
    {
        const QList<Message> doubled {
            { "C", "Failed to move car.", "Échec du déplacement.", {} },
            { "C", "Carriage motion is failed.\n%1", "Échec du déplacement.\n%1", {} },
        };
        // The line in the second translation reuses the words given to Failed to move car., so
        // that message would read the sentence twice.
        QCOMPARE(sentencesReadTwice(doubled).size(), 1);
        const QList<Message> distinct {
            { "C", "Failed to move car.", "Échec du déplacement.", {} },
            { "C", "Carriage motion is failed.\n%1", "Le mouvement n'a pas abouti.\n%1", {} },
            // The same words for the same English text are no repetition.
            { "C", "Done", "Fini", {} },
            { "C", "%1\nDone", "%1\nFini", {} },
        };
        QCOMPARE(sentencesReadTwice(distinct), QStringList());
    }

    void shippedFileIsComplete_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : { "fr_FR", "en_US", "zh_CN", "zh_TW" })
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void shippedFileIsComplete()
    {
        QFETCH(QString, language);
        QString error;
        const QList<Message> messages = readMessages(
            QStringLiteral(KDVEXLOR_SOURCE_DIR "/translations/vexlor_%1.ts").arg(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Requiring more than 100 messages catches a file that parses but holds almost nothing.
        QVERIFY(messages.size() > 100);
        const QStringList found = problems(messages, language == QLatin1String("en_US"))
            + sentencesReadTwice(messages);
        // Only the first ten problems are printed, after the total.
        QVERIFY2(found.isEmpty(),
            qPrintable(QStringLiteral("%1 problem(s), first ones:\n").arg(found.size())
                + found.mid(0, 10).join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
