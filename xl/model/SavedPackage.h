#pragma once

namespace xl {

// What the file formats keep of the package a workbook was last read from or written to, so
// that its next save can copy the parts nothing changed since. The model only holds it; what
// it is and when a part may be copied is the file formats' (xl/io/KeptPackage.h).
class SavedPackage {
public:
    virtual ~SavedPackage() = default;
};

} // namespace xl
