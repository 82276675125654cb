#include "QPrnFileXMLParser.h"

#include "AppDir.h"
#include "AtomicFile.h"
#include "BoundedXml.h"
#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "RegularFile.h"

#include <algorithm>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>

namespace {

const QString kFileName = QStringLiteral("PRNfile.xml");
const QString kRoot = QStringLiteral("PrnList");
const QString kListNames[2] = { QStringLiteral("PrintingList"), QStringLiteral("FinishedList") };
const QString kJob = QStringLiteral("Job");
const QString kCount = QStringLiteral("Count");
const QString kDeclarationTarget = QStringLiteral("xml");
const QString kDeclaration = QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"");
const QString kHistory = QStringLiteral("history");
// A history archive is written under its name and this suffix, which no
// reader takes for an archive, until the list without its jobs is saved.
const QString kPendingSuffix = QStringLiteral(".pending");
// The root's attribute that names that archive, from the save of the list
// without its jobs until the archive has its name.
const QString kArchiveMarker = QStringLiteral("HistoryArchive");
constexpr qint64 kMaxFileBytes = QPrnFileXMLParser::kMaxFileBytes;
// What a save that would pass the bound brings the file down to by moving
// the oldest finished jobs to an archive: the room left takes some 30,000
// finished jobs, so that archives come seldom and each holds a long stretch.
constexpr qint64 kArchivedFileBytes = kMaxFileBytes / 4 * 3;

// Operator message ids (the status message service's).
constexpr int kMessageInformation = 0;

bool isList(int list)
{
    return list == QPrnFileXMLParser::PrintingList || list == QPrnFileXMLParser::FinishedList;
}

// Characters that XML 1.0 can hold; others (NUL, most control characters,
// unpaired surrogates) would make a saved file that no reader accepts.
bool xmlCanHold(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || c.isSurrogate() || u == 0xfffe
            || u == 0xffff)
            return false;
    }
    return true;
}

// A job with an attribute a save would have to drop would not read back the
// same (a number such as "0" followed by control characters reads as 0).
bool attributesXmlCanHold(const QDomElement &e)
{
    const QDomNamedNodeMap attributes = e.attributes();
    for (int i = 0; i < attributes.count(); ++i)
        if (!xmlCanHold(attributes.item(i).toAttr().value()))
            return false;
    return true;
}

// Removes what a save could not write as XML: attributes, text, comments and
// instructions holding characters XML cannot hold. True when anything went.
bool removeUnwritableText(QDomNode node)
{
    bool removed = false;
    if (node.isElement()) {
        QDomElement e = node.toElement();
        const QDomNamedNodeMap attributes = e.attributes();
        QStringList bad;
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr a = attributes.item(i).toAttr();
            if (!xmlCanHold(a.value()))
                bad << a.name();
        }
        for (const QString &name : bad)
            e.removeAttribute(name);
        removed = !bad.isEmpty();
    }
    for (QDomNode child = node.firstChild(); !child.isNull();) {
        const QDomNode next = child.nextSibling();
        const bool unwritable = (child.isCharacterData() && !xmlCanHold(child.toCharacterData().data()))
            || (child.isProcessingInstruction() && !xmlCanHold(child.toProcessingInstruction().data()));
        if (unwritable)
            node.removeChild(child);
        else if (removeUnwritableText(child)) // nesting is bounded before the document is built
            removed = true;
        removed = removed || unwritable;
        child = next;
    }
    return removed;
}

QByteArray serialized(const QDomNode &node)
{
    return BoundedXml::toUtf8(node, QDomNode::EncodingFromDocument);
}

int countJobs(const QDomElement &list)
{
    int count = 0;
    for (QDomElement e = list.firstChildElement(kJob); !e.isNull(); e = e.nextSiblingElement(kJob))
        ++count;
    return count;
}

