#pragma once

#include "MachinePage.h"
#include "ui_tab_printerControl_Konica.h"

#include <QWidget>

class PrinterSettingStore;
class QLineEdit;

// The "Control Settings" tab: moves the carriage, the belt or beam and the
// carriage height, stops any motion, keeps the move lengths, speed levels and
// paper thickness the motion commands use, and turns the answers of the
// motion and maintenance commands into status messages.
class QPrinterControl_Kenica : public QWidget, public MachinePage
{
    Q_OBJECT
public:
    explicit QPrinterControl_Kenica(QWidget *parent = nullptr);
    ~QPrinterControl_Kenica() override;

    int Initialize() override;
    void MaintainResponse(int nCommandID, _stuTransParam *pParam) override;

    const Ui_tab_printerControl_Konica &form() const { return ui; }

signals:
    void signal_maintainRequest(int nCommandID, _stuTransParam *pParam);
    void signal_ErrorMessage(int nErrID, QString strObject, QString errLocation);
    // Filled in before the emit returns by whoever knows the code's text.
    void signal_translateErrorCode(int nErrorCode, QString &strText);

public slots:
    void slot_MoveLengthChange();
    void slot_PaperThickChanged();
    void slot_SaveZMoveLen();
    void slot_SaveMoveSpeedIndex(int nLevel);
    void slot_SaveCarHeightSpeedIndex(int nLevel);
    void slot_CarMoveLeft();
    void slot_CarMoveRight();
    void slot_BeamOrBeltMoveBack();
    void slot_BeamOrBeltMoveForward();
    void slot_CarLift();
    void slot_CarLower();
    void slot_StopMove();
    void Slot_MeasureMedium();
    void Slot_UpdateBoard();

private:
    void fillWidgets();
    void connectWidgets();
    QString lengthText(double value) const;
    // The number typed in a length field, or nothing when it is not one.
    std::optional<double> typedLength(const QLineEdit *edit) const;
    using Getter = double (PrinterSettingStore::*)() const;
    using Setter = bool (PrinterSettingStore::*)(double);
    void storeLength(QLineEdit *edit, Getter get, Setter set);
    void sendCommand(int nCommandID, const QString &progressText);

    Ui_tab_printerControl_Konica ui;
    PrinterSettingStore *m_pSettingStore = nullptr;
    SettledFields m_settled;
};
