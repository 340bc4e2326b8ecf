#pragma once

// The parts of the package a workbook was last read from or written to, kept so that its next
// save copies every part nothing changed since as its stored entry: no inflating, no XML, no
// deflating. Whether a part changed is decided by the model, never guessed:
//
// - A sheet's part is its cells (<sheetData>) framed by what stands before and after them. The
//   frame is written at every save (it is small) and compared byte for byte with the kept one;
//   the cells are the same when the cell store, the phonetic texts and the sheet names (which
//   formulas print) bear the numbers they had (xl/core/ChangeMark.h) and the shared strings the
//   cells refer to keep their indices.
// - A drawing part is the same when the shapes bear their number and the sheet's columns and
//   rows are as wide and high; one with charts or other kept anchors is always written anew.
// - The shared strings keep their indices from save to save and hold only texts some cell shows:
//   a text no cell shows leaves the table, and a text new to it takes a free index. When the
//   table shrinks, the few texts beyond its new end take the free indices, and the sheets that
//   show them are written anew.
// - Any other part (the shared strings' too) is written whole at every save and takes the kept
//   entry when its bytes are the kept part's.
//
// A package read is kept only when this engine wrote it (OwnPackage.h) and reads as the writer
// writes: in the transitional form, cell formats numbered as the file numbers them, the shared
// strings counted as the file counts them, every sheet's frame found. Its parts are then taken to
// be the writer's for the model read from them. After a save the package written is kept, its parts
// the writer's by construction.

#include "xl/drawing/DrawingPart.h"
#include "xl/drawing/GridGeometry.h"
#include "xl/io/SharedStrings.h"
#include "xl/io/StoredEntry.h"
#include "xl/io/WorksheetPart.h"
#include "xl/model/SavedPackage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace xl {
class Workbook;
class Worksheet;
} // namespace xl

namespace xl::io {

// What a sheet part's cells were written from: equal stamps, equal cells.
struct CellsStamp {
    std::uint64_t cells = 0;      // the cell store's revision
    std::uint64_t phonetics = 0;  // the sheet's phonetic texts'
    std::uint64_t sheetNames = 0; // the workbook's sheet names', which formulas print
    friend bool operator==(const CellsStamp&, const CellsStamp&) = default;
};
CellsStamp cellsStampOf(const Worksheet& sheet);

class KeptPackage final : public SavedPackage {
public:
    // Where a part's cells stand in its entry's compressed bytes, when the part was written as
    // the writer writes it: its frame's pieces and its cells in deflate blocks of their own, so
    // that a part whose frame alone changed takes its cells' blocks as they are.
    struct CellsSpan {
        qsizetype begin = 0, end = 0;
        quint32 crc = 0;
        qint64 size = 0;
    };
    struct Sheet {
        StoredEntry part;
        WorksheetFrame frame;
        CellsStamp stamp;
        SharedStringsWriter::Use strings; // the shared strings its cells refer to
        std::uint64_t stringTable = 0;    // the table those indices are of
        std::optional<CellsSpan> cells;
    };
    struct Drawing {
        StoredEntry part;
        std::uint64_t shapes = 0; // the shapes' revision
        drawing::GridGeometry geometry;
        std::vector<drawing::DrawingMedia> media; // its pictures, in the writer's order
        std::vector<drawing::DrawingLink> links;  // its shapes' hyperlinks
    };
    struct Whole {
        QByteArray data;
        StoredEntry stored;
    };

    const Sheet* sheet(std::uint32_t id) const;
    const Drawing* drawing(std::uint32_t id) const;
    // The kept entry of a part written whole, when its bytes are `data`.
    const StoredEntry* sameWhole(const QString& name, const QByteArray& data) const;

    std::map<std::uint32_t, Sheet> sheets;     // by sheet id
    std::map<std::uint32_t, Drawing> drawings; // by the id of the sheet they draw on
    std::map<QString, Whole> parts;            // the rest, by part name
    // The shared strings as the kept package numbers them.
    std::vector<SharedStringsWriter::Item> strings;
    std::uint64_t stringTable = 0;
};

// A number for a shared-string table started afresh, which no other table had.
std::uint64_t newStringTable();

// How a save starts: `strings` settled over the kept table (SharedStringsWriter::startFrom),
// the number of the table the save's indices are of, and, by sheet index, whether a sheet's kept
// cells may be taken as they are: their stamp is the kept one and every text they show keeps its
// index. The texts of the other sheets are looked at first, so that the table holds only texts
// some cell shows.
struct SaveStart {
    std::uint64_t stringTable = 0;
    std::vector<bool> cellsKept;
};
SaveStart startSave(SharedStringsWriter& strings, const KeptPackage* kept, const Workbook& book);

// The frame of a sheet's part as a file holds it: the bytes before <sheetData> and after
// </sheetData>; nothing when the part does not hold each once.
std::optional<WorksheetFrame> frameOf(QByteArrayView part);

// Where the cells of a part read stand in its entry (see KeptPackage::CellsSpan): found when the
// first and the last deflate chunk of the entry inflate to exactly the frame's head and tail.
// `cellsCrc` is the CRC-32 of the bytes between them.
std::optional<KeptPackage::CellsSpan> cellsSpanOf(const StoredEntry& entry,
                                                  const WorksheetFrame& frame, quint32 cellsCrc);

// The same for a part of `size` bytes read piece by piece: each piece passes through `see` in
// order. Only the part's first and last few megabytes are held; a frame larger than that is not
// found, and its sheet is written anew.
class FrameTap {
public:
    explicit FrameTap(qint64 size)
        : size_(size) {}
    void see(QByteArrayView piece);
    std::optional<WorksheetFrame> frame() const;
    // The CRC-32 of the bytes between the frame's pieces.
    std::optional<quint32> cellsCrc() const;

private:
    void addToCells(QByteArrayView bytes, qint64 at);

    qint64 size_;
    qint64 seen_ = 0;
    QByteArray head_;
    bool headFound_ = false;
    qint64 headSize_ = 0;
    QByteArray end_; // the part's last bytes, from endStart_
    qint64 endStart_ = 0;
    quint32 middleCrc_ = 0; // of the bytes from the head's end to endStart_
};

} // namespace xl::io
