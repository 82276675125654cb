#include "HeaderView.h"

#include <QCheckBox>
#include <QPainter>
#include <QStyleOptionButton>

HeaderView::HeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
}

HeaderView::~HeaderView() = default;

void HeaderView::slot_HeaderCheckState(bool checked)
{
    m_bChecked = checked;
    viewport()->update();
}

void HeaderView::mousePressEvent(QMouseEvent *event)
{
    // The box is small; a press anywhere on the header toggles it.
    m_bChecked = !m_bChecked;
    viewport()->update();
    emit checkStausChange(m_bChecked);
    QHeaderView::mousePressEvent(event);
}

void HeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != 0)
        return;

    QStyleOptionButton box;
    box.rect = QRect(QPoint(3, 5), QPoint(23, 14));
    box.state = m_bChecked ? QStyle::State_On : QStyle::State_Off;
    box.iconSize = QSize(20, 20);
    // Styles take a check box's look from the widget they are given.
    QCheckBox styleSource;
    style()->drawControl(QStyle::CE_CheckBox, &box, painter, &styleSource);
}
