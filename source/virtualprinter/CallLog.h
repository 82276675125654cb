#pragma once

#include <cstdio>
#include <mutex>
#include <string>

// The virtual printer's optional log of every call it received and what it
// answered, one line each, so that a test or a maintainer can see exactly what
// the program asked of the board.
class CallLog
{
public:
    CallLog() = default;
    CallLog(const CallLog &) = delete;
    CallLog &operator=(const CallLog &) = delete;
    ~CallLog();

    // (Re)opens path for appending; an empty path switches the log off.
    // False when the file cannot be written.
    bool open(const std::string &path);
    void write(const std::string &line);
    bool isOpen();

private:
    std::mutex m_mutex;
    std::string m_path;
    std::FILE *m_file = nullptr;
};
