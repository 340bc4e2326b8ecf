#include "ui/kit/JapaneseLabel.h"

#include "ui/kit/JapaneseLineBreaks.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The lines the label shows where each of its lines fits its width (Qt breaks no further).
QStringList shownLines(const QLabel& label) {
    const QFontMetricsF metrics(label.font());
    const QStringList lines = label.text().split(u'\n');
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), label.contentsRect().width())
            << line.toStdString();
    return lines;
}

QStringList expectedLines(const QLabel& label, const QString& text) {
    const QFontMetricsF metrics(label.font());
    return ui::japaneseLines(text, label.contentsRect().width() - 1, [&](const QString& piece) {
        return metrics.horizontalAdvance(piece);
    });
}

} // namespace

// The end-of-work dialog's note, which Qt broke inside "ときは" and "ください".
TEST(JapaneseLabel, BreaksWhereJapaneseBreaksAtEachWidthAndForANewText) {
    const QString note =
        u"保存時にＥＸＣＥＬがブリンキングしたときは、一度ＥＸＣＥＬシートをクリックしてください。"_s;
    QLabel label(note);
    ui::wrapAsJapanese(label);
    label.show(); // a hidden label is resized at its show
    const QFontMetricsF metrics(label.font());
    for (const qreal share : {0.55, 0.4}) {
        SCOPED_TRACE(share);
        label.resize(static_cast<int>(metrics.horizontalAdvance(note) * share), 200);
        const QStringList lines = shownLines(label);
        EXPECT_GT(lines.size(), 1);
        EXPECT_EQ(lines, expectedLines(label, note));
        EXPECT_EQ(lines.join(QString()), note);
    }
    const QString other =
        u"パスワードを設定すると、ファイルオープン時に正しくパスワードを入力しなければファイルを開くことができなくなりますので、必ずパスワードを控えておいてください。"_s;
    label.setText(other);
    label.resize(label.width() + 1, 200);
    EXPECT_EQ(shownLines(label), expectedLines(label, other));
}
