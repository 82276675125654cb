#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class TestAppDir;

// What the application directory's PRNfile.xml holds, read as another
// program would read the file.
namespace JobListFile {

using Job = QMap<QString, QString>; // attribute name -> text

// The Job elements of "PrintingList" or "FinishedList", in file order; one
// entry "<unreadable>" (as FilePathName) when the file cannot be read.
QList<Job> jobs(const TestAppDir &dir, const QString &list);
// The FilePathName of each job of the list.
QStringList paths(const TestAppDir &dir, const QString &list);
// The list's Count attribute as written; empty when absent or unreadable.
QString count(const TestAppDir &dir, const QString &list);
// A number attribute of the first job of the list; -1 when absent.
double firstNumber(const TestAppDir &dir, const QString &list, const QString &attribute);

} // namespace JobListFile
