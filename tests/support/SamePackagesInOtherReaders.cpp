#include "support/SamePackagesInOtherReaders.h"

#include "support/LibreOffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {
const QString kPython = u"/usr/bin/python3"_s;
} // namespace

bool openpyxlAvailable() {
    QProcess probe;
    probe.start(kPython, {u"-c"_s, u"import openpyxl"_s});
    return probe.waitForFinished(60000) && probe.exitCode() == 0;
}

QString differencesInOtherReaders(const std::vector<std::pair<QByteArray, QByteArray>>& pairs,
                                  const QStringList& skipped, const QString& folder) {
    QStringList arguments{QStringLiteral(FESTERIA_SOURCE_DIR "/tests/xl/io/compare_saved.py")};
    for (const QString& cell : skipped)
        arguments << u"--skip"_s << cell;
    QStringList files;
    const QDir dir(folder);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const QString one = dir.filePath(u"one-%1.xlsx"_s.arg(i));
        const QString other = dir.filePath(u"other-%1.xlsx"_s.arg(i));
        for (const auto& [path, bytes] :
             {std::pair(one, pairs[i].first), {other, pairs[i].second}}) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return u"%1 cannot be written"_s.arg(path);
        }
        arguments << one << other;
        files << one << other;
    }
    if (libreOfficeAvailable()) {
        // LibreOffice's reading of the one against its reading of the other, in one run.
        const QString converted = dir.filePath(u"lo"_s);
        QDir().mkpath(converted);
        const QString log =
            convertWithLibreOffice(files, u"xlsx:Calc MS Excel 2007 XML"_s, converted);
        arguments << u"--lo"_s;
        for (const QString& file : files) {
            const QString out = QDir(converted).filePath(QFileInfo(file).fileName());
            if (!QFile::exists(out))
                return u"LibreOffice wrote no %1: %2"_s.arg(out, log);
            arguments << out;
        }
    }
    QProcess compare;
    compare.start(kPython, arguments);
    if (!compare.waitForFinished(600000))
        return u"compare_saved.py did not end"_s;
    if (compare.exitCode() == 0)
        return {};
    return QString::fromUtf8(compare.readAllStandardOutput() + compare.readAllStandardError());
}

} // namespace testsupport
