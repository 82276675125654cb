#include "QPrnFileXMLParser.h"

#include "AppDir.h"
#include "AtomicFile.h"
#include "DiagnosticLog.h"
#include "GlobalTables.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

const QString kFileName = QStringLiteral("PRNfile.xml");
const QString kRoot = QStringLiteral("PrnList");
const QString kListNames[2] = { QStringLiteral("PrintingList"), QStringLiteral("FinishedList") };
const QString kJob = QStringLiteral("Job");
const QString kCount = QStringLiteral("Count");
const QString kDeclarationTarget = QStringLiteral("xml");
const QString kDeclaration = QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"");
constexpr int kIndent = 4;

// Operator message ids (the status message service's).
constexpr int kMessageInformation = 0;

bool isList(int list)
{
    return list == QPrnFileXMLParser::PrintingList || list == QPrnFileXMLParser::FinishedList;
}

bool readInt(const QDomElement &e, const QString &name, qint32 &value)
{
    bool ok = false;
    const int v = e.attribute(name).toInt(&ok, 10);
    if (ok)
        value = v;
    return ok;
}

bool readDouble(const QDomElement &e, const QString &name, double &value)
{
    bool ok = false;
    const double v = e.attribute(name).toDouble(&ok);
    if (ok)
        value = v;
    return ok;
}

bool readFlag(const QDomElement &e, const QString &name, bool &value)
{
    qint32 v = 0;
    if (!readInt(e, name, v))
        return false;
    value = v != 0;
    return true;
}

void setInt(QDomElement &e, const QString &name, qint64 value)
{
    e.setAttribute(name, static_cast<qlonglong>(value));
}

} // namespace

QPrnFileXMLParser::QPrnFileXMLParser(QObject *parent)
    : QObject(parent)
{
}

int QPrnFileXMLParser::Init()
{
    const QString path = AppDir::filePath(kFileName);
    if (!QFileInfo::exists(path) && !createXMLFile(path)) {
        KDV_LOG_ERROR(g_logger, "[UI]Error: cannot create the job-list file %s", qPrintable(path));
        emit signal_ErrorMessage(FileError, path, QString());
        return FileError;
    }
    const int result = loadXMLFile(path);
    if (result == ContentError)
        return moveDamagedFileAside(path);
    if (result == FileError) {
        // Left as it is: the file may hold jobs that a later start can read.
        KDV_LOG_ERROR(g_logger, "[UI]Error: cannot open the job-list file %s", qPrintable(path));
        emit signal_ErrorMessage(FileError, path, QString());
    }
    return result;
}

int QPrnFileXMLParser::moveDamagedFileAside(const QString &path)
{
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside
        = info.dir().filePath(QStringLiteral("%1.unparsable-%2.xml").arg(info.completeBaseName(), stamp));
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = info.dir().filePath(
            QStringLiteral("%1.unparsable-%2-%3.xml").arg(info.completeBaseName(), stamp).arg(n));

    KDV_LOG_ERROR(g_logger, "[UI]Error: the job-list file %s does not parse", qPrintable(path));
    emit signal_ErrorMessage(ContentError, path, QString());
    if (!QFile::rename(path, aside)) {
        // Nothing is saved over a file we could not read and could not keep.
        KDV_LOG_ERROR(g_logger, "[UI]Error: cannot move %s aside", qPrintable(path));
        m_document.clear();
        m_strFilePath.clear();
        return ContentError;
    }
    m_strDamagedPath = aside;
    KDV_LOG_ERROR(g_logger, "[UI]The unparsable job-list file was kept as %s", qPrintable(aside));
    emit signal_ErrorMessage(kMessageInformation,
        tr("The job list could not be read and was kept as %1; starting with an empty list.").arg(aside),
        QString());
    if (createXMLFile(path))
        loadXMLFile(path);
    else
        emit signal_ErrorMessage(FileError, path, QString());
    return ContentError;
}

bool QPrnFileXMLParser::createXMLFile(const QString &path)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(kDeclarationTarget, kDeclaration));
    QDomElement root = document.createElement(kRoot);
    document.appendChild(root);
    for (const QString &name : kListNames) {
        QDomElement list = document.createElement(name);
        list.setAttribute(kCount, QStringLiteral("0"));
        root.appendChild(list);
    }
    m_document = document;
    m_nPrintingCount = 0;
    m_nFinishedCount = 0;
    QString error;
    if (writeDocument(path, &error))
        return true;
    KDV_LOG_ERROR(g_logger, "[UI]Error: cannot write %s: %s", qPrintable(path), qPrintable(error));
    return false;
}

