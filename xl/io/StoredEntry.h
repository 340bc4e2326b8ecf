#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace xl::io {

// A part of a zip package as the archive stores it: the bytes of its entry (raw deflate, or
// the part itself when stored without compression), its CRC-32 and its size. A package written
// later can take the entry as it is, without inflating or deflating the part.
struct StoredEntry {
    QByteArray compressed;
    quint32 crc = 0;
    qint64 size = 0; // of the part itself
    bool deflated = true;
};

} // namespace xl::io
