#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace xl {
class Workbook;
}

namespace binding {

// The sheet names of the workbook last scanned, by position (SheetNameList), and for each whether
// it is one of the known sheet names (SheetKnownFlag). Sheets after the fortieth are not recorded.
struct SheetList {
    static constexpr int kCapacity = 40;

    std::array<QString, kCapacity> names;
    std::array<bool, kCapacity> known{};

    // Entry `position` (1 to kCapacity).
    const QString& name(int position) const { return names[std::size_t(position - 1)]; }
    bool isKnown(int position) const { return known[std::size_t(position - 1)]; }
    // The unknown sheets' names in order, as the end dialog lists them.
    QStringList unknownNames() const;

    // Records every sheet of `book` with its known mark; entries after its last sheet empty.
    void record(const xl::Workbook& book);
    // Records the names only: entries after the last sheet and the known marks keep what they
    // held.
    void recordNames(const xl::Workbook& book);
};

// The optional sheets of the edited file, as its sheet scan finds them (HasSample …).
struct PresenceFlags {
    bool hasSample = false;      // "招待者一覧 (ｻﾝﾌﾟﾙ)"
    bool hasSekijiP2 = false;    // "3.席次入力(P2)"
    bool hasSekijiP3 = false;    // "3.席次入力(P3)"
    bool hasPrintSekiji = false; // "3.1席次表(印刷用)"
    bool hasHaizen = false;      // "3.2配膳表"
    bool hasSekifudaOut = false; // "4.1席札(出力用)"
    bool hasHikiOrder = false;   // "3.3引出物注文表"

    // All seven set from the workbook's sheet names.
    void scan(const xl::Workbook& book);
    friend bool operator==(const PresenceFlags&, const PresenceFlags&) = default;
};

} // namespace binding
