/*
 * Reads the printer catalogue XML into a retained DOM document and into parsed records: the
 * installed printer, the full list and its declared count. load reads a size-bounded file and
 * passes the bytes to parse. parse resets all state, drops the XML declaration, checks the root,
 * then reads SetupList before AllPrinterList. setupPrinter and setupPrinterId work only on the
 * retained document, while m_installed and m_printers keep what was parsed. The two agree again
 * only once the document from toXml is written out and loaded anew. Every error path stores a
 * reason in *error when one is given and returns a Result code or false.
 */
#include "PrinterCatalogue.h"

#include "BoundedXml.h"
#include "RegularFile.h"

#include <QFile>

#include <algorithm>

namespace {

const QString kRoot = QStringLiteral("PrinterList");
const QString kAllPrinters = QStringLiteral("AllPrinterList");
const QString kSetup = QStringLiteral("SetupList");
const QString kPrinter = QStringLiteral("PRT");
const QString kCount = QStringLiteral("Count");

// Writes the reason only when the caller passed an error string. It always returns false, so
// callers can use it in "return fail(...)" or at the end of an || chain.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// Checks presence only: an attribute that exists but is empty is accepted as an empty string.
bool readText(const QDomElement &e, const QString &name, QString &value, QString *error)
{
    if (!e.hasAttribute(name))
        return fail(error, QStringLiteral("a printer lacks %1").arg(name));
    value = e.attribute(name);
    return true;
}

// A missing attribute reads as an empty string, which toInt rejects, as it rejects "12x". On
// failure the value is left at toInt's 0.
bool readId(const QDomElement &e, qint32 &value, QString *error)
{
    bool ok = false;
    value = e.attribute(QStringLiteral("PrinterID")).toInt(&ok, 10);
    return ok || fail(error, QStringLiteral("a printer's PrinterID is missing or not a number"));
}

// HeadCount is read as unsigned, so "-1" fails. The && chain then stops at the first missing
// attribute, leaving the fields before it filled and the error naming that attribute.
bool readPrinter(const QDomElement &e, _stuPrinterInfo &printer, QString *error)
{
    bool ok = false;
    printer.nHeadCount = e.attribute(QStringLiteral("HeadCount")).toUInt(&ok, 10);
    if (!ok)
        return fail(error, QStringLiteral("a printer's HeadCount is missing or not a number"));
    return readId(e, printer.nPrinterID, error)
        && readText(e, QStringLiteral("PrinterName"), printer.strPrinterName, error)
        && readText(e, QStringLiteral("Type"), printer.strType, error)
        && readText(e, QStringLiteral("PrintHead"), printer.strPrintHead, error)
        && readText(e, QStringLiteral("ColorCount"), printer.strColorCount, error)
        && readText(e, QStringLiteral("Remark"), printer.strRemark, error);
}

} // namespace

const QString PrinterCatalogue::kFileName = QStringLiteral("Printerlist.xml");

int PrinterCatalogue::load(const QString &path, QString *error)
{
    // Clears first, so a failed load leaves an empty catalogue rather than the previous one.
    clear();
    QFile file;
    QString why;
    if (!RegularFile::open(file, path, QIODevice::ReadOnly | QIODevice::Text, &why)) {
        fail(error, why);
        return FileError;
    }
    // Reads at most one byte past the bound. Getting more than kMaxFileBytes proves the file is
    // too large without reading all of it.
    const QByteArray xml = file.read(kMaxFileBytes + 1);
    if (xml.size() > kMaxFileBytes) {
        fail(error, QStringLiteral("the file is larger than %1 bytes").arg(kMaxFileBytes));
        return FileError;
    }
    return parse(xml, error);
}

int PrinterCatalogue::parse(const QByteArray &xml, QString *error)
{
    // parse can be called on its own, so it clears again rather than relying on load.
    clear();
    if (!BoundedXml::read(xml, kMaxFileBytes, &m_document, error))
        return ContentError;
    // The declaration read is dropped and toXml() writes a fresh one: one
    // from the file may name an encoding the writer cannot honour or quote,
    // and the file would not read again.
    for (QDomNode node = m_document.firstChild(); !node.isNull();) {
        // The next sibling is taken before removal, because a removed node no longer links to its
        // old siblings.
        const QDomNode next = node.nextSibling();
        if (node.isProcessingInstruction() && node.toProcessingInstruction().target() == QLatin1String("xml"))
            m_document.removeChild(node);
        node = next;
    }
    const QDomElement root = m_document.documentElement();
    if (root.tagName() != kRoot) {
        fail(error, QStringLiteral("the root element is not %1").arg(kRoot));
        return ContentError;
    }
    // Order matters: SetupList is read before AllPrinterList, so a failure in the list still
    // leaves the installed printer set.
    if (!readInstalled(root, error) || !readAll(root, error))
        return ContentError;
    return Ok;
}

