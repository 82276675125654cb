/*
 * A motion-control page that loads move lengths, speeds and medium thickness from the shared
 * printer setting store into its fields, writes operator edits back, and turns button clicks into
 * command requests sent out through signal_maintainRequest. Initialize must run first: it takes
 * the store, fills the fields and only then connects them, so filling triggers no save. Without a
 * store the fields are disabled but the buttons are still connected. Answers come back through
 * MaintainResponse, which turns each command id and result into a finished or failed status line,
 * including for commands other parts of the program send. The store reference taken in Initialize
 * is released by the destructor.
 */
#include "QPrinterControl_Kenica.h"

#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"

namespace {

// A stored speed outside these ranges is clamped by the spin box when shown, and nothing stores
// the clamped value until the operator changes it.
constexpr int kMoveSpeedMin = 1;
constexpr int kMoveSpeedMax = 5;
constexpr int kCarHeightSpeedMin = 1;
constexpr int kCarHeightSpeedMax = 3;
// Lengths show with two decimals and the unit, e.g. 12.5 becomes "12.50mm".
constexpr int kLengthDecimals = 2;
// Any other result except the refusal while printing is translated through
// signal_translateErrorCode.
constexpr int kResultOk = 0;

// Commands whose answers reach this page although other parts of the
// program send them.
constexpr int kCmdMeasureMedia = 8;
constexpr int kCmdAutoClean = 10;
constexpr int kCmdInkPress = 11;
constexpr int kCmdWipeHeads = 12;
constexpr int kCmdInkPressAgain = 13;
constexpr int kCmdLoadInk = 24;
constexpr int kCmdStepSpeed = 42;

} // namespace

QPrinterControl_Kenica::QPrinterControl_Kenica(QWidget *parent)
    : QWidget(parent)
{
    ui.setupUi(this);
}

// Releases the store only if Initialize obtained one, and clears the pointer.
QPrinterControl_Kenica::~QPrinterControl_Kenica()
{
    if (m_pSettingStore) {
        m_pSettingStore->release();
        m_pSettingStore = nullptr;
    }
}

// Returns the error code from getInstance, which stays 0 if a store was already held.
int QPrinterControl_Kenica::Initialize()
{
    int err = 0;
    if (!m_pSettingStore)
        m_pSettingStore = PrinterSettingStore::getInstance(&err, 0);
    if (m_pSettingStore) {
        fillWidgets();
    } else {
        // Nothing to show or store; the motion buttons still work, since the
        // device layer reads its own settings.
        KDV_LOG_ERROR(g_logger, "[UI]Control page: printer settings not available (%d)", err);
        for (QWidget *field :
            { static_cast<QWidget *>(ui.q_lnMoveLength), static_cast<QWidget *>(ui.q_editMediumThickness),
                static_cast<QWidget *>(ui.q_sbMoveLen), static_cast<QWidget *>(ui.q_sbMoveSpeedLevel),
                static_cast<QWidget *>(ui.q_sbCarHeightSpeed) })
            field->setEnabled(false);
    }
    connectWidgets();
    ui.groupBox_MeasureWidth->hide();
    ui.groupBox_Others->hide();
    return err;
}

// Only the X speed is read for the move-speed level; the Y speed is always saved as the same
// level. settleAll records the freshly filled fields, and the save slots consult m_settled before
// storing.
void QPrinterControl_Kenica::fillWidgets()
{
    ui.q_sbMoveSpeedLevel->setRange(kMoveSpeedMin, kMoveSpeedMax);
    ui.q_sbMoveSpeedLevel->setValue(m_pSettingStore->get_nXMoveSpeed());
    ui.q_sbCarHeightSpeed->setRange(kCarHeightSpeedMin, kCarHeightSpeedMax);
    ui.q_sbCarHeightSpeed->setValue(m_pSettingStore->get_nZMoveSpeed());
    ui.q_sbMoveLen->setValue(m_pSettingStore->get_ZMoveLength());
    ui.q_lnMoveLength->setText(lengthText(m_pSettingStore->get_MoveLength()));
    ui.q_editMediumThickness->setText(lengthText(m_pSettingStore->get_fPaperThick()));
    m_settled.settleAll(this);
}

