#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace guestlist {

// The destinations of the seat-number change (移動先No.): for every table of the layout the table
// number its guests move to. A blank destination is the table's own number once checked.
class TableDestinations {
public:
    // As many tables as the large grid holds (25 × 25), fifty a page.
    static constexpr int kMaxTables = 625;
    static constexpr int kTablesPerPage = 50;

    explicit TableDestinations(int tableCount);

    int tableCount() const { return tableCount_; }
    // The last page that shows a table: every table of the layout has its page.
    int lastPage() const { return tableCount_ <= 0 ? 1 : (tableCount_ - 1) / kTablesPerPage + 1; }
    // 0 until given or checked; a table above the count has none (0).
    int destination(int table) const;
    void setDestination(int table, int destination);

    // The duplicate check (変更ﾁｪｯｸ): blanks become their own number, and every destination that
    // more than one table claims is marked. True when a duplicate was found.
    bool check();
    bool isMarked(int destination) const;

    // The destinations of tables 1 to the count after a check: each table's guests move there.
    std::vector<int> mapping() const;

    // The tables that entry k (0 to 49) of page p shows: (p − 1) × 50 + k + 1.
    static int tableOfEntry(int page, int entry) { return (page - 1) * kTablesPerPage + entry + 1; }

private:
    int tableCount_;
    std::vector<int> destinations_; // index 0 unused
    std::vector<bool> marks_;
};

// A destination typed into a box: its whole part, 1 to the table count. An empty box is no entry
// (nullopt, no message); anything else that fails gives the message to show before the box is
// emptied.
struct TypedDestination {
    std::optional<int> value;
    QString message;
};
TypedDestination typedDestination(const QString& text, int tableCount);

} // namespace guestlist