QDomElement jobElement(const QDomElement &list, int index)
{
    QDomElement e = list.firstChildElement(kJob);
    for (int i = 0; i < index && !e.isNull(); ++i)
        e = e.nextSiblingElement(kJob);
    return e;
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

// A later list of the same name hands the jobs read from it to the first one
// and goes; *dropped tells whether it held other elements. True when the
// document changed.
bool gatherIntoFirstList(QDomElement &root, QDomElement &list, const QList<QDomElement> &read, bool *dropped)
{
    bool changed = false;
    for (const QDomElement &job : read) {
        if (job.parentNode() != list) {
            list.appendChild(job);
            changed = true;
        }
    }
    for (QDomElement later = list.nextSiblingElement(list.tagName()); !later.isNull();) {
        const QDomElement next = later.nextSiblingElement(list.tagName());
        *dropped = *dropped || !later.firstChildElement().isNull();
        root.removeChild(later);
        changed = true;
        later = next;
    }
    return changed;
}

// Removes the list's elements that are not jobs read; those stand in the
// list in reading order, among the rest. True when anything went.
bool removeElementsNotRead(QDomElement &list, const QList<QDomElement> &read)
{
    bool removed = false;
    int kept = 0;
    for (QDomElement child = list.firstChildElement(); !child.isNull();) {
        const QDomElement next = child.nextSiblingElement();
        if (kept < read.size() && child == read.at(kept)) {
            ++kept;
        } else {
            list.removeChild(child);
            removed = true;
        }
        child = next;
    }
    return removed;
}

// Jobs taken out of a list, each with the node it stood before.
using TakenJobs = QList<QPair<QDomElement, QDomNode>>;

// The oldest jobs of a list, taken out until about bytes of them, as the
// list writes them, are out; each with the node it stood before.
void takeOldest(QDomElement &list, qint64 bytes, TakenJobs &taken)
{
    for (qint64 estimate = 0; estimate < bytes;) {
        const QDomElement job = list.firstChildElement(kJob);
        if (job.isNull())
            return;
        estimate += serialized(job).size() + 2 * BoundedXml::kIndent; // and its indentation in the list
        taken.append({ job, job.nextSibling() });
        list.removeChild(job);
    }
}

void putBack(QDomElement &list, TakenJobs &taken)
{
    for (auto it = taken.crbegin(); it != taken.crend(); ++it) {
        if (it->second.isNull())
            list.appendChild(it->first);
        else
            list.insertBefore(it->first, it->second);
    }
    taken.clear();
}

// A job-list file whose finished list holds the jobs taken.
QByteArray archiveOf(const TakenJobs &taken)
{
    QDomDocument archive;
    archive.appendChild(archive.createProcessingInstruction(kDeclarationTarget, kDeclaration));
    QDomElement root = archive.appendChild(archive.createElement(kRoot)).toElement();
    for (const QString &name : kListNames)
        root.appendChild(archive.createElement(name)).toElement().setAttribute(kCount, 0);
    QDomElement archived = root.firstChildElement(kListNames[QPrnFileXMLParser::FinishedList]);
    for (const auto &job : taken)
        archived.appendChild(archive.importNode(job.first, true));
    archived.setAttribute(kCount, taken.size());
    return serialized(archive);
}

// The file's bytes as a load reads them: false, with *error, when it does not
// open as a regular file, does not read, or is larger than a load reads.
bool readAsFound(const QString &path, QByteArray *bytes, QString *error)
{
    QFile file;
    if (!RegularFile::open(file, path, QIODevice::ReadOnly, error))
        return false;
    // Sized to the file rather than to the bound; a file that grew since it
    // was measured is read on, one byte past the bound at most.
    *bytes = file.read(std::min(file.size(), kMaxFileBytes));
    if (!file.atEnd())
        *bytes += file.read(kMaxFileBytes + 1 - bytes->size());
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    if (bytes->size() > kMaxFileBytes) {
        *error = QStringLiteral("larger than %1 bytes").arg(kMaxFileBytes);
        return false;
    }
    return true;
}

} // namespace

QPrnFileXMLParser::QPrnFileXMLParser(QObject *parent)
    : QObject(parent)
{
}

