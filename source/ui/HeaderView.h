#pragma once

#include <QHeaderView>

// Horizontal header of the job table. Its first section carries a check box
// that checks or unchecks every job; the job page keeps it in step with the
// rows' own check boxes.
class HeaderView : public QHeaderView
{
    Q_OBJECT

public:
    HeaderView(Qt::Orientation orientation, QWidget *parent);
    ~HeaderView() override;

    bool isChecked() const { return m_bChecked; }

signals:
    void checkStausChange(bool checked);

public slots:
    void slot_HeaderCheckState(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    bool m_bChecked = false;
};
