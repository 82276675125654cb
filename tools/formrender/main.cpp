// formrender: draws every Qt Designer form of a folder with the program's
// style sheet applied and saves each as a PNG, so that the forms can be looked
// at without running the program.
// Usage: formrender <forms folder> <output folder>
#include "FontMapping.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTextStream>
#include <QUiLoader>
#include <QWidget>

#include <memory>

namespace {

QString programSheet()
{
    QFile f(QStringLiteral(":/qss/Resources/KDdark.qss"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Loads one form and saves its picture; returns an error text, empty on success.
QString renderForm(QUiLoader &loader, const QString &formPath, const QString &pngPath)
{
    QFile file(formPath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot open ") + formPath;
    QWidget *loaded = loader.load(&file);
    if (!loaded)
        return formPath + QStringLiteral(": ") + loader.errorString();
    // Pages appear in the program as tabs of the main window, over its
    // background; show them the same way rather than on a bare window.
    std::unique_ptr<QWidget> form;
    if (qobject_cast<QMainWindow *>(loaded) || qobject_cast<QDialog *>(loaded)) {
        form.reset(loaded);
    } else {
        auto host = std::make_unique<QMainWindow>();
        const QSize size = loaded->size();
        host->setCentralWidget(loaded); // the host owns the page from here
        loaded->show();
        host->resize(size);
        form = std::move(host);
    }
    // Pages have no size of their own beyond their layout; give them at least that.
    form->resize(form->size().expandedTo(form->sizeHint()).expandedTo(QSize(320, 200)));
    form->show();
    QCoreApplication::processEvents();
    if (!form->grab().save(pngPath, "PNG"))
        return QStringLiteral("cannot write ") + pngPath;
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FontMapping::install();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        err << "usage: formrender <forms folder> <output folder>\n";
        return 2;
    }
    const QString sheet = programSheet();
    if (sheet.isEmpty()) {
        err << "the style sheet is missing from the resource collection\n";
        return 1;
    }
    app.setStyleSheet(sheet);
    const QDir forms(args.at(1));
    const QDir output(args.at(2));
    if (!QDir().mkpath(output.absolutePath())) {
        err << "cannot create " << output.absolutePath() << '\n';
        return 1;
    }
    QUiLoader loader;
    loader.setWorkingDirectory(forms);
    const QStringList files = forms.entryList({ QStringLiteral("*.ui") }, QDir::Files, QDir::Name);
    int failures = 0;
    for (const QString &name : files) {
        const QString png = output.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".png"));
        const QString error = renderForm(loader, forms.filePath(name), png);
        if (error.isEmpty()) {
            out << png << '\n';
        } else {
            err << error << '\n';
            ++failures;
        }
    }
    out.flush();
    if (files.isEmpty())
        err << "no forms in " << forms.absolutePath() << '\n';
    return failures == 0 && !files.isEmpty() ? 0 : 1;
}
