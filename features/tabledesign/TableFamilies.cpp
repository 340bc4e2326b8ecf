#include "features/tabledesign/TableFamilies.h"

#include "workbook/colors/ColorTexts.h"
#include "workbook/tables/AttributeDefaults.h"

using namespace Qt::StringLiterals;

namespace tabledesign {

const QStringList& shapeList() {
    namespace s = tables::shapes;
    static const QStringList list{s::kRound.toString(), s::kRectangle.toString(),
                                  s::kRoundedRectangle.toString(), s::kLongRound.toString(),
                                  s::kOctagon.toString()};
    return list;
}

int shapeIndex(QStringView shape) {
    return int(shapeList().indexOf(shape.toString()));
}

bool isRoundFamily(int shapeIndex) {
    return shapeIndex == 0 || shapeIndex == 4;
}

const QStringList& arrangementList(int shapeIndex) {
    static const QStringList round{u"1.時計回り"_s, u"2.反時計回り"_s, u"3.左右交互"_s};
    static const QStringList rectangular{u"1.左→右"_s,    u"2.時計回り"_s, u"3.反時計回り"_s,
                                         u"4.上下交互"_s, u"5.上側のみ"_s, u"6.下側のみ"_s};
    return isRoundFamily(shapeIndex) ? round : rectangular;
}

int arrangementIndex(int shapeIndex, QStringView arrangement) {
    return int(arrangementList(shapeIndex).indexOf(arrangement.toString()));
}

QString clockwiseArrangement(int shapeIndex) {
    return arrangementList(shapeIndex).at(isRoundFamily(shapeIndex) ? 0 : 1);
}

std::optional<QColor> colorOfText(QStringView text) {
    QStringView digits = text;
    if (digits.startsWith(u'&'))
        digits = digits.mid(1);
    if (!digits.startsWith(u'H') && !digits.startsWith(u'h'))
        return std::nullopt;
    digits = digits.mid(1);
    if (digits.isEmpty() || digits.size() > 6)
        return std::nullopt;
    bool ok = false;
    const long long number = digits.toLongLong(&ok, 16);
    if (!ok)
        return std::nullopt;
    const auto rgb = colors::Rgb::fromColorNumber(number);
    if (!rgb)
        return std::nullopt;
    return QColor(rgb->red, rgb->green, rgb->blue);
}

QString textOfColor(const QColor& color) {
    return colors::tableText({color.red(), color.green(), color.blue()});
}

float threeMetresIn(QStringView unitName) {
    if (unitName == u"cm")
        return 300;
    if (unitName == u"m")
        return 3;
    return 3000;
}

QString colorHexText(QStringView text) {
    if (text.startsWith(u'H'))
        return text.toString();
    bool ok = false;
    const long long number = text.trimmed().toLongLong(&ok);
    const auto rgb = ok ? colors::Rgb::fromColorNumber(number) : std::nullopt;
    return colors::tableText(rgb.value_or(colors::Rgb{}));
}

QString numberText(float value) {
    return QString::number(double(value), 'g', 7);
}

} // namespace tabledesign
