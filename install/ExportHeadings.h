#pragma once

namespace xl {
class Worksheet;
}

namespace install {

// The 52 headings of the guest-list export sheet for the outside seat-planning application,
// kept in FZ1:HY1 of "管理"; the export copies them into A1:AZ1 of the sheet it adds.
void writeExportHeadings(xl::Worksheet& kanri);

} // namespace install
