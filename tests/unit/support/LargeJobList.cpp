#include "LargeJobList.h"

namespace {

const QByteArray kPrintingAttributes
    = "RIPSoft=\"0\" TotalPrinted=\"1\" YCycleByCopy=\"1\" YCycleLength=\"2\" YCycleTimes=\"3\" "
      "YCycleSpace=\"4\" XCycleByCopy=\"0\" XCycleLength=\"5\" XCycleTimes=\"6\" XCycleSpace=\"7\" "
      "Margin=\"8\" PrintMode=\"9\"";
const QByteArray kFinishedAttributes
    = "RIPSoft=\"0\" LatestPrinted=\"1.5\" PrintDate=\"2026-01-01 \" PrintTime=\"08:00:00\"";

QByteArray jobLine(const QByteArray &path, const QByteArray &attributes)
{
    return "        <Job FilePathName=\"" + path + "\" " + attributes + "/>\n";
}

QByteArray listStart(const QByteArray &name, int count)
{
    return "    <" + name + " Count=\"" + QByteArray::number(count) + "\">\n";
}

} // namespace

namespace LargeJobList {

QByteArray nearTheBound(const QString &firstJob, const QString &list, int room)
{
    const bool printing = list == QLatin1String("PrintingList");
    const QByteArray attributes = printing ? kPrintingAttributes : kFinishedAttributes;
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PrnList>\n";
    const QByteArray first = jobLine(firstJob.toHtmlEscaped().toUtf8(), kPrintingAttributes);
    const QByteArray rest = "    </PrintingList>\n" + listStart("FinishedList", 0) + "    </FinishedList>\n</PrnList>\n";
    const int lineSize = jobLine("/j/h000000", attributes).size();
    // Counts of up to seven digits in both lists' starts.
    const int jobs = (kMaxFileBytes - room - head.size() - 2 * listStart("PrintingList", 1000000).size()
                         - first.size() - rest.size())
        / lineSize;
    QByteArray lines;
    lines.reserve(jobs * lineSize);
    for (int n = 0; n < jobs; ++n)
        lines += jobLine("/j/h" + QByteArray::number(n).rightJustified(6, '0'), attributes);
    if (printing)
        return head + listStart("PrintingList", jobs + 1) + first + lines + "    </PrintingList>\n"
            + "    <FinishedList Count=\"0\"/>\n</PrnList>\n";
    return head + listStart("PrintingList", 1) + first + "    </PrintingList>\n" + listStart("FinishedList", jobs)
        + lines + "    </FinishedList>\n</PrnList>\n";
}

} // namespace LargeJobList
