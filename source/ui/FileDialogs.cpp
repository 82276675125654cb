#include "FileDialogs.h"

#include <QFileDialog>
#include <QQueue>

namespace {

struct Answers
{
    QQueue<QString> saveNames;
    QQueue<QStringList> openNames;
    QString caption;
    QString dir;
    QString filter;
};

Answers &answers()
{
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

void setNextSaveFileName(const QString &fileName)
{
    answers().saveNames.enqueue(fileName);
}

void setNextOpenFileNames(const QStringList &fileNames)
{
    answers().openNames.enqueue(fileNames);
}

void clearNextAnswers()
{
    answers().saveNames.clear();
    answers().openNames.clear();
}

int pendingAnswerCount()
{
    return answers().saveNames.size() + answers().openNames.size();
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