int QPrnFileXMLParser::Init()
{
    const QString path = AppDir::filePath(kFileName);
    const bool found = QFileInfo::exists(path);
    if (!found && !createXMLFile(path)) {
        KDV_LOG_ERROR(g_logger, "[UI]Error: cannot create the job-list file %s", qPrintable(path));
        emit signal_ErrorMessage(FileError, path, QString());
        return FileError;
    }
    if (RegularFile::isOtherThanRegular(path) && !QFileInfo(path).isDir()) {
        // A pipe (which would block the start in open()), a device or a
        // socket holds no list that a later start could read. A folder is
        // left as a list that does not open.
        KDV_LOG_ERROR(g_logger, "[UI]Error: the job-list file %s is %s", qPrintable(path),
            qPrintable(RegularFile::notRegularReason()));
        emit signal_ErrorMessage(FileError, path, QString());
        return startAfresh(path, QStringLiteral("unreadable"),
            tr("The job list is not a regular file and was kept as %1; starting with an empty list."),
            FileError);
    }
    if (QFileInfo(path).size() > kMaxFileBytes) {
        KDV_LOG_ERROR(g_logger, "[UI]Error: the job-list file %s is larger than %lld bytes", qPrintable(path),
            kMaxFileBytes);
        emit signal_ErrorMessage(FileError, path, QString());
        return startAfresh(path, QStringLiteral("too-large"),
            tr("The job list is larger than %1 MB and was kept as %2; starting with an empty list.")
                .arg(kMaxFileBytes >> 20),
            FileError);
    }
    const int result = loadXMLFile(path);
    if (result == Ok)
        settlePendingArchives(found);
    if (result == ContentError) {
        KDV_LOG_ERROR(g_logger, "[UI]Error: the job-list file %s does not parse: %s", qPrintable(path),
            qPrintable(m_strLoadError));
        emit signal_ErrorMessage(ContentError, path, QString());
        return startAfresh(path, QStringLiteral("unparsable"),
            tr("The job list could not be read and was kept as %1; starting with an empty list."),
            ContentError);
    }
    if (result == FileError) {
        // Left as it is: the file may hold jobs that a later start can read.
        KDV_LOG_ERROR(g_logger, "[UI]Error: cannot open the job-list file %s", qPrintable(path));
        emit signal_ErrorMessage(FileError, path, QString());
    }
    return result;
}

QString QPrnFileXMLParser::asidePath(const QString &path, const QString &why)
{
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const auto taken = [](const QString &name) {
        return QFileInfo::exists(name) || QFileInfo(name).isSymLink()
            || QFileInfo::exists(name + kPendingSuffix);
    };
    QString aside
        = info.dir().filePath(QStringLiteral("%1.%2-%3.xml").arg(info.completeBaseName(), why, stamp));
    for (int n = 2; taken(aside); ++n)
        aside = info.dir().filePath(
            QStringLiteral("%1.%2-%3-%4.xml").arg(info.completeBaseName(), why, stamp).arg(n));
    return aside;
}

