#include "app/mainwindow/PageSetupChoice.h"

#include "xl/model/PageSetup.h"

#include <array>

using namespace Qt::StringLiterals;

namespace app::mainwindow {

namespace {

struct Reduction {
    QStringView text;
    std::optional<int> zoom;    // nullopt: the free print area
    std::optional<Paper> paper; // the paper it prints on; nullopt: any
};

constexpr std::array<Reduction, 5> kReductions = {{
    {u"等倍 100%", 100, std::nullopt},
    {u"B4 → A4 (81%)", 81, Paper::A4},
    {u"A3 → A4 (70%)", 70, Paper::A4},
    {u"A3 → B4 (86%)", 86, Paper::B4},
    {u"ﾌﾘｰ(印刷領域解除)", std::nullopt, std::nullopt},
}};

bool isReduction(int index) {
    return index >= 0 && index < int(kReductions.size());
}

// The print areas of the layout pages at each reduction; A3 prints the same area at any.
struct PrintAreas {
    Paper paper;
    bool landscape;
    QStringView fullSize, b4ToA4, a3ToA4, a3ToB4;
};

constexpr std::array<PrintAreas, 4> kPrintAreas = {{
    {Paper::A4, true, u"$B$2:$BE$39", u"$B$2:$BO$47", u"$B$2:$BY$50", u""},
    {Paper::B4, true, u"$B$2:$BP$47", u"", u"", u"$B$2:$CB$53"},
    {Paper::A4, false, u"$B$2:$AM$57", u"$B$2:$AU$67", u"$B$2:$BA$71", u""},
    {Paper::B4, false, u"$B$2:$AU$68", u"", u"", u"$B$2:$BD$76"},
}};

} // namespace

QStringList printScaleTexts() {
    QStringList texts;
    for (const Reduction& reduction : kReductions)
        texts << reduction.text.toString();
    return texts;
}

int paperSize(Paper paper) {
    switch (paper) {
    case Paper::A4:
        return xl::paper::kA4;
    case Paper::B4:
        return xl::paper::kB4;
    case Paper::A3:
        return xl::paper::kA3;
    }
    return xl::paper::kA4;
}

void PageSetupChoice::chooseScale(int index) {
    scaleIndex = index;
    if (isReduction(index) && kReductions[std::size_t(index)].paper)
        paper = *kReductions[std::size_t(index)].paper;
}

void PageSetupChoice::choosePaper(Paper chosen) {
    paper = chosen;
    scaleIndex = kFullSize;
}

std::optional<QString> printAreaFor(const PageSetupChoice& choice) {
    if (choice.paper == Paper::A3)
        return choice.landscape ? u"$B$2:$CC$57"_s : u"$B$2:$BE$81"_s;
    for (const PrintAreas& areas : kPrintAreas) {
        if (areas.paper != choice.paper || areas.landscape != choice.landscape)
            continue;
        const std::array<QStringView, 4> byIndex = {areas.fullSize, areas.b4ToA4, areas.a3ToA4,
                                                    areas.a3ToB4};
        if (choice.scaleIndex < 0 || choice.scaleIndex >= int(byIndex.size()) ||
            byIndex[std::size_t(choice.scaleIndex)].isEmpty())
            return std::nullopt;
        return byIndex[std::size_t(choice.scaleIndex)].toString();
    }
    return std::nullopt;
}

void applyPageSetup(xl::PageSetup& setup, const PageSetupChoice& choice) {
    constexpr double kPointsPerInch = 72;
    setup.setPrintTitleRows(QString());
    setup.setPrintTitleColumns(QString());
    if (isReduction(choice.scaleIndex)) {
        if (const std::optional<int> zoom = kReductions[std::size_t(choice.scaleIndex)].zoom)
            setup.setZoom(*zoom);
        else
            setup.setPrintArea(QString());
    }
    for (auto setMargin : {&xl::PageSetup::setLeftMargin, &xl::PageSetup::setRightMargin,
                           &xl::PageSetup::setTopMargin, &xl::PageSetup::setBottomMargin})
        (setup.*setMargin)(0.3 * kPointsPerInch);
    setup.setHeaderMargin(0.25 * kPointsPerInch);
    setup.setFooterMargin(0.25 * kPointsPerInch);
    setup.setOrientation(choice.landscape ? xl::PageOrientation::Landscape
                                          : xl::PageOrientation::Portrait);
    setup.setPaperSize(paperSize(choice.paper));
    if (const std::optional<QString> area = printAreaFor(choice))
        setup.setPrintArea(*area);
}

} // namespace app::mainwindow
