/*
 * Builds job-list XML documents of a chosen size for tests, as byte arrays. Writer lays out each
 * line either indented with a line end or, in the compact form, run together. nearTheBound
 * measures one job line and a frame with room for the largest counts, then fills the bytes that
 * remain with jobs. jobList writes given numbers of jobs instead. In the compact form the last
 * list's Count is set one above its real number of jobs.
 */
#include "LargeJobList.h"

namespace {

const QByteArray kPrintingAttributes
    = "RIPSoft=\"0\" TotalPrinted=\"1\" YCycleByCopy=\"1\" YCycleLength=\"2\" YCycleTimes=\"3\" "
      "YCycleSpace=\"4\" XCycleByCopy=\"0\" XCycleLength=\"5\" XCycleTimes=\"6\" XCycleSpace=\"7\" "
      "Margin=\"8\" PrintMode=\"9\"";
const QByteArray kFinishedAttributes
    = "RIPSoft=\"0\" LatestPrinted=\"1.5\" PrintDate=\"2026-01-01 \" PrintTime=\"08:00:00\"";

class Writer
{
public:
    explicit Writer(LargeJobList::Form form)
        : m_compact(form == LargeJobList::Form::Compact)
    {
    }
    // Level counts indentation steps of four spaces, so level 2 gives eight; the compact form
    // drops both the spaces and the line end.
    QByteArray line(int level, const QByteArray &text) const
    {
        return m_compact ? text : QByteArray(4 * level, ' ') + text + '\n';
    }
    QByteArray job(const QByteArray &path, const QByteArray &attributes) const
    {
        return line(2, "<Job FilePathName=\"" + path + "\" " + attributes + "/>");
    }
    QByteArray list(const QByteArray &name, int count, const QByteArray &jobs) const
    {
        // Only an empty list with a zero count is written self-closing; a nonzero count over no
        // jobs still gets an opening and a closing tag.
        if (count == 0 && jobs.isEmpty())
            return line(1, "<" + name + " Count=\"0\"/>");
        return line(1, "<" + name + " Count=\"" + QByteArray::number(count) + "\">") + jobs
            + line(1, "</" + name + ">");
    }

private:
    const bool m_compact;
};

} // namespace

namespace LargeJobList {

QByteArray nearTheBound(const QString &firstJob, const QString &list, int room, Form form)
{
    const Writer out(form);
    const bool printing = list == QLatin1String("PrintingList");
    const QByteArray attributes = printing ? kPrintingAttributes : kFinishedAttributes;
    // The first job always carries the printing attributes, whichever list gets filled.
    const QByteArray first = out.job(firstJob.toHtmlEscaped().toUtf8(), kPrintingAttributes);
    // Every filler path is "/j/h" and six digits, so each job line has exactly this size while
    // fewer than a million jobs are written.
    const int lineSize = out.job("/j/h000000", attributes).size();
    // Room for counts of up to seven digits.
    const QByteArray frame = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + out.line(0, "<PrnList>")
        + out.list("PrintingList", 1000000, first) + out.list("FinishedList", 1000000, {})
        + out.line(0, "</PrnList>");
    // Floors to whole jobs. The frame's seven-digit counts and its non-empty finished list are at
    // least as long as what is finally written, so the result stays within kMaxFileBytes less
    // room.
    const int jobs = (kMaxFileBytes - room - frame.size()) / lineSize;
    QByteArray lines;
    lines.reserve(jobs * lineSize);
    for (int n = 0; n < jobs; ++n)
        lines += out.job("/j/h" + QByteArray::number(n).rightJustified(6, '0'), attributes);
    const int countAbove = form == Form::Compact ? 1 : 0;
    const QByteArray lists = printing
        ? out.list("PrintingList", jobs + 1 + countAbove, first + lines) + out.list("FinishedList", 0, {})
        : out.list("PrintingList", 1, first) + out.list("FinishedList", jobs + countAbove, lines);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + out.line(0, "<PrnList>") + lists
        + out.line(0, "</PrnList>");
}

QByteArray jobList(int printing, int finished, Form form)
{
    const Writer out(form);
    const auto jobs = [&out](int count, const QByteArray &prefix, const QByteArray &attributes) {
        QByteArray lines;
        for (int n = 0; n < count; ++n)
            lines += out.job(prefix + QByteArray::number(n).rightJustified(6, '0'), attributes);
        return lines;
    };
    const int countAbove = form == Form::Compact ? 1 : 0;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + out.line(0, "<PrnList>")
        + out.list("PrintingList", printing, jobs(printing, "/j/p", kPrintingAttributes))
        + out.list("FinishedList", finished + countAbove, jobs(finished, "/j/h", kFinishedAttributes))
        + out.line(0, "</PrnList>");
}

} // namespace LargeJobList
