#pragma once

#include "QPrnFileXMLParser.h"

#include <QByteArray>
#include <QString>

// Job lists at the size where a start of the program stops reading them.
namespace LargeJobList {

constexpr int kMaxFileBytes = int(QPrnFileXMLParser::kMaxFileBytes); // the largest job list a start reads

enum class Form {
    AsWritten, // as the program writes it
    Compact, // on one line, as edited by hand, its last Count one above its jobs so that a start rewrites it
};

// One printing job of firstJob, then jobs of list ("PrintingList" or
// "FinishedList") of files /j/h000000, /j/h000001, ..., up to the last that
// keeps the file within kMaxFileBytes less room.
QByteArray nearTheBound(const QString &firstJob, const QString &list, int room, Form form = Form::AsWritten);

// printing jobs of files /j/p000000, /j/p000001, ... and finished jobs of
// files /j/h000000, ...; in the compact form the finished list's Count is the
// one above its jobs.
QByteArray jobList(int printing, int finished, Form form);

} // namespace LargeJobList
