#include "QPreviewPaintThread.h"

#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "PrinterSettingStore.h"
#include "RasterBodyReader.h"
#include "RasterCounting.h"
#include "RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

namespace {

// Every preview is written below this folder of the working directory (the
// application directory).
const QString kPreviewRoot = QStringLiteral("preview");

// The folder of a raster file with no "." or ".." segment left, so that it
// cannot climb out of the preview folder it is placed under: the real folder
// where it exists, else the path cleaned the way the file system resolves
// it, where ".." at the root stays at the root.
QString rasterFolder(const QFileInfo &file)
{
    const QString real = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (!real.isEmpty())
        return real;
    static const QRegularExpression climbingAtRoot(QStringLiteral("^(/\\.\\.)+(?=/|$)"));
    const QString folder = QDir::cleanPath(file.absolutePath()).remove(climbingAtRoot);
    return folder.isEmpty() ? QStringLiteral("/") : folder;
}

// Whether a path below the working directory stays inside the preview
// folder once the symbolic links of the part of it that exists are
// resolved: what does not exist yet is made inside whatever exists.
bool insidePreviewRoot(const QString &path)
{
    const QString root = QFileInfo(QDir::current().absoluteFilePath(kPreviewRoot)).canonicalFilePath();
    QString existing = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink() && existing != QLatin1String("/"))
        existing = QFileInfo(existing).path();
    const QString real = QFileInfo(existing).canonicalFilePath();
    return !root.isEmpty() && !real.isEmpty() && (real == root || real.startsWith(root + QLatin1Char('/')));
}

// Written only over a regular file: a pipe in a picture's place would hold
// the worker in its save for good, and the program's end with it.
bool savePicture(const QImage &image, const QString &path)
{
    QFile file;
    return RegularFile::open(file, path, QIODevice::WriteOnly) && image.save(&file, "PNG");
}

void refusePreviewPath(const QString &path, const _PRNFILE_INFO &job)
{
    KDV_LOG_ERROR(g_logger, "[UI]Error: no preview for %s: %s leads outside the preview folder",
        qPrintable(job.file.absoluteFilePath()), qPrintable(path));
}

// The image of a job in the folder its preview field names (or the folder of
// the image it names): named after the whole file name, extension included,
// so that "same.prn" and "same.prt" of one folder each keep their own.
QString previewImagePath(const _PRNFILE_INFO &job, const QString &suffix)
{
    const QDir folder(job.preview.isDir() ? job.preview.filePath() : job.preview.path());
    return folder.filePath(job.file.fileName() + suffix + QStringLiteral(".png"));
}

const std::array<qint8, 251> &dropClassTable()
{
    static const std::array<qint8, 251> table = [] {
        std::array<qint8, 251> t {};
        t.fill(-1);
        for (int id : { 0, 1, 2, 54 })
            t[size_t(id)] = 0;
        for (int id : { 3, 4, 5, 6, 7, 10, 12, 13 })
            t[size_t(id)] = 1;
        t[55] = 2;
        for (int id : { 100, 102, 103, 104, 105 })
            t[size_t(id)] = 3;
        for (int id : { 56, 58, 101, 202, 203, 204, 205, 206, 250 })
            t[size_t(id)] = 4;
        t[14] = -6;
        return t;
    }();
    return table;
}

// Share of a byte's coverage value T (0 to 12) that an extra plane of an
// 8-plane file adds to a channel: trunc(factor * T).
struct ShareTable
{
    quint8 share[16] = {};
    explicit ShareTable(double factor)
    {
        for (int t = 0; t < 16; ++t)
            share[t] = quint8(int(factor * t));
    }
};

// Renders preview rows from the raster lines of their blocks and counts the
// pixels of every line by grey level, one pass over each plane row.
class LineProcessor
{
public:
    enum Channel { C, M, Y, K, W, ChannelCount };

