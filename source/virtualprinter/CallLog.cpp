/*
 * Appends lines to an optional file under one mutex; open() closes any previous file first, an
 * empty path leaves logging off, and write() flushes each line so it is in the file at once.
 */
#include "CallLog.h"

CallLog::~CallLog()
{
    if (m_file)
        std::fclose(m_file);
}

bool CallLog::open(const std::string &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    m_path = path;
    if (path.empty())
        return true;
    m_file = std::fopen(path.c_str(), "a");
    return m_file != nullptr;
}

void CallLog::write(const std::string &line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_file)
        return;
    std::fputs(line.c_str(), m_file);
    std::fputc('\n', m_file);
    std::fflush(m_file);
}

bool CallLog::isOpen()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_file != nullptr;
}
