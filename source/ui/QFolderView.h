#pragma once

#include <QGraphicsView>

// Thumbnail view of the job page: shows the selected job's preview tile.
// The main window form creates it in place of a plain QGraphicsView.
class QFolderView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit QFolderView(QWidget *parent = nullptr);
};