int QPrnFileXMLParser::startAfresh(const QString &path, const QString &why, const QString &told, int result)
{
    const QString aside = asidePath(path, why);
    if (!QFile::rename(path, aside)) {
        // Nothing is saved over a file we could not read and could not keep.
        KDV_LOG_ERROR(g_logger, "[UI]Error: cannot move %s aside", qPrintable(path));
        m_document.clear();
        m_strFilePath.clear();
        return result;
    }
    m_strDamagedPath = aside;
    KDV_LOG_ERROR(g_logger, "[UI]The job-list file was kept as %s", qPrintable(aside));
    emit signal_ErrorMessage(kMessageInformation, told.arg(aside), QString());
    if (createXMLFile(path) && loadXMLFile(path) == Ok)
        settlePendingArchives(false);
    else
        emit signal_ErrorMessage(FileError, path, QString());
    return result;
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
    QByteArray bytes;
    if (!readAsFound(path, &bytes, &m_strLoadError))
        return FileError;
    QDomDocument document;
    if (!BoundedXml::read(bytes, kMaxFileBytes, &document, &m_strLoadError))
        return ContentError;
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

void QPrnFileXMLParser::updateListCount(QDomElement &list, int which)
{
    // Counted, never carried forward: the Count written is the number of
    // jobs written, whatever the file said.
    const int count = countJobs(list);
    (which == PrintingList ? m_nPrintingCount : m_nFinishedCount) = count;
    list.setAttribute(kCount, count);
}

int QPrnFileXMLParser::readPrnLists(QList<_PRNFILE_INFO> *printing, QList<_PRNFILE_INFO> *finished)
{
    const QDomElement root = m_document.documentElement();
    if (root.isNull() || !root.hasChildNodes())
        return ContentError;
    QList<_PRNFILE_INFO> jobs[2];
    QList<QDomElement> elements[2];
    readLists(root, jobs, elements);
    // The save that keepOnlyJobsRead() may make can archive finished jobs
    // that nobody holds yet: they are not returned.
    m_nArchivedWhileReading = 0;
    m_bReading = true;
    keepOnlyJobsRead(elements);
    m_bReading = false;
    jobs[FinishedList].erase(
        jobs[FinishedList].begin(), jobs[FinishedList].begin() + m_nArchivedWhileReading);
    if (printing)
        *printing += jobs[PrintingList];
    if (finished)
        *finished += jobs[FinishedList];
    return Ok;
}

void QPrnFileXMLParser::readLists(
    const QDomElement &root, QList<_PRNFILE_INFO> jobs[2], QList<QDomElement> elements[2]) const
{
    // A bad value stops the reading of its own list, later lists of that
    // name included; the other list is read on.
    bool stopped[2] = { false, false };
    for (QDomElement list = root.firstChildElement(); !list.isNull(); list = list.nextSiblingElement()) {
        const int which = list.tagName() == kListNames[PrintingList] ? PrintingList
            : list.tagName() == kListNames[FinishedList]             ? FinishedList
                                                                     : -1;
        if (which < 0 || stopped[which])
            continue;
        qint32 count = 0;
        stopped[which] = !readInt(list, kCount, count) || count < 0;
        QDomElement job = list.firstChildElement();
        for (qint32 i = 0; i < count && !stopped[which]; ++i, job = job.nextSiblingElement()) {
            _PRNFILE_INFO record;
            stopped[which] = job.isNull() || job.tagName() != kJob || !readJob(job, which, record);
            if (!stopped[which]) {
                jobs[which].append(record);
                elements[which].append(job);
            }
        }
    }
}

// Job i of a list in the document is from now on job i the reader returned:
// each list keeps the Job elements read, in reading order, and nothing else
// that could count as one. What goes (jobs after a bad value or past Count,
// other elements, text a save could not write) leaves the file only after
// the file as found has been kept aside.
void QPrnFileXMLParser::keepOnlyJobsRead(const QList<QDomElement> elements[2])
{
    QDomElement root = m_document.documentElement();
    bool dropped = false;
    bool changed = addMissingLists(root);
    for (int which : { PrintingList, FinishedList }) {
        QDomElement list = root.firstChildElement(kListNames[which]);
        if (list.isNull())
            continue;
        changed = gatherIntoFirstList(root, list, elements[which], &dropped) || changed;
        dropped = removeElementsNotRead(list, elements[which]) || dropped;
        const QString countText = list.attribute(kCount);
        updateListCount(list, which);
        changed = changed || list.attribute(kCount) != countText;
    }
    dropped = removeUnwritableText(m_document) || dropped;
    if (dropped && !keepFileAsFound())
        return;
    if (dropped || changed)
        saveXMLFile();
}

// A file that parses but lacks a list would refuse every later add, so the
// operator's new jobs could never be saved: the missing list is made empty.
bool QPrnFileXMLParser::addMissingLists(QDomElement &root)
{
    bool added = false;
    for (int which : { PrintingList, FinishedList }) {
        if (!root.firstChildElement(kListNames[which]).isNull())
            continue;
        QDomElement list = m_document.createElement(kListNames[which]);
        list.setAttribute(kCount, QStringLiteral("0"));
        const QDomElement finished = root.firstChildElement(kListNames[FinishedList]);
        if (which == PrintingList && !finished.isNull())
            root.insertBefore(list, finished);
        else
            root.appendChild(list);
        added = true;
    }
    return added;
}

bool QPrnFileXMLParser::keepFileAsFound()
{
    const QString aside = asidePath(m_strFilePath, QStringLiteral("unread-jobs"));
    // Written whole and with its folder flushed before the list is replaced:
    // after a power cut the copy is there whenever the new list is.
    QByteArray bytes;
    QString error;
    if (!readAsFound(m_strFilePath, &bytes, &error) || !AtomicFile::write(aside, bytes, &error)) {
        // The only copy of the jobs not read is the file: it is not saved over.
        KDV_LOG_ERROR(g_logger,
            "[UI]Error: cannot keep a copy of %s as %s (%s); the job list will not be saved",
            qPrintable(m_strFilePath), qPrintable(aside), qPrintable(error));
        emit signal_ErrorMessage(FileError, aside, QString());
        m_strFilePath.clear();
        return false;
    }
    m_strDamagedPath = aside;
    KDV_LOG_ERROR(g_logger, "[UI]Jobs of the job-list file could not be read; the file was kept as %s",
        qPrintable(aside));
    emit signal_ErrorMessage(kMessageInformation,
        tr("Some entries of the job list could not be read; the list as found was kept as %1.").arg(aside),
        QString());
    return true;
}

bool QPrnFileXMLParser::readJob(const QDomElement &e, int list, _PRNFILE_INFO &job) const
{
    job.state = PRN_STATE_LOADING;
    job.RIPSoft = 0;
    job.PrintDate.clear();
    job.PrintTime.clear();
    if (!attributesXmlCanHold(e) || !readInt(e, QStringLiteral("RIPSoft"), job.RIPSoft))
        return false;
    const QString path = e.attribute(QStringLiteral("FilePathName"));
    if (!canStore(path))
        return false;
    job.file = QFileInfo(path);
    job.state = readPrnFileHeader(job);
    if (list == FinishedList) {
        job.PrintDate = e.attribute(QStringLiteral("PrintDate"));
        job.PrintTime = e.attribute(QStringLiteral("PrintTime"));
        return canStore(job.PrintDate) && canStore(job.PrintTime)
            && readDouble(e, QStringLiteral("LatestPrinted"), job.LatestPrinted);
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

bool QPrnFileXMLParser::canStore(const QString &text)
{
    // U+FFFD stands for bytes that did not decode: the name as written would
    // not be the file's.
    return xmlCanHold(text) && !text.contains(QChar::ReplacementCharacter);
}

bool QPrnFileXMLParser::canStore(const _PRNFILE_INFO &job)
{
    return canStore(job.file.absoluteFilePath()) && canStore(job.PrintDate) && canStore(job.PrintTime);
}

int QPrnFileXMLParser::addPrnFile(_PRNFILE_INFO *job, int list)
{
    QDomElement listNode = listElement(list);
    if (!job || listNode.isNull() || !canStore(*job))
        return ContentError;
    QDomElement element = m_document.createElement(kJob);
    writeJobAttributes(element, *job, list);
    if (listNode.appendChild(element).isNull())
        return ContentError;
    updateListCount(listNode, list);
    saveXMLFile();
    return Ok;
}

int QPrnFileXMLParser::updatePrnFile(_PRNFILE_INFO *job, int index)
{
    if (index < 0)
        return NegativeIndex;
    const QDomElement root = m_document.documentElement();
    if (!job || root.isNull() || !root.hasChildNodes() || !canStore(*job))
        return ContentError;
    QDomElement element = jobElement(listElement(PrintingList), index);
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
    const QDomElement job = jobElement(listNode, index);
    if (job.isNull())
        return index == 0 ? ContentError : Ok; // nothing to remove, or past the end
    if (listNode.removeChild(job).isNull())
        return ContentError;
    updateListCount(listNode, list);
    saveXMLFile();
    return Ok;
}

bool QPrnFileXMLParser::writeDocument(const QString &path, QString *error) const
{
    return AtomicFile::write(path, serialized(m_document), error);
}

// The next start refuses a file above the bound, so a save never writes one:
// the oldest finished jobs go to an archive first, and a list still too large
// without them is not written.
bool QPrnFileXMLParser::writeWithinBound(const QString &path, QString *error)
{
    const QByteArray bytes = serialized(m_document);
    if (bytes.size() <= kMaxFileBytes)
        return AtomicFile::write(path, bytes, error);
    return writeWithArchive(path, bytes.size(), error);
}

// Moves the oldest finished jobs, about enough of them to bring the file down
// to kArchivedFileBytes, to a new archive beside the list, in the list's own
// format. The archive is written under a pending name, then the list without
// its jobs, naming it, and only then does the archive take its name: after a
// kill or a power cut at any moment, the next start finds every job in one
// file, the list or the archive (see settlePendingArchives). Nothing moves
// when the list without them cannot be written.
bool QPrnFileXMLParser::writeWithArchive(const QString &path, qint64 size, QString *error)
{
    QDomElement root = m_document.documentElement();
    if (root.hasAttribute(kArchiveMarker) && !settlePendingArchives(true)) {
        *error = QStringLiteral("a history archive of an earlier save has not taken its name yet");
        return false;
    }
    const QString archive = asidePath(path, kHistory);
    const QString pending = archive + kPendingSuffix;
    root.setAttribute(kArchiveMarker, QFileInfo(archive).fileName());
    QDomElement list = listElement(FinishedList);
    TakenJobs taken;
    QByteArray bytes;
    bool saved = false;
    bool replaced = false;
    if (!takeOldestFinished(size - kArchivedFileBytes, taken, &bytes))
        *error = QStringLiteral("the job list would be larger than %1 bytes even without its finished jobs")
                     .arg(kMaxFileBytes);
    else if (AtomicFile::write(pending, archiveOf(taken), error))
        saved = AtomicFile::write(path, bytes, error, &replaced);
    if (!replaced) {
        // The list on the disk still holds the jobs: nothing is archived.
        if (QFileInfo::exists(pending))
            AtomicFile::remove(pending);
        putBack(list, taken);
        updateListCount(list, FinishedList);
        root.removeAttribute(kArchiveMarker);
        return false;
    }
    nameArchive(pending, archive, taken.size());
    return saved;
}

// Takes the oldest finished jobs out of the document until it keeps within
// the bound as it is written (*bytes), about wanted bytes of them where there
// are. False when even without every finished job it does not.
bool QPrnFileXMLParser::takeOldestFinished(qint64 wanted, TakenJobs &taken, QByteArray *bytes)
{
    QDomElement list = listElement(FinishedList);
    for (;;) {
        takeOldest(list, wanted, taken);
        updateListCount(list, FinishedList);
        *bytes = serialized(m_document);
        if (bytes->size() <= kMaxFileBytes)
            return true;
        if (list.firstChildElement(kJob).isNull())
            return false;
        wanted = bytes->size() - kMaxFileBytes;
    }
}

// The list without the archived jobs is saved: the archive takes its name,
// and whoever holds the list read drops the jobs.
void QPrnFileXMLParser::nameArchive(const QString &pending, const QString &archive, int count)
{
    QString error;
    // Until it has its name, every save names it in the list, so that the
    // next start gives it its name.
    if (AtomicFile::rename(pending, archive, &error))
        m_document.documentElement().removeAttribute(kArchiveMarker);
    else
        KDV_LOG_ERROR(g_logger, "[UI]Error: the history archive %s keeps its pending name for now: %s",
            qPrintable(archive), qPrintable(error));
    KDV_LOG_ERROR(g_logger, "[UI]The %d oldest finished jobs were moved to %s", count, qPrintable(archive));
    if (m_bReading)
        m_nArchivedWhileReading += count;
    else
        emit signal_FinishedJobsArchived(count);
    emit signal_ErrorMessage(kMessageInformation,
        tr("The oldest finished jobs (%1) were moved to %2 to keep the job list under %3 MB.")
            .arg(count)
            .arg(archive)
            .arg(kMaxFileBytes >> 20),
        QString());
}

// A history archive still under its pending name was cut off before it took
// its name. The list decides: the archive it names was saved without its
// jobs and takes its name; any other is removed, the list still holding its
// jobs. Both are safe to repeat after another kill. Where the list was not
// found or not read and a new one was started, no list holds their jobs and
// each takes its name. True when the list names no pending archive any more.
bool QPrnFileXMLParser::settlePendingArchives(bool listRead)
{
    QDomElement root = m_document.documentElement();
    const QString named = root.attribute(kArchiveMarker);
    const QFileInfo list(m_strFilePath);
    const QDir folder = list.dir();
    bool settled = true;
    const QStringList pending = folder.entryList(
        { list.completeBaseName() + QLatin1Char('.') + kHistory + QStringLiteral("-*.xml") + kPendingSuffix },
        QDir::Files);
    for (const QString &name : pending) {
        const QString archive = name.chopped(kPendingSuffix.size());
        const bool keep = !listRead || archive == named;
        QString error;
        const bool done = keep ? AtomicFile::rename(folder.filePath(name), folder.filePath(archive), &error)
                               : AtomicFile::remove(folder.filePath(name), &error);
        settled = settled && (done || archive != named);
        if (!done)
            KDV_LOG_ERROR(g_logger, "[UI]Error: cannot settle the history archive %s: %s",
                qPrintable(folder.filePath(name)), qPrintable(error));
        else if (keep)
            KDV_LOG_INFO(g_logger,
                "[UI]The history archive %s, cut off after the job list was saved, took its name",
                qPrintable(folder.filePath(archive)));
        else
            KDV_LOG_INFO(g_logger, "[UI]Removed %s, cut off before the job list was saved without its jobs",
                qPrintable(folder.filePath(name)));
    }
    if (settled)
        root.removeAttribute(kArchiveMarker);
    return settled;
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
    if (!m_strFilePath.isEmpty() && writeWithinBound(path, &error)) {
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
