#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QString>
#include <QStringList>

// One printer of the catalogue (one PRT element).
struct _stuPrinterInfo
{
    qint32 nPrinterID = -1; // -1: no printer
    QString strPrinterName;
    QString strType; // also the name of the printer's picture
    QString strPrintHead;
    quint32 nHeadCount = 0;
    QString strColorCount;
    QString strRemark;
};

// The printer catalogue Printerlist.xml of the application directory:
//
//   <PrinterList>
//       <AllPrinterList Count="n"> <PRT .../> ... </AllPrinterList>
//       <SetupList> <PRT .../> </SetupList>
//   </PrinterList>
//
// Every PRT element carries PrinterID, PrinterName, Type, PrintHead,
// HeadCount, ColorCount and Remark. The catalogue keeps the document so that
// choosing another printer changes only the installed one and the file is
// written back whole.
class PrinterCatalogue
{
public:
    enum Result { Ok = 0, FileError = 204, ContentError = 205 };
    enum class Setup { NoSuchPrinter, Unchanged, Replaced };

    static const QString kFileName;
    // Some 5,000 printers; the shipped catalogue holds a few.
    static constexpr qint64 kMaxFileBytes = 1 << 20;

    // 204 when the file does not open, is not a regular file (a pipe is
    // never opened) or is larger than kMaxFileBytes, 205 when its content is
    // not a catalogue or BoundedXml refuses it; *error then says why. The
    // file is never changed here.
    int load(const QString &path, QString *error = nullptr);
    int parse(const QByteArray &xml, QString *error = nullptr);

    // Whether the installed printer was read; a catalogue that fails after
    // its SetupList still has one.
    bool installedPrinterRead() const { return m_bInstalledRead; }
    // Id -1 when the catalogue installs no printer.
    const _stuPrinterInfo &installedPrinter() const { return m_installed; }
    const QList<_stuPrinterInfo> &printers() const { return m_printers; }
    // The catalogue's own Count, which need not match the PRT elements.
    int printerCount() const { return m_nCount; }
    // The names of the first Count printers, never more than there are.
    QStringList listedNames() const;

    // The printer the document installs: the installed one until another is
    // set up, which takes effect when the file is read again. -1 for none.
    int setupPrinterId() const;
    // Makes the printer at row of the list the installed one in the document
    // (row -1 takes the first); the installed record itself changes only
    // when the file is read again.
    Setup setupPrinter(int row);
    // The document as the file holds it, indented by 4.
    QByteArray toXml() const;

private:
    void clear();
    bool readInstalled(const QDomElement &root, QString *error);
    bool readAll(const QDomElement &root, QString *error);

    QDomDocument m_document;
    QList<_stuPrinterInfo> m_printers;
    _stuPrinterInfo m_installed;
    int m_nCount = 0;
    bool m_bInstalledRead = false;
};
