#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Draws every picture of the resource collection into a resources folder and
// writes the collection file (kdvexlor.qrc) that lists them together with the
// style sheet. Paths, formats and sizes are the ones the program refers to.
class ArtworkGenerator
{
public:
    explicit ArtworkGenerator(QString resourcesDir);

    // Writes everything; false when any file could not be written (see errors()).
    bool run();
    QStringList errors() const { return m_errors; }
    // Resource-relative paths written so far, e.g. "background/bt2.png".
    QStringList files() const { return m_files; }

private:
    void save(const QImage &img, const QString &relPath);
    void saveBytes(const QByteArray &bytes, const QString &relPath);

    void buttonSheets();
    void styleSheetParts();
    void scrollBarParts();
    void comboAndSpinParts();
    void inkTanks();
    void inkSwatchesAndDrops();
    void formIcons();
    void moveIcons();
    void tabIcons();
    void connectionPlates();
    void backgrounds();
    void printerPictures();
    void windowIcon();
    void writeCollection();

    QString m_dir;
    QStringList m_files;
    QStringList m_errors;
};
