/*
 * Reads PRNfile.xml from a test's application directory with QDom and turns the Job elements under
 * a named child of the root into attribute-name to value maps. paths and firstNumber are built on
 * jobs, and count reads the list element directly. Every call reloads the file, so each result
 * reflects the file as it is at that moment.
 */
#include "JobListFile.h"

#include "TestAppDir.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QFile>

namespace {

QDomDocument load(const TestAppDir &dir, bool *readable)
{
    QFile file(dir.filePath(QStringLiteral("PRNfile.xml")));
    QDomDocument document;
    *readable = file.open(QIODevice::ReadOnly) && document.setContent(&file);
    return document;
}

} // namespace

namespace JobListFile {

QList<Job> jobs(const TestAppDir &dir, const QString &list)
{
    bool readable = false;
    const QDomDocument document = load(dir, &readable);
    if (!readable)
        return { Job { { QStringLiteral("FilePathName"), QStringLiteral("<unreadable>") } } };
    QList<Job> found;
    // A missing list yields a null element whose child lookup is also null, so the loop never runs
    // and the result is empty.
    const QDomElement element = document.documentElement().firstChildElement(list);
    for (QDomElement job = element.firstChildElement(QStringLiteral("Job")); !job.isNull();
         job = job.nextSiblingElement(QStringLiteral("Job"))) {
        Job attributes;
        const QDomNamedNodeMap map = job.attributes();
        for (int i = 0; i < map.count(); ++i)
            attributes.insert(map.item(i).nodeName(), map.item(i).nodeValue());
        found << attributes;
    }
    return found;
}

QStringList paths(const TestAppDir &dir, const QString &list)
{
    QStringList found;
    for (const Job &job : jobs(dir, list))
        found << job.value(QStringLiteral("FilePathName"));
    return found;
}

QString count(const TestAppDir &dir, const QString &list)
{
    bool readable = false;
    // readable is ignored: on a failed load the lookups return null elements, and attribute() then
    // gives an empty string.
    return load(dir, &readable).documentElement().firstChildElement(list).attribute(QStringLiteral("Count"));
}

double firstNumber(const TestAppDir &dir, const QString &list, const QString &attribute)
{
    const QList<Job> found = jobs(dir, list);
    bool ok = false;
    // ok stays false for an empty list, for an absent attribute (an empty string) and for
    // non-numeric text. For example, "12.5" gives 12.5, while "abc" or a missing attribute gives
    // -1.
    const double value = found.isEmpty() ? 0.0 : found.first().value(attribute).toDouble(&ok);
    return ok ? value : -1.0;
}

} // namespace JobListFile
