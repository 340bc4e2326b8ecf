#include "app/mainwindow/SaveRules.h"

#include "app/TextFile.h"
#include "xl/core/Error.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace app::mainwindow {

namespace {

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

QString bareName(const QString& name) {
    return name.startsWith(u'/') || name.startsWith(u'\\') ? name.mid(1) : name;
}

} // namespace

std::optional<QString> systemNameIn(const QString& path, const SystemFileNames& system) {
    for (const QString& name : system.names) {
        const QString bare = bareName(name);
        if (bare.isEmpty() || !path.endsWith(bare, Qt::CaseInsensitive))
            continue;
        const qsizetype start = path.size() - bare.size();
        // Only a whole file name: the start of the path or a folder separator before it.
        if (start == 0 || path[start - 1] == u'/' || path[start - 1] == u'\\')
            return path.mid(start); // as the user typed it
    }
    return std::nullopt;
}

QString legacyPath(const QString& path) {
    if (path.endsWith(u".xlsx"_s, Qt::CaseInsensitive))
        return path.chopped(1);
    return path;
}

QString saveLogLine(const SaveLogRecord& record) {
    const auto field = [](const QString& text) {
        return text.isEmpty() ? QString() : quoted(text);
    };
    return QStringList{
        field(record.systemDate),    quoted(record.savedPath), field(record.surname1),
        field(record.givenName1),    field(record.surname2),   field(record.givenName2),
        field(record.receptionDate), quoted(QString()),        field(record.personInCharge)}
        .join(u',');
}

void appendSaveLog(const QString& logPath, const SaveLogRecord& record) {
    QFile file(logPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        xl::fail(xl::ErrorNumber::PermissionDenied,
                 u"The save log \"%1\" cannot be written."_s.arg(logPath));
    const QByteArray line = encodeForLog(saveLogLine(record)) + "\r\n";
    if (file.write(line) != line.size() || !file.flush())
        xl::fail(xl::ErrorNumber::PermissionDenied,
                 u"The save log \"%1\" cannot be written."_s.arg(logPath));
}

} // namespace app::mainwindow
