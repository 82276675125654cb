#include "RasterBodyReader.h"

#include <QFile>
#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <atomic>
#include <csetjmp>
#include <csignal>
#include <mutex>

#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX

// A file cut short by another program while it is mapped raises SIGBUS on
// the first touch of a page past its new end. The thread reading such a
// piece jumps back to the reader and the render ends as on a short read;
// every other SIGBUS goes to whoever handled it before.
struct BusGuard
{
    sigjmp_buf *jump = nullptr;
    const uchar *from = nullptr, *to = nullptr;
};
thread_local BusGuard t_guard;
struct sigaction g_previousBusAction;

void onBusError(int signal, siginfo_t *info, void *context)
{
    const auto *at = static_cast<const uchar *>(info->si_addr);
    if (t_guard.jump && at >= t_guard.from && at < t_guard.to)
        siglongjmp(*t_guard.jump, 1);
    if (g_previousBusAction.sa_flags & SA_SIGINFO) {
        g_previousBusAction.sa_sigaction(signal, info, context);
    } else if (g_previousBusAction.sa_handler != SIG_DFL && g_previousBusAction.sa_handler != SIG_IGN) {
        g_previousBusAction.sa_handler(signal);
    } else {
        // Returning retries the access (or the raise), which then meets the default action.
        std::signal(SIGBUS, SIG_DFL);
        if (info->si_code <= 0)
            raise(SIGBUS);
    }
}

void installBusHandler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action = {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(SIGBUS, &action, &g_previousBusAction);
    });
}

qint64 pageSize()
{
    static const qint64 size = qint64(sysconf(_SC_PAGESIZE));
    return size;
}

// Runs work with bus errors inside [from, to) turned into a false result.
// Nothing between here and the touch of the page may need destroying.
bool runGuarded(void (*work)(void *), void *context, const uchar *from, const uchar *to)
{
    sigjmp_buf jump;
    if (sigsetjmp(jump, 1) != 0) {
        t_guard = {};
        return false;
    }
    t_guard = { &jump, from, to };
    std::atomic_signal_fence(std::memory_order_seq_cst);
    work(context);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    t_guard = {};
    return true;
}

using Window = RasterBodyReader::Window;

Window mapWindow(int fd, qint64 start, qint64 length)
{
    void *data = mmap(nullptr, size_t(length), PROT_READ, MAP_SHARED, fd, off_t(start));
    if (data == MAP_FAILED)
        return {};
#ifdef MADV_POPULATE_READ
    // Page tables filled in one call instead of a fault per few pages.
    madvise(data, size_t(length), MADV_POPULATE_READ);
#endif
    return { static_cast<uchar *>(data), start, length };
}

void unmapWindow(const Window &window)
{
    if (window.data)
        munmap(window.data, size_t(window.length));
}
#else
void installBusHandler() { }
qint64 pageSize()
{
    return 65536;
}
#endif

} // namespace

// Releases the window before and maps the next one, on the pool's thread or,
// taken back from its queue when needed before it started, on the reader's.
class RasterBodyReader::Ahead : public QRunnable
{
public:
    Ahead(int fd, qint64 start, qint64 length, const Window &before)
        : m_fd(fd)
        , m_start(start)
        , m_length(length)
        , m_before(before)
    {
        setAutoDelete(false);
    }

    void run() override
    {
#ifdef Q_OS_UNIX
        unmapWindow(m_before);
        m_window = mapWindow(m_fd, m_start, m_length);
#endif
        m_done.release();
    }

    Window take(QThreadPool &pool)
    {
        if (pool.tryTake(this))
            run();
        m_done.acquire();
        return m_window;
    }

private:
    const int m_fd;
    const qint64 m_start, m_length;
    const Window m_before;
    Window m_window;
    QSemaphore m_done;
};

RasterBodyReader::RasterBodyReader(QFile &file, qint64 pieceBytes, const Options &options)
    : m_file(file)
    , m_pieceBytes(std::max<qint64>(1, pieceBytes))
    , m_windowBytes(std::max(options.windowBytes, 2 * (m_pieceBytes + pageSize())))
    , m_end(file.size())
    , m_pos(file.pos())
#ifdef Q_OS_UNIX
    , m_mapped(options.map && file.handle() >= 0)
#else
    , m_mapped(false) // read only: the windows are made with POSIX calls
#endif
{
    if (!m_mapped)
        return;
    installBusHandler();
    m_pool = std::make_unique<QThreadPool>();
    m_pool->setMaxThreadCount(1);
}

RasterBodyReader::~RasterBodyReader()
{
    close();
}

void RasterBodyReader::close()
{
#ifdef Q_OS_UNIX
    if (m_ahead)
        unmapWindow(m_ahead->take(*m_pool));
    unmapWindow(m_window);
#endif
    m_ahead.reset();
    m_pool.reset();
    m_window = {};
    m_end = m_pos;
}

qint64 RasterBodyReader::next(qint64 bytes, const uchar **data)
{
    bytes = std::min({ bytes, m_pieceBytes, std::max<qint64>(0, m_end - m_pos) });
    if (m_mapped && bytes > 0 && !m_window.holds(m_pos, bytes) && !moveWindow(bytes)) {
        // Not mappable (or no longer): the rest is read from where the pieces stand.
        m_mapped = false;
        if (!m_file.seek(m_pos))
            return 0;
    }
    if (!m_mapped)
        return readIntoBuffer(bytes, data);
    if (bytes == 0) // at the end there may be no window at all to point into
        return 0;
    *data = m_window.data + (m_pos - m_window.start);
    m_pos += bytes;
    return bytes;
}

// The window that holds the next piece becomes current: the one mapped
// ahead when it does, else one mapped here. Then the window before is
// released and the one after mapped ahead; windows overlap by a piece, so
// whatever piece crosses this window's end lies within the next.
bool RasterBodyReader::moveWindow(qint64 bytes)
{
#ifdef Q_OS_UNIX
    const int fd = m_file.handle();
    const auto pageStart = [](qint64 offset) { return offset - offset % pageSize(); };
    const Window before = m_window;
    Window window = m_ahead ? m_ahead->take(*m_pool) : Window();
    m_ahead.reset();
    if (!window.holds(m_pos, bytes)) {
        unmapWindow(window);
        const qint64 start = pageStart(m_pos);
        window = mapWindow(fd, start, std::min(m_windowBytes, m_end - start));
    }
    m_window = window;
    const qint64 windowEnd = window.start + window.length;
    if (!window.data || windowEnd >= m_end) {
        unmapWindow(before);
        return window.data != nullptr;
    }
    const qint64 start = pageStart(windowEnd - m_pieceBytes);
    m_ahead = std::make_unique<Ahead>(fd, start, std::min(m_windowBytes, m_end - start), before);
    m_pool->start(m_ahead.get());
    return true;
#else
    Q_UNUSED(bytes);
    return false;
#endif
}

qint64 RasterBodyReader::readIntoBuffer(qint64 bytes, const uchar **data)
{
    if (m_buffer.size() < size_t(bytes))
        m_buffer.resize(size_t(bytes));
    qint64 got = 0;
    while (got < bytes) {
        const qint64 n = m_file.read(reinterpret_cast<char *>(m_buffer.data()) + got, bytes - got);
        if (n <= 0)
            break;
        got += n;
    }
    m_pos += got;
    *data = m_buffer.data();
    return got;
}

bool RasterBodyReader::guarded(void (*work)(void *), void *context) const
{
#ifdef Q_OS_UNIX
    if (m_mapped)
        return runGuarded(work, context, m_window.data, m_window.data + m_window.length);
#endif
    work(context);
    return true;
}
