// The colour controls of the print-settings page: how the white or varnish
// spot layer is made (its spot-colour mask), which colour heads the service
// functions use and which is the base colour, and the ink-layer table.

#include "QPrinterConfig_Konica.h"

#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "PrinterDriver.h"
#include "PrinterSettingBlocks.h"
#include "PrinterSettingStore.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Which spot layer the controls edit (UIWhiteOrVarnish).
constexpr int kLayerNone = 0;
// Layer 1 edits the first spot mask (nSpotColor1Mask) and layer 2 the second; any other value,
// kLayerNone included, edits neither, so reads give 0 and writes are dropped.
constexpr int kLayerWhite = 1;
constexpr int kLayerVarnish = 2;

// Spot-colour mask: the source in bits 0-3, inverse and intersection, and
// one bit per chosen colour from bit 12 on.
constexpr int kSourceBits = 0xF;
// Sources are compared with mask & kSourceBits, and UpdateColorList checks radio button i for
// source i, so the order full graph, rip, picture in its array must stay 0, 1, 2.
constexpr int kSourceFullGraph = 0;
constexpr int kSourceRip = 1;
constexpr int kSourcePicture = 2;
constexpr int kInverseBit = 1 << 4;
constexpr int kIntersectionBit = 1 << 5;
constexpr int kFirstColourBit = 12;
// Choosing full graph or rip replaces the whole mask with bits 8-15 plus the source, clearing
// inverse and intersection; e.g. kMaskRip is 0xFF00 | 1 = 0xFF01.
constexpr int kMaskFullGraph = 0xFF00 | kSourceFullGraph;
constexpr int kMaskRip = 0xFF00 | kSourceRip;
// The picture source starts with nothing chosen: the mask is just 2, with no colour, inverse or
// intersection bits.
constexpr int kMaskPicture = kSourcePicture;
// Colour bits fit below the sign bit of the 32-bit mask.
constexpr int kMaxColourItems = 31 - kFirstColourBit;

// The service lists show Black, Cyan, Magenta, Yellow; the heads count
// Yellow, Magenta, Cyan, Black.
constexpr int kServiceColours = 4;
// Its own inverse, so it maps rows to heads and heads back to rows: row 0 (Black) is head 3 and
// row 3 (Yellow) is head 0.
int headOfRow(int row)
{
    return kServiceColours - 1 - row;
}

// Item 0 is bit 12 (0x1000) and item 18 is bit 30; callers keep item below kMaxColourItems (19),
// so the shift never reaches the sign bit.
int colourBit(int item)
{
    return 1 << (kFirstColourBit + item);
}

} // namespace

// A set bit in the colour mask means the head is off, so its row is unchecked; e.g. mask 8
// unchecks row 0 (Black, head 3). Only the first four rows are touched. Nothing here blocks
// signals, so once connectColours has run, these changes also reach slot_EnableColorListSelection
// and slot_BaseColorChanged.
void QPrinterConfig_Konica::fillServiceColours()
{
    const int colorMask = m_pSettingStore->get_unColorMask();
    const int rows = std::min(ui.q_listCMYK->count(), kServiceColours);
    for (int row = 0; row < rows; ++row)
        ui.q_listCMYK->item(row)->setCheckState(
            (colorMask & (1 << headOfRow(row))) ? Qt::Unchecked : Qt::Checked);
    ui.q_comBoxStandardColor->setCurrentIndex(headOfRow(m_pSettingStore->get_nCalibrationHeadIndex()));
    ui.q_gbMultilayerPrint->hide();
    UpdateColorList();
}

// The radio buttons and check boxes use clicked, which fires only on operator action, so
// setChecked in UpdateColorList and clearSpotChoice reaches no slot. The lists and combos react to
// programmatic changes too, which is why the list fills run under a signal blocker.
void QPrinterConfig_Konica::connectColours()
{
    using Page = QPrinterConfig_Konica;
    connect(ui.q_rdbWhite, &QRadioButton::clicked, this, &Page::slot_IsWhiteChecked);
    connect(ui.q_rdbVarnish, &QRadioButton::clicked, this, &Page::slot_IsVarnishChecked);
    connect(ui.q_rdbFullGraph, &QRadioButton::clicked, this, &Page::slot_IsFullGraphChecked);
    connect(ui.q_rdbRip, &QRadioButton::clicked, this, &Page::slot_IsRipChecked);
    connect(ui.q_rdbPicture, &QRadioButton::clicked, this, &Page::slot_IsPictureChecked);
    connect(ui.q_ckTakeInverse, &QCheckBox::clicked, this, &Page::slot_IsInverseChecked);
    connect(ui.q_ckIntersection, &QCheckBox::clicked, this, &Page::slot_IsIntersectionChecked);
    connect(ui.q_listColorsChoose, &QListWidget::itemChanged, this,
        &Page::slot_WhiteOrVarnishOnColorListSelection);
    connect(ui.q_listCMYK, &QListWidget::itemChanged, this, &Page::slot_EnableColorListSelection);
    connect(ui.q_comBoxStandardColor, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &Page::slot_BaseColorChanged);
    connect(ui.q_comBoxLayerNumber, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &Page::slot_LayerNumberChange);
    connect(ui.q_ckPrintOnlyOneLayerAtATime, &QCheckBox::clicked, this,
        &Page::slot_IsPrintOnlyOneLayerAtATimeChecked);
}

