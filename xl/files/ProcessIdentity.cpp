#include "xl/files/ProcessIdentity.h"

#include <QFile>
#include <QList>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace xl::files {

std::optional<quint64> processStartTime(qint64 processId) {
    if (processId <= 0)
        return std::nullopt;
    QFile stat(u"/proc/%1/stat"_s.arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces and parentheses: count fields after the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int startTimeField = 22 - 3; // field 22 of the line, the first after ')' is 3
    if (fields.size() <= startTimeField)
        return std::nullopt;
    return fields[startTimeField].toULongLong();
}

ProcessIdentity ProcessIdentity::current() {
    const qint64 id = qint64(::getpid());
    return {id, processStartTime(id).value_or(0)};
}

QString ProcessIdentity::tag() const {
    return u"%1.%2"_s.arg(id).arg(start);
}

std::optional<ProcessIdentity> ProcessIdentity::fromTag(QStringView tag) {
    const qsizetype dot = tag.indexOf(u'.');
    if (dot <= 0)
        return std::nullopt;
    bool idOk = false, startOk = false;
    const ProcessIdentity p{tag.first(dot).toLongLong(&idOk),
                            tag.sliced(dot + 1).toULongLong(&startOk)};
    if (!idOk || !startOk || p.id <= 0)
        return std::nullopt;
    return p;
}

bool ProcessIdentity::isRunning() const {
    const auto now = processStartTime(id);
    return now && *now == start;
}

} // namespace xl::files
