// The save that copies the parts nothing changed since the package was read or last written
// (KeptPackage.h) against the save that writes every part anew: over random sequences of edits
// on real workbooks, each followed by a save, the two packages are the same part by part, also
// when a session ends and the next opens what the last one saved; and other readers read the
// same from both. A seeded, bounded number of cases runs by default; FESTERIA_PASS_THROUGH_CASES
// asks for more.
#include "ForeignFixtures.h"
#include "PassThroughEdits.h"
#include "SampleWorkbook.h"
#include "support/PackageParts.h"
#include "support/SamePackagesInOtherReaders.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/io/XlsxPackage.h"
#include "xl/model/CellsCheckpoint.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using namespace Qt::StringLiterals;
using namespace xl;

namespace {

struct Fixture {
    QString name;
    QByteArray bytes;
};

// The workbooks of tests/data, of other writers (the files and the fixtures made of parts: outline
// groups, rows hidden by default, split panes, shapes with hyperlinks …), and the sample workbook
// the engine writes.
const std::vector<Fixture>& fixtures() {
    static const std::vector<Fixture> all = [] {
        std::vector<Fixture> list;
        QDirIterator files(QStringLiteral(FESTERIA_TEST_DATA_DIR "/workbooks"), {u"*.xlsx"_s},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                list.push_back({QFileInfo(file).fileName(), file.readAll()});
        }
        std::sort(list.begin(), list.end(),
                  [](const Fixture& a, const Fixture& b) { return a.name < b.name; });
        for (const ForeignFixture& foreign : foreignFixtures())
            list.push_back({foreign.name, foreign.package});
        auto app = io::makeApplication();
        list.push_back({u"sample"_s, io::writeXlsx(*makeSampleWorkbook(*app))});
        return list;
    }();
    return all;
}

struct SavedPair {
    QByteArray anew, copied;
};

// How many sheet and drawing parts the copying saves of a test took as kept, in a new frame or
// wrote anew: a property of saves that copied nothing would say nothing.
struct Tally {
    qsizetype copied = 0, reframed = 0, written = 0;
};

// The workbook's save written both ways: every part anew, then copying what did not change
// (the save that is kept for the next one).
SavedPair saveBothWays(Workbook& book, Tally& tally) {
    SavedPair saved;
    saved.anew = io::writeXlsx(book, io::PartReuse::WriteAll);
    io::PartsWritten parts;
    saved.copied = io::writeXlsx(book, io::PartReuse::CopyUnchanged, &parts);
    tally.copied += parts.copied.size();
    tally.reframed += parts.reframed.size();
    tally.written += parts.written.size();
    return saved;
}

// A case: the workbook read from `bytes`, then `steps` random edits each followed by a save; one
// session in four ends after its save and the next reads the package saved. Returns the last
// save, with every difference found reported through gtest.
// The workbook read from `bytes`, open in `app` as a file the program opened.
std::shared_ptr<Workbook> opened(Application& app, const QByteArray& bytes, bool formulasWait,
                                 std::shared_ptr<Workbook> closing = {}) {
    if (closing)
        app.unregisterWorkbook(*closing);
    std::shared_ptr<Workbook> book = io::readXlsx(app, bytes, {.formulasWait = formulasWait});
    app.registerWorkbook(book);
    return book;
}

// A case: the workbook read from `bytes`, then `steps` random edits each followed by a save; one
// session in four ends after its save and the next reads the package saved. The same edits run
// in lockstep on the workbook read with every formula linked at once, as the engine read before
// formulas waited to be linked: its package written anew is the one the save writes, so that
// waiting changes no value. Returns the last save, every difference found reported through gtest.
SavedPair runCase(Application& app, const Fixture& fixture, unsigned seed, int steps,
                  Tally& tally) {
    std::mt19937 random(seed);
    std::mt19937 sameRandom(seed);
    std::shared_ptr<Workbook> book = opened(app, fixture.bytes, true);
    std::shared_ptr<Workbook> linked = opened(app, fixture.bytes, false);
    QStringList done;
    SavedPair saved;
    for (int step = 0; step < steps; ++step) {
        done << passthrough::applyRandomEdit(*book, random);
        passthrough::applyRandomEdit(*linked, sameRandom);
        saved = saveBothWays(*book, tally);
        const QByteArray linkedSave = io::writeXlsx(*linked, io::PartReuse::WriteAll);
        QStringList differ = testsupport::differingParts(saved.anew, saved.copied);
        for (const QString& part : testsupport::differingParts(linkedSave, saved.copied))
            differ << u"(not as linked at once) "_s + part;
        EXPECT_TRUE(differ.isEmpty())
            << fixture.name.toStdString() << ", seed " << seed << ", after "
            << done.join(u", "_s).toStdString() << ": " << differ.join(u", "_s).toStdString();
        if (!differ.isEmpty())
            break;
        io::writeXlsx(*linked); // its next save starts from this one, as the other's does
        if (std::uniform_int_distribution<int>(0, 3)(random) == 0) {
            std::uniform_int_distribution<int>(0, 3)(sameRandom);
            book = opened(app, saved.copied, true, book);
            linked = opened(app, saved.copied, false, linked);
            done << u"(opened again)"_s;
        } else {
            std::uniform_int_distribution<int>(0, 3)(sameRandom);
        }
    }
    app.unregisterWorkbook(*book);
    app.unregisterWorkbook(*linked);
    return saved;
}

// A cell as a command writes it: its format, then its formula or its value.
struct WrittenCell {
    int row = 0, column = 0;
    std::uint32_t format = 0, formula = 0;
    Value value;
};

// The cells of `area` a command can write again through the sheet's writes: none with phonetic
// text, an array formula or a formula kept as text, which no write makes. Empty when the area
// holds one of those.
std::optional<std::vector<WrittenCell>> writableCells(const Worksheet& sheet, const Rect& area) {
    std::vector<WrittenCell> cells;
    bool writable = true;
    sheet.cellStore().forEach(area, [&](int r, const Cell& c) {
        if (c.formula) {
            const formula::Formula& f = *sheet.parent().calculation().formulas().at(c.formula);
            writable = writable && !f.arrayPart() && f.keptText().isEmpty();
        }
        writable = writable && !(c.flags & Cell::HasPhonetic);
        cells.push_back({r, c.column, c.format, c.formula, c.value});
    });
    if (!writable)
        return std::nullopt;
    return cells;
}

// A command run again, as a generator runs: `area` cleared whole, then every cell written as it
// was, but the cell `differing` (when given) takes another value.
void clearAndWriteAgain(Worksheet& sheet, const Rect& area, const std::vector<WrittenCell>& cells,
                        std::optional<CellPos> differing) {
    sheet.clearCells(area, true, true);
    for (const WrittenCell& c : cells) {
        const Rect at = Rect::cell(c.row, c.column);
        sheet.applyFormat(at, [&](std::uint32_t) { return c.format; });
        if (c.formula)
            sheet.writeFormula(c.row, c.column, c.formula);
        else
            sheet.writeValue(c.row, c.column, c.value);
    }
    if (differing)
        sheet.writeValue(
            differing->row, differing->column,
            Value(987654.321)); // no text: a text could take the index of the one it replaces
}

// Worksheet parts among `parts`.
QStringList sheetParts(const QStringList& parts) {
    return parts.filter(u"xl/worksheets/"_s);
}

// Over random edits, then a command run again over an area of a sheet with the same output, and
// then with one cell different: the first save copies every sheet part a save without any edit
// copies; the second writes the changed sheet and no part whose bytes stay as they were. Both are
// the save writing all, part by part.
int runRepeatedCommandCase(Application& app, const Fixture& fixture, unsigned seed) {
    std::mt19937 random(seed);
    std::shared_ptr<Workbook> book = opened(app, fixture.bytes, true);
    QStringList done;
    for (int step = 0; step < 3; ++step)
        done << passthrough::applyRandomEdit(*book, random);
    io::writeXlsx(*book);
    const auto where = [&] {
        return fixture.name.toStdString() + ", seed " + std::to_string(seed) + ", after " +
               done.join(u", "_s).toStdString();
    };
    // What a save right after a save writes (the sheets of volatile formulas).
    io::PartsWritten control;
    QByteArray previous = io::writeXlsx(*book, io::PartReuse::CopyUnchanged, &control);
    const QStringList alwaysWritten = sheetParts(control.written + control.reframed);
    int checked = 0; // the commands run and their saves compared

    for (const bool differ : {false, true}) {
        const auto& sheets = book->sheets();
        Worksheet& sheet = *sheets[std::size_t(
            std::uniform_int_distribution<int>(0, int(sheets.size()) - 1)(random))];
        const std::optional<Rect> extent = sheet.storedCells().extent();
        if (!extent)
            break;
        const Rect area{extent->top, extent->left, std::min(extent->bottom, extent->top + 40),
                        std::min(extent->right, extent->left + 12)};
        const std::optional<std::vector<WrittenCell>> cells = writableCells(sheet, area);
        if (!cells)
            break;
        {
            CellsCheckpoint checkpoint(*book, {&sheet});
            clearAndWriteAgain(sheet, area, *cells,
                               differ ? std::optional(area.topLeft()) : std::nullopt);
            checkpoint.settle();
        }
        io::PartsWritten parts;
        const QByteArray anew = io::writeXlsx(*book, io::PartReuse::WriteAll);
        const QByteArray copied = io::writeXlsx(*book, io::PartReuse::CopyUnchanged, &parts);
        const QStringList differing = testsupport::differingParts(anew, copied);
        EXPECT_TRUE(differing.isEmpty())
            << where() << ": " << differing.join(u", "_s).toStdString();
        QStringList written = sheetParts(parts.written + parts.reframed);
        for (const QString& part : alwaysWritten)
            written.removeAll(part);
        // A part written anew holds other bytes than before (a formula elsewhere may read the
        // changed cell).
        const QStringList changed = testsupport::differingParts(previous, copied);
        for (const QString& part : written)
            EXPECT_TRUE(changed.contains(part))
                << where() << (differ ? ", one cell changed on " : ", run again on ")
                << sheet.name().toStdString() << ": " << part.toStdString()
                << " written anew as it was; written " << parts.written.join(u' ').toStdString()
                << "; reframed " << parts.reframed.join(u' ').toStdString();
        if (!differ)
            EXPECT_TRUE(written.isEmpty())
                << where() << ", run again unchanged on " << sheet.name().toStdString()
                << ": written " << written.join(u", "_s).toStdString();
        else
            EXPECT_FALSE(written.isEmpty()) << where() << ": the changed sheet was not written";
        previous = copied;
        ++checked;
    }
    app.unregisterWorkbook(*book);
    return checked;
}

} // namespace

