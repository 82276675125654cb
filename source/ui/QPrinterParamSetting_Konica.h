#pragma once

#include "MachinePage.h"
#include "ui_tab_ParamSetting_Konica.h"

#include <QVector>
#include <QWidget>

#include <functional>

class PrinterSettingStore;

// The "Calibration" tab: prints the calibration patterns and follows their
// progress, and takes what a printed pattern shows: the horizontal offsets
// per head or nozzle piece, the vertical and head-group overlap offsets per
// colour, the bidirectional correction, the line width and the paper-feed
// step per pass count, which the driver can revise.
class QPrinterParamSetting_Konica : public QWidget, public MachinePage
{
    Q_OBJECT
public:
    explicit QPrinterParamSetting_Konica(QWidget *parent = nullptr);
    ~QPrinterParamSetting_Konica() override;

    int Initialize() override;
    // The page sends no machine commands, so no answer is meant for it.
    void MaintainResponse(int nCommandID, _stuTransParam *pParam) override;

    const Ui_tab_ParamSetting_Konica &form() const { return ui; }
    bool isCalibrationRunning() const { return m_bRunning; }

signals:
    void signal_ShowMeasureHeightDlg(bool &bPrint);
    void signal_updatePrinterStatus(int nPrtSts);
    void signal_ErrorMessage(int nErrID, QString strObject, QString errLocation);
    void signal_CurrentPassChange(int nIndex);
    void signal_calibrationRequest(int nCmd, _stuTransParam *pParam);

public slots:
    void slot_updateCalibrationStatus(int nResult);
    void slot_UpdateCalibrationPrintPercent(int nPercent);
    void slot_updateCurrentPass(int nValue);

    void slot_TwoWayChange();
    void slot_LineWidthChange();
    void slot_StandardChange();
    void slot_StepLengthChanged();
    void slot_DpiSpeedChange(int nIndex);
    void slot_CaliTypeChange(int nType);
    void slot_CaliColorChange(int nColor);
    void slot_ComBoxPassChange(int nIndex);
    void slot_SetStepLength();
    void slot_StartCalibrationPrint();
    void slot_OffsetAdjustChanged(int nRow, int nCol);
    void slot_VerticalAdjustChanged(int nRow, int nCol);
    void slot_OverlapAdjustChanged(int nRow, int nCol);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Resolution index d and speed index s of the current correction.
    struct DpiSpeed
    {
        int dpi = 0;
        int speed = 0;
    };
    // The accessors of the stored offsets a table shows (XLeftArray,
    // XRightArray, nVerticalArray); index -1 stands for a cell without a key.
    using KeyGetter = int (PrinterSettingStore::*)(int) const;
    using KeySetter = bool (PrinterSettingStore::*)(int, int);

    void fillWidgets();
    void connectWidgets();
    void disableWidgets();
    DpiSpeed currentDpiSpeed() const;
    // Colour, white and varnish channels together, 0 to 9.
    int channelCount() const;
    // Columns of the vertical and overlap tables; -1 when there are too
    // many channels for any table.
    int channelColumns() const;
    QString channelColorName(int channel) const;
    int buildOffsetTable(int nType, int nColor);
    void buildVerticalTable();
    void buildOverlapTable();
    // Titles of the vertical and overlap columns, one per channel.
    QStringList channelColumnTitles(int columns) const;
    void prepareTable(QTableWidget *table, int rows, int columns) const;
    static void fitColumns(QTableWidget *table);
    void fillCell(QTableWidget *table, int row, int column, int index, KeyGetter get) const;
    void offsetEdited(QTableWidget *table, int row, int column, int index, KeyGetter get, KeySetter set);
    int overlapIndex(int row, int column) const;
    void showStepOfPass(int nIndex);
    // The stored pass count as a combo index; -1 outside the 108 counts.
    int storedPassIndex() const;
    static void storeWholeNumber(QLineEdit *edit, int inUse, const std::function<void(int)> &store);
    void sendCalibrationRequest();
    void stopCalibrationPrint();
    void setPrintButton(const QString &text, bool enabled);

    Ui_tab_ParamSetting_Konica ui;
    PrinterSettingStore *m_pSettingStore = nullptr;
    // A calibration print of this page is under way: accepted, not yet ended.
    bool m_bRunning = false;
    // Sent and not yet answered by the Spooler.
    bool m_bRequested = false;
    int m_nColumnCount = 0;
    // The offset key index behind each column of the horizontal table.
    QVector<int> m_offsetKeys;
};