    LineProcessor(const PreviewGeometry &g, int planes, bool draw)
        : m_g(g)
        , m_planes(planes)
        , m_rowBytes(RasterHeader::planeRowBytes(g.width, g.bitsPerPixel))
        , m_coverBytes(draw && g.xStep > 1 ? g.previewWidth * g.byteStep : 0)
        , m_draw(draw)
    {
        for (auto &s : m_sums)
            s.assign(size_t(draw ? g.previewWidth : 0), 0);
        const RasterPlanes::Roles r = RasterPlanes::roles(planes);
        m_targets.resize(size_t(std::min(planes, RasterPlanes::kMaxPlanes)));
        // Sums only for the channels that some plane of the file feeds.
        const auto to = [&](int plane, Channel channel, const quint8 *share) {
            if (plane < 0 || plane >= int(m_targets.size()) || m_coverBytes == 0)
                return;
            if (m_acc[channel].empty())
                m_acc[channel].assign(size_t(m_coverBytes), 0);
            m_targets[size_t(plane)].push_back({ m_acc[channel].data(), share });
        };
        to(r.cyan, C, nullptr);
        to(r.magenta, M, nullptr);
        to(r.yellow, Y, nullptr);
        to(r.black, K, nullptr);
        to(r.white, W, nullptr);
        // Extra planes of 8-plane files, mixed into the four by their hue.
        to(r.extra[0], M, m_share70.share);
        to(r.extra[0], Y, m_share90.share);
        to(r.extra[1], M, nullptr);
        to(r.extra[1], Y, nullptr);
        to(r.extra[2], C, m_share94.share);
        to(r.extra[2], M, m_share73.share);
        to(r.extra[3], K, m_share50.share);
        m_roles = r;
    }

    // Counts whole raster lines and, when paint, adds them to the current
    // preview row; firstOfBlock: data begins a block.
    void addLines(const uchar *data, qint64 lines, bool paint, bool firstOfBlock)
    {
        const qint64 lineBytes = m_rowBytes * m_planes;
        for (qint64 l = 0; l < lines; ++l) {
            const uchar *line = data + l * lineBytes;
            if (paint && m_draw && m_g.xStep == 1 && firstOfBlock && l == 0)
                sampleFirstLine(line);
            const qint64 cover = paint ? m_coverBytes : 0;
            for (size_t c = 0; c < m_targets.size(); ++c) {
                const auto &targets = m_targets[c];
                RasterCounting::countAndCover(line + qint64(c) * m_rowBytes, m_rowBytes, m_g.bitsPerPixel,
                    m_counts[c], cover, targets.data(), cover ? int(targets.size()) : 0);
            }
            // A 16-bit sum gains at most 4 x 12 a line.
            if (cover && ++m_linesInAcc == 1024)
                flush();
        }
    }

    // Pixel counts since the last call, per plane.
    RasterCounting::RowCounts takeCounts(int plane)
    {
        const RasterCounting::RowCounts n = m_counts[plane];
        m_counts[plane] = {};
        return n;
    }

    void paintRow(QImage &colour, QImage &white, qint64 row)
    {
        flush();
        if (!colour.isNull())
            paintColour(colour.scanLine(int(row)));
        if (!white.isNull())
            paintWhite(white.scanLine(int(row)));
        for (auto &s : m_sums)
            std::fill(s.begin(), s.end(), 0);
    }

private:
    void flush()
    {
        if (m_coverBytes == 0)
            return;
        for (int ch = 0; ch < ChannelCount; ++ch) {
            if (m_acc[ch].empty())
                continue;
            quint16 *acc = m_acc[ch].data();
            quint64 *sums = m_sums[ch].data();
            for (qint64 i = 0; i < m_g.previewWidth; ++i) {
                quint64 s = 0;
                for (qint64 k = i * m_g.byteStep; k < (i + 1) * m_g.byteStep; ++k)
                    s += acc[k];
                sums[i] += s;
            }
            std::fill(m_acc[ch].begin(), m_acc[ch].end(), 0);
        }
        m_linesInAcc = 0;
    }