void PrinterCatalogue::clear()
{
    m_document.clear();
    m_printers.clear();
    m_installed = _stuPrinterInfo();
    m_nCount = 0;
    m_bInstalledRead = false;
}

bool PrinterCatalogue::readInstalled(const QDomElement &root, QString *error)
{
    const QDomElement setup = root.firstChildElement(kSetup);
    if (setup.isNull())
        return fail(error, QStringLiteral("there is no %1").arg(kSetup));
    // Only the first child element counts. An empty SetupList, or one whose first child is not a
    // PRT, succeeds with installed id -1. A PRT with a bad attribute fails.
    const QDomElement first = setup.firstChildElement();
    _stuPrinterInfo installed;
    if (!first.isNull() && first.tagName() == kPrinter && !readPrinter(first, installed, error))
        return false;
    // Assigned only after the whole record has parsed, so a failure above leaves the default
    // record.
    m_installed = installed;
    m_bInstalledRead = true;
    return true;
}

bool PrinterCatalogue::readAll(const QDomElement &root, QString *error)
{
    const QDomElement all = root.firstChildElement(kAllPrinters);
    if (all.isNull())
        return fail(error, QStringLiteral("there is no %1").arg(kAllPrinters));
    bool ok = false;
    // Count is stored as written. Count="3" with five PRT elements keeps 3 here and five entries
    // in m_printers.
    m_nCount = all.attribute(kCount).toInt(&ok, 10);
    if (!ok)
        return fail(error, QStringLiteral("the printer count is missing or not a number"));
    // Children other than PRT are skipped. The first malformed PRT fails the load, and the
    // printers appended before it remain.
    for (QDomElement e = all.firstChildElement(kPrinter); !e.isNull(); e = e.nextSiblingElement(kPrinter)) {
        _stuPrinterInfo printer;
        if (!readPrinter(e, printer, error))
            return false;
        m_printers.append(printer);
    }
    return true;
}

QStringList PrinterCatalogue::listedNames() const
{
    // For example, Count 5 with 3 printers shows 3 names, and a negative Count shows none.
    const int shown = std::clamp(m_nCount, 0, int(m_printers.size()));
    QStringList names;
    for (int i = 0; i < shown; ++i)
        names.append(m_printers.at(i).strPrinterName);
    return names;
}

PrinterCatalogue::Setup PrinterCatalogue::setupPrinter(int row)
{
    const QDomElement root = m_document.documentElement();
    QDomElement setup = root.firstChildElement(kSetup);
    // Rows count the printers the list shows, so other elements between them
    // cannot make the operator's choice land on a neighbour.
    QDomElement chosen = root.firstChildElement(kAllPrinters).firstChildElement(kPrinter);
    // Row 2 walks to the third PRT. A row past the last PRT ends on a null element and gives
    // NoSuchPrinter.
    for (int i = 0; i < row && !chosen.isNull(); ++i)
        chosen = chosen.nextSiblingElement(kPrinter);
    qint32 id = -1;
    if (setup.isNull() || chosen.isNull() || !readId(chosen, id, nullptr))
        return Setup::NoSuchPrinter;
    // Compared with the document's current SetupList, not with m_installed, so repeating the same
    // row returns Unchanged.
    if (id == setupPrinterId())
        return Setup::Unchanged;
    // The whole content goes, so that the new printer is the first and only
    // child the next start finds.
    while (setup.hasChildNodes())
        setup.removeChild(setup.firstChild());
    // A deep copy, because appending the element itself would move it out of AllPrinterList.
    setup.appendChild(chosen.cloneNode(true));
    return Setup::Replaced;
}

int PrinterCatalogue::setupPrinterId() const
{
    // Each missing level yields a null element whose tag name is empty, so a document without a
    // SetupList or its child returns -1.
    const QDomElement first = m_document.documentElement().firstChildElement(kSetup).firstChildElement();
    qint32 id = -1;
    if (first.tagName() != kPrinter || !readId(first, id, nullptr))
        return -1;
    return id;
}

QByteArray PrinterCatalogue::toXml() const
{
    // Without a declaration of its own the document gets one naming the
    // stream's encoding.
    return BoundedXml::toUtf8(m_document, QDomNode::EncodingFromTextStream);
}
