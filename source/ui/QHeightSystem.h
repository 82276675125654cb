#pragma once

#include "MachinePage.h"
#include "ui_HeightSystem.h"

#include <QDialog>
#include <QHash>

class PrinterSettingStore;
class QAbstractSpinBox;
class QDoubleSpinBox;

// The media-height dialog shown before every print: the operator checks or
// edits the height parameters, measures the media on the printer, then
// starts or cancels the print. Created once by the main window and reused;
// the fields keep what was last edited between showings.
class QHeightSystem : public QDialog, public MachinePage
{
    Q_OBJECT
public:
    explicit QHeightSystem(QWidget *parent = nullptr);
    ~QHeightSystem() override;

    int Initialize() override;
    void MaintainResponse(int nCommandID, _stuTransParam *pParam) override;

    // The form, for tests and the main window's checks.
    const Ui_HeightSystem &form() const { return ui; }

signals:
    void signal_maintainRequest(int nCommandID, _stuTransParam *pParam);

public slots:
    void slot_HeadtoPaperChanged();
    void slot_DetectorHeightChanged();
    void slot_PaperThickChanged();
    void slot_XPositionChanged();
    void slot_YPositionChanged();
    void slot_ZSpeedChanged();
    void slot_Measure();

private:
    static QString refusedWhilePrintingText();
    using Getter = double (PrinterSettingStore::*)() const;
    using Setter = bool (PrinterSettingStore::*)(double);

    void fillLengths();
    void setUpLength(QDoubleSpinBox *box, double maxMillimetres, Getter get);
    void storeLength(const QDoubleSpinBox *box, Getter get, Setter set);
    void connectWidgets();

    Ui_HeightSystem ui;
    PrinterSettingStore *m_pSettingStore = nullptr;
    DisplayUnit m_unit;
    SettledFields m_settled;
};