    void sample(const uchar *line, int plane, Channel channel)
    {
        if (plane < 0 || plane >= m_planes)
            return;
        const uchar *row = line + plane * m_rowBytes;
        const int b = m_g.bitsPerPixel, p = m_g.pixelsPerByte, mask = b == 1 ? 1 : 3;
        quint64 *sums = m_sums[channel].data();
        for (qint64 i = 0; i < m_g.previewWidth; ++i) {
            const int shift = ((p - 1) - int(i % p)) * b;
            sums[i] = (row[i / p] >> shift) & mask;
        }
    }

    void sampleFirstLine(const uchar *line)
    {
        sample(line, m_roles.cyan, C);
        sample(line, m_roles.magenta, M);
        sample(line, m_roles.yellow, Y);
        sample(line, m_roles.black, K);
        sample(line, m_roles.white, W);
    }

    quint64 limited(Channel channel, qint64 i) const
    {
        return std::min<quint64>(m_sums[channel][size_t(i)], quint64(m_g.full));
    }

    int channel(quint64 s, quint64 k) const
    {
        const double full = double(m_g.full);
        return int(double(quint64(m_g.full) - s) * 255.0 / full * double(k) / full);
    }

    void paintColour(uchar *out)
    {
        for (qint64 i = 0; i < m_g.previewWidth; ++i) {
            const quint64 k = quint64(m_g.full) - limited(K, i);
            *out++ = uchar(channel(limited(C, i), k));
            *out++ = uchar(channel(limited(M, i), k));
            *out++ = uchar(channel(limited(Y, i), k));
        }
    }

    void paintWhite(uchar *out)
    {
        for (qint64 i = 0; i < m_g.previewWidth; ++i) {
            const uchar grey = uchar(int(double(limited(W, i)) * 255.0 / double(m_g.full)));
            *out++ = grey;
            *out++ = grey;
            *out++ = grey;
        }
    }

    const PreviewGeometry &m_g;
    const int m_planes;
    const qint64 m_rowBytes;
    const qint64 m_coverBytes; // bytes of a plane row that preview pixels cover
    const bool m_draw;
    RasterPlanes::Roles m_roles;
    const ShareTable m_share70 { 0.7 }, m_share90 { 0.9 }, m_share94 { 0.94 }, m_share73 { 0.73 },
        m_share50 { 0.5 };
    std::vector<quint16> m_acc[ChannelCount]; // per byte position, emptied into m_sums
    std::vector<quint64> m_sums[ChannelCount]; // per preview column
    std::vector<std::vector<RasterCounting::CoverageTarget>> m_targets; // per plane
    RasterCounting::RowCounts m_counts[RasterPlanes::kMaxPlanes];
    int m_linesInAcc = 0;
};

} // namespace

int QPreviewPaintThread::dropSizeClass(int printerId)
{
    return printerId >= 0 && printerId <= 250 ? dropClassTable()[size_t(printerId)] : -1;
}

void QPreviewPaintThread::dropSizes(int printerId, int drops[3])
{
    switch (dropSizeClass(printerId)) {
    case 1:
    case 4:
        drops[0] = 7, drops[1] = 14, drops[2] = 21;
        break;
    case 3:
        drops[0] = 5, drops[1] = 7, drops[2] = 12;
        break;
    default:
        drops[0] = drops[1] = drops[2] = -1;
    }
}

QPreviewPaintThread::QPreviewPaintThread()
    : QObject(nullptr)
{
    qRegisterMetaType<_PRNFILE_INFO *>("_PRNFILE_INFO*");
    int err = 0;
    m_pSettings = PrinterSettingStore::getInstance(&err, 0);
    if (!m_pSettings)
        KDV_LOG_ERROR(g_logger, "[UI]Error: the preview worker has no printer settings (%d)", err);
}

QPreviewPaintThread::~QPreviewPaintThread()
{
    if (m_pSettings)
        m_pSettings->release();
}