// The line edits and the Z length save on editingFinished, so typing alone stores nothing; the
// speed spin boxes save on every valueChanged, arrows and typing alike.
void QPrinterControl_Kenica::connectWidgets()
{
    using Page = QPrinterControl_Kenica;
    connect(ui.q_lnMoveLength, &QLineEdit::editingFinished, this, &Page::slot_MoveLengthChange);
    connect(ui.q_editMediumThickness, &QLineEdit::editingFinished, this, &Page::slot_PaperThickChanged);
    connect(ui.q_sbMoveLen, &QDoubleSpinBox::editingFinished, this, &Page::slot_SaveZMoveLen);
    connect(ui.q_sbMoveSpeedLevel, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &Page::slot_SaveMoveSpeedIndex);
    connect(ui.q_sbCarHeightSpeed, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &Page::slot_SaveCarHeightSpeedIndex);
    connect(ui.q_btLeft, &QPushButton::clicked, this, &Page::slot_CarMoveLeft);
    connect(ui.q_btRight, &QPushButton::clicked, this, &Page::slot_CarMoveRight);
    connect(ui.q_btBack, &QPushButton::clicked, this, &Page::slot_BeamOrBeltMoveBack);
    connect(ui.q_btForward, &QPushButton::clicked, this, &Page::slot_BeamOrBeltMoveForward);
    connect(ui.q_btMoveup, &QPushButton::clicked, this, &Page::slot_CarLift);
    connect(ui.q_btMovedown, &QPushButton::clicked, this, &Page::slot_CarLower);
    connect(ui.q_btMoveStop, &QPushButton::clicked, this, &Page::slot_StopMove);
    connect(ui.q_btMeasureMedium, &QPushButton::clicked, this, &Page::Slot_MeasureMedium);
    connect(ui.q_btUpdateBoard, &QPushButton::clicked, this, &Page::Slot_UpdateBoard);
}

QString QPrinterControl_Kenica::lengthText(double value) const
{
    return QStringLiteral("%1%2").arg(QString::number(value, 'f', kLengthDecimals), tr("mm"));
}

std::optional<double> QPrinterControl_Kenica::typedLength(const QLineEdit *edit) const
{
    // Whatever follows the unit is dropped with it.
    QString text = edit->text();
    // The search ignores case: "3.5 MM" is cut to "3.5 " and "3.5mmx" to "3.5". Whether an empty
    // optional comes back is up to parseNumberText.
    const int unitAt = text.indexOf(tr("mm"), 0, Qt::CaseInsensitive);
    if (unitAt >= 0)
        text.truncate(unitAt);
    return MachinePageRules::parseNumberText(text);
}

// Member pointers let one routine serve both line edits. E.g. typing "7.256" shows "7.26mm" but
// stores 7.256; typing "abc" restores the stored length's text and stores nothing.
void QPrinterControl_Kenica::storeLength(QLineEdit *edit, Getter get, Setter set)
{
    // An untouched field shows the length in use with two decimals: leaving
    // it must not store the rounded number.
    if (!m_pSettingStore || !edit->isModified())
        return;
    const std::optional<double> length = typedLength(edit);
    // A refused entry gives way to the length in use at once: the moves
    // use that one, not what was left in the field.
    edit->setText(lengthText(length.value_or((m_pSettingStore->*get)())));
    if (length)
        (m_pSettingStore->*set)(*length);
}

void QPrinterControl_Kenica::slot_MoveLengthChange()
{
    storeLength(ui.q_lnMoveLength, &PrinterSettingStore::get_MoveLength, &PrinterSettingStore::set_MoveLength);
}

void QPrinterControl_Kenica::slot_PaperThickChanged()
{
    storeLength(
        ui.q_editMediumThickness, &PrinterSettingStore::get_fPaperThick, &PrinterSettingStore::set_fPaperThick);
}

void QPrinterControl_Kenica::slot_SaveZMoveLen()
{
    if (!m_pSettingStore)
        return;
    // Both the settled check and the shown-value comparison must pass before the length is stored.
    if (!m_settled.changedByOperator(ui.q_sbMoveLen))
        return;
    const double stored = m_pSettingStore->get_ZMoveLength();
    // Compared as the field shows it, so an untouched field writes nothing.
    if (!MachinePageRules::shownValueChanged(ui.q_sbMoveLen->value(), stored, ui.q_sbMoveLen->decimals()))
        return;
    m_pSettingStore->set_ZMoveLength(ui.q_sbMoveLen->value());
}

void QPrinterControl_Kenica::slot_SaveMoveSpeedIndex(int nLevel)
{
    if (!m_pSettingStore)
        return;
    // One level drives both axes.
    m_pSettingStore->set_nXMoveSpeed(nLevel);
    m_pSettingStore->set_nYMoveSpeed(nLevel);
}

void QPrinterControl_Kenica::slot_SaveCarHeightSpeedIndex(int nLevel)
{
    if (m_pSettingStore)
        m_pSettingStore->set_nZMoveSpeed(nLevel);
}

