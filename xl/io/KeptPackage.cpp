#include "xl/io/KeptPackage.h"

#include "xl/io/ByteSearch.h"
#include "xl/io/DeflateChunks.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <atomic>
#include <bit>
#include <cstring>
#include <zlib.h>

namespace xl::io {

namespace {

constexpr QByteArrayView kCellsStart = "<sheetData>";
constexpr QByteArrayView kCellsEnd = "</sheetData>";
// How much of a part's beginning and end a streamed reading holds to find its frame.
constexpr qsizetype kFrameRoom = 4 << 20;

} // namespace

CellsStamp cellsStampOf(const Worksheet& sheet) {
    return {sheet.storedCells().revision(), sheet.features().phonetics.revision(),
            sheet.parent().sheetNamesRevision()};
}

const KeptPackage::Sheet* KeptPackage::sheet(std::uint32_t id) const {
    const auto it = sheets.find(id);
    return it != sheets.end() ? &it->second : nullptr;
}

const KeptPackage::Drawing* KeptPackage::drawing(std::uint32_t id) const {
    const auto it = drawings.find(id);
    return it != drawings.end() ? &it->second : nullptr;
}

const StoredEntry* KeptPackage::sameWhole(const QString& name, const QByteArray& data) const {
    const auto it = parts.find(name);
    return it != parts.end() && it->second.data == data ? &it->second.stored : nullptr;
}

std::uint64_t newStringTable() {
    static std::atomic<std::uint64_t> tables{0};
    return tables.fetch_add(1, std::memory_order_relaxed) + 1;
}

SaveStart startSave(SharedStringsWriter& strings, const KeptPackage* kept, const Workbook& book) {
    SaveStart start;
    const auto& sheets = book.sheets();
    start.cellsKept.assign(sheets.size(), false);
    const bool tableKept = kept && kept->stringTable != 0 && strings.startFrom(kept->strings);
    start.stringTable = tableKept ? kept->stringTable : newStringTable();
    std::vector<const KeptPackage::Sheet*> before(sheets.size(), nullptr);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const Worksheet& sheet = *sheets[i];
        const KeptPackage::Sheet* b = kept ? kept->sheet(sheet.id()) : nullptr;
        if (b && b->stamp == cellsStampOf(sheet) &&
            (b->strings.references == 0 || (tableKept && b->stringTable == start.stringTable))) {
            before[i] = b;
            start.cellsKept[i] = true;
            if (tableKept)
                strings.keep(b->strings);
        } else if (tableKept) {
            keepSharedTexts(sheet, strings);
        }
    }
    if (!tableKept)
        return start;
    // A sheet showing a text that must take another index is written anew.
    const SharedStringsWriter::Use moved = strings.settle();
    for (std::size_t i = 0; i < sheets.size(); ++i)
        if (before[i] && before[i]->strings.sharesAny(moved))
            start.cellsKept[i] = false;
    return start;
}

std::optional<WorksheetFrame> frameOf(QByteArrayView part) {
    const qsizetype start = part.indexOf(kCellsStart);
    if (start < 0)
        return std::nullopt;
    const qsizetype end = findLastWord(part, kCellsEnd);
    if (end < start + kCellsStart.size())
        return std::nullopt;
    return WorksheetFrame{part.first(start).toByteArray(),
                          part.sliced(end + kCellsEnd.size()).toByteArray()};
}

void FrameTap::addToCells(QByteArrayView bytes, qint64 at) {
    // Only what lies between the head's end and endStart_: the rest is CRC'd from end_.
    const qint64 from = std::max(at, headSize_);
    const qint64 to = std::min(at + bytes.size(), endStart_);
    if (to > from)
        middleCrc_ = crc32Of(bytes.sliced(qsizetype(from - at), qsizetype(to - from)), middleCrc_);
}

