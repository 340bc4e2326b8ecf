/*
 * Collects named entries in memory and lays them out as one zip archive when finish() is called.
 * The adders queue entries in archive order, either as plain bytes or with their compressed form,
 * size and checksum already made. finish() first compresses what is still plain, then writes local
 * headers with their bytes, a central directory and an end record. It then empties the queue, so
 * the writer can begin another archive.
 */
#include "xl/io/ZipWriter.h"

#include "xl/core/Error.h"
#include "xl/io/DeflateChunks.h"

#include <QtEndian>
#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace xl::io {

namespace {

// Zip fields are little-endian whatever the host: 0x04034b50 goes out as 50 4b 03 04, which begins
// with "PK".
void put16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void put32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Raw deflate (no zlib header), as zip entries hold it.
QByteArray deflateRaw(const QByteArray& data, int level) {
    QByteArray out;
    if (!ChunkDeflater(level).compress(data, true, out))
        fail(ErrorNumber::ApplicationDefined, u"The compressor failed."_s);
    return out;
}

} // namespace

void ZipWriter::add(const QString& name, QByteArray data) {
    Entry e;
    e.name = name.toUtf8();
    e.data = std::move(data);
    entries_.push_back(std::move(e));
}

void ZipWriter::addDeflated(const QString& name, ParallelDeflate::Result deflated) {
    Entry e;
    e.name = name.toUtf8();
    e.size = deflated.size;
    e.crc = deflated.crc;
    // An empty part is marked as stored and its compressed bytes are dropped, just as finish()
    // treats empty plain data.
    e.deflated = deflated.size > 0;
    if (e.deflated)
        e.compressed = std::move(deflated.compressed);
    e.compressedAlready = true;
    entries_.push_back(std::move(e));
}

void ZipWriter::addStored(const QString& name, StoredEntry stored) {
    Entry e;
    e.name = name.toUtf8();
    e.size = stored.size;
    e.crc = stored.crc;
    e.deflated = stored.deflated;
    // finish() takes an undeflated entry's bytes from data and a deflated one's from compressed,
    // so the bytes must land in the matching field. Size and checksum are carried over, not
    // recomputed.
    if (stored.deflated)
        e.compressed = std::move(stored.compressed);
    else
        e.data = std::move(stored.compressed);
    e.compressedAlready = true;
    entries_.push_back(std::move(e));
}

void ZipWriter::addFirst(const QString& name, QByteArray data) {
    add(name, std::move(data));
    moveLastFirst();
}

void ZipWriter::moveLastFirst() {
    // Rotation keeps the order of the others: A, B, C becomes C, A, B.
    if (!entries_.empty())
        std::rotate(entries_.begin(), entries_.end() - 1, entries_.end());
}

QByteArray ZipWriter::finish(std::vector<Written>* written) {
    // Runs on several threads at once, so it changes nothing but its own entry.
    auto compress = [this](Entry& e) {
        e.size = e.data.size();
        e.crc = crc32Of(e.data);
        e.deflated = !e.data.isEmpty();
        if (e.deflated)
            e.compressed = deflateRaw(e.data, level_);
    };
    // Large entries (the sheets) on threads of their own; the rest here.
    std::vector<std::thread> workers;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // These pointers hold because entries_ is not resized while workers run.
    std::vector<Entry*> large;
    // Entries of up to exactly 1 MiB are compressed here before any thread starts, so an exception
    // from one leaves no thread unjoined.
    for (Entry& e : entries_)
        if (e.compressedAlready)
            continue;
        else if (e.data.size() > (1 << 20))
            large.push_back(&e);
        else
            compress(e);
    std::size_t next = 0;
    std::exception_ptr failure;
    std::mutex lock;
    // Three large entries on eight cores start three threads; with none, no thread starts.
    for (unsigned t = 0; t < std::min<std::size_t>(cores, large.size()); ++t)
        workers.emplace_back([&] {
            for (;;) {
                Entry* e;
                {
                    std::lock_guard guard(lock);
                    if (next >= large.size() || failure)
                        return;
                    e = large[next++];
                }
                try {
                    compress(*e);
                } catch (...) {
                    // An exception leaving a thread would end the process, so it is kept for the
                    // caller. The next pass of each worker's loop sees it and stops.
                    std::lock_guard guard(lock);
                    failure = std::current_exception();
                }
            }
        });
    // Joining comes before rethrowing: workers use this function's locals, and destroying a
    // joinable thread terminates the program.
    for (auto& w : workers)
        w.join();
    if (failure)
        std::rethrow_exception(failure);

    QByteArray out;
    qsizetype total = 0;
    // Headers take 30 + 46 fixed bytes per entry, plus the name twice.
    for (const Entry& e : entries_)
        total += e.compressed.size() + 2 * e.name.size() + 100;
    out.reserve(total + 100);
    std::vector<quint32> offsets;
    // The date is fixed at 1 January 2026 (46 << 9 | 1 << 5 | 1 = 23585) and the time is zero, so
    // the output does not depend on the clock.
    constexpr quint16 kVersion = 20, kUtf8Names = 1 << 11,
                      kDosDate = (2026 - 1980) << 9 | 1 << 5 | 1;
    for (const Entry& e : entries_) {
        // Offsets and sizes are written in 32 bits, and a larger value would be cut off by the
        // casts.
        if (out.size() > 0xFFFFFFF0 || e.size > 0xFFFFFFF0)
            fail(ErrorNumber::ApplicationDefined,
                 u"The workbook is too large for its file format."_s);
        offsets.push_back(static_cast<quint32>(out.size()));
        put32(out, 0x04034b50);
        put16(out, kVersion);
        put16(out, kUtf8Names);
        put16(out, e.deflated ? 8 : 0);
        put16(out, 0);
        put16(out, kDosDate);
        put32(out, e.crc);
        put32(out, static_cast<quint32>(e.deflated ? e.compressed.size() : e.data.size()));
        put32(out, static_cast<quint32>(e.size));
        put16(out, static_cast<quint16>(e.name.size()));
        put16(out, 0);
        out.append(e.name);
        out.append(e.deflated ? e.compressed : e.data);
    }
    const auto directoryStart = static_cast<quint32>(out.size());
    // Repeats each local header's values and adds the offset where that header starts.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        put32(out, 0x02014b50);
        put16(out, kVersion);
        put16(out, kVersion);
        put16(out, kUtf8Names);
        put16(out, e.deflated ? 8 : 0);
        put16(out, 0);
        put16(out, kDosDate);
        put32(out, e.crc);
        put32(out, static_cast<quint32>(e.deflated ? e.compressed.size() : e.data.size()));
        put32(out, static_cast<quint32>(e.size));
        put16(out, static_cast<quint16>(e.name.size()));
        put16(out, 0);
        put16(out, 0);
        put16(out, 0);
        put16(out, 0);
        put32(out, 0);
        put32(out, offsets[i]);
        out.append(e.name);
    }
    const auto directorySize = static_cast<quint32>(out.size()) - directoryStart;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<quint16>(entries_.size()));
    put16(out, static_cast<quint16>(entries_.size()));
    put32(out, directorySize);
    put32(out, directoryStart);
    put16(out, 0);
    // Must follow the writing above, since it moves the compressed bytes out of the entries.
    // Results are appended to whatever the vector already holds.
    if (written)
        for (Entry& e : entries_)
            written->push_back({QString::fromUtf8(e.name),
                                e.compressedAlready ? QByteArray() : e.data,
                                StoredEntry{e.deflated ? std::move(e.compressed) : e.data, e.crc,
                                            e.size, e.deflated}});
    entries_.clear();
    return out;
}

} // namespace xl::io