int QPrnFileXMLParser::loadXMLFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return FileError;
    QDomDocument document;
    if (!document.setContent(&file, false))
        return ContentError;
    file.close();
    // Whatever encoding the file declared, it is written back as UTF-8: a
    // declaration naming an unknown encoding would make the saved file unreadable.
    const QDomNode first = document.firstChild();
    if (first.isProcessingInstruction() && first.toProcessingInstruction().target() == kDeclarationTarget)
        document.removeChild(first);
    document.insertBefore(
        document.createProcessingInstruction(kDeclarationTarget, kDeclaration), document.firstChild());
    m_document = document;
    m_strFilePath = path;
    return Ok;
}

QDomElement QPrnFileXMLParser::listElement(int list) const
{
    if (!isList(list))
        return QDomElement();
    return m_document.documentElement().firstChildElement(kListNames[list]);
}

void QPrnFileXMLParser::setListCount(QDomElement &list, int which, int delta)
{
    int &count = which == PrintingList ? m_nPrintingCount : m_nFinishedCount;
    count += delta;
    list.setAttribute(kCount, count);
}

int QPrnFileXMLParser::readPrnLists(QList<_PRNFILE_INFO> *printing, QList<_PRNFILE_INFO> *finished)
{
    const QDomElement root = m_document.documentElement();
    if (root.isNull() || !root.hasChildNodes())
        return ContentError;
    for (QDomElement list = root.firstChildElement(); !list.isNull(); list = list.nextSiblingElement()) {
        const int which = list.tagName() == kListNames[PrintingList] ? PrintingList
            : list.tagName() == kListNames[FinishedList]             ? FinishedList
                                                                     : -1;
        if (which < 0)
            continue;
        qint32 count = 0;
        if (!readInt(list, kCount, count) || count < 0)
            return Ok;
        (which == PrintingList ? m_nPrintingCount : m_nFinishedCount) = count;
        QList<_PRNFILE_INFO> *target = which == PrintingList ? printing : finished;
        QDomElement job = list.firstChildElement();
        for (qint32 i = 0; i < count; ++i, job = job.nextSiblingElement()) {
            _PRNFILE_INFO record;
            if (job.isNull() || job.tagName() != kJob || !readJob(job, which, record))
                return Ok;
            if (target)
                target->append(record);
        }
    }
    return Ok;
}

bool QPrnFileXMLParser::readJob(const QDomElement &e, int list, _PRNFILE_INFO &job) const
{
    job.state = PRN_STATE_LOADING;
    job.RIPSoft = 0;
    job.PrintDate.clear();
    job.PrintTime.clear();
    if (!readInt(e, QStringLiteral("RIPSoft"), job.RIPSoft))
        return false;
    job.file = QFileInfo(e.attribute(QStringLiteral("FilePathName")));
    job.state = readPrnFileHeader(job);
    if (list == FinishedList) {
        job.PrintDate = e.attribute(QStringLiteral("PrintDate"));
        job.PrintTime = e.attribute(QStringLiteral("PrintTime"));
        return readDouble(e, QStringLiteral("LatestPrinted"), job.LatestPrinted);
    }
    return readDouble(e, QStringLiteral("TotalPrinted"), job.TotalPrinted)
        && readFlag(e, QStringLiteral("YCycleByCopy"), job.YCycleByCopy)
        && readDouble(e, QStringLiteral("YCycleLength"), job.YCycleLength)
        && readInt(e, QStringLiteral("YCycleTimes"), job.YCycleTimes)
        && readDouble(e, QStringLiteral("YCycleSpace"), job.YCycleSpace)
        && readFlag(e, QStringLiteral("XCycleByCopy"), job.XCycleByCopy)
        && readDouble(e, QStringLiteral("XCycleLength"), job.XCycleLength)
        && readInt(e, QStringLiteral("XCycleTimes"), job.XCycleTimes)
        && readDouble(e, QStringLiteral("XCycleSpace"), job.XCycleSpace)
        && readDouble(e, QStringLiteral("Margin"), job.Margin)
        && readInt(e, QStringLiteral("PrintMode"), job.PrintMode);
}

