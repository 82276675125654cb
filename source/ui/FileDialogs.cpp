/*
 * Wraps the three platform file dialogs behind one process-wide store of queued answers. Each
 * wrapper first records the caption, start folder and filter it was called with. It then returns
 * the oldest queued answer of its own kind, and runs the real dialog only when that queue is
 * empty. Answers are used up one per call, in the order they were set.
 */
#include "FileDialogs.h"

#include <QFileDialog>
#include <QQueue>

namespace {

struct Answers
{
    QQueue<QString> saveNames;
    QQueue<QStringList> openNames;
    QQueue<QString> folders;
    QString caption;
    QString dir;
    QString filter;
};

Answers &answers()
{
    // A function-local static built on first use, so every call in the process shares this one
    // store.
    static Answers a;
    return a;
}

void remember(const QString &caption, const QString &dir, const QString &filter)
{
    answers().caption = caption;
    answers().dir = dir;
    answers().filter = filter;
}

} // namespace

namespace FileDialogs {

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    remember(caption, dir, filter);
    if (!answers().saveNames.isEmpty())
        return answers().saveNames.dequeue();
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QStringList getOpenFileNames(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    remember(caption, dir, filter);
    if (!answers().openNames.isEmpty())
        return answers().openNames.dequeue();
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    // A folder dialog takes no filter, so the remembered filter is reset and lastFilter reports
    // none after it.
    remember(caption, dir, QString());
    if (!answers().folders.isEmpty())
        return answers().folders.dequeue();
    return QFileDialog::getExistingDirectory(parent, caption, dir, QFileDialog::ShowDirsOnly);
}

void setNextSaveFileName(const QString &fileName)
{
    answers().saveNames.enqueue(fileName);
}

void setNextOpenFileNames(const QStringList &fileNames)
{
    answers().openNames.enqueue(fileNames);
}

void setNextExistingDirectory(const QString &folder)
{
    answers().folders.enqueue(folder);
}

void clearNextAnswers()
{
    answers().saveNames.clear();
    answers().openNames.clear();
    answers().folders.clear();
}

int pendingAnswerCount()
{
    // Answers queued but not yet used, summed over all three kinds.
    return answers().saveNames.size() + answers().openNames.size() + answers().folders.size();
}

QString lastCaption()
{
    return answers().caption;
}

QString lastDir()
{
    return answers().dir;
}

QString lastFilter()
{
    return answers().filter;
}

} // namespace FileDialogs
