#pragma once

#include "xl/model/HeaderFooter.h"

#include <QColor>
#include <QString>
#include <QStringView>
#include <vector>

namespace ui {

// A stretch of a header or footer section in one look: its text with the codes of the page
// replaced, and the font the look codes before it set ("&\"ＭＳ 明朝,太字\"", "&14", "&B",
// "&I", "&U", "&S", "&KFF0000"). An empty family or a size of 0 leaves the sheet's own.
struct HeaderFooterRun {
    QString text;
    QString family;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color; // invalid: black
    friend bool operator==(const HeaderFooterRun&, const HeaderFooterRun&) = default;
};

// The runs of a section as printed on `page`, in order; line feeds stay in their texts.
std::vector<HeaderFooterRun> headerFooterRuns(QStringView section, const xl::PrintedPage& page);

} // namespace ui