void QPreviewPaintThread::slot_updatePreviewInfo(_PRNFILE_INFO *job)
{
    if (!job)
        return;
    job->ink = PrnInkCount();
    try {
        job->state = handleRequest(job);
    } catch (const std::bad_alloc &) {
        KDV_LOG_ERROR(g_logger, "[UI]Error: out of memory while previewing %s",
            qPrintable(job->file.absoluteFilePath()));
        job->state = PRN_STATE_PREVIEW_READY;
    }
    emit signal_PreviewUpdateResult(job);
}

qint32 QPreviewPaintThread::handleRequest(_PRNFILE_INFO *job)
{
    const QString path = job->file.absoluteFilePath();
    QFile raster;
    qint32 openState = PRN_STATE_LOADING;
    if (job->file.filePath().isEmpty() || !QFileInfo::exists(path))
        openState = PRN_STATE_FILE_MISSING;
    else if (!RegularFile::open(raster, path, QIODevice::ReadOnly))
        openState = PRN_STATE_CANNOT_OPEN;

    if (!resolutionSupported(*job))
        return PRN_STATE_RESOLUTION_ERROR;
    if (openState != PRN_STATE_LOADING)
        return openState;
    dropSizes(g_nPrinterId, m_drops);
    makePreviewDir(job);
    if (reuseEarlierPreview(job))
        return PRN_STATE_PREVIEW_READY;
    if (aboveSizeLimit(raster.size()))
        return PRN_STATE_PREVIEW_OFF;
    return render(raster, job);
}

bool QPreviewPaintThread::resolutionSupported(const _PRNFILE_INFO &job) const
{
    const int count = m_pSettings ? m_pSettings->get_cntofres() : 0;
    for (int i = 0; i < count; ++i) {
        if (m_pSettings->get_resolutionXDPI(i) == job.xResolution()
            && m_pSettings->get_resolutionYDPI(i) == job.yResolution())
            return true;
    }
    return false;
}

bool QPreviewPaintThread::aboveSizeLimit(qint64 fileSize) const
{
    if (!m_pSettings || m_pSettings->get_previewautooff() == 0)
        return false;
    const double gib = std::trunc(m_pSettings->get_previewthreshold());
    if (!(gib < double(qint64(1) << 32))) // NaN or beyond any file: no limit
        return false;
    return fileSize > qint64(gib) * (qint64(1) << 30);
}

bool QPreviewPaintThread::makePreviewDir(_PRNFILE_INFO *job)
{
    if (!job)
        return false;
    const QString folder = rasterFolder(job->file);
    static const QRegularExpression driveExpression(QStringLiteral("[a-zA-Z ](?=:/)"));
    static const QRegularExpression restExpression(QStringLiteral("/+.*$"));
    const QRegularExpressionMatch drive = driveExpression.match(folder);
    const QRegularExpressionMatch rest = restExpression.match(folder);
    // Paths without a drive letter (Linux) keep an empty drive part.
    if (!rest.hasMatch() || (!drive.hasMatch() && !folder.startsWith(QLatin1Char('/'))))
        return false;
    const QString previewDir = QDir::cleanPath(kPreviewRoot + QLatin1Char('/')
        + (drive.hasMatch() ? drive.captured() : QString()) + rest.captured());
    QDir current = QDir::current();
    // Made first so that the folders below it can be checked against it.
    if (!current.exists(kPreviewRoot))
        current.mkdir(kPreviewRoot);
    if (!insidePreviewRoot(previewDir)) {
        refusePreviewPath(previewDir, *job);
        job->preview = QFileInfo();
        return false;
    }
    if (!current.mkpath(previewDir)) {
        KDV_LOG_ERROR(g_logger, "[UI]Error: cannot make the preview folder %s", qPrintable(previewDir));
        return false;
    }
    if (!insidePreviewRoot(previewDir)) { // swapped for a link while it was made
        refusePreviewPath(previewDir, *job);
        job->preview = QFileInfo();
        return false;
    }
    job->preview = QFileInfo(previewDir);
    return true;
}

