#include "ui/kit/JapaneseLabel.h"

#include "ui/kit/GridBox.h"
#include "ui/kit/JapaneseLineBreaks.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QTextDocument>

namespace ui {

namespace {

// The name of the wrapping a label holds, by which a second wrapping is refused.
constexpr auto kWrapName = "JapaneseWrap";

bool showsRichText(const QLabel& label, const QString& text) {
    return label.textFormat() == Qt::RichText || label.textFormat() == Qt::MarkdownText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
}

class JapaneseWrap : public QObject {
public:
    explicit JapaneseWrap(QLabel& label)
        : QObject(&label)
        , label_(label)
        , text_(label.text()) {
        setObjectName(QString::fromLatin1(kWrapName));
        label.installEventFilter(this);
    }

    void wrap() {
        if (label_.text() != shown_)
            text_ = label_.text(); // a text the program set since
        const int width = label_.contentsRect().width();
        // Line breaks in rich text are spaces: its lines are left to Qt.
        if (width <= 0 || showsRichText(label_, text_))
            return;
        const QFontMetricsF metrics(label_.font());
        const QString lines = japaneseLines(text_, width - 1, [&](const QString& piece) {
                                  return metrics.horizontalAdvance(piece);
                              }).join(u'\n');
        label_.setText(lines);
        // Japanese lines may take one line more than Qt's: a label without the room for it keeps
        // Qt's lines rather than cut its last line (a layout would also narrow its neighbours).
        shown_ = label_.heightForWidth(label_.width()) <= label_.height() ? lines : text_;
        if (label_.text() != shown_)
            label_.setText(shown_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A text the program sets changes no size: it is wrapped before it is first painted.
        if (watched == &label_ &&
            (event->type() == QEvent::Resize || event->type() == QEvent::FontChange ||
             (event->type() == QEvent::Paint && label_.text() != shown_)))
            wrap();
        return false;
    }

private:
    QLabel& label_;
    QString text_;
    QString shown_;
};

} // namespace

void wrapAsJapanese(QLabel& label) {
    if (label.findChild<QObject*>(QString::fromLatin1(kWrapName), Qt::FindDirectChildrenOnly))
        return;
    label.setWordWrap(true); // the label's height follows its width, its lines already fit
    (new JapaneseWrap(label))->wrap();
}

void wrapLabelsAsJapanese(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->wordWrap() && !qobject_cast<GridBox*>(label))
            wrapAsJapanese(*label);
}

} // namespace ui