// ---- spot layers ---------------------------------------------------------------------

int QPrinterConfig_Konica::colourItemCount(const QListWidget *list) const
{
    // Settings may name more colours than the list holds; those rows do not exist.
    const int colours = m_pSettingStore ? m_pSettingStore->get_m_nColorNum() : 0;
    // E.g. 8 colours in the settings and a 6-row list give 6; a missing store gives 0, and the
    // result never exceeds 19.
    return std::clamp(colours, 0, std::min(list->count(), kMaxColourItems));
}

// Reads the mask of the layer UIWhiteOrVarnish names. Callers must hold a store, since it is used
// unchecked.
int QPrinterConfig_Konica::editedSpotMask() const
{
    switch (m_pSettingStore->get_UIWhiteOrVarnish()) {
    case kLayerWhite:
        return m_pSettingStore->get_nSpotColor1Mask();
    case kLayerVarnish:
        return m_pSettingStore->get_nSpotColor2Mask();
    default:
        return 0;
    }
}

// Pairs with editedSpotMask: a read, change and write through both always targets the same layer,
// because both switch on the same stored value.
void QPrinterConfig_Konica::storeSpotMask(int mask)
{
    switch (m_pSettingStore->get_UIWhiteOrVarnish()) {
    case kLayerWhite:
        m_pSettingStore->set_nSpotColor1Mask(mask);
        break;
    case kLayerVarnish:
        m_pSettingStore->set_nSpotColor2Mask(mask);
        break;
    default:
        break;
    }
}

// If only one of white and varnish exists, the layer is forced to that one, or to none if neither
// exists, and saved. If both exist the stored choice is kept, even if it is none. The radio
// buttons, colour list and both check boxes are then set from that layer's mask.
void QPrinterConfig_Konica::UpdateColorList()
{
    if (!m_pSettingStore)
        return;
    ui.q_sbFullGraph->hide();
    const bool white = m_pSettingStore->get_WhiteNum() > 0;
    const bool varnish = m_pSettingStore->get_VarnishNum() > 0;
    int layer = m_pSettingStore->get_UIWhiteOrVarnish();
    if (!white || !varnish) {
        layer = white ? kLayerWhite : (varnish ? kLayerVarnish : kLayerNone);
        if (m_pSettingStore->get_UIWhiteOrVarnish() != layer)
            m_pSettingStore->set_UIWhiteOrVarnish(layer);
    }
    // With neither ink the two buttons keep their visibility, since the whole group is hidden
    // below.
    if (white || varnish) {
        ui.q_rdbWhite->setVisible(white);
        ui.q_rdbVarnish->setVisible(varnish);
    }

    QRadioButton *const sources[] = { ui.q_rdbFullGraph, ui.q_rdbRip, ui.q_rdbPicture };
    for (QRadioButton *source : sources)
        source->setCheckable(true);
    if (layer != kLayerWhite && layer != kLayerVarnish) {
        ui.q_gbWhiteAndVarnish->hide();
        return;
    }
    ui.q_gbWhiteAndVarnish->setVisible(true);
    (layer == kLayerWhite ? ui.q_rdbWhite : ui.q_rdbVarnish)->setChecked(true);

    const int mask = editedSpotMask();
    const int mode = mask & kSourceBits;
    // With auto-exclusivity on, a checked button in a group cannot be unchecked by
    // setChecked(false), so a source value of 3 to 15 would leave the old button checked.
    for (int i = 0; i < 3; ++i) {
        // Off the group for a moment, so that an unknown source checks none.
        sources[i]->setAutoExclusive(false);
        sources[i]->setChecked(i == mode);
        sources[i]->setAutoExclusive(true);
    }

    // Without it every setCheckState would fire itemChanged, and
    // slot_WhiteOrVarnishOnColorListSelection would rewrite the mask while it is being shown.
    const QSignalBlocker blocker(ui.q_listColorsChoose);
    const int items = colourItemCount(ui.q_listColorsChoose);
    // Colours show as checked only for the picture source; e.g. mask 0x3002 checks items 0 and 1,
    // so chosen is 2 and inverse and intersection are both enabled.
    const bool picture = mode == kSourcePicture;
    int chosen = 0;
    for (int i = 0; i < items; ++i) {
        const bool on = picture && (mask & colourBit(i));
        ui.q_listColorsChoose->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        chosen += on ? 1 : 0;
    }
    ui.q_listColorsChoose->setEnabled(picture);
    ui.q_ckTakeInverse->setEnabled(picture && chosen >= 1);
    ui.q_ckIntersection->setEnabled(picture && chosen >= 2);
    // The boxes show the stored bits even when disabled; after full graph or rip they show
    // unchecked because those masks carry neither bit.
    ui.q_ckTakeInverse->setChecked(mask & kInverseBit);
    ui.q_ckIntersection->setChecked(mask & kIntersectionBit);
}