bool QPreviewPaintThread::reuseEarlierPreview(_PRNFILE_INFO *job) const
{
    if (job->preview.filePath().isEmpty())
        return false;
    const QString image = previewImagePath(*job, QString());
    // A link that leads elsewhere is no preview of ours.
    if (!QFileInfo(image).isFile() || !insidePreviewRoot(image))
        return false;
    job->preview = QFileInfo(image);
    return true;
}

qint32 QPreviewPaintThread::render(QFile &raster, _PRNFILE_INFO *job)
{
    qint32 header[RasterHeader::kWordCount];
    if (!RasterHeader::read(raster, header))
        return PRN_STATE_CANNOT_OPEN;
    const qint64 width = header[RasterHeader::kWordWidth], height = header[RasterHeader::kWordHeight];
    const qint64 planes = header[RasterHeader::kWordPlanes], bits = header[RasterHeader::kWordBitsPerPixel];
    const qint64 xDpi = header[RasterHeader::kWordXResolution], yDpi = header[RasterHeader::kWordYResolution];
    const qint64 rowBytes = RasterHeader::planeRowBytes(width, bits);
    if (!PreviewGeometry::validate(width, height, xDpi, yDpi, bits) || planes < 1
        || planes * rowBytes > kMaxLineBytes) {
        KDV_LOG_ERROR(g_logger,
            "[UI]Error: the header of %s cannot be previewed (%lld x %lld, %lld planes, "
            "%lld bits, %lld x %lld dpi)",
            qPrintable(job->file.absoluteFilePath()), width, height, planes, bits, xDpi, yDpi);
        return PRN_STATE_CANNOT_OPEN;
    }

    const PreviewGeometry g = PreviewGeometry::compute(width, height, xDpi, yDpi, int(bits), m_nMaxEdge);
    m_bLongImage = g.longImage;
    std::fill(std::begin(m_inkTotals), std::end(m_inkTotals), 0);
    m_bInkCountOk = true;

    const qint64 lineBytes = planes * rowBytes;
    const qint64 pieceLines = std::max<qint64>(1, std::min({ g.yStep, kChunkBytes / lineBytes, height }));
    RasterBodyReader body(raster, pieceLines * lineBytes, m_readOptions);

    const bool drawable = g.previewWidth > 0 && g.previewHeight > 0
        && g.previewWidth <= kMaxPreviewPixels / g.previewHeight && g.previewWidth <= INT_MAX
        && g.previewHeight <= INT_MAX;
    QImage colour, white;
    if (drawable) {
        colour = QImage(int(g.previewWidth), int(g.previewHeight), QImage::Format_RGB888);
        if (planes == 5)
            white = QImage(colour.size(), QImage::Format_RGB888);
        // Rows that are never rendered stay white: no ink known there.
        colour.fill(Qt::white);
        white.fill(Qt::white);
    } else {
        KDV_LOG_ERROR(g_logger, "[UI]Error: no preview image for %s (%lld x %lld)",
            qPrintable(job->file.absoluteFilePath()), g.previewWidth, g.previewHeight);
    }
    LineProcessor lines(g, int(planes), drawable);

    // Reads count lines in pieces of at most one buffer, counting their ink
    // and, when paint, rendering them; false when the file ended early.
    qint64 linesRead = 0;
    const auto readLines = [&](qint64 count, bool paint) {
        for (qint64 done = 0; done < count;) {
            const qint64 n = std::min(count - done, pieceLines);
            const uchar *data = nullptr;
            const qint64 got = body.next(n * lineBytes, &data);
            const qint64 whole = got / lineBytes;
            // A piece cut short under the reader counts as not read at all.
            const bool intact = body.readPiece([&] { lines.addLines(data, whole, paint, done == 0); });
            const bool inkOk = intact && inkBlockAccepted(whole);
            for (int c = 0; c < std::min<int>(int(planes), RasterPlanes::kMaxPlanes); ++c) {
                const RasterCounting::RowCounts counted = lines.takeCounts(c);
                if (inkOk)
                    m_inkTotals[c] += RasterCounting::inkDrops(counted, m_drops);
            }
            if (!intact)
                return false;
            linesRead += whole;
            if (got < n * lineBytes)
                return false;
            done += n;
        }
        return true;
    };

    bool readFailed = false;
    // When the Y step is below 1, the formula's rows outnumber the lines:
    // rendering stops at the end of the body.
    for (qint64 row = 0; row < g.previewHeight && linesRead + g.yStep <= height; ++row) {
        if (!readLines(g.yStep, true)) {
            KDV_LOG_ERROR(g_logger, "[UI]Error: failed to read from prn file.");
            readFailed = true;
            break;
        }
        if (drawable)
            lines.paintRow(colour, white, row);
    }
    // The lines after the last block, each counted once, in pieces of at most one block.
    if (!readFailed && !readLines(height - linesRead, false)) {
        KDV_LOG_ERROR(g_logger, "[UI]Error: failed to read last lines from prn file.");
        readFailed = true;
    }
    body.close(); // the file stays open until no window is being mapped
    raster.close();

    std::copy(std::begin(m_inkTotals), std::end(m_inkTotals), std::begin(job->ink.totals));
    job->ink.counted = true;
    job->ink.dropSizesDefined = m_drops[0] != -1;
    job->ink.complete = m_bInkCountOk && !readFailed;
    if (drawable)
        savePreviews(job, colour, white);
    return PRN_STATE_PREVIEW_READY;
}

