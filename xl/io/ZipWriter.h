#pragma once

#include "xl/io/ParallelDeflate.h"
#include "xl/io/StoredEntry.h"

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
    void moveLastFirst();                                // the entry added last leads
    // An entry compressed already, as a large part is while it is written.
    void addDeflated(const QString& name, ParallelDeflate::Result deflated);
    // An entry taken as another package stored it.
    void addStored(const QString& name, StoredEntry stored);
    int level() const { return level_; }

    // An entry as the archive holds it, with the bytes it was given whole (none for an entry
    // given compressed).
    struct Written {
        QString name;
        QByteArray data;
        StoredEntry stored;
    };
    // Compresses every entry (in parallel when there are several large ones) and returns the
    // archive's bytes; `written` receives every entry, in the archive's order.
    QByteArray finish(std::vector<Written>* written = nullptr);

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
