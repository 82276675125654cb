#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The program's file dialogs. Each call runs the platform's dialog unless a
// test has queued the answer first, in which case the dialog is not shown and
// the queued answer is returned (an empty name answers "cancelled").
namespace FileDialogs {

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QStringList getOpenFileNames(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
// A folder; the dialog shows folders only.
QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir);

void setNextSaveFileName(const QString &fileName);
void setNextOpenFileNames(const QStringList &fileNames);
void setNextExistingDirectory(const QString &folder);
void clearNextAnswers();
int pendingAnswerCount();
// Caption, start folder and filter of the dialog most recently asked for.
QString lastCaption();
QString lastDir();
QString lastFilter();

} // namespace FileDialogs
