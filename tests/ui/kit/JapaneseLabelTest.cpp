#include "ui/kit/JapaneseLabel.h"

#include "ui/kit/Form.h"
#include "ui/kit/GridBox.h"
#include "ui/kit/JapaneseLineBreaks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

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

const QString kPasswordGuidance =
    u"パスワードを設定すると、ファイルオープン時に正しくパスワードを入力しなければファイルを開くことができなくなりますので、必ずパスワードを控えておいてください。"_s;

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

// Every window's wrapped labels, with no call of its own: Qt broke this guidance inside "控えて".
// A label wrapped twice, a label of rich text and the boxes of a grid stay as they were.
TEST(JapaneseLabel, AWindowBreaksItsWrappedLabelsWhereJapaneseBreaksOnceShown) {
    ui::Form window;
    auto* layout = new QVBoxLayout(&window);
    auto* guidance = new QLabel(kPasswordGuidance, &window);
    guidance->setWordWrap(true);
    layout->addWidget(guidance);
    const QString richText = u"<b>注意</b>："_s + kPasswordGuidance;
    auto* rich = new QLabel(richText, &window);
    rich->setWordWrap(true);
    layout->addWidget(rich);
    auto* box = new ui::GridBox(kPasswordGuidance, &window);
    box->setWordWrap(true);
    layout->addWidget(box);
    auto* unwrapped = new QLabel(u"（※拡張シートの非表示設定は１０枚まで可能です）"_s, &window);
    layout->addWidget(unwrapped);
    auto* twice = new QLabel(kPasswordGuidance, &window);
    ui::wrapAsJapanese(*twice); // a second wrapping, by the window, must change nothing
    layout->addWidget(twice);
    for (QLabel* label : {guidance, twice}) // room for the lines, which may be one more than Qt's
        label->setMinimumHeight(label->fontMetrics().lineSpacing() * 8);
    window.resize(static_cast<int>(
                      QFontMetricsF(guidance->font()).horizontalAdvance(kPasswordGuidance) * 0.4),
                  300);
    window.show();
    window.resize(window.width() - 7, window.height()); // wrapped again at the new width

    for (const QLabel* label : {guidance, twice}) {
        const QStringList lines = shownLines(*label);
        EXPECT_GT(lines.size(), 1);
        EXPECT_EQ(lines, expectedLines(*label, kPasswordGuidance));
    }
    EXPECT_EQ(rich->text(), richText);
    EXPECT_EQ(box->text(), kPasswordGuidance);
    EXPECT_FALSE(unwrapped->text().contains(u'\n'));
}

// A text set later without a change of size is wrapped before it is painted.
TEST(JapaneseLabel, ANewTextIsWrappedAtItsFirstPaint) {
    QLabel label(u"控えてください。"_s);
    ui::wrapAsJapanese(label);
    label.resize(
        static_cast<int>(QFontMetricsF(label.font()).horizontalAdvance(kPasswordGuidance) * 0.4),
        200);
    label.show();
    label.setText(kPasswordGuidance);
    label.grab(); // painted, as the screen would
    EXPECT_EQ(shownLines(label), expectedLines(label, kPasswordGuidance));
}

namespace {

// A width at which `text` takes a line more broken as Japanese text is broken than Qt breaks it
// (from half the text's width down to a fifth), and the height of Qt's lines there.
std::optional<std::pair<int, int>> widthNeedingALineMore(const QString& text) {
    QLabel qt(text);
    qt.setWordWrap(true);
    QLabel japanese;
    japanese.setWordWrap(true);
    const QFontMetricsF metrics(qt.font());
    const int whole = int(metrics.horizontalAdvance(text));
    for (int width = whole / 2; width > whole / 5; --width) {
        japanese.setText(ui::japaneseLines(text, width - 1, [&](const QString& piece) {
                             return metrics.horizontalAdvance(piece);
                         }).join(u'\n'));
        if (japanese.heightForWidth(width) > qt.heightForWidth(width))
            return std::pair{width, qt.heightForWidth(width)};
    }
    return std::nullopt;
}

} // namespace

// A label given the height of Qt's lines, which Japanese lines exceed by one, kept Qt's lines,
// which broke inside words. Placed by its window with room below, it grows down; placed by a
// layout, the layout gives it the height and the window grows with it. Either way every line is
// one of its own (no line wider than the label) and the label has their height.
TEST(JapaneseLabel, ALabelWithoutTheHeightOfItsJapaneseLinesGetsItAndShowsThemWhole) {
    const std::optional<std::pair<int, int>> tight = widthNeedingALineMore(kPasswordGuidance);
    ASSERT_TRUE(tight) << "no width at which the Japanese lines take a line more";
    const auto [width, qtHeight] = *tight;
    for (const bool inLayout : {false, true}) {
        SCOPED_TRACE(inLayout ? "placed by a layout" : "placed by its window");
        ui::Form window;
        auto* label = new QLabel(kPasswordGuidance, &window);
        label->setWordWrap(true);
        if (inLayout) {
            auto* layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(label);
            window.resize(width, qtHeight);
        } else {
            label->setGeometry(10, 10, width, qtHeight);
            auto* below = new QLabel(u"下"_s, &window);
            below->setGeometry(10, 10 + qtHeight + 4 * label->fontMetrics().lineSpacing(), 40, 20);
            window.resize(width + 20, below->geometry().bottom() + 10);
        }
        window.show();
        QCoreApplication::processEvents();
        const QStringList lines = shownLines(*label);
        const QFontMetricsF metrics(label->font());
        const QStringList fewest = ui::japaneseLines(
            kPasswordGuidance, label->contentsRect().width() - 1,
            [&](const QString& piece) { return metrics.horizontalAdvance(piece); }, true);
        EXPECT_TRUE(lines == expectedLines(*label, kPasswordGuidance) || lines == fewest)
            << label->text().toStdString();
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    }
}
