#include "support/LibreOffice.h"

#include "support/Patience.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace testsupport {

bool libreOfficeAvailable() {
    return !QStandardPaths::findExecutable(u"soffice"_s).isEmpty();
}

namespace {

// A user profile that makes LibreOffice recalculate .xlsx and .ods files on loading.
void writeRecalculatingProfile(const QString& profile) {
    QDir().mkpath(profile + u"/user"_s);
    QFile settings(profile + u"/user/registrymodifications.xcu"_s);
    if (!settings.open(QIODevice::WriteOnly))
        return;
    settings.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="ODFRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
)");
}

// One user profile of each kind per test process: LibreOffice fills a new profile on its first
// start, so the later conversions of the process start faster. The conversions of one process
// run one after the other, never two on one profile at once.
QString profileFolder(bool recalculate) {
    static QTemporaryDir plain;
    static QTemporaryDir recalculating;
    static const bool written = (writeRecalculatingProfile(recalculating.path()), true);
    (void)written;
    return recalculate ? recalculating.path() : plain.path();
}

} // namespace

QString convertWithLibreOffice(const QStringList& inputs, const QString& filter,
                               const QString& outputFolder, bool recalculate) {
    const QString profile = profileFolder(recalculate);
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

QString recalculatedXlsx(const QString& input, const QString& outputFolder, QString& log) {
    QDir().mkpath(outputFolder);
    log = convertWithLibreOffice({input}, u"xlsx:Calc MS Excel 2007 XML"_s, outputFolder, true);
    const QString output = QDir(outputFolder).filePath(QFileInfo(input).fileName());
    return QFile::exists(output) ? output : QString();
}

} // namespace testsupport
