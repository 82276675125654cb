#pragma once

#include <QtGlobal>

#include <memory>
#include <type_traits>
#include <vector>

class QFile;
class QThreadPool;

// Hands out a raster file's body piece by piece, in order, from the file's
// current position. Where the file can be mapped, a piece points straight
// into the page cache through a window of the file that moves on with the
// pieces, so nothing is copied and resident memory stays at two windows
// whatever the file's size: while pieces are taken from one, the next is
// mapped on a thread of the reader's own, and the one before released (or
// here, when that thread has not come to it by the time it is needed). Where
// the file cannot be mapped, pieces are read into one buffer. Both ways give
// the same bytes and end at the same place.
class RasterBodyReader
{
public:
    struct Options
    {
        bool map = true; // false: always read into the buffer
        qint64 windowBytes = qint64(32) << 20; // raised to fit two pieces when pieces are larger
    };

    // pieceBytes: the largest piece next() is asked for.
    RasterBodyReader(QFile &file, qint64 pieceBytes, const Options &options);
    ~RasterBodyReader();
    RasterBodyReader(const RasterBodyReader &) = delete;
    RasterBodyReader &operator=(const RasterBodyReader &) = delete;

    // The next at most `bytes` (up to pieceBytes) bytes; fewer where the
    // file ends. *data is valid until the next call.
    qint64 next(qint64 bytes, const uchar **data);
    // Releases the windows once the mapping ahead has finished; call before
    // the file is closed (the destructor does it too). Nothing more is read.
    void close();
    bool isMapped() const { return m_mapped; }

    // Runs work, which reads the last piece handed out; false when the file
    // was cut short under a mapped piece while work read it (work then
    // stopped part-way). A plain read never fails here.
    template <typename Work> bool readPiece(Work &&work)
    {
        using Callable = std::remove_reference_t<Work>;
        return guarded([](void *w) { (*static_cast<Callable *>(w))(); }, &work);
    }

    struct Window
    {
        uchar *data = nullptr;
        qint64 start = 0, length = 0;
        bool holds(qint64 from, qint64 bytes) const
        {
            return data && from >= start && from + bytes <= start + length;
        }
    };

private:
    bool moveWindow(qint64 bytes);
    qint64 readIntoBuffer(qint64 bytes, const uchar **data);
    bool guarded(void (*work)(void *), void *context) const;

    QFile &m_file;
    const qint64 m_pieceBytes;
    const qint64 m_windowBytes;
    qint64 m_end; // where reading ends: the file size when it began
    qint64 m_pos; // file offset of the next piece
    bool m_mapped;
    Window m_window;
    class Ahead;
    std::unique_ptr<Ahead> m_ahead; // the next window, mapped while m_window is read
    std::unique_ptr<QThreadPool> m_pool; // one thread
    std::vector<uchar> m_buffer;
};