// Switches the edited layer and redraws from that layer's own mask; the other layer's mask is left
// as it was.
void QPrinterConfig_Konica::slot_IsWhiteChecked(bool checked)
{
    Q_UNUSED(checked)
    if (!m_pSettingStore)
        return;
    m_pSettingStore->set_UIWhiteOrVarnish(kLayerWhite);
    UpdateColorList();
}

void QPrinterConfig_Konica::slot_IsVarnishChecked(bool checked)
{
    Q_UNUSED(checked)
    if (!m_pSettingStore)
        return;
    m_pSettingStore->set_UIWhiteOrVarnish(kLayerVarnish);
    UpdateColorList();
}

// Clears only the widgets; callers have already stored a mask with no colours, inverse or
// intersection, so widgets and mask agree.
void QPrinterConfig_Konica::clearSpotChoice()
{
    for (QCheckBox *box : { ui.q_ckTakeInverse, ui.q_ckIntersection }) {
        box->setEnabled(false);
        box->setChecked(false);
    }
    const QSignalBlocker blocker(ui.q_listColorsChoose);
    const int items = colourItemCount(ui.q_listColorsChoose);
    for (int i = 0; i < items; ++i)
        ui.q_listColorsChoose->item(i)->setCheckState(Qt::Unchecked);
    ui.q_listColorsChoose->setEnabled(false);
}

// A click that leaves the button unchecked is ignored. Otherwise the whole mask is replaced,
// dropping chosen colours, inverse and intersection.
void QPrinterConfig_Konica::slot_IsFullGraphChecked(bool checked)
{
    if (!checked || !m_pSettingStore)
        return;
    storeSpotMask(kMaskFullGraph);
    clearSpotChoice();
}

void QPrinterConfig_Konica::slot_IsRipChecked(bool checked)
{
    if (!checked || !m_pSettingStore)
        return;
    storeSpotMask(kMaskRip);
    clearSpotChoice();
}

// Only the list is enabled; inverse and intersection stay disabled until the operator ticks a
// colour.
void QPrinterConfig_Konica::slot_IsPictureChecked(bool checked)
{
    if (!checked || !m_pSettingStore)
        return;
    // Clicking the picture source again keeps the colours already chosen.
    if ((editedSpotMask() & kSourceBits) != kSourcePicture)
        storeSpotMask(kMaskPicture);
    ui.q_listColorsChoose->setEnabled(true);
}

// Toggles only the inverse bit and keeps the source and colours; the box is enabled only while at
// least one colour is chosen.
void QPrinterConfig_Konica::slot_IsInverseChecked(bool checked)
{
    if (!m_pSettingStore)
        return;
    const int mask = editedSpotMask();
    storeSpotMask(checked ? (mask | kInverseBit) : (mask & ~kInverseBit));
}

// Toggles only the intersection bit; the box is enabled only while at least two colours are
// chosen.
void QPrinterConfig_Konica::slot_IsIntersectionChecked(bool checked)
{
    if (!m_pSettingStore)
        return;
    const int mask = editedSpotMask();
    storeSpotMask(checked ? (mask | kIntersectionBit) : (mask & ~kIntersectionBit));
}

