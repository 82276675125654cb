#include "WholeTexts.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>

#include <algorithm>

namespace WholeTexts {

namespace {

    // The item text is drawn a few pixels into the edit field, and the
    // drop-down arrow's picture follows the field at once: a longer gap keeps
    // the last letter from reading as part of the arrow.
    constexpr int kLabelReserve = 8;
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

    void widenTo(QWidget *widget, int needed)
    {
        if (widget->minimumWidth() >= needed)
            return;
        widget->setMaximumWidth(std::max(widget->maximumWidth(), needed));
        widget->setMinimumWidth(needed);
    }

    bool isOneLineCaption(const QLabel *label)
    {
        return !label->wordWrap() && !label->text().isEmpty() && label->textFormat() != Qt::RichText
            && !Qt::mightBeRichText(label->text());
    }

} // namespace

void fitSectionsToTitles(QHeaderView *header, int minimumWidth)
{
    header->setMinimumSectionSize(minimumWidth);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void fitToTexts(QWidget *page)
{
    const QList<QComboBox *> combos = page->findChildren<QComboBox *>();
    for (QComboBox *combo : combos)
        widenTo(combo, widestItem(combo) + frameAndArrowWidth(combo) + kLabelReserve);
    const QList<QLabel *> labels = page->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (isOneLineCaption(label))
            widenTo(label, label->minimumSizeHint().width());
    }
}

} // namespace WholeTexts
