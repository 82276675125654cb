// Feeds arbitrary small raster files (header and body) to the preview and
// ink-count worker. The header's resolution words are mapped onto the
// printer's list, with extreme ratios among them, so that most inputs get
// past the resolution check into the step arithmetic and the render.

#include "BenchSupport.h"
#include "GlobalTables.h"
#include "QPreviewPaintThread.h"
#include "RasterHeader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

const int kResolutions[][2] = { { 720, 600 }, { 1, 7200 }, { 7200, 1 } };

bool replaceResolutions(const QString &iniPath)
{
    QFile f(iniPath);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = f.readAll();
    f.close();
    for (int i = 0; i < 3; ++i) {
        const QByteArray section = "[resolution" + QByteArray::number(i) + "]\nXDPI=";
        const int at = text.indexOf(section);
        if (at < 0)
            return false;
        const int lineEnd = text.indexOf('\n', text.indexOf("YDPI=", at));
        text.replace(at, lineEnd - at,
            section + QByteArray::number(kResolutions[i][0])
                + "\nYDPI=" + QByteArray::number(kResolutions[i][1]));
    }
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

struct Setup
{
    QTemporaryDir dir { QDir::tempPath() + QStringLiteral("/kdvexlor_fuzz_raster_XXXXXX") };
    QPreviewPaintThread *worker = nullptr;

    Setup()
    {
        qputenv("KDVEXLOR_APPDIR", dir.path().toUtf8());
        if (!copyTree(QStringLiteral(KDVEXLOR_SOURCE_DIR "/data"), dir.path())
            || !replaceResolutions(printerIniFilePath(110, 0)))
            qFatal("cannot prepare the fuzz application directory");
        g_nPrinterId = 110;
        worker = new QPreviewPaintThread;
        g_nPrinterId = 101; // defined drop sizes, so the ink count runs
    }
};

// The worker makes its preview folders below the current folder, which the
// program sets to its application folder. The fuzzer's own paths (corpus
// folders, crash files) are relative to the folder it was started in, so the
// application folder is current only while the worker runs, and the crash
// file of a crash meanwhile is named from the starting folder (see below).
class InFolder
{
public:
    explicit InFolder(const QString &path)
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~InFolder() { QDir::setCurrent(m_previous); }

private:
    const QString m_previous;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static const QByteArray flag = "-artifact_prefix=";
    static std::vector<char *> args(*argv, *argv + *argc);
    if (std::none_of(args.begin(), args.end(), [](const char *arg) { return QByteArray(arg).startsWith(flag); })) {
        static QByteArray prefix = flag + QDir::currentPath().toLocal8Bit() + '/';
        args.push_back(prefix.data());
        *argc = int(args.size());
        args.push_back(nullptr);
        *argv = args.data();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Setup setup;
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    if (bytes.size() >= RasterHeader::kSize) {
        // Most inputs get sizes of at most 4095 either way, so that the
        // fuzzer's time goes into the arithmetic and the render rather than
        // into filling preview images of millions of white pixels; one in
        // eight keeps the words as they are.
        if ((quint8(bytes[9]) & 7) != 0) {
            for (int word : { RasterHeader::kWordWidth, RasterHeader::kWordHeight }) {
                char *at = bytes.data() + word * 4;
                const qint32 small = qint32(quint32(qFromLittleEndian<qint32>(at)) << 19) >> 19;
                qToLittleEndian<qint32>(small, at);
            }
        }
        const quint8 choice = quint8(bytes[RasterHeader::kWordXResolution * 4]) % 3;
        qToLittleEndian<qint32>(kResolutions[choice][0], bytes.data() + RasterHeader::kWordXResolution * 4);
        qToLittleEndian<qint32>(kResolutions[choice][1], bytes.data() + RasterHeader::kWordYResolution * 4);
    }
    const QString path = setup.dir.path() + QStringLiteral("/jobs/fuzz.prn");
    QDir().mkpath(QFileInfo(path).path());
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(bytes);
    }
    _PRNFILE_INFO job;
    job.file = QFileInfo(path);
    job.state = readPrnFileHeader(job);
    // Folders in place of the images: the render runs whole every time, but
    // PNG encoding (not ours, and most of the time) fails at once and no
    // earlier preview is ever there to reuse.
    static const bool blocked = [&] {
        const QString folder = setup.dir.path() + QStringLiteral("/preview") + QFileInfo(path).canonicalPath();
        return QDir().mkpath(folder + QStringLiteral("/fuzz.prn.png"))
            && QDir().mkpath(folder + QStringLiteral("/fuzz.prn_W.png"));
    }();
    if (!blocked)
        qFatal("cannot prepare the preview folder");
    {
        const InFolder appDir(setup.dir.path());
        setup.worker->slot_updatePreviewInfo(&job);
    }
    if (job.state < PRN_STATE_PREVIEW_READY || job.state > PRN_STATE_PREVIEW_OFF)
        __builtin_trap();
    return 0;
}
