#include "features/basicinfo/BasicInfoRules.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace basicinfo {

EventKey eventKey(const QString& managementId, const QString& nameDateKey) {
    if (!managementId.isEmpty())
        return {managementId, kKeyIdColumn};
    return {nameDateKey, kKeyNameColumn};
}

namespace {

// Compatibility folding turns full-width letters and digits into half-width and half-width
// katakana into full-width; case folding removes the case.
QString foldedForKeyMatch(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

} // namespace

bool keysMatch(const QString& cellText, const QString& key) {
    return foldedForKeyMatch(cellText) == foldedForKeyMatch(key);
}

QString backupPath(const QString& workingPath, QDate today,
                   const std::function<bool(const QString&)>& exists) {
    const QFileInfo info(workingPath);
    const QString suffix = info.suffix();
    QString stem = workingPath;
    if (!suffix.isEmpty())
        stem.chop(suffix.size() + 1);
    const QString dated = stem + u'(' + today.toString(u"yyyy-MM-dd"_s) + u')';
    const QString extension = suffix.isEmpty() ? QString() : u'.' + suffix;
    QString path = dated + extension;
    for (int n = 2; exists && exists(path); ++n)
        path = dated + u'(' + QString::number(n) + u')' + extension;
    return path;
}

qint64 leadingNumber(const QString& text) {
    int i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'　'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 n = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        n = n * 10 + (text[i].unicode() - u'0');
        if (n > 1'000'000'000)
            break; // far past any row
    }
    return negative ? -n : n;
}

RecordJump recordRowForNumber(const QString& typed, int lastRow) {
    const qint64 n = leadingNumber(typed);
    if (typed.isEmpty() || n < 2)
        return {kFirstRecordRow, false, true};
    const qint64 row = n + (kFirstRecordRow - 1);
    if (row > lastRow)
        return {lastRow, true, false};
    return {int(row), false, false};
}

} // namespace basicinfo
