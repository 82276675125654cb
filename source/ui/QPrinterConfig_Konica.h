#pragma once

#include "DriverApi.h"
#include "MachinePage.h"
#include "ui_tab_printConfig_Konica.h"

#include <QWidget>

#include <array>
#include <optional>

class PrinterSettingStore;
class QAbstractButton;
class QDoubleSpinBox;
class QListWidgetItem;

// The "Print Settings" tab: the print parameters the device layer pushes to
// the printer with each job (cleaning spray, feathering, margins and medium,
// colour bar, UV lamp geometry, direction and mirroring), the white and
// varnish spot layers, the service colours, and what the page switches
// directly in the printer: the UV lamps, the double-Y-axis correction and
// the service colour block. Idle cleaning spray goes through command 15.
class QPrinterConfig_Konica : public QWidget, public MachinePage
{
    Q_OBJECT
public:
    explicit QPrinterConfig_Konica(QWidget *parent = nullptr);
    ~QPrinterConfig_Konica() override;

    int Initialize() override;
    void MaintainResponse(int nCommandID, _stuTransParam *pParam) override;

    // The form, for tests and the main window's checks.
    const Ui_tab_printConfig_Konica &form() const { return ui; }

    // Shows the edited spot layer (white or varnish) and how it is made,
    // after choosing which layer that is from the heads the printer has.
    void UpdateColorList();
    // Rebuilds the ink-layer table with one row per layer.
    void InitInkLayerTable(int layers);

signals:
    void signal_maintainRequest(int nCommandID, _stuTransParam *pParam);
    void signal_ErrorMessage(int nErrID, QString strObject, QString errLocation);

public slots:
    // Cleaning spray.
    void slot_CleanPassIntervalChange();
    void slot_SaveCleanSprayIntervals();
    void slot_SaveCleanTimeBeforePrint();
    void slot_SaveCleanFrequecy();
    void slot_SaveCleanCycle();
    void slot_IsIdleCleanChecked(bool checked);
    void slot_IsIdleStrongCleanChecked(bool checked);
    void slot_IsCleanBeforePrintChecked(bool checked);

    // Feathering and print configuration.
    void slot_EclosionTypeChange(int index);
    void slot_SaveAdvanceFeatherPercent();
    void slot_EclosionIntensityChange(int index);
    void slot_SaveFeatherPercent();
    void slot_IsFineEclosionChecked(bool checked);
    void slot_IsEclosionBetweenNozzleChecked(bool checked);
    void slot_IsConstantEclosionChecked(bool checked);
    void slot_MultipleInkChange(int index);
    void slot_SavePictureSpace();
    void slot_IsFilterWhiteChecked(bool checked);
    void slot_SaveFilterWhiteTime();
    void slot_IsYContinuePrintChecked(bool checked);
    void slot_IsStepWhiteChecked(bool checked);
    void slot_IsMirrorPrintChecked(bool checked);
    void slot_IsDirectionPrintChecked(bool checked);

    // UV lamps: which lamp shines in which direction, where, and how strong.
    void slot_IsRightDirLChecked(bool checked);
    void slot_IsLeftDirLChecked(bool checked);
    void slot_IsRightDirRChecked(bool checked);
    void slot_IsLeftDirRChecked(bool checked);
    void slot_SaveLToNozzleDistance();
    void slot_SaveRToNozzleDistance();
    void slot_SaveShutterAheadOnDistance();
    void slot_UVLmapIntensityLChange(int index);
    void slot_UVLmapIntensityRChange(int index);

    // Medium and colour bar.
    void slot_SaveMediumX();
    void slot_SaveMediumY();
    void slot_SaveMediumWidth();
    void slot_SaveMediumLength();
    void slot_IsBarOrdinaryChecked(bool checked);
    void slot_IsColorOverChecked(bool checked);
    void slot_IsEquivalentToImageChecked(bool checked);
    void slot_BarPositionChange(int index);
    void slot_SaveBarDistance();
    void slot_SaveBarWidth();

    // Double Y axis, kept in the printer's board data.
    void slot_SaveMaximumTolerancePosition();
    void slot_SaveDoubleYRatio();
    void slot_IsCurrectionBiasChecked(bool checked);

    // White and varnish spot layers.
    void slot_IsWhiteChecked(bool checked);
    void slot_IsVarnishChecked(bool checked);
    void slot_IsFullGraphChecked(bool checked);
    void slot_IsRipChecked(bool checked);
    void slot_IsPictureChecked(bool checked);
    void slot_IsInverseChecked(bool checked);
    void slot_IsIntersectionChecked(bool checked);
    void slot_WhiteOrVarnishOnColorListSelection(QListWidgetItem *item);

    // Service colours and ink layers.
    void slot_EnableColorListSelection(QListWidgetItem *item);
    void slot_BaseColorChanged(int index);
    void slot_LayerNumberChange(int index);
    void slot_IsPrintOnlyOneLayerAtATimeChecked(bool checked);

protected:
    void showEvent(QShowEvent *event) override;

private:
    using DoubleGetter = double (PrinterSettingStore::*)() const;
    using DoubleSetter = bool (PrinterSettingStore::*)(double);
    using IntGetter = int (PrinterSettingStore::*)() const;
    using IntSetter = bool (PrinterSettingStore::*)(int);
    using FlagSetter = bool (PrinterSettingStore::*)(bool);

    // The printer's 48-byte board data block, as read from the board.
    using BoardData = std::array<unsigned char, kDriverBoardDataSize>;
    enum class Lamp { Left, Right };

    void fillCleaning();
    void fillFeathering();
    void fillPrintConfiguration();
    void fillUVSetting();
    void fillMediumAndBar();
    void fillDoubleYAxis();
    void fillLampPower();
    void fillServiceColours();
    void setUpLength(QDoubleSpinBox *box, double maxMillimetres, DoubleGetter get);
    void showAdvanceFeather(int featherType);
    void showStoredAdvanceFeather(int featherType);
    void disableWithoutSettings();
    void connectCleaningAndFeathering();
    void connectPrintConfiguration();
    void connectLampsMediumAndBar();
    void connectColours();

    void storeTruncated(const QDoubleSpinBox *box, IntGetter get, IntSetter set);
    void storeAsShown(const QDoubleSpinBox *box, DoubleGetter get, DoubleSetter set);
    void storeLength(const QDoubleSpinBox *box, DoubleGetter get, DoubleSetter set);
    void storeFlag(bool checked, FlagSetter set);
    void storeMaskBit(bool checked, int bit, IntGetter get, IntSetter set);

    // Board data and the UV word are written back only after they were read:
    // a block that could not be read would overwrite the printer's own values.
    std::optional<BoardData> readBoardData();
    bool writeBoardData(const BoardData &block);
    std::optional<quint32> readUVStatus();
    bool writeUVStatus(quint32 word);
    void changeLampPower(Lamp lamp, int index);
    void reportPrinterFault(const QString &text);

    // Spot layers and service colours.
    int editedSpotMask() const;
    void storeSpotMask(int mask);
    void clearSpotChoice();
    int colourItemCount(const QListWidget *list) const;
    bool sendServiceSetting(int colorMask, int headIndex);

    Ui_tab_printConfig_Konica ui;
    PrinterSettingStore *m_pSettingStore = nullptr;
    DisplayUnit m_unit;
    // What the spin boxes showed once filled: an untouched field writes
    // nothing, neither to the settings nor to the board.
    SettledFields m_settled;
    // Lamp power as last read from or written to the printer, so that a
    // choice the printer did not take is not left showing.
    std::array<int, 2> m_lampIndex { { 0, 0 } };
};
