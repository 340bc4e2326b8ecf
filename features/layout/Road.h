#pragma once

#include "features/layout/LayoutRecords.h"

#include <QString>

namespace layout {

// The names and records of one drawing page. The simple page and the seating chart name their
// shapes Tbl<n>, Tbl<n>-<k>, Smb<n> and GrpCopy<g> and record them in the standard block; the
// general-purpose page uses the same code with its own prefixes, counters and block.
struct Road {
    QString tablePrefix;
    QString groupPrefix;
    QString batchPrefix;
    RecordBlock block;
    bool generalPage = false;

    QString tableName(int table) const { return tablePrefix + QString::number(table); }
    QString chairName(int table, int chair) const {
        return tableName(table) + u'-' + QString::number(chair);
    }
    QString groupName(int table) const { return groupPrefix + QString::number(table); }
    QString batchName(int batch) const { return batchPrefix + QString::number(batch); }

    static Road standard() {
        return {QStringLiteral("Tbl"), QStringLiteral("Smb"), QStringLiteral("GrpCopy"),
                RecordBlock::standard(), false};
    }
    static Road general() {
        return {QStringLiteral("HanTbl"), QStringLiteral("HanSmb"), QStringLiteral("HanGrpCopy"),
                RecordBlock::general(), true};
    }
};

} // namespace layout
