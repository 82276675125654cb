#pragma once

#include "MachinePage.h"
#include "ui_tab_headParameter_Konica.h"

#include <QString>
#include <QWidget>

class PrinterSettingStore;
class QErrorString;
class QTableWidget;
class RealTimeHeadBuffer;

// The print-head page: one column per head record the printer reports, with
// the heads' temperatures (measured and set point) and drive voltages
// (adjust and base voltage of each piece). Its buttons read and write them
// through the device layer; an edited set point or adjust voltage goes to the
// settings store, from which the device layer takes it when it writes.
class QHeadparameter_Konica : public QWidget, public MachinePage
{
    Q_OBJECT
public:
    explicit QHeadparameter_Konica(QWidget *parent = nullptr);
    ~QHeadparameter_Konica() override;

    int Initialize() override;
    void MaintainResponse(int nCommandID, _stuTransParam *pParam) override;

    // Each builds its table from one read of the head records: 0, 200 when
    // the printer gives no head data, 202 when the settings rule it out.
    int InitTemperatureTable();
    int InitVoltageTable();

    int headColumnCount() const { return m_nHeadColumnCount; }
    const Ui_tab_headParameter_Konica &form() const { return ui; }

signals:
    void signal_ErrorMessage(int nErrID, QString strObject, QString errLocation);
    void signal_maintainRequest(int nCommandID, _stuTransParam *pParam);

public slots:
    void slot_ReadTemperature();
    void slot_WriteTemperature();
    void slot_ReadBaseVoltage();
    void slot_WriteAdjustVoltage();
    void slot_HeadTemperatureChanged(int row, int column);
    void slot_HeadVoltageChanged(int row, int column);

private:
    int readHeadRecords(QTableWidget *table, RealTimeHeadBuffer &buffer, int mask);
    void setUpColumns(QTableWidget *table, const RealTimeHeadBuffer &buffer, int minimumHeaderWidth);
    static void fitColumns(QTableWidget *table);
    void requestCommand(int nCommandID, int nCount, const QString &progress);
    int piecesPerHead() const;
    // The piece a voltage row shows, -1 when the heads have no such piece.
    int pieceOfRow(int row) const;
    QString errorText(int result) const;
    void showTemperatures(const _stuTransParam *pParam, int result);
    void showBaseVoltages(const _stuTransParam *pParam, int result);
    void connectWidgets();

    Ui_tab_headParameter_Konica ui;
    PrinterSettingStore *m_pSettingStore = nullptr;
    QErrorString *m_pErrorString = nullptr;
    int m_nHeadColumnCount = 0;
};
