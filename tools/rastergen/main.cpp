// rastergen: writes a raster file with a recognisable pattern.
#include "RasterFileWriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a raster file with a checkerboard per colour plane."));
    parser.addHelpOption();
    const QCommandLineOption width(QStringLiteral("width"), QStringLiteral("Width in pixels."),
        QStringLiteral("px"), QStringLiteral("1024"));
    const QCommandLineOption height(QStringLiteral("height"), QStringLiteral("Height in lines."),
        QStringLiteral("lines"), QStringLiteral("256"));
    const QCommandLineOption planes(QStringLiteral("planes"),
        QStringLiteral("Colour planes: %1.").arg(RasterFileWriter::acceptedPlanes()), QStringLiteral("n"),
        QStringLiteral("4"));
    const QCommandLineOption bpp(QStringLiteral("bpp"),
        QStringLiteral("Bits per pixel: %1.").arg(RasterFileWriter::acceptedBitsPerPixel()),
        QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption xdpi(QStringLiteral("xdpi"),
        QStringLiteral("X resolution; with the Y resolution one of %1.")
            .arg(RasterFileWriter::acceptedResolutions()),
        QStringLiteral("dpi"), QStringLiteral("720"));
    const QCommandLineOption ydpi(QStringLiteral("ydpi"), QStringLiteral("Y resolution."),
        QStringLiteral("dpi"), QStringLiteral("600"));
    const QCommandLineOption size(QStringLiteral("min-size"),
        QStringLiteral("Choose the height so that the file has at least this many bytes (suffixes K, M, G)."),
        QStringLiteral("bytes"));
    parser.addOptions({ width, height, planes, bpp, xdpi, ydpi, size });
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Output file."));
    // process() handles --help and unknown options itself by printing and exiting, so everything
    // below runs only with a parsed command line.
    parser.process(app);

    QTextStream err(stderr);
    // Usage errors exit with 2 and a failed write exits with 1, so a script can tell the two
    // apart.
    if (parser.positionalArguments().size() != 1) {
        err << "rastergen: exactly one output file expected\n";
        return 2;
    }
    RasterFormat format;
    // toInt() gives 0 for text that is not a number, and no error is reported here.
    format.width = parser.value(width).toInt();
    format.height = parser.value(height).toInt();
    format.planes = parser.value(planes).toInt();
    format.bitsPerPixel = parser.value(bpp).toInt();
    format.xDpi = parser.value(xdpi).toInt();
    format.yDpi = parser.value(ydpi).toInt();
    // This must follow the assignments above, because heightForSize reads width, planes and
    // bitsPerPixel. It replaces any --height. For example, "2m" with the defaults gives factor
    // 1048576 and 2097152 bytes. Each line is 4 planes × 128 bytes = 512 bytes, so the height
    // becomes 4096, since 4095 lines plus the 84-byte header is still short.
    if (parser.isSet(size)) {
        // Upper-casing lets lowercase suffixes such as "512k" work.
        QString text = parser.value(size).toUpper();
        qint64 factor = 1;
        if (text.endsWith(QLatin1Char('K')) || text.endsWith(QLatin1Char('M'))
            || text.endsWith(QLatin1Char('G'))) {
            factor = text.endsWith(QLatin1Char('K')) ? 1024
                : text.endsWith(QLatin1Char('M'))    ? 1024 * 1024
                                                     : qint64(1) << 30;
            // The suffix is dropped so that toLongLong() parses the digits. Otherwise it would
            // return 0.
            text.chop(1);
        }
        format.height = RasterFileWriter::heightForSize(format, text.toLongLong() * factor);
    }
    // The format is refused before write(), so no output file is created for a format the printer
    // would not take.
    if (const QString refused = RasterFileWriter::unprintableReason(format); !refused.isEmpty()) {
        err << "rastergen: " << refused << '\n';
        return 2;
    }
    QString error;
    if (!RasterFileWriter::write(parser.positionalArguments().constFirst(), format, &error)) {
        err << "rastergen: " << error << '\n';
        return 1;
    }
    // The size printed is computed from the format, not measured from the file written.
    QTextStream(stdout) << parser.positionalArguments().constFirst() << ": " << format.fileSize()
                        << " bytes\n";
    return 0;
}
