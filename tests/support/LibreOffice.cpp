#include "support/LibreOffice.h"

#include "support/Patience.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace testsupport {

bool libreOfficeAvailable() {
    return !QStandardPaths::findExecutable(u"soffice"_s).isEmpty();
}

namespace {

enum class Profile { Converting, Printing, Recalculating };

// The user profile of each kind: printing in the Japanese locale of the planners' machines, where
// the era codes of a date format print the Japanese era as in their spreadsheet program (in other
// locales LibreOffice prints a date formatted `ggge"年"` as "CE…"); recalculating makes
// LibreOffice recalculate .xlsx and .ods files on loading; converting keeps LibreOffice's own
// defaults, with which the round trips through its formats are compared.
void writeProfile(const QString& profile, Profile kind) {
    if (kind == Profile::Converting)
        return;
    QDir().mkpath(profile + u"/user"_s);
    QFile settings(profile + u"/user/registrymodifications.xcu"_s);
    if (!settings.open(QIODevice::WriteOnly))
        return;
    settings.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
)");
    if (kind == Profile::Printing)
        settings.write(
            R"(<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooSetupSystemLocale" oor:op="fuse"><value>ja-JP</value></prop></item>
)");
    else
        settings.write(
            R"(<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="ODFRecalcMode" oor:op="fuse"><value>0</value></prop></item>
)");
    settings.write("</oor:items>\n");
}

// One user profile of each kind per test process: LibreOffice fills a new profile on its first
// start, so the later conversions of the process start faster. The conversions of one process
// run one after the other, never two on one profile at once.
QString profileFolder(Profile kind) {
    static QTemporaryDir folders[3];
    static const bool written = [] {
        for (const Profile each : {Profile::Converting, Profile::Printing, Profile::Recalculating})
            writeProfile(folders[static_cast<int>(each)].path(), each);
        return true;
    }();
    (void)written;
    return folders[static_cast<int>(kind)].path();
}

} // namespace

QString convertWithLibreOffice(const QStringList& inputs, const QString& filter,
                               const QString& outputFolder, bool recalculate) {
    const QString profile = profileFolder(recalculate                 ? Profile::Recalculating
                                          : filter.startsWith(u"pdf") ? Profile::Printing
                                                                      : Profile::Converting);
    QProcess soffice;
    QStringList args{
        u"--headless"_s,    u"--norestore"_s,
        u"--nolockcheck"_s, u"-env:UserInstallation="_s + QUrl::fromLocalFile(profile).toString(),
        u"--convert-to"_s,  filter,
        u"--outdir"_s,      outputFolder};
    args << inputs;
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    soffice.start(u"soffice"_s, args);
    if (!testsupport::waitForExit(soffice))
        return u"soffice hung"_s;
    return QString::fromLocal8Bit(soffice.readAll());
}

namespace {

// Whether the system has the Japanese locale in UTF-8, with which soffice starts as on the
// planners' machines.
bool japaneseLocaleInstalled() {
    QProcess locales;
    locales.start(u"locale"_s, {u"-a"_s});
    if (!testsupport::waitForExit(locales))
        return false;
    const QString all = QString::fromLocal8Bit(locales.readAllStandardOutput()).toLower();
    return all.contains(u"ja_jp.utf8"_s) || all.contains(u"ja_jp.utf-8"_s);
}

// A place for one soffice run at a time, with its own printing profile, which the runs that take
// the place after it find filled.
struct PrintingPlace {
    QTemporaryDir profile;
    std::unique_ptr<QProcess> soffice;
    QDeadlineTimer hang;
    QStringList inputs;
};

// How many of the `remaining` files the next run prints: a share of them for each place, so that
// soffice starts a few times a batch rather than once a file (a start alone costs near two seconds
// of CPU), and the shares shrink towards the end so that the places finish together. Two files
// for two places still print in two runs at once.
qsizetype filesForNextRun(qsizetype remaining, int places) {
    return (remaining + places - 1) / places;
}

} // namespace

QString printInParallel(const QStringList& inputs, const QString& outputFolder, int jobs) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (japaneseLocaleInstalled()) {
        environment.insert(u"LANG"_s, u"ja_JP.UTF-8"_s);
        environment.insert(u"LC_ALL"_s, u"ja_JP.UTF-8"_s);
    }
    std::vector<std::unique_ptr<PrintingPlace>> places;
    for (int i = 0; i < std::max(jobs, 1); ++i) {
        places.push_back(std::make_unique<PrintingPlace>());
        writeProfile(places.back()->profile.path(), Profile::Printing);
    }
    QString log;
    qsizetype next = 0;
    const auto busy = [&places] {
        return std::any_of(places.begin(), places.end(),
                           [](const auto& place) { return place->soffice != nullptr; });
    };
    while (next < inputs.size() || busy()) {
        for (const auto& place : places) {
            if (place->soffice) {
                QProcess& soffice = *place->soffice;
                if (!soffice.waitForFinished(50) && soffice.state() != QProcess::NotRunning) {
                    if (!place->hang.hasExpired())
                        continue;
                    soffice.kill();
                    soffice.waitForFinished(-1);
                    log += u"soffice hung on "_s + place->inputs.join(u", "_s) + u'\n';
                }
                log += QString::fromLocal8Bit(soffice.readAll());
                place->soffice.reset();
            }
            if (next == inputs.size())
                continue;
            const qsizetype count = filesForNextRun(inputs.size() - next, int(places.size()));
            place->inputs = inputs.mid(next, count);
            next += count;
            place->soffice = std::make_unique<QProcess>();
            place->soffice->setProcessEnvironment(environment);
            place->soffice->setProcessChannelMode(QProcess::MergedChannels);
            place->soffice->start(
                u"soffice"_s,
                QStringList{u"--headless"_s, u"--norestore"_s, u"--nolockcheck"_s,
                            u"-env:UserInstallation="_s +
                                QUrl::fromLocalFile(place->profile.path()).toString(),
                            u"--convert-to"_s, u"pdf"_s, u"--outdir"_s, outputFolder} +
                    place->inputs);
            // The guard against a hang is each file's.
            place->hang = QDeadlineTimer(qint64(kHangGuardMs) * count);
        }
    }
    return log;
}

QString recalculatedXlsx(const QString& input, const QString& outputFolder, QString& log) {
    QDir().mkpath(outputFolder);
    log = convertWithLibreOffice({input}, u"xlsx:Calc MS Excel 2007 XML"_s, outputFolder, true);
    const QString output = QDir(outputFolder).filePath(QFileInfo(input).fileName());
    return QFile::exists(output) ? output : QString();
}

} // namespace testsupport
