#pragma once

#include "TransParam.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <optional>

class PrinterSettingStore;
class QAbstractSpinBox;
class QWidget;

// What the main window needs from every machine page (and from the height
// dialog): one start-up call, and the answers to the machine commands the
// page sent. Pages derive from their Qt widget class and from this.
class MachinePage
{
public:
    virtual ~MachinePage() = default;

    // Takes the settings handle, fills the widgets, then connects them, so
    // filling triggers no value slot. Non-zero: the page could not start.
    virtual int Initialize() = 0;

    // The answer to a command this page sent. The page only reads the
    // block; the main window frees it afterwards. A page that sends no
    // command never gets one.
    virtual void MaintainResponse(int nCommandID, _stuTransParam *pParam)
    {
        Q_UNUSED(nCommandID)
        Q_UNUSED(pParam)
    }
};

// Lengths are stored in inches; the operator sees millimetres or inches as
// the printer's `systemofunit` says.
class DisplayUnit
{
public:
    static constexpr double kMillimetresPerInch = 25.4;

    explicit DisplayUnit(bool inches = false)
        : m_inches(inches)
    {
    }
    // The unit the store asks for; millimetres when there is no store.
    static DisplayUnit fromStore(const PrinterSettingStore *store);

    bool inches() const { return m_inches; }
    double toShown(double storedInches) const;
    double toStored(double shown) const;
    // A bound given in millimetres, in the shown unit.
    double boundFromMillimetres(double millimetres) const;

private:
    bool m_inches;
};

// The value each spin box of a page showed when the page filled it or last
// took what the operator entered. An edit finished on that value is no
// change by the operator, even where the field rounds or clips the value in
// use, and writes nothing.
class SettledFields
{
public:
    // Every spin box under the page, as it shows now; called once filled.
    void settleAll(const QWidget *page);
    // Whether the box now shows another value than the settled one; the
    // new value is then the settled one.
    bool changedByOperator(const QAbstractSpinBox *box);

private:
    QHash<const QAbstractSpinBox *, double> m_values;
};

namespace MachinePageRules {

// Whether a value the operator left in a widget showing `decimals` decimals
// differs from the stored value as that widget shows it. A field whose edit
// finishes untouched then writes nothing, even where the display rounds the
// stored value.
bool shownValueChanged(double shown, double storedShown, int decimals);

// Stores `value` with `set` only when it differs from `current`; returns
// whether it stored.
template <typename Value, typename Set> bool storeIfChanged(Value current, Value value, Set &&set)
{
    if (current == value)
        return false;
    set(value);
    return true;
}

// The number in a line edit's text, with a trailing unit suffix (for
// example "mm") removed; nothing when the text is not a number.
std::optional<double> parseNumberText(QString text, const QString &unitSuffix = QString());
// The same for a whole-number setting: a text with a fraction ("12.5") is
// not a whole number and gives nothing, rather than a truncated value.
std::optional<int> parseIntegerText(QString text, const QString &unitSuffix = QString());

// A new request block for a machine command (kind 1, no elements); the
// executor reads its parameters from the settings store.
_stuTransParam *newCommandRequest();

// Whether the printer status shows a job or calibration print under way
// (printing, paused, stopping or completing). The Spooler refuses machine
// commands then, but while a job streams to the printer its answer comes
// only when the job has ended: a page refuses them itself at once.
bool printUnderWay();

// When a print under way refuses the command (every command during a job,
// a movement during a calibration pattern): answers it on the page at once
// with the refusal the Spooler would give, sends nothing and returns true.
bool refuseWhilePrinting(MachinePage &page, int commandId);

// The reason a page shows for a machine command refused during a print.
QString commandRefusedWhilePrintingText();

// Status levels of signal_ErrorMessage used by the pages.
enum StatusLevel { LevelInformation = 0, LevelError = 2 };

// A page's answer texts for one command; a failure text may hold one %1
// for the error text.
struct CommandAnswerText
{
    int commandId;
    QString success;
    QString failure;
};

struct StatusLine
{
    int level;
    QString text;
};

// The text for an answer: by command id and success from the page's table
// (empty for an id without a row), with the error text in place of %1.
QString answerText(const QVector<CommandAnswerText> &table, int commandId, bool success,
    const QString &errorText = QString());

// The status messages an answer gives on the pages that report answers in
// the message log: the answer text at level 0 or 2, and for result 4005 a
// second line at level 2 with the error text alone.
QVector<StatusLine> answerStatusLines(
    const QVector<CommandAnswerText> &table, int commandId, int result, const QString &errorText);

} // namespace MachinePageRules