bool QPreviewPaintThread::inkBlockAccepted(qint64 lines)
{
    if (lines < 1)
        return true;
    if (m_drops[0] == -1) {
        KDV_LOG_ERROR(g_logger, "[UI]Error: drop size is undefined.");
        m_bInkCountOk = false;
        return false;
    }
    return true;
}

bool QPreviewPaintThread::calcuInkCost(
    unsigned char *data, int bytesPerLine, int lines, int colours, int *dropSizes, int greyLevel)
{
    if (lines < 1)
        return true;
    if (!data || !dropSizes || bytesPerLine < 0 || colours < 0)
        return false;
    std::copy(dropSizes, dropSizes + 3, m_drops);
    if (!inkBlockAccepted(lines))
        return false;
    if (greyLevel != 1 && greyLevel != 2) {
        KDV_LOG_ERROR(g_logger, "[UI]Error: grey level is invalid, %d", greyLevel);
        m_bInkCountOk = false;
        return false;
    }
    for (qint64 line = 0; line < lines; ++line)
        for (int c = 0; c < std::min(colours, RasterPlanes::kMaxPlanes); ++c) {
            RasterCounting::RowCounts n;
            RasterCounting::countAndCover(data + (line * colours + c) * qint64(bytesPerLine), bytesPerLine,
                greyLevel, n, 0, nullptr, 0);
            m_inkTotals[c] += RasterCounting::inkDrops(n, m_drops);
        }
    return true;
}

void QPreviewPaintThread::savePreviews(_PRNFILE_INFO *job, const QImage &colour, const QImage &white) const
{
    if (job->preview.filePath().isEmpty()) {
        // Without a preview folder nothing is written into the working directory.
        KDV_LOG_ERROR(
            g_logger, "[UI]Error: no preview folder for %s", qPrintable(job->file.absoluteFilePath()));
        return;
    }
    const QString colourPath = previewImagePath(*job, QString());
    if (!insidePreviewRoot(colourPath))
        refusePreviewPath(colourPath, *job);
    else if (savePicture(colour, colourPath))
        job->preview = QFileInfo(colourPath);
    else
        KDV_LOG_ERROR(g_logger, "[UI]Error: cannot save the preview %s", qPrintable(colourPath));
    if (!white.isNull()) {
        const QString whitePath = previewImagePath(*job, QStringLiteral("_W"));
        if (!insidePreviewRoot(whitePath))
            refusePreviewPath(whitePath, *job);
        else if (!savePicture(white, whitePath))
            KDV_LOG_ERROR(g_logger, "[UI]Error: cannot save the preview %s", qPrintable(whitePath));
    }
}