void QPrinterControl_Kenica::sendCommand(int nCommandID, const QString &progressText)
{
    // A command refused while printing sends no request and shows no progress line.
    if (MachinePageRules::refuseWhilePrinting(*this, nCommandID))
        return;
    // The request goes out first and the progress line follows; an empty text, as for stop, gives
    // no line.
    emit signal_maintainRequest(nCommandID, MachinePageRules::newCommandRequest());
    if (!progressText.isEmpty())
        emit signal_ErrorMessage(MachinePageRules::LevelInformation, progressText, QString());
}

void QPrinterControl_Kenica::slot_CarMoveLeft()
{
    sendCommand(HAL_CMD_CARRIAGE_LEFT, tr("Carriage is moving"));
}

void QPrinterControl_Kenica::slot_CarMoveRight()
{
    sendCommand(HAL_CMD_CARRIAGE_RIGHT, tr("Carriage is moving"));
}

void QPrinterControl_Kenica::slot_BeamOrBeltMoveBack()
{
    sendCommand(HAL_CMD_BELT_BACK, tr("Belt or beam is moving"));
}

void QPrinterControl_Kenica::slot_BeamOrBeltMoveForward()
{
    sendCommand(HAL_CMD_BELT_FORWARD, tr("Belt or beam is moving"));
}

void QPrinterControl_Kenica::slot_CarLift()
{
    sendCommand(HAL_CMD_CARRIAGE_UP, tr("carriage height is adjusting..."));
}

void QPrinterControl_Kenica::slot_CarLower()
{
    sendCommand(HAL_CMD_CARRIAGE_DOWN, tr("carriage height is adjusting..."));
}

void QPrinterControl_Kenica::slot_StopMove()
{
    sendCommand(HAL_CMD_STOP, QString());
}

// Both buttons sit in groups that Initialize hides; they have nothing to do.
void QPrinterControl_Kenica::Slot_MeasureMedium() { }

void QPrinterControl_Kenica::Slot_UpdateBoard() { }

void QPrinterControl_Kenica::MaintainResponse(int nCommandID, _stuTransParam *pParam)
{
    // errorText starts as a fallback. The refusal while printing gets its own text without
    // translation; any other failure is handed to signal_translateErrorCode, which takes errorText
    // by reference and may fill it before the lines are built.
    const int result = transParamResult(pParam);
    QString errorText = tr("unknown error code");
    if (result == KD_RESULT_COMMAND_WHILE_PRINTING)
        errorText = MachinePageRules::commandRefusedWhilePrintingText();
    else if (result != kResultOk)
        emit signal_translateErrorCode(result, errorText);

    const QVector<MachinePageRules::CommandAnswerText> answers = {
        { HAL_CMD_CARRIAGE_LEFT, tr("Carriage motion is finished."), tr("Carriage motion is failed.\n%1") },
        { HAL_CMD_CARRIAGE_RIGHT, tr("Carriage motion is finished."), tr("Carriage motion is failed.\n%1") },
        { HAL_CMD_BELT_BACK, tr("Belt motion is finished."), tr("Belt motion is failed.\n%1") },
        { HAL_CMD_BELT_FORWARD, tr("Belt motion is finished."), tr("Belt motion is failed.\n%1") },
        { HAL_CMD_CARRIAGE_UP, tr("Carriage is Lifted upmost."), tr("Carriage lifting is failed.\n%1") },
        { HAL_CMD_CARRIAGE_DOWN, tr("Carriage is lifted downmost."), tr("Carriage lifting is failed.\n%1") },
        { kCmdMeasureMedia, tr("measuring media is finished."), tr("measuring media is failed.\n%1") },
        { kCmdAutoClean, tr("Heads auto clean is finished."), tr("Heads auto clean is failed.\n%1") },
        { kCmdInkPress, tr("Ink pressing is finished."), tr("Ink pressing is failed.\n%1") },
        { kCmdWipeHeads, tr("Heads wiping is finished."), tr("Heads wiping is failed.\n%1") },
        { kCmdInkPressAgain, tr("Ink pressing is finished."), tr("Ink pressing is failed.\n%1") },
        { kCmdLoadInk, tr("Loading ink successfully."), tr("Loading ink is failed.\n%1") },
        { kCmdStepSpeed, tr("Set step speed finished."), tr("Set step speed failed.\n%1") },
        // A stop has nothing to report; a refused one gives its reason.
        { HAL_CMD_STOP, QString(), QStringLiteral("%1") },
    };
    // answerStatusLines picks the entry for nCommandID and result, with %1 taking the error text;
    // each returned line is emitted as its own message at its level.
    for (const MachinePageRules::StatusLine &line :
        MachinePageRules::answerStatusLines(answers, nCommandID, result, errorText))
        emit signal_ErrorMessage(line.level, line.text, QString());
}
