#include "QFolderView.h"

QFolderView::QFolderView(QWidget *parent)
    : QGraphicsView(parent)
{
}
