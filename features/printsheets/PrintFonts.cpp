#include "features/printsheets/PrintFonts.h"

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

constexpr const char16_t* kDefaultSizes[kFontGroups] = {u"26", u"16", u"12", u"26"};

} // namespace

int fontFirstRow(FontGroup group) {
    return 173 + 4 * int(group);
}

FontBoxes defaultFont(FontGroup group) {
    return {u"ＭＳ Ｐ明朝"_s, QString::fromUtf16(kDefaultSizes[int(group)]), u"標準"_s};
}

FontBoxes withDefaults(FontGroup group, const FontBoxes& stored) {
    const FontBoxes d = defaultFont(group);
    return {stored.name.isEmpty() ? d.name : stored.name,
            stored.size.isEmpty() ? d.size : stored.size,
            stored.style.isEmpty() ? d.style : stored.style};
}

double sizePoints(FontGroup group, const QString& size) {
    bool ok = false;
    const float points = size.trimmed().toFloat(&ok);
    if (!ok || points <= 0)
        return defaultFont(group).size.toDouble();
    return points;
}

QFont dialogFont(FontGroup group, FontBoxes& boxes) {
    if (boxes.size.isEmpty())
        boxes.size = defaultFont(group).size;
    return ui::dialogFontOf(boxes, sizePoints(group, boxes.size));
}

} // namespace printsheets
