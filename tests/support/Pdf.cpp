#include "support/Pdf.h"

#include "support/Patience.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

QByteArray outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!waitForExit(process))
        return {};
    return process.readAllStandardOutput();
}

} // namespace

bool pdfToolsAvailable() {
    return !QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty() &&
           !QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty();
}

int pdfPageCount(const QString& pdf) {
    const QRegularExpressionMatch m =
        QRegularExpression(u"Pages:\\s+(\\d+)"_s)
            .match(QString::fromLocal8Bit(outputOf(u"pdfinfo"_s, {pdf})));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfText(const QString& pdf, bool keepLayout) {
    QStringList arguments{u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s};
    if (keepLayout)
        arguments.prepend(u"-layout"_s);
    return QString::fromUtf8(outputOf(u"pdftotext"_s, arguments));
}

} // namespace testsupport
