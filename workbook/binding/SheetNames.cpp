#include "workbook/binding/SheetNames.h"

#include <algorithm>

namespace binding {

namespace {

using installation::SheetRole;

struct SheetEntry {
    QStringView name;
    std::optional<SheetRole> role;
};

// By Sheet; sheet 1 takes its name from the mode.
constexpr std::array<SheetEntry, kSheetCount> kSheets{{
    {{}, SheetRole::Sheet1},
    {names::kSample, SheetRole::GuestLists},
    {names::kSyoutai, SheetRole::GuestLists},
    {names::kSekiji, SheetRole::SeatInput},
    {names::kSekijiP2, SheetRole::SeatInput},
    {names::kSekijiP3, SheetRole::SeatInput},
    {names::kSekifuda, SheetRole::PlaceCards},
    {names::kLayout, SheetRole::Layout},
    {names::kShikijo, SheetRole::Settings},
    {names::kSyukei, SheetRole::Summary},
    {names::kTblZokusei, SheetRole::TableAttributes},
    {names::kIsuZokusei, SheetRole::ChairAttributes},
    {names::kShinzoku, SheetRole::RelativesRoster},
    {names::kUketsuke, SheetRole::ReceptionRoster},
    {names::kSyukuhaku, SheetRole::LodgingRoster},
    {names::kKankyou, SheetRole::Environment},
    {names::kKanri, SheetRole::Templates},
    {names::kKiyaku, SheetRole::Environment},
    {names::kHajimeni, std::nullopt},
    {{}, std::nullopt},
}};

} // namespace

const std::array<QStringView, 15> kKnownSheetNames{
    names::kKihonWedding, names::kKihonBanquet, names::kGuide,      names::kSample,
    names::kSyoutai,      names::kSekiji,       names::kSekifuda,   names::kLayout,
    names::kShikijo,      names::kSyukei,       names::kTblZokusei, names::kIsuZokusei,
    names::kShinzoku,     names::kUketsuke,     names::kSyukuhaku,
};

QString sheet1Name(bool banquetMode) {
    return (banquetMode ? names::kKihonBanquet : names::kKihonWedding).toString();
}

QString sheetName(Sheet sheet, bool banquetMode) {
    if (sheet == Sheet::Kihon)
        return sheet1Name(banquetMode);
    return kSheets[std::size_t(sheet)].name.toString();
}

std::optional<installation::SheetRole> passwordRole(Sheet sheet) {
    return kSheets[std::size_t(sheet)].role;
}

bool isKnownSheetName(QStringView name) {
    return std::find(kKnownSheetNames.begin(), kKnownSheetNames.end(), name) !=
           kKnownSheetNames.end();
}

} // namespace binding
