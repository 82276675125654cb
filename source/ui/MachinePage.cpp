/*
 * Shared helpers for the machine pages. DisplayUnit turns lengths stored in inches into the unit
 * the operator sees, either inches or millimetres depending on the store's systemofunit.
 * SettledFields remembers spin box values so that only operator edits count as changes.
 * MachinePageRules parses typed numbers and refuses commands while printing by feeding a made-up
 * answer through the page's MaintainResponse. It also turns command answers into status lines from
 * a per-page text table.
 */
#include "MachinePage.h"

#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "QPrinterStatus.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include <cmath>

namespace {

// An answer with this result also gets a second error line holding the error text.
constexpr int kResultWithSecondLine = 4005;

} // namespace

DisplayUnit DisplayUnit::fromStore(const PrinterSettingStore *store)
{
    // Without a store the unit is millimetres; any non-zero systemofunit means inches.
    return DisplayUnit(store && store->get_systemofunit() != 0);
}

double DisplayUnit::toShown(double storedInches) const
{
    return m_inches ? storedInches : storedInches * kMillimetresPerInch;
}

double DisplayUnit::toStored(double shown) const
{
    return m_inches ? shown : shown / kMillimetresPerInch;
}

// Bounds are given in millimetres, so they are divided only in inch mode.
double DisplayUnit::boundFromMillimetres(double millimetres) const
{
    return m_inches ? millimetres / kMillimetresPerInch : millimetres;
}

namespace {

double spinValue(const QAbstractSpinBox *box)
{
    if (const auto *decimal = qobject_cast<const QDoubleSpinBox *>(box))
        return decimal->value();
    if (const auto *whole = qobject_cast<const QSpinBox *>(box))
        return whole->value();
    // Any other spin box kind yields NaN, which never compares equal, so changedByOperator always
    // reports it as changed.
    return std::nan("");
}

} // namespace

void SettledFields::settleAll(const QWidget *page)
{
    // Recording after the page fills its fields keeps those loaded values from counting as edits.
    for (const QAbstractSpinBox *box : page->findChildren<QAbstractSpinBox *>())
        m_values.insert(box, spinValue(box));
}

bool SettledFields::changedByOperator(const QAbstractSpinBox *box)
{
    const double value = spinValue(box);
    const auto settled = m_values.constFind(box);
    // A box that was never settled counts as changed. A changed value becomes the settled one, so
    // the same edit reports true only once.
    if (settled != m_values.constEnd() && settled.value() == value)
        return false;
    m_values.insert(box, value);
    return true;
}

namespace MachinePageRules {

namespace {

    QString withoutUnitSuffix(QString text, const QString &unitSuffix)
    {
        text = text.trimmed();
        // The suffix is removed without regard to case, so "12.5 MM" with suffix "mm" gives
        // "12.5".
        if (!unitSuffix.isEmpty() && text.endsWith(unitSuffix, Qt::CaseInsensitive))
            text = text.left(text.size() - unitSuffix.size()).trimmed();
        return text;
    }

} // namespace

// With 2 decimals, 1.004 and 1.001 both show "1.00" and count as unchanged.
bool shownValueChanged(double shown, double storedShown, int decimals)
{
    // Rounded the way a spin box rounds what it shows.
    return QString::number(shown, 'f', decimals) != QString::number(storedShown, 'f', decimals);
}

std::optional<double> parseNumberText(QString text, const QString &unitSuffix)
{
    bool ok = false;
    const double value = withoutUnitSuffix(text, unitSuffix).toDouble(&ok);
    // Non-finite values such as infinity are rejected as well as unparsable text.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> parseIntegerText(QString text, const QString &unitSuffix)
{
    bool ok = false;
    // Base-10 toInt rejects decimals such as "3.5".
    const int value = withoutUnitSuffix(text, unitSuffix).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

_stuTransParam *newCommandRequest()
{
    return allocEmptyTransParam();
}

namespace {

int printerStatus()
{
    QPrinterStatus *holder = QPrinterStatus::getInstance();
    // Each getInstance is paired with release; without the singleton, the status reads as not set
    // up.
    if (!holder)
        return KD_STATUS_NOTSETUP;
    const int status = holder->getStatus();
    holder->release();
    return status;
}

} // namespace

bool printUnderWay()
{
    return isPrintStatus(printerStatus());
}

bool refuseWhilePrinting(MachinePage &page, int commandId)
{
    const int status = printerStatus();
    // A command is refused only during a print, and only if it is on the refusal list for that
    // kind of print (calibration or normal).
    if (!isPrintStatus(status) || !refusedDuringPrint(commandId, status == KD_STATUS_CALIBRATION_PRINT))
        return false;
    // The request is freed as soon as MaintainResponse returns, so the page must not keep the
    // pointer.
    _stuTransParam *refusal = newCommandRequest();
    setTransParamResult(refusal, commandRefusalWhilePrinting(commandId));
    page.MaintainResponse(commandId, refusal);
    freeTransParam(refusal);
    return true;
}

QString commandRefusedWhilePrintingText()
{
    return QCoreApplication::translate(
        "MachinePageRules", "Machine commands are refused while a print is running.");
}

QString answerText(
    const QVector<CommandAnswerText> &table, int commandId, bool success, const QString &errorText)
{
    // The first row for the command wins; an unknown command gives empty text.
    for (const CommandAnswerText &row : table) {
        if (row.commandId != commandId)
            continue;
        if (success)
            return row.success;
        return row.failure.contains(QLatin1String("%1")) ? row.failure.arg(errorText) : row.failure;
    }
    return QString();
}

QVector<StatusLine> answerStatusLines(
    const QVector<CommandAnswerText> &table, int commandId, int result, const QString &errorText)
{
    QVector<StatusLine> lines;
    // Result 0 is success at information level; every other result is an error.
    lines.append({ result == 0 ? LevelInformation : LevelError,
        answerText(table, commandId, result == 0, errorText) });
    if (result == kResultWithSecondLine)
        lines.append({ LevelError, errorText });
    return lines;
}

} // namespace MachinePageRules