TEST(PassThroughProperty, ACommandRunAgainOverTheSameInputWritesOnlyTheSheetsItChanged) {
    auto app = io::makeApplication();
    const int cases = passthrough::caseCount(2);
    int checked = 0;
    for (const Fixture& fixture : fixtures())
        for (int c = 0; c < cases; ++c)
            checked += runRepeatedCommandCase(*app, fixture, 2000 + unsigned(c));
    EXPECT_GE(checked, int(fixtures().size())); // most areas can be written again
}

TEST(PassThroughProperty, ASaveCopyingUnchangedPartsWritesWhatASaveWritingAllWrites) {
    auto app = io::makeApplication();
    const int cases = passthrough::caseCount(2);
    Tally tally;
    for (const Fixture& fixture : fixtures())
        for (int c = 0; c < cases; ++c)
            runCase(*app, fixture, 1000 + unsigned(c), 12, tally);
    EXPECT_GT(tally.copied, tally.written);
    EXPECT_GT(tally.reframed, 0);
}

TEST(PassThroughProperty, OtherReadersReadTheCopyingSaveAsTheSaveWritingAll) {
    if (!testsupport::openpyxlAvailable())
        GTEST_SKIP() << "openpyxl is not installed";
    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("KEEP_TEST_FILES"));
    auto app = io::makeApplication();
    std::vector<std::pair<QByteArray, QByteArray>> pairs;
    unsigned seed = 7;
    for (const Fixture& fixture : fixtures()) {
        Tally tally;
        const SavedPair saved = runCase(*app, fixture, seed++, 6, tally);
        pairs.emplace_back(saved.anew, saved.copied);
    }
    const QString differences = testsupport::differencesInOtherReaders(pairs, {}, dir.path());
    EXPECT_TRUE(differences.isEmpty()) << differences.toStdString();
}
