#pragma once

// The pages of the 27-column layout as the table store keeps them: each table's page, and each
// page's rightmost grid column with the parts of a side-by-side link, whose maxima stand in row 3.
namespace tableplan::pages {

inline constexpr int kPageCount = 3;
inline constexpr int kPageColumn = 90; // CL: the page (1 to 3) of a table; CL3 the highest page
// The rightmost grid column of a table on its page: R on page 1, CM on page 2, CN on page 3.
inline constexpr int kRightmostColumns[kPageCount] = {18, 91, 92};
inline constexpr int kMaximaRow = 3; // row 3: "=MAX(…)" of each of these columns and of O

} // namespace tableplan::pages