void QPrinterConfig_Konica::slot_WhiteOrVarnishOnColorListSelection(QListWidgetItem *item)
{
    if (!item || !m_pSettingStore)
        return;
    const int row = ui.q_listColorsChoose->row(item);
    // Rows at or beyond kMaxColourItems have no bit in the mask and are ignored.
    if (row < 0 || row >= kMaxColourItems)
        return;
    int mask = editedSpotMask();
    mask = item->checkState() == Qt::Checked ? (mask | colourBit(row)) : (mask & ~colourBit(row));

    // Only bits of rows the list holds are counted. E.g. unticking the second of two colours gives
    // 1: intersection is unchecked and cleared from the mask, and inverse stays.
    int chosen = 0;
    const int items = colourItemCount(ui.q_listColorsChoose);
    for (int i = 0; i < items; ++i)
        chosen += (mask & colourBit(i)) ? 1 : 0;
    ui.q_ckTakeInverse->setEnabled(chosen >= 1);
    ui.q_ckIntersection->setEnabled(chosen >= 2);
    if (chosen <= 1) {
        // An intersection needs two colours, an inverse one.
        ui.q_ckIntersection->setChecked(false);
        mask &= ~kIntersectionBit;
    }
    if (chosen == 0) {
        ui.q_ckTakeInverse->setChecked(false);
        mask &= ~kInverseBit;
    }
    storeSpotMask(mask);
}

// ---- service colours and ink layers --------------------------------------------------

bool QPrinterConfig_Konica::sendServiceSetting(int colorMask, int headIndex)
{
    // Sends the given colour mask and head index with the stored pass mask; a non-zero driver
    // return counts as success. Callers store the new value only when this returns true.
    const SSeviceSetting block
        = PrinterSettingBlocks::makeServiceSetting(colorMask, m_pSettingStore->get_unPassMask(), headIndex);
    if (PrinterDriver::instance().SetSeviceSetting(block.data()) != 0)
        return true;
    reportPrinterFault(tr("The service colours could not be sent to the printer; they were not saved."));
    return false;
}

void QPrinterConfig_Konica::slot_EnableColorListSelection(QListWidgetItem *item)
{
    if (!item || !m_pSettingStore)
        return;
    // E.g. unticking row 1 (Cyan) sets bit 1 << 2 = 4; ticking it clears that bit. The current
    // base head is sent unchanged.
    const int row = ui.q_listCMYK->row(item);
    if (row < 0 || row >= kServiceColours)
        return;
    // A set bit switches the colour off for the service functions.
    const int bit = 1 << headOfRow(row);
    const int current = m_pSettingStore->get_unColorMask();
    const int mask = item->checkState() == Qt::Checked ? (current & ~bit) : (current | bit);
    if (sendServiceSetting(mask, m_pSettingStore->get_nCalibrationHeadIndex()))
        m_pSettingStore->set_unColorMask(mask);
}

void QPrinterConfig_Konica::slot_BaseColorChanged(int index)
{
    if (!m_pSettingStore || index < 0 || index >= kServiceColours)
        return;
    // The combo index is a list row, so index 0 (Black) sends head 3; the stored colour mask goes
    // with it.
    const int head = headOfRow(index);
    if (sendServiceSetting(m_pSettingStore->get_unColorMask(), head))
        m_pSettingStore->set_nCalibrationHeadIndex(head);
}

void QPrinterConfig_Konica::slot_LayerNumberChange(int index)
{
    if (!m_pSettingStore || index < 0)
        return;
    // Combo index 0 means one layer; e.g. index 2 stores 3 and builds a three-row table.
    m_pSettingStore->set_nWhiteInkLayer(index + 1);
    InitInkLayerTable(index + 1);
}

void QPrinterConfig_Konica::InitInkLayerTable(int layers)
{
    QTableWidget *table = ui.q_twMultiLayerPrt;
    // clear() also drops the header labels, so they are set again below. Only the Layer column is
    // filled, read-only; Ink Type cells stay empty.
    table->clear();
    table->setRowCount(layers);
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({ tr("Layer"), tr("Ink Type") });
    table->verticalHeader()->hide();
    for (int row = 0; row < layers; ++row) {
        auto *item = new QTableWidgetItem(tr("Layer%1").arg(row + 1));
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        table->setItem(row, 0, item);
    }
}

void QPrinterConfig_Konica::slot_IsPrintOnlyOneLayerAtATimeChecked(bool checked)
{
    // The printer takes no setting for it yet.
    Q_UNUSED(checked)
}
