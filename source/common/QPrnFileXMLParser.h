#pragma once

#include "PrnFileInfo.h"

#include <QDomDocument>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// The job list and the list of finished jobs as kept in PRNfile.xml in the
// application directory:
//
//   <PrnList>
//       <PrintingList Count="n"> <Job .../> ... </PrintingList>
//       <FinishedList Count="m"> <Job .../> ... </FinishedList>
//   </PrnList>
//
// Every job is one empty Job element whose data sits in attributes, looked
// up by name. The parser owns the document in memory; every change writes
// the whole file again, atomically (temporary file in the same folder, then
// rename), so a crash or a full disk leaves the old or the new file whole.
//
// A save that fails is reported once through signal_ErrorMessage (204 and
// the file's path) and not again until a save succeeds; the document in
// memory keeps the change and the next change tries again.
//
// The file is hostile input (operators copy and edit it by hand). Init()
// refuses a file larger than 16 MB or one BoundedXml does not let through
// before building the document, and never overwrites a file it refused or
// could not parse: it moves it aside (see damagedFilePath), tells the
// operator where, and starts an empty file. readPrnLists() leaves in the
// document exactly the jobs it returned, so that index i of every operation
// is job i of the lists read; when that drops anything, the file as found is
// first copied aside and the operator told. Only texts that XML can hold
// and that name what they say are stored (canStore), so that a saved file is
// always well-formed. Connect signal_ErrorMessage before Init().
class QPrnFileXMLParser : public QObject
{
    Q_OBJECT

public:
    enum List { PrintingList = 0, FinishedList = 1 };
    enum Result { Ok = 0, NegativeIndex = 202, FileError = 204, ContentError = 205 };

    // The largest file Init() reads and a save writes: some 80,000 jobs, far
    // above any real list or history; a file this large already takes
    // seconds to load and more than a second to save, and a larger one would
    // block the window longer at every save.
    static constexpr qint64 kMaxFileBytes = 16 << 20;

    explicit QPrnFileXMLParser(QObject *parent = nullptr);

    // Loads PRNfile.xml of the application directory, making an empty one
    // when there is none (204 when that fails). An unparsable file is moved
    // aside, an empty one is started in its place, and the result is 205;
    // the same with 204 for a pipe, a device or a socket, which is never
    // opened.
    int Init();
    // Writes a new empty job-list file to path and holds it as the document.
    bool createXMLFile(const QString &path);
    // 0; 204 when the file does not open; 205 when it does not parse.
    int loadXMLFile(const QString &path);
    // Fills both lists from the document; a bad value ends the reading of
    // its list and keeps the jobs before it. 205 when the document has no lists at all.
    // Jobs and elements not read are taken out of the document (the file
    // as found copied aside first), and the counts set to the jobs read.
    int readPrnLists(QList<_PRNFILE_INFO> *printing, QList<_PRNFILE_INFO> *finished);
    // list: PrintingList or FinishedList. 205 for a job whose texts cannot
    // be stored (canStore).
    int addPrnFile(_PRNFILE_INFO *job, int list);
    // Rewrites job index of the printing list; past the end nothing changes.
    int updatePrnFile(_PRNFILE_INFO *job, int index);
    // Indexes count Job elements only.
    int removePrnFile(int index, int list);
    // Whether a text can be stored in the file and read back as it is: XML
    // holds every character of it, and it has no U+FFFD, which stands for
    // bytes of a file name that did not decode.
    static bool canStore(const QString &text);
    static bool canStore(const _PRNFILE_INFO &job);
    // Writes the document to the loaded file; false when that failed. A
    // file larger than Init() reads is never written: the oldest finished
    // jobs move to PRNfile.history-<date>-<time>.xml beside it first (the
    // operator told, signal_FinishedJobsArchived emitted), and a list too
    // large even without them fails to save. The archive takes that name,
    // and the signal comes, only once the list without its jobs is saved:
    // when that save fails, nothing moves. An archive cut off by a kill on
    // the way is settled by the next Init(), by what the list says.
    bool saveXMLFile();
    // Holds the saves of the changes that follow back until the matching
    // endDeferredSaves(), which writes the file once if anything changed: one
    // operator action that changes many jobs costs one save, and the file
    // ends up holding exactly what the single saves would have left.
    void beginDeferredSaves();
    bool endDeferredSaves();

    int printingCount() const { return m_nPrintingCount; }
    int finishedCount() const { return m_nFinishedCount; }
    QString filePath() const { return m_strFilePath; }
    // Where Init() put a file it refused, or readPrnLists() a copy of a file
    // whose entries it could not all read; empty when there was none.
    QString damagedFilePath() const { return m_strDamagedPath; }

signals:
    void signal_ErrorMessage(int nErrID, QString strObject, QString errLocation);
    // The first count jobs of the finished list went to a history archive
    // (see saveXMLFile): whoever holds the list read drops them too. Not
    // emitted for a save of readPrnLists(), which returns the list without them.
    void signal_FinishedJobsArchived(int count);

private:
    static QString asidePath(const QString &path, const QString &why);
    int startAfresh(const QString &path, const QString &why, const QString &told, int result);
    QDomElement listElement(int list) const;
    void updateListCount(QDomElement &listElement, int list);
    void readLists(
        const QDomElement &root, QList<_PRNFILE_INFO> jobs[2], QList<QDomElement> elements[2]) const;
    void keepOnlyJobsRead(const QList<QDomElement> elements[2]);
    bool addMissingLists(QDomElement &root);
    bool keepFileAsFound();
    void writeJobAttributes(QDomElement &jobElement, const _PRNFILE_INFO &job, int list) const;
    bool readJob(const QDomElement &jobElement, int list, _PRNFILE_INFO &job) const;
    bool writeDocument(const QString &path, QString *error) const;
    bool writeWithinBound(const QString &path, QString *error);
    using TakenJobs = QList<QPair<QDomElement, QDomNode>>;
    bool writeWithArchive(const QString &path, qint64 size, QString *error);
    bool takeOldestFinished(qint64 wanted, TakenJobs &taken, QByteArray *bytes);
    void nameArchive(const QString &pending, const QString &archive, int count);
    bool settlePendingArchives(bool listRead);

    int m_nPrintingCount = 0;
    int m_nFinishedCount = 0;
    QString m_strFilePath; // empty until a load succeeds
    QDomDocument m_document;
    QString m_strDamagedPath;
    QString m_strLoadError; // why the last load failed
    bool m_bSaveFailureReported = false;
    int m_nDeferredSaves = 0;
    bool m_bSavePending = false;
    bool m_bReading = false; // in readPrnLists(), before the lists are handed out
    int m_nArchivedWhileReading = 0;
};
