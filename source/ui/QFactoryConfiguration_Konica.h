#pragma once

#include "DriverApi.h"
#include "MachinePage.h"
#include "ui_tab_factoryConfiguration_Konica.h"

#include <QWidget>

#include <array>

class PrinterSettingStore;
class QDoubleSpinBox;

// The factory-configuration page: the carriage encoder and side, Z-axis
// measurement, the head arrangement, head spacings, platform distances and
// resolutions. The board's own settings block is read once at start; edits
// of its fields change only the page's copy, which is never written back.
// The other values live in the settings store. Its start-up status is the
// board read's, and the main window passes it on as its own.
class QFactoryConfiguration_Konica : public QWidget, public MachinePage
{
    Q_OBJECT
public:
    using BoardBlock = std::array<unsigned char, kDriverBoardSettingSize>;

    explicit QFactoryConfiguration_Konica(QWidget *parent = nullptr);
    ~QFactoryConfiguration_Konica() override;

    // The status GetBoardSetting returned, unchanged.
    int Initialize() override;

    // The page's copy of the board's settings block.
    const BoardBlock &boardBlock() const { return m_boardBlock; }
    const Ui_tab_factoryConfiguration_Konica &form() const { return ui; }

public slots:
    void slot_UseGrateEncoderChecked(bool checked);
    void slot_UseServoEncoderChecked(bool checked);
    void slot_CarOnTheRightChecked(bool checked);
    void slot_SupportZaxisMeasureChecked(bool checked);
    void slot_Port1Checked(bool checked);
    void slot_Port2Checked(bool checked);
    void slot_Port3Checked(bool checked);
    void slot_Port4Checked(bool checked);
    void slot_CurColorChange(int index);
    void slot_CurGroupChange(int index);
    void slot_CurHeadType(int index);
    void slot_CurGratingResolutionChange(int index);
    void slot_SaveWidth();
    void slot_SaveColorSpace();
    void slot_SaveGroupSpace();
    void slot_SavePrintResolution();
    void slot_SavePlatformDistanceX();
    void slot_SavePlatformDistanceY();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillFromBoard();
    void fillFromStore();
    void connectWidgets();
    quint32 flags() const;
    void setFlag(quint32 bit, bool set);
    void setEncoder(int encoder);
    double shownWidth() const;

    Ui_tab_factoryConfiguration_Konica ui;
    PrinterSettingStore *m_pSettingStore = nullptr;
    BoardBlock m_boardBlock {};
    DisplayUnit m_unit;
};
