#pragma once

#include "xl/io/StoredEntry.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace xl::io {

// Limits that keep a damaged or hostile package from exhausting memory or time.
struct PackageLimits {
    qint64 maxEntrySize = 1LL << 30; // 1 GiB uncompressed for one part
    qint64 maxTotalSize = 1LL << 30; // and for the whole package
    int maxEntries = 20000;
    // Workbook parts compress up to a few hundred times; a bomb near the format's limit of 1032.
    qint64 maxCompressionRatio = 400; // for parts above 1 MiB
};

// Reads the parts of a zip package held in memory. Part names are compared case-insensitively,
// as the package format requires, unless two parts' names differ only in case: then the name as
// written picks one. Names that climb out of the package are refused. Every failure is an
// xl::Error that says what is wrong with the file.
class ZipReader {
public:
    explicit ZipReader(QByteArray bytes, PackageLimits limits = {});
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    QStringList names() const { return names_; }
    // What was read other than the format prescribes (backslashes, a part stored twice).
    const QStringList& warnings() const { return warnings_; }
    bool contains(const QString& name) const;
    QByteArray read(const QString& name);
    // A part's entry as stored, for a later package to take unchanged: nothing for an entry
    // neither stored nor deflated, or encrypted. The part is not checked: read it first.
    std::optional<StoredEntry> entry(const QString& name);

    // A part read piece by piece as it is inflated, so that a large one is never held whole. The
    // same checks as read(): finish() reads what is left and checks the part's stated size and
    // checksum; a damaged part fails as it is read. A stored or deflated part (every workbook's)
    // is inflated here from its compressed bytes, with libdeflate's checksum; any other goes
    // through libzip.
    class PartStream {
    public:
        ~PartStream();
        PartStream(const PartStream&) = delete;
        PartStream& operator=(const PartStream&) = delete;
        // Up to `size` further bytes into `buffer`; 0 at the part's end.
        qsizetype read(char* buffer, qsizetype size);
        // The whole part at once (a stored or deflated one through libdeflate), checked; for a
        // stream not read from yet. `checksum`, where given, computes the CRC-32 the part is
        // checked by from the part held whole, so that a caller that needs checksums of its
        // pieces (a sheet's cells) takes them on the way rather than in a pass of its own; it is
        // not called where the part is read piece by piece.
        QByteArray readAll(const std::function<quint32(QByteArrayView)>& checksum = {});
        void finish();
        qint64 size() const { return size_; } // as the package states it

    private:
        friend class ZipReader;
        struct Inflater;
        PartStream(ZipReader& zip, const QString& name);
        // Nothing on libzip's road.
        std::optional<QByteArray> readWhole(const std::function<quint32(QByteArrayView)>& checksum);
        qsizetype readRaw(char* buffer, qsizetype size);
        [[noreturn]] void damagedPart();
        ZipReader& zip_;
        QString name_;
        void* file_ = nullptr;               // zip_file_t
        std::unique_ptr<Inflater> inflater_; // the raw road's
        qint64 size_ = 0;
        qint64 got_ = 0;
        quint32 crc_ = 0;
        bool ended_ = false;
        bool failed_ = false;
    };
    std::unique_ptr<PartStream> stream(const QString& name);

private:
    struct Archive;
    QByteArray bytes_;
    PackageLimits limits_;
    std::unique_ptr<Archive> archive_;
    QStringList names_;
    QStringList warnings_;
    QHash<QString, qint64> index_;         // lower-cased name → entry index
    QHash<QString, qint64> exact_;         // name as written → entry index
    QHash<QString, qsizetype> namesIndex_; // lower-cased name → its place in names_
    qint64 totalRead_ = 0;
    qint64 indexOf(const QString& name) const;
    void count(qint64 bytes);
};

} // namespace xl::io
