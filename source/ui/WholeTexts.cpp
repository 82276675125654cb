#include "WholeTexts.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace WholeTexts {

namespace {

    // The item text is drawn a few pixels into the edit field, and the
    // drop-down arrow's picture may reach into it.
    constexpr int kLabelReserve = 4;
    // Wide enough that the style's borders and arrow fit beside any edit field.
    constexpr int kProbeWidth = 1000;

    int widestItem(const QComboBox *combo)
    {
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
        return widest;
    }

    // What the box's frame and drop-down arrow take from its width.
    int frameAndArrowWidth(const QComboBox *combo)
    {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        opt.rect.setWidth(kProbeWidth);
        const QRect field
            = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        return kProbeWidth - field.width();
    }

    void fitCombo(QComboBox *combo)
    {
        const int needed = widestItem(combo) + frameAndArrowWidth(combo) + kLabelReserve;
        if (combo->minimumWidth() >= needed)
            return;
        combo->setMaximumWidth(std::max(combo->maximumWidth(), needed));
        combo->setMinimumWidth(needed);
    }

} // namespace

void fitSectionsToTitles(QHeaderView *header, int minimumWidth)
{
    header->setMinimumSectionSize(minimumWidth);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void fitCombosToItems(QWidget *page)
{
    const QList<QComboBox *> combos = page->findChildren<QComboBox *>();
    for (QComboBox *combo : combos)
        fitCombo(combo);
}

} // namespace WholeTexts
