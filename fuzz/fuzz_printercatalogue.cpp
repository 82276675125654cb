// Feeds arbitrary bytes to the printer catalogue reader. A catalogue that
// reads must survive setting up each of its printers: the document written
// back reads again and installs the printer that was chosen.

#include "PrinterCatalogue.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    PrinterCatalogue catalogue;
    if (catalogue.parse(input) != PrinterCatalogue::Ok)
        return 0;
    catalogue.listedNames();
    const int printers = catalogue.printers().size();
    for (int row = -1; row <= printers && row < 8; ++row) {
        const PrinterCatalogue::Setup setup = catalogue.setupPrinter(row);
        if (setup == PrinterCatalogue::Setup::NoSuchPrinter)
            continue;
        PrinterCatalogue reread;
        if (reread.parse(catalogue.toXml()) != PrinterCatalogue::Ok)
            std::abort();
        const int chosen = row < 0 ? 0 : row;
        if (reread.installedPrinter().nPrinterID != catalogue.printers().at(chosen).nPrinterID
            || reread.printers().size() != printers)
            std::abort();
    }
    return 0;
}
