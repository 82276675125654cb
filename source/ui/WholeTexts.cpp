#include "WholeTexts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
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
    // A line edit keeps this many pixels free on each side of its text.
    constexpr int kLineEditMargin = 2;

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

    // What a line edit's frame and margins take from its width.
    int lineEditFrameWidth(const QLineEdit *edit)
    {
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.rect.setWidth(kProbeWidth);
        opt.lineWidth
            = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
        const QMargins margins = edit->textMargins();
        return kProbeWidth - contents.width() + margins.left() + margins.right() + 2 * kLineEditMargin;
    }

    // The line edit of a spin box or an editable combo box is fitted with its owner.
    bool isOwnLineEdit(const QLineEdit *edit)
    {
        const QWidget *owner = edit->parentWidget();
        return !qobject_cast<const QAbstractSpinBox *>(owner) && !qobject_cast<const QComboBox *>(owner);
    }

    // Whether layouts give `widget` at least `needed` pixels already: its own
    // minimum, or its size hint where the form sets no minimum.
    bool keepsWidth(const QWidget *widget, int needed)
    {
        if (widget->minimumWidth() > 0)
            return widget->minimumWidth() >= needed;
        return widget->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored
            && widget->minimumSizeHint().width() >= needed;
    }

    void widenTo(QWidget *widget, int needed)
    {
        if (widget->maximumWidth() < needed)
            widget->setMaximumWidth(needed);
        if (!keepsWidth(widget, needed))
            widget->setMinimumWidth(needed);
    }

    void heightenTo(QWidget *widget, int needed)
    {
        if (widget->maximumHeight() < needed)
            widget->setMaximumHeight(needed);
        if (widget->minimumHeight() < needed)
            widget->setMinimumHeight(needed);
    }

    bool isOneLineCaption(const QLabel *label)
    {
        return !label->wordWrap() && !label->text().isEmpty() && label->textFormat() != Qt::RichText
            && !Qt::mightBeRichText(label->text());
    }

    // The height that shows every row of a list at once: the rows, and what
    // its frame (and any scroll bar) takes from the view.
    int heightOfAllRows(const QListView *list)
    {
        const int rowCount = list->model() ? list->model()->rowCount(list->rootIndex()) : 0;
        int rows = list->spacing();
        for (int row = 0; row < rowCount; ++row)
            rows += list->sizeHintForRow(row) + list->spacing();
        return rows + list->height() - list->viewport()->height();
    }

    // Forgets what `layout` and the layouts inside it know of their items'
    // sizes.
    void invalidateWithInnerLayouts(QLayout *layout)
    {
        layout->invalidate();
        for (int i = 0; i < layout->count(); ++i) {
            if (QLayout *inner = layout->itemAt(i)->layout())
                invalidateWithInnerLayouts(inner);
        }
    }

    // A group or page whose contents were widened above takes their width:
    // its layout would otherwise squeeze them, or draw them past its edge.
    void fitToContents(QWidget *container)
    {
        QLayout *layout = container->layout();
        if (!layout)
            return;
        invalidateWithInnerLayouts(layout);
        const int needed = container->minimumSizeHint().width();
        if (container->maximumWidth() < needed)
            widenTo(container, needed);
        // Its own parent's layout asks for its size afresh.
        container->updateGeometry();
    }

    // The widgets of `page` itself, not those of its combo boxes' pop-up lists.
    template <typename Widget> QList<Widget *> widgetsOf(QWidget *page)
    {
        QList<Widget *> widgets = page->findChildren<Widget *>();
        widgets.erase(std::remove_if(widgets.begin(), widgets.end(),
                          [page](const Widget *w) { return w->window() != page->window(); }),
            widgets.end());
        return widgets;
    }

} // namespace

void fitSectionsToTitles(QHeaderView *header, int minimumWidth)
{
    header->setMinimumSectionSize(minimumWidth);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void fitToTexts(QWidget *page)
{
    page->ensurePolished();
    for (QComboBox *combo : widgetsOf<QComboBox>(page))
        widenTo(combo, widestItem(combo) + frameAndArrowWidth(combo) + kLabelReserve);
    for (QLabel *label : widgetsOf<QLabel>(page)) {
        if (isOneLineCaption(label))
            widenTo(label, label->minimumSizeHint().width());
    }
    for (QAbstractButton *button : widgetsOf<QAbstractButton>(page)) {
        if (!button->text().isEmpty())
            widenTo(button, button->minimumSizeHint().width());
    }
    for (QLineEdit *edit : widgetsOf<QLineEdit>(page)) {
        if (isOwnLineEdit(edit) && !edit->displayText().isEmpty())
            widenTo(
                edit, edit->fontMetrics().horizontalAdvance(edit->displayText()) + lineEditFrameWidth(edit));
    }
    for (QListView *list : widgetsOf<QListView>(page))
        heightenTo(list, heightOfAllRows(list));
    // Innermost first, so that each container sees its contents' new widths.
    QList<QWidget *> containers = widgetsOf<QWidget>(page);
    containers.prepend(page);
    std::for_each(containers.rbegin(), containers.rend(), fitToContents);
}

} // namespace WholeTexts
