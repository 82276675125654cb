/*
 * An X-macro: KDV_SETTINGS_CATALOGUE takes four macro names, and each consumer defines KEY, ARRAY,
 * ARRAY_PAIR and STEP to emit what it needs for one entry, then expands the whole list, so fields,
 * loading and accessors come from the same entries. Entry order is load order, and
 * STEP(LayerSettings) sits after layerNum and STEP(Resolutions) after cntofres because each step
 * reads as many sections as that count says. A name must be unique across the list, which is why
 * the two bReversePrint keys carry section-prefixed names. Every entry but the last ends in a
 * backslash, so appending one means adding a backslash to VarnishNum's line.
 */
#pragma once

// The one list of every printer setting, in the order the store reads them.
// The store's fields, its load sequence and its get_/set_ accessors are all
// expanded from this list; add or change a setting here and nowhere else.
//
// KEY(section, key, name, type, access)
//     one key; `name` is the field and the accessor suffix (it differs from
//     the key only where a key occurs in two sections).
// ARRAY(section, key, name, count, type, access)
//     keys <key>0 .. <key>count-1, accessors take an index.
// ARRAY_PAIR(section, keyA, keyB, count, type)
//     two writable arrays whose keys are read alternately (A0, B0, A1, ...).
// STEP(name)
//     a load step with its own code: BidirRevise (SpdRevise of the four
//     BidirReviseDpi<d> sections), LayerSettings (LayerSetting<i> sections,
//     layerNum of them) and Resolutions (resolution<i> sections, cntofres).
//
// Types: Int (32-bit), Flag (one byte holding the low byte of the file's
// integer, read as bool), Byte (the same byte, read as the number 0..255),
// Double, IntAsFlag (32-bit, read as "non-zero").
// Access: RW (getter and setter), RO (getter only), REF (setter, and a
// pointer to the value in place of a getter).
#define KDV_SETTINGS_CATALOGUE(KEY, ARRAY, ARRAY_PAIR, STEP)                                              \
    KEY(SFrequencySetting, nResolutionX, nResolutionX, Int, RW)                                           \
    KEY(SFrequencySetting, nResolutionY, nResolutionY, Int, RW)                                           \
    KEY(SFrequencySetting, nBidirection, nBidirection, Int, RW)                                           \
    KEY(SFrequencySetting, nPass, nPass, Int, RW)                                                         \
    KEY(SFrequencySetting, nSpeed, nSpeed, Int, RW)                                                       \
    KEY(SFrequencySetting, bUsePrinterSetting, bUsePrinterSetting, Flag, RW)                              \
    KEY(SFrequencySetting, fXOrigin, fXOrigin, Double, RW)                                                \
    STEP(BidirRevise)                                                                                     \
    ARRAY_PAIR(SCalibrationHorizonSetting, XLeftArray, XRightArray, 64, Int)                              \
    KEY(SCalibrationHorizonSetting, Min, Min, Int, RO)                                                    \
    KEY(SCalibrationHorizonSetting, Max, Max, Int, RO)                                                    \
    KEY(SCalibrationSetting, nStepPerHead, nStepPerHead, Int, RW)                                         \
    ARRAY(SCalibrationSetting, nPassStepArray, nPassStepArray, 108, Int, RW)                              \
    ARRAY(SCalibrationSetting, nVerticalArray, nVerticalArray, 64, Int, RW)                               \
    KEY(SColorBarSetting, fStripeOffset, fStripeOffset, Double, RW)                                       \
    KEY(SColorBarSetting, fStripeWidth, fStripeWidth, Double, RW)                                         \
    KEY(SColorBarSetting, StripePosition, StripePosition, Int, RW)                                        \
    KEY(SColorBarSetting, NormalStripeType, NormalStripeType, Int, RW)                                    \
    KEY(SBaseSetting, fLeftMargin, fLeftMargin, Double, RW)                                               \
    KEY(SBaseSetting, fPaperWidth, fPaperWidth, Double, RW)                                               \
    KEY(SBaseSetting, fTopMargin, fTopMargin, Double, RW)                                                 \
    KEY(SBaseSetting, fPaperHeight, fPaperHeight, Double, RW)                                             \
    KEY(SBaseSetting, fZSpace, fZSpace, Double, RW)                                                       \
    KEY(SBaseSetting, fPaperThick, fPaperThick, Double, RW)                                               \
    KEY(SBaseSetting, fYOrigin, fYOrigin, Double, RW)                                                     \
    KEY(SBaseSetting, fJobSpace, fJobSpace, Double, RW)                                                   \
    KEY(SBaseSetting, fStepTime, fStepTime, Double, RW)                                                   \
    KEY(SBaseSetting, nAccDistance, nAccDistance, Int, RW)                                                \
    KEY(SBaseSetting, fMeasureMargin, fMeasureMargin, Double, RW)                                         \
    KEY(SBaseSetting, nAdvanceFeatherPercent, nAdvanceFeatherPercent, Int, RW)                            \
    KEY(SBaseSetting, nFeatherType, nFeatherType, Int, RW)                                                \
    KEY(SBaseSetting, nXResutionDiv, nXResutionDiv, Int, RW)                                              \
    KEY(SBaseSetting, bStepOnePixel, bStepOnePixel, Flag, RW)                                             \
    KEY(SBaseSetting, bFeatherMax, bFeatherMax, Flag, RW)                                                 \
    KEY(SBaseSetting, nYPrintSpeed, nYPrintSpeed, Int, RW)                                                \
    KEY(SBaseSetting, bMeasureBeforePrint, bMeasureBeforePrint, Flag, RW)                                 \
    KEY(SBaseSetting, bAutoYCalibration, bAutoYCalibration, Flag, RW)                                     \
    KEY(SBaseSetting, bYPrintContinue, bYPrintContinue, Flag, RW)                                         \
    KEY(SBaseSetting, bUseMediaSensor, bUseMediaSensor, Flag, RW)                                         \
    KEY(SBaseSetting, bIgnorePrintWhiteX, bIgnorePrintWhiteX, Flag, RW)                                   \
    KEY(SBaseSetting, bIgnorePrintWhiteY, bIgnorePrintWhiteY, Flag, RW)                                   \
    KEY(SBaseSetting, multipleWhiteInk, multipleWhiteInk, Int, RW)                                        \
    KEY(SBaseSetting, fYAddDistance, fYAddDistance, Double, RW)                                           \
    KEY(SBaseSetting, nFeatherPercent, nFeatherPercent, Int, RW)                                          \
    KEY(SBaseSetting, fFeatherWavelength, fFeatherWavelength, Double, RW)                                 \
    KEY(SBaseSetting, nSpotColor1Mask, nSpotColor1Mask, Int, RW)                                          \
    KEY(SBaseSetting, nSpotColor2Mask, nSpotColor2Mask, Int, RW)                                          \
    KEY(SBaseSetting, nLayerColorArray, nLayerColorArray, Int, RW)                                        \
    KEY(SBaseSetting, bMirrorX, bMirrorX, Flag, RW)                                                       \
    KEY(SBaseSetting, nWhiteInkLayer, nWhiteInkLayer, Int, RW)                                            \
    KEY(SBaseSetting, bReversePrint, SBaseSetting_bReversePrint, Flag, RW)                                \
    KEY(SBaseSetting, multipleInk, multipleInk, Int, RW)                                                  \
    KEY(SMoveSetting, nXMoveSpeed, nXMoveSpeed, Int, RW)                                                  \
    KEY(SMoveSetting, nYMoveSpeed, nYMoveSpeed, Int, RW)                                                  \
    KEY(SMoveSetting, nZMoveSpeed, nZMoveSpeed, Int, RW)                                                  \
    KEY(SMoveSetting, n4MoveSpeed, n4MoveSpeed, Int, RW)                                                  \
    KEY(SCleanerSetting, nCleanerPassInterval, nCleanerPassInterval, Int, RW)                             \
    KEY(SCleanerSetting, nSprayPassInterval, nSprayPassInterval, Int, RW)                                 \
    KEY(SCleanerSetting, nCleanerTimes, nCleanerTimes, Int, RW)                                           \
    KEY(SCleanerSetting, nSprayFireInterval, nSprayFireInterval, Int, RW)                                 \
    KEY(SCleanerSetting, bSprayWhileIdle, bSprayWhileIdle, Flag, RW)                                      \
    KEY(SCleanerSetting, bSprayBeforePrint, bSprayBeforePrint, Flag, RW)                                  \
    KEY(SCleanerSetting, nPauseTimeAfterSpraying, nPauseTimeAfterSpraying, Int, RW)                       \
    KEY(SCleanerSetting, nPauseTimeAfterCleaning, nPauseTimeAfterCleaning, Int, RW)                       \
    ARRAY(SRealTimeCurrentInfo, cTemperatureSet, cTemperatureSet, 20, Double, RW)                         \
    ARRAY_PAIR(SRealTimeCurrentInfo, cVoltage, cVoltageBase, 64, Double)                                  \
    KEY(SRealTimeCurrentInfo, MinTemperature, MinTemperature, Double, RO)                                 \
    KEY(SRealTimeCurrentInfo, MaxTemperature, MaxTemperature, Double, RO)                                 \
    KEY(SRealTimeCurrentInfo, MinVoltage, MinVoltage, Double, RO)                                         \
    KEY(SRealTimeCurrentInfo, MaxVoltage, MaxVoltage, Double, RO)                                         \
    KEY(SRealTimeCurrentInfo, MinVoltageBase, MinVoltageBase, Double, RO)                                 \
    KEY(SRealTimeCurrentInfo, MaxVoltageBase, MaxVoltageBase, Double, RO)                                 \
    KEY(SUVSetting, fLeftDisFromNozzel, fLeftDisFromNozzel, Double, RW)                                   \
    KEY(SUVSetting, fRightDisFromNozzel, fRightDisFromNozzel, Double, RW)                                 \
    KEY(SUVSetting, fShutterOpenDistance, fShutterOpenDistance, Double, RW)                               \
    KEY(SUVSetting, iLeftRightMask, iLeftRightMask, Int, RW)                                              \
    KEY(SZSetting, fSensorPosZ, fSensorPosZ, Double, RW)                                                  \
    KEY(SZSetting, fHeadToPaper, fHeadToPaper, Double, RW)                                                \
    KEY(SZSetting, fMesureHeight, fMesureHeight, Double, RW)                                              \
    KEY(SZSetting, fMesureXCoor, fMesureXCoor, Double, RW)                                                \
    KEY(SZSetting, fMesureMaxLen, fMesureMaxLen, Double, RW)                                              \
    KEY(SZSetting, fMeasureSpeedZ, fMeasureSpeedZ, Double, RW)                                            \
    KEY(SZSetting, fMesureCoor, fMesureCoor, Double, RW)                                                  \
    KEY(SPrinterProperty, nRev1, nRev1, Int, RW)                                                          \
    KEY(SPrinterProperty, fQepPerInchY, fQepPerInchY, Double, RW)                                         \
    KEY(SPrinterProperty, bSupportFeather, bSupportFeather, Flag, RW)                                     \
    KEY(SPrinterProperty, bSupportHeadHeat, bSupportHeadHeat, Flag, RW)                                   \
    KEY(SPrinterProperty, fPulsePerInchX, fPulsePerInchX, Double, RW)                                     \
    KEY(SPrinterProperty, fPulsePerInchY, fPulsePerInchY, Double, RW)                                     \
    KEY(SPrinterProperty, fPulsePerInchZ, fPulsePerInchZ, Double, RW)                                     \
    KEY(SJobSetting, bReversePrint, SJobSetting_bReversePrint, Flag, RW)                                  \
    KEY(SJobSetting, Yorg, Yorg, Int, RW)                                                                 \
    KEY(SJobSetting, JobIndex, JobIndex, Int, RW)                                                         \
    KEY(SJobSetting, nJobID, nJobID, Int, RW)                                                             \
    KEY(SBoardSetting, m_nEncoder, m_nEncoder, Int, RW)                                                   \
    KEY(SBoardSetting, m_nHeadType, m_nHeadType, Int, RW)                                                 \
    KEY(SBoardSetting, m_nColorNum, m_nColorNum, Int, RW)                                                 \
    KEY(SBoardSetting, m_nGroupNum, m_nGroupNum, Int, RW)                                                 \
    KEY(SBoardSetting, m_fHeadXColorSpace, m_fHeadXColorSpace, Double, RW)                                \
    KEY(SBoardSetting, m_fHeadXGroupSpace, m_fHeadXGroupSpace, Double, RW)                                \
    KEY(SBoardSetting, m_nBitFlag, m_nBitFlag, Int, RW)                                                   \
    KEY(SBoardSetting, AccSpaceL, AccSpaceL, Int, RW)                                                     \
    KEY(SBoardSetting, AccSpaceR, AccSpaceR, Int, RW)                                                     \
    KEY(SBoardSetting, FlatSpace, FlatSpace, Int, RW)                                                     \
    KEY(SBoardSetting, uRasterSense, uRasterSense, Int, RW)                                               \
    KEY(SBoardSetting, uPrintSence, uPrintSence, Int, RW)                                                 \
    KEY(SExtensionSetting, FlatSpaceY, FlatSpaceY, Double, RW)                                            \
    KEY(SExtensionSetting, LineWidth, LineWidth, Byte, RW)                                                \
    KEY(SExtensionSetting, bYBackOrigin, bYBackOrigin, Flag, RW)                                          \
    KEY(SExtensionSetting, ManualSprayFrequency, ManualSprayFrequency, Int, RW)                           \
    KEY(SExtensionSetting, ManualSprayTime, ManualSprayTime, Int, RW)                                     \
    KEY(SExtensionSetting, idleFlashUseStrongParams, idleFlashUseStrongParams, Flag, RW)                  \
    KEY(SExtensionSetting, ExquisiteFeather, ExquisiteFeather, Flag, RW)                                  \
    KEY(SExtensionSetting, bJointFeather, bJointFeather, Flag, RW)                                        \
    KEY(SExtensionSetting, ConstantStep, ConstantStep, Flag, RW)                                          \
    KEY(SExtensionSetting, OnePassSkipWhite, OnePassSkipWhite, Flag, RW)                                  \
    KEY(SExtensionSetting, nCalibrationNum, nCalibrationNum, IntAsFlag, RW)                               \
    KEY(SExtensionSetting, nCalibrationNoStep, nCalibrationNoStep, Flag, RW)                              \
    KEY(DOUBLE_YAXIS, YResolution, YResolution, Int, RW)                                                  \
    KEY(DOUBLE_YAXIS, fMaxoffsetpos, fMaxoffsetpos, Double, RW)                                           \
    KEY(DOUBLE_YAXIS, DoubeYRatio, DoubeYRatio, Double, RW)                                               \
    KEY(DOUBLE_YAXIS, bCorrectoffset, bCorrectoffset, Flag, RW)                                           \
    KEY(SSeviceSetting, unColorMask, unColorMask, Int, RW)                                                \
    KEY(SSeviceSetting, unPassMask, unPassMask, Int, RW)                                                  \
    KEY(SSeviceSetting, nCalibrationHeadIndex, nCalibrationHeadIndex, Int, RW)                            \
    KEY(SPrinterModeSetting, layerNum, layerNum, Int, RW)                                                 \
    KEY(SPrinterModeSetting, baseLayerIndex, baseLayerIndex, Int, RW)                                     \
    KEY(SPrinterModeSetting, nEnablelayer, nEnablelayer, Int, RW)                                         \
    STEP(LayerSettings)                                                                                   \
    ARRAY(ColorOfChannel, channel, ColorOfChannel, 16, Int, RO)                                           \
    KEY(ZR, copytoalljobs, copytoalljobs, Int, RW)                                                        \
    KEY(ZR, totalprintedlength, totalprintedlength, Double, RW)                                           \
    KEY(ZR, autodeleteprn, autodeleteprn, Int, REF)                                                       \
    KEY(ZR, systemofunit, systemofunit, Int, RW)                                                          \
    KEY(ZR, CurrentDpiAndSpeed, CurrentDpiAndSpeed, Int, RW)                                              \
    KEY(ZR, MoveLength, MoveLength, Double, RW)                                                           \
    KEY(ZR, ZMoveLength, ZMoveLength, Double, RW)                                                         \
    KEY(ZR, cntofres, cntofres, Int, RO)                                                                  \
    STEP(Resolutions)                                                                                     \
    KEY(ZR, previewthreshold, previewthreshold, Double, RW)                                               \
    KEY(ZR, previewautooff, previewautooff, Int, RW)                                                      \
    KEY(ZR, maxmargin, maxmargin, Double, RO)                                                             \
    KEY(ZR, maxheader, maxheader, Double, RO)                                                             \
    KEY(ZR, StepPass, StepPass, Int, RW)                                                                  \
    KEY(ZR, CalibrateType, CalibrateType, Int, RW)                                                        \
    KEY(ZR, HeadCount, HeadCount, Int, RW)                                                                \
    KEY(ZR, PieceOfHead, PieceOfHead, Int, RO)                                                            \
    KEY(ZR, HeadRows, HeadRows, Int, RW)                                                                  \
    KEY(ZR, IsCenteredPrint, IsCenteredPrint, Flag, RW)                                                   \
    KEY(ZR, FeatherIntensity, FeatherIntensity, Int, RW)                                                  \
    KEY(ZR, UIWhiteOrVarnish, UIWhiteOrVarnish, Int, RW)                                                  \
    KEY(ZR, WhiteNum, WhiteNum, Int, RW)                                                                  \
    KEY(ZR, VarnishNum, VarnishNum, Int, RW)

