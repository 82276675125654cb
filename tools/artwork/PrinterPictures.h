#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The printer pictures of the about page, 256 x 150 on a transparent ground.
// Their names are the "Type" of a printer in Printerlist.xml.
namespace PrinterPictures {

enum class Family { Flatbed, RollToRoll, Compact };

struct Model
{
    QString name;
    Family family;
    int variant;
};

QList<Model> models();
QImage paint(const Model &model);

} // namespace PrinterPictures
