#pragma once

#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QString>

class QGraphicsScene;

// The one tile of the thumbnail view: a rounded, shaded rectangle the size of
// the scene that shows the job's preview image, or a short text saying why
// there is none.
class QFolderItem : public QGraphicsPixmapItem
{
public:
    QFolderItem();
    ~QFolderItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setPreview(const QString &imagePath, int fileState);
    QString imagePath() const { return m_strImagePath; }
    int fileState() const { return m_nFileState; }

    // The translated text the tile shows for a file state; empty for a
    // ready preview and for states the tile has no text for.
    static QString stateText(int fileState);

private:
    void paintImage(QPainter *painter, const QRect &tile) const;

    QString m_strImagePath;
    qint32 m_nFileState = 0;
};

// Thumbnail view of the job page: shows the selected job's preview tile.
// The main window form creates it in place of a plain QGraphicsView.
class QFolderView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit QFolderView(QWidget *parent = nullptr);
    ~QFolderView() override;

    // Sets up the scene and its tile for the current printer; nothing
    // happens while the printer is the one it was set up for. 0 on success,
    // 201 when the scene cannot be created.
    int InitScene();
    // Removes the tile (and anything else in the scene).
    void ClearScene();
    void SetPreviewState(QString path, int state);

    int sceneOwnerPrinterId() const { return m_nPrinterId; }
    QFolderItem *folderItem() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QGraphicsScene *m_pScene = nullptr;
    qint32 m_nPrinterId = -1;
};
