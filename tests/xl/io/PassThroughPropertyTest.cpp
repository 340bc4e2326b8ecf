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
#include "xl/model/Workbook.h"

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

struct Saved {
    QByteArray anew, copied;
};

// How many sheet and drawing parts the copying saves of a test took as kept, in a new frame or
// wrote anew: a property of saves that copied nothing would say nothing.
struct Tally {
    qsizetype copied = 0, reframed = 0, written = 0;
};

// The workbook's save written both ways: every part anew, then copying what did not change
// (the save that is kept for the next one).
Saved saveBothWays(Workbook& book, Tally& tally) {
    Saved saved;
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
Saved runCase(Application& app, const Fixture& fixture, unsigned seed, int steps, Tally& tally) {
    std::mt19937 random(seed);
    std::mt19937 sameRandom(seed);
    std::shared_ptr<Workbook> book = opened(app, fixture.bytes, true);
    std::shared_ptr<Workbook> linked = opened(app, fixture.bytes, false);
    QStringList done;
    Saved saved;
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

} // namespace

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
        const Saved saved = runCase(*app, fixture, seed++, 6, tally);
        pairs.emplace_back(saved.anew, saved.copied);
    }
    const QString differences = testsupport::differencesInOtherReaders(pairs, {}, dir.path());
    EXPECT_TRUE(differences.isEmpty()) << differences.toStdString();
}