void QPrnFileXMLParser::writeJobAttributes(QDomElement &e, const _PRNFILE_INFO &job, int list) const
{
    setInt(e, QStringLiteral("RIPSoft"), job.RIPSoft);
    e.setAttribute(QStringLiteral("FilePathName"), job.file.absoluteFilePath());
    if (list == FinishedList) {
        e.setAttribute(QStringLiteral("LatestPrinted"), job.LatestPrinted);
        e.setAttribute(QStringLiteral("PrintDate"), job.PrintDate);
        e.setAttribute(QStringLiteral("PrintTime"), job.PrintTime);
        return;
    }
    setInt(e, QStringLiteral("YCycleByCopy"), job.YCycleByCopy ? 1 : 0);
    e.setAttribute(QStringLiteral("YCycleLength"), job.YCycleLength);
    setInt(e, QStringLiteral("YCycleTimes"), job.YCycleTimes);
    e.setAttribute(QStringLiteral("YCycleSpace"), job.YCycleSpace);
    setInt(e, QStringLiteral("XCycleByCopy"), job.XCycleByCopy ? 1 : 0);
    e.setAttribute(QStringLiteral("XCycleLength"), job.XCycleLength);
    setInt(e, QStringLiteral("XCycleTimes"), job.XCycleTimes);
    e.setAttribute(QStringLiteral("XCycleSpace"), job.XCycleSpace);
    e.setAttribute(QStringLiteral("Margin"), job.Margin);
    setInt(e, QStringLiteral("PrintMode"), job.PrintMode);
    e.setAttribute(QStringLiteral("TotalPrinted"), job.TotalPrinted);
}

int QPrnFileXMLParser::addPrnFile(_PRNFILE_INFO *job, int list)
{
    QDomElement listNode = listElement(list);
    if (!job || listNode.isNull())
        return ContentError;
    QDomElement element = m_document.createElement(kJob);
    writeJobAttributes(element, *job, list);
    if (listNode.appendChild(element).isNull())
        return ContentError;
    setListCount(listNode, list, +1);
    saveXMLFile();
    return Ok;
}

int QPrnFileXMLParser::updatePrnFile(_PRNFILE_INFO *job, int index)
{
    if (index < 0)
        return NegativeIndex;
    const QDomElement root = m_document.documentElement();
    if (!job || root.isNull() || !root.hasChildNodes())
        return ContentError;
    QDomElement element = listElement(PrintingList).firstChildElement();
    for (int i = 0; i < index && !element.isNull(); ++i)
        element = element.nextSiblingElement();
    if (element.isNull())
        return Ok;
    writeJobAttributes(element, *job, PrintingList);
    saveXMLFile();
    return Ok;
}

int QPrnFileXMLParser::removePrnFile(int index, int list)
{
    if (index < 0)
        return NegativeIndex;
    QDomElement listNode = listElement(list);
    if (listNode.isNull())
        return ContentError;
    QDomNode child = listNode.firstChild();
    for (int i = 0; i < index; ++i) {
        child = child.nextSibling();
        if (child.isNull())
            return Ok;
    }
    if (child.isNull() || listNode.removeChild(child).isNull())
        return ContentError;
    setListCount(listNode, list, -1);
    saveXMLFile();
    return Ok;
}

bool QPrnFileXMLParser::writeDocument(const QString &path, QString *error) const
{
    QByteArray bytes;
    {
        QTextStream stream(&bytes, QIODevice::WriteOnly);
        stream.setCodec("UTF-8");
        m_document.save(stream, kIndent, QDomNode::EncodingFromDocument);
    }
    return AtomicFile::write(path, bytes, error);
}

void QPrnFileXMLParser::beginDeferredSaves()
{
    ++m_nDeferredSaves;
}

bool QPrnFileXMLParser::endDeferredSaves()
{
    if (m_nDeferredSaves == 0 || --m_nDeferredSaves > 0 || !m_bSavePending)
        return true;
    m_bSavePending = false;
    return saveXMLFile();
}

bool QPrnFileXMLParser::saveXMLFile()
{
    if (m_nDeferredSaves > 0) {
        m_bSavePending = true;
        return true;
    }
    const QString path = m_strFilePath.isEmpty() ? AppDir::filePath(kFileName) : m_strFilePath;
    QString error = tr("the job-list file was not loaded");
    if (!m_strFilePath.isEmpty() && writeDocument(path, &error)) {
        m_bSaveFailureReported = false;
        return true;
    }
    KDV_LOG_ERROR(g_logger, "[UI]Error: cannot save %s: %s", qPrintable(path), qPrintable(error));
    if (!m_bSaveFailureReported) {
        m_bSaveFailureReported = true;
        emit signal_ErrorMessage(FileError, path, QString());
    }
    return false;
}
