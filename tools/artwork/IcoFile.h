#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Builds a Windows icon file holding several images. Each image is stored as a
// 32-bit DIB with its transparency mask, the form every reader of .ico files
// understands (Qt's own writer stores one image only).
namespace IcoFile {

// Returns the file's bytes; empty when an image is missing or larger than 256 px.
QByteArray encode(const QList<QImage> &images);

} // namespace IcoFile
