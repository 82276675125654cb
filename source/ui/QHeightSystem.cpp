#include "QHeightSystem.h"

#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"

#include <cmath>

namespace {

constexpr int kInchDecimals = 3;
constexpr double kHeadToPaperMaxMm = 5.0;
constexpr double kDetectorHeightMaxMm = 3.0;
constexpr double kPaperThickMaxMm = 90.0;
constexpr int kZSpeedMin = 1;
constexpr int kZSpeedMax = 8;

} // namespace

QHeightSystem::QHeightSystem(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    // Return in a field only confirms the typed value: it must neither
    // measure the machine nor start or cancel the print. No button is the
    // dialog's default, and none becomes it when it takes the focus.
    for (QPushButton *button : { ui.Btn_Measure, ui.Btn_StartPrint, ui.Btn_CancelPrint }) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

QHeightSystem::~QHeightSystem()
{
    // Hiding a shown dialog while it is destroyed moves the focus out of its
    // field, which finishes the edit: by then this object is only a QDialog.
    const std::initializer_list<QAbstractSpinBox *> fields { ui.SB_ZSpeed, ui.SB_HeadtoPaper,
        ui.SB_DetectorHeight, ui.SB_PaperThick, ui.SB_XPosition, ui.SB_YPosition };
    for (QAbstractSpinBox *field : fields)
        field->disconnect(this);
    if (m_pSettingStore) {
        m_pSettingStore->release();
        m_pSettingStore = nullptr;
    }
}

int QHeightSystem::Initialize()
{
    int err = 0;
    if (!m_pSettingStore)
        m_pSettingStore = PrinterSettingStore::getInstance(&err, 0);
    if (!m_pSettingStore) {
        // Without settings there is nothing to show or store; measuring and
        // the print buttons still work.
        KDV_LOG_ERROR(g_logger, "[UI]Height dialog: printer settings not available (%d)", err);
        for (QWidget *field :
            { static_cast<QWidget *>(ui.SB_HeadtoPaper), static_cast<QWidget *>(ui.SB_DetectorHeight),
                static_cast<QWidget *>(ui.SB_PaperThick), static_cast<QWidget *>(ui.SB_XPosition),
                static_cast<QWidget *>(ui.SB_YPosition), static_cast<QWidget *>(ui.SB_ZSpeed) })
            field->setEnabled(false);
    } else {
        m_unit = DisplayUnit::fromStore(m_pSettingStore);
        fillLengths();
    }
    connectWidgets();
    return err;
}

void QHeightSystem::fillLengths()
{
    const double maxMargin = m_pSettingStore->get_maxmargin();
    const double maxHeader = m_pSettingStore->get_maxheader();
    setUpLength(ui.SB_HeadtoPaper, kHeadToPaperMaxMm, &PrinterSettingStore::get_fHeadToPaper);
    setUpLength(ui.SB_DetectorHeight, kDetectorHeightMaxMm, &PrinterSettingStore::get_fMesureHeight);
    setUpLength(ui.SB_PaperThick, kPaperThickMaxMm, &PrinterSettingStore::get_fPaperThick);
    setUpLength(ui.SB_XPosition, maxMargin, &PrinterSettingStore::get_fMesureXCoor);
    setUpLength(ui.SB_YPosition, maxHeader, &PrinterSettingStore::get_fMesureCoor);

    ui.SB_ZSpeed->setRange(kZSpeedMin, kZSpeedMax);
    ui.SB_ZSpeed->setValue(static_cast<int>(std::trunc(m_pSettingStore->get_fMeasureSpeedZ())));
    // A stored value outside a field's range is shown clipped: finishing the
    // untouched field must not replace it with the clipped number.
    m_settled.settleAll(this);
}

void QHeightSystem::setUpLength(QDoubleSpinBox *box, double maxMillimetres, Getter get)
{
    // Decimals first: the spin box rounds its bounds and value to them.
    if (m_unit.inches())
        box->setDecimals(kInchDecimals);
    box->setRange(0.0, m_unit.boundFromMillimetres(maxMillimetres));
    box->setValue(m_unit.toShown((m_pSettingStore->*get)()));
}

void QHeightSystem::connectWidgets()
{
    connect(
        ui.SB_HeadtoPaper, &QDoubleSpinBox::editingFinished, this, &QHeightSystem::slot_HeadtoPaperChanged);
    connect(ui.SB_DetectorHeight, &QDoubleSpinBox::editingFinished, this,
        &QHeightSystem::slot_DetectorHeightChanged);
    connect(ui.SB_PaperThick, &QDoubleSpinBox::editingFinished, this, &QHeightSystem::slot_PaperThickChanged);
    connect(ui.SB_XPosition, &QDoubleSpinBox::editingFinished, this, &QHeightSystem::slot_XPositionChanged);
    connect(ui.SB_YPosition, &QDoubleSpinBox::editingFinished, this, &QHeightSystem::slot_YPositionChanged);
    connect(ui.SB_ZSpeed, &QSpinBox::editingFinished, this, &QHeightSystem::slot_ZSpeedChanged);
    connect(ui.Btn_Measure, &QPushButton::clicked, this, &QHeightSystem::slot_Measure);
    connect(ui.Btn_StartPrint, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.Btn_CancelPrint, &QPushButton::clicked, this, &QDialog::reject);
}

void QHeightSystem::storeLength(const QDoubleSpinBox *box, Getter get, Setter set)
{
    if (!m_pSettingStore || !m_settled.changedByOperator(box))
        return;
    // Compared as the field shows the stored value: the display rounds it,
    // and finishing an untouched field must not write the rounded number.
    const double stored = (m_pSettingStore->*get)();
    if (!MachinePageRules::shownValueChanged(box->value(), m_unit.toShown(stored), box->decimals()))
        return;
    (m_pSettingStore->*set)(m_unit.toStored(box->value()));
}

void QHeightSystem::slot_HeadtoPaperChanged()
{
    storeLength(
        ui.SB_HeadtoPaper, &PrinterSettingStore::get_fHeadToPaper, &PrinterSettingStore::set_fHeadToPaper);
}

void QHeightSystem::slot_DetectorHeightChanged()
{
    storeLength(ui.SB_DetectorHeight, &PrinterSettingStore::get_fMesureHeight,
        &PrinterSettingStore::set_fMesureHeight);
}

void QHeightSystem::slot_PaperThickChanged()
{
    storeLength(
        ui.SB_PaperThick, &PrinterSettingStore::get_fPaperThick, &PrinterSettingStore::set_fPaperThick);
}

void QHeightSystem::slot_XPositionChanged()
{
    storeLength(
        ui.SB_XPosition, &PrinterSettingStore::get_fMesureXCoor, &PrinterSettingStore::set_fMesureXCoor);
}

void QHeightSystem::slot_YPositionChanged()
{
    storeLength(
        ui.SB_YPosition, &PrinterSettingStore::get_fMesureCoor, &PrinterSettingStore::set_fMesureCoor);
}

void QHeightSystem::slot_ZSpeedChanged()
{
    if (!m_pSettingStore || !m_settled.changedByOperator(ui.SB_ZSpeed))
        return;
    const int stored = static_cast<int>(std::trunc(m_pSettingStore->get_fMeasureSpeedZ()));
    MachinePageRules::storeIfChanged(stored, ui.SB_ZSpeed->value(),
        [this](int speed) { m_pSettingStore->set_fMeasureSpeedZ(double(speed)); });
}

void QHeightSystem::slot_Measure()
{
    // Measuring drives the carriage: never while a print is under way.
    if (MachinePageRules::printUnderWay()) {
        ui.LB_Info->setText(refusedWhilePrintingText());
        return;
    }
    emit signal_maintainRequest(HAL_CMD_MEASURE_HEIGHT, MachinePageRules::newCommandRequest());
    ui.LB_Info->setText(tr("Measure height..."));
}

void QHeightSystem::MaintainResponse(int nCommandID, _stuTransParam *pParam)
{
    if (nCommandID != HAL_CMD_MEASURE_HEIGHT) {
        ui.LB_Info->setText(QString());
        return;
    }
    const int result = transParamResult(pParam);
    if (result == KD_RESULT_MOVE_WHILE_PRINTING)
        ui.LB_Info->setText(refusedWhilePrintingText());
    else
        ui.LB_Info->setText(
            result == 0 ? tr("measuring height is finished.") : tr("measuring height is failed."));
}

QString QHeightSystem::refusedWhilePrintingText()
{
    return tr("Measuring height is refused while a print is running.");
}
