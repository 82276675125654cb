// artwork: draws the program's pictures and writes the resource collection.
// Usage: artwork <resources folder>
// Run it after changing a picture and commit what it wrote; the build itself
// never runs it.
#include "ArtworkGenerator.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Text is drawn into some pictures, which needs a platform; no display is required.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        err << "usage: artwork <resources folder>\n";
        return 2;
    }
    ArtworkGenerator generator(args.at(1));
    const bool ok = generator.run();
    for (const QString &e : generator.errors())
        err << e << '\n';
    QTextStream(stdout) << generator.files().size() << " pictures written to " << args.at(1) << '\n';
    return ok ? 0 : 1;
}
