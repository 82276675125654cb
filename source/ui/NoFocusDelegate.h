#pragma once

#include <QStyledItemDelegate>

// Item delegate of the job tables: paints cells as usual but without the
// focus frame around the current cell, which only clutters whole-row
// selection.
class NoFocusDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    NoFocusDelegate();
    ~NoFocusDelegate() override;

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
