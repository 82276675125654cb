/*
 * Draws the job page's preview tile. QFolderView keeps a scene the size of the view that holds a
 * QFolderItem, and the item paints a shaded rounded rectangle showing either the job's preview
 * image or a translated reason there is none. InitScene builds the scene once, and adds a tile
 * whenever the global printer id differs from the one it last set up for. SetPreviewState finds
 * the tile and gives it a path and file state, which the next paint uses. resizeEvent keeps the
 * scene rect equal to the view, and the tile's bounding rect follows the scene.
 */
#include "QFolderView.h"

#include "GlobalTables.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>

#include <new>

namespace {

// File states of a job as the job list, the preview worker and the job-list
// file share them.
constexpr int kStateNoFile = 0;
constexpr int kStateLoading = 1;
constexpr int kStatePreviewReady = 2;
constexpr int kStateFileMissing = 3;
constexpr int kStateCannotOpen = 4;
constexpr int kStateResolution = 5;
constexpr int kStateColorCount = 6;
constexpr int kStatePreviewOff = 7;

// Room left between the image and the tile's edge, in pixels.
constexpr int kImageInset = 10;

} // namespace

QFolderItem::QFolderItem()
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

QFolderItem::~QFolderItem() = default;

QRectF QFolderItem::boundingRect() const
{
    const QGraphicsScene *owner = scene();
    if (!owner)
        return QRectF();
    // The tile is the scene's size cut to whole pixels; without a scene it is empty and nothing
    // paints.
    return QRectF(0, 0, int(owner->width()), int(owner->height()));
}

QString QFolderItem::stateText(int fileState)
{
    // The texts translate in the context the translators already have them in.
    const char *source = nullptr;
    switch (fileState) {
    case kStateNoFile:
        source = QT_TRANSLATE_NOOP("QObject", "No File\nSelected");
        break;
    case kStateLoading:
        source = QT_TRANSLATE_NOOP("QObject", "Loading...");
        break;
    case kStateFileMissing:
        source = QT_TRANSLATE_NOOP("QObject", "File\nNot Exist");
        break;
    case kStateCannotOpen:
        source = QT_TRANSLATE_NOOP("QObject", "File\nCan't Open");
        break;
    case kStateResolution:
        source = QT_TRANSLATE_NOOP("QObject", "Resolution\nError");
        break;
    case kStateColorCount:
        source = QT_TRANSLATE_NOOP("QObject", "Color count\nError");
        break;
    case kStatePreviewOff:
        source = QT_TRANSLATE_NOOP("QObject", "Preivew\nAuto Off");
        break;
    // The preview-ready state also lands here, since that state draws an image instead of text.
    default:
        return QString();
    }
    // QT_TRANSLATE_NOOP only marks the texts for extraction; the actual lookup happens here at run
    // time.
    return QCoreApplication::translate("QObject", source);
}

void QFolderItem::setPreview(const QString &imagePath, int fileState)
{
    m_strImagePath = imagePath;
    m_nFileState = fileState;
    update();
}

void QFolderItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const QRect tile = boundingRect().toRect();
    painter->setPen(QColor(190, 190, 190));
    QLinearGradient shade(0, 0, 0, tile.height());
    shade.setColorAt(0, QColor(160, 160, 160, 200));
    shade.setColorAt(1, QColor(90, 90, 90, 180));
    painter->setBrush(shade);
    painter->drawRoundedRect(tile, 3.0, 3.0, Qt::AbsoluteSize);

    if (m_nFileState == kStatePreviewReady)
        paintImage(painter, tile);
    else
        painter->drawText(tile, Qt::AlignCenter, stateText(m_nFileState));

    QGraphicsPixmapItem::paint(painter, option, widget);
}

void QFolderItem::paintImage(QPainter *painter, const QRect &tile) const
{
    // The image is loaded from disk on every paint; a path that does not load draws nothing over
    // the tile.
    const QPixmap image(m_strImagePath);
    if (image.isNull())
        return;
    const QSize room(tile.width() - kImageInset, tile.height() - kImageInset);
    if (room.isEmpty())
        return;
    // Example: a 110 by 110 tile leaves 100 by 100 of room, so a 200 by 100 image scales to 100 by
    // 50 and is drawn centred at (5, 30).
    const QPixmap scaled = image.scaled(room, Qt::KeepAspectRatio, Qt::FastTransformation);
    painter->drawPixmap((tile.width() - scaled.width()) / 2, (tile.height() - scaled.height()) / 2, scaled);
}

QFolderView::QFolderView(QWidget *parent)
    : QGraphicsView(parent)
{
}

QFolderView::~QFolderView() = default;

int QFolderView::InitScene()
{
    // m_nPrinterId starts at -1, so the first call goes on to build the scene.
    if (g_nPrinterId == m_nPrinterId)
        return 0;
    m_nPrinterId = g_nPrinterId;
    if (!m_pScene) {
        m_pScene = new (std::nothrow) QGraphicsScene(this);
        if (!m_pScene)
            return 201;
        // One tile whose size follows the view: an index would only go stale.
        m_pScene->setItemIndexMethod(QGraphicsScene::NoIndex);
        m_pScene->setSceneRect(0, 0, width(), height());
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setScene(m_pScene);
    }
    QFolderItem *item = new QFolderItem;
    item->setPos(0, 0);
    m_pScene->addItem(item);
    return 0;
}

void QFolderView::ClearScene()
{
    if (!m_pScene)
        return;
    m_pScene->clear();
    m_pScene->setSceneRect(0, 0, 110, 110);
}

QFolderItem *QFolderView::folderItem() const
{
    if (!m_pScene)
        return nullptr;
    const QList<QGraphicsItem *> items = m_pScene->items();
    // Qt lists the items topmost first. QFolderItem keeps the pixmap item's type, so the type
    // check lets it through, and dynamic_cast then rejects a plain pixmap item.
    if (items.isEmpty() || items.first()->type() != QGraphicsPixmapItem::Type)
        return nullptr;
    return dynamic_cast<QFolderItem *>(items.first());
}

void QFolderView::SetPreviewState(QString path, int state)
{
    if (QFolderItem *item = folderItem())
        item->setPreview(path, state);
}

void QFolderView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (!m_pScene)
        return;
    // The scene rect follows the view, so the tile's boundingRect, which is read from the scene,
    // grows and shrinks with it.
    m_pScene->setSceneRect(0, 0, event->size().width(), event->size().height());
    m_pScene->update();
}