void FrameTap::see(QByteArrayView piece) {
    if (seen_ == 0)
        endStart_ = std::max<qint64>(0, size_ - kFrameRoom);
    if (!headFound_) {
        const qsizetype from = std::max<qsizetype>(0, head_.size() - kCellsStart.size() + 1);
        head_.append(piece);
        if (const qsizetype at = QByteArrayView(head_).indexOf(kCellsStart, from); at >= 0) {
            headFound_ = true;
            headSize_ = at;
            addToCells(QByteArrayView(head_).sliced(at), 0 + at);
            head_.truncate(at);
        } else if (head_.size() > kFrameRoom) {
            head_.clear(); // a frame too large to keep: not found
            headSize_ = size_;
        }
    } else {
        addToCells(piece, seen_);
    }
    if (seen_ + piece.size() > endStart_) {
        const qint64 skip = std::max<qint64>(0, endStart_ - seen_);
        end_.append(piece.sliced(qsizetype(skip)));
    }
    seen_ += piece.size();
}

std::optional<WorksheetFrame> FrameTap::frame() const {
    if (!headFound_ || seen_ != size_ || headSize_ > endStart_)
        return std::nullopt;
    const qsizetype end = QByteArrayView(end_).lastIndexOf(kCellsEnd);
    if (end < 0)
        return std::nullopt;
    return WorksheetFrame{head_, end_.sliced(end + kCellsEnd.size())};
}

std::optional<quint32> FrameTap::cellsCrc() const {
    if (!frame())
        return std::nullopt;
    const qsizetype end = QByteArrayView(end_).lastIndexOf(kCellsEnd);
    const QByteArrayView rest = QByteArrayView(end_).first(end + kCellsEnd.size());
    return static_cast<quint32>(crc32_combine(middleCrc_, crc32Of(rest), rest.size()));
}

namespace {

// Whether `chunk` inflates to exactly `expected`: a whole stream when `last`, else blocks that
// end where the chunk ends, the stream going on after them.
bool inflatesTo(QByteArrayView chunk, QByteArrayView expected, bool last) {
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    QByteArray out(expected.size() + 1, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
    z.avail_in = static_cast<uInt>(chunk.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    int rc = Z_OK;
    while (rc == Z_OK && z.avail_in > 0 && z.avail_out > 0)
        rc = inflate(&z, Z_SYNC_FLUSH);
    const bool whole =
        z.avail_in == 0 && z.total_out == uLong(expected.size()) &&
        std::memcmp(out.constData(), expected.data(), std::size_t(expected.size())) == 0;
    inflateEnd(&z);
    return whole && (last ? rc == Z_STREAM_END : rc == Z_OK);
}

constexpr QByteArrayView kSyncFlush("\x00\x00\xFF\xFF", 4); // an empty stored block's length
constexpr int kTries = 8;

} // namespace

std::optional<KeptPackage::CellsSpan> cellsSpanOf(const StoredEntry& entry,
                                                  const WorksheetFrame& frame, quint32 cellsCrc) {
    if (!entry.deflated)
        return std::nullopt;
    const QByteArrayView stream(entry.compressed);
    // The head's chunk: its blocks end in the stream's first empty stored block.
    qsizetype begin = -1;
    for (qsizetype at = stream.indexOf(kSyncFlush), tries = 0; at >= 0 && tries < kTries;
         at = stream.indexOf(kSyncFlush, at + 1), ++tries)
        if (inflatesTo(stream.first(at + 4), frame.head, false)) {
            begin = at + 4;
            break;
        }
    if (begin < 0)
        return std::nullopt;
    // The tail's chunk: the stream's last, after the last empty stored block before it.
    for (qsizetype at = stream.lastIndexOf(kSyncFlush), tries = 0;
         at + 4 >= begin && tries<kTries; at = at> 0 ? stream.lastIndexOf(kSyncFlush, at - 1) : -1,
                   ++tries)
        if (inflatesTo(stream.sliced(at + 4), frame.tail, true))
            return KeptPackage::CellsSpan{begin, at + 4, cellsCrc,
                                          entry.size - frame.head.size() - frame.tail.size()};
    return std::nullopt;
}

} // namespace xl::io
