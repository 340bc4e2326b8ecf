#pragma once

#include "xl/io/ParallelDeflate.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace xl::io {

// Builds a zip archive in memory, as the package of a workbook: entries deflated with
// libdeflate, written in the order they are added. Entries can be compressed on several threads.
class ZipWriter {
public:
    explicit ZipWriter(int compressionLevel = 6)
        : level_(compressionLevel) {}

    void add(const QString& name, QByteArray data);
    void addFirst(const QString& name, QByteArray data); // [Content_Types].xml leads, by custom
    // An entry compressed already, as a large part is while it is written.
    void addDeflated(const QString& name, ParallelDeflate::Result deflated);
    int level() const { return level_; }
    // Compresses every entry (in parallel when there are several large ones) and returns the
    // archive's bytes.
    QByteArray finish();

private:
    struct Entry {
        QByteArray name; // UTF-8
        QByteArray data;
        QByteArray compressed;
        quint32 crc = 0;
        qint64 size = 0;
        bool deflated = false;
        bool compressedAlready = false;
    };
    int level_;
    std::vector<Entry> entries_;
};

} // namespace xl::io