// Sizes of the sections that a STEP reads.
constexpr int kBidirReviseDpiCount = 4;
// BidirRevise is the only STEP whose size is not a count read from the file (LayerSettings uses
// layerNum, Resolutions uses cntofres), so these fixed constants alone decide how much it reads.
// Changing one changes how many sections or values that step covers without any edit to the
// catalogue's entries.
constexpr int kBidirReviseSpeedCount = 4;

// How each type is held in the store, returned by its getter and taken by
// its setter.
#define KDV_SETTING_FIELD_Int int
// The suffix of each macro in these groups is a catalogue type word, so a new type needs one macro
// in each of the FIELD, GET and SET groups. Flag keeps a single byte: a file value of 257 keeps
// its low byte 1 and reads true, while 256 keeps 0 and reads false.
#define KDV_SETTING_FIELD_Flag quint8
// Byte shares Flag's storage, so the two differ only in what their getter and setter convert to;
// LineWidth is the only Byte entry in the catalogue.
#define KDV_SETTING_FIELD_Byte quint8
// Double entries include the ARRAY cTemperatureSet, keys cTemperatureSet0 to cTemperatureSet19,
// and the pair cVoltage and cVoltageBase, 128 keys read as cVoltage0, cVoltageBase0, cVoltage1,
// and so on, each held as one double.
#define KDV_SETTING_FIELD_Double double
// IntAsFlag keeps all 32 bits, so the file value 256 that a Flag would read as false stays 256
// here and reads true; nCalibrationNum is the only entry of this type.
#define KDV_SETTING_FIELD_IntAsFlag int
// An Int getter returns the stored int as it is. For an RO ARRAY such as ColorOfChannel, keys
// channel0 to channel15 in section ColorOfChannel, the indexed getter named ColorOfChannel is the
// only accessor.
#define KDV_SETTING_GET_Int int
// A Flag getter gives bool, so a stored byte of 2 reads back as plain true and the 2 itself cannot
// be seen through it.
#define KDV_SETTING_GET_Flag bool
// A Byte getter widens the same quint8 to int, so a LineWidth of 200 reads as 200 rather than
// true, and never as a negative number since quint8 is unsigned.
#define KDV_SETTING_GET_Byte int
// Double getters return by value. The only REF entry, autodeleteprn, is an Int, so the pointer it
// hands out in place of a getter points at an int field.
#define KDV_SETTING_GET_Double double
// The IntAsFlag getter tests the int against zero, so any non-zero value, negative ones included,
// reads true.
#define KDV_SETTING_GET_IntAsFlag bool
// An Int setter takes exactly the field's type. RO entries such as Min, Max and cntofres get no
// setter, so callers can read them through accessors but not set them.
#define KDV_SETTING_SET_Int int
// A Flag setter takes bool, and a bool converts to quint8 as 0 or 1, whereas a value loaded from
// the file may hold any low byte, such as 1 from 257.
#define KDV_SETTING_SET_Flag bool
// A Byte setter takes int, wider than the quint8 it fills; converting an int to quint8 keeps its
// low eight bits, so 300 becomes 44, and the argument's type does not limit it to 0..255.
#define KDV_SETTING_SET_Byte int
// ARRAY_PAIR setters, such as those for cVoltage and cVoltageBase, take an index along with this
// double; a pair is always writable, since ARRAY_PAIR has no access argument.
#define KDV_SETTING_SET_Double double
// The IntAsFlag setter takes an int, not a bool, so writing 5 stores an int that the getter
// reports as true, and writing 0 gives false.
#define KDV_SETTING_SET_IntAsFlag int
