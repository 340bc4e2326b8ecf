#include "ui/kit/JapaneseLabel.h"

#include "ui/kit/JapaneseLineBreaks.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>

namespace ui {

namespace {

class JapaneseWrap : public QObject {
public:
    explicit JapaneseWrap(QLabel& label)
        : QObject(&label)
        , label_(label)
        , text_(label.text()) {
        label.installEventFilter(this);
    }

    void wrap() {
        if (label_.text() != shown_)
            text_ = label_.text(); // a text the program set since
        const int width = label_.contentsRect().width();
        if (width <= 0)
            return;
        const QFontMetricsF metrics(label_.font());
        shown_ = japaneseLines(text_, width - 1, [&](const QString& piece) {
                     return metrics.horizontalAdvance(piece);
                 }).join(u'\n');
        if (label_.text() != shown_)
            label_.setText(shown_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &label_ &&
            (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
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
    label.setWordWrap(true); // the label's height follows its width, its lines already fit
    (new JapaneseWrap(label))->wrap();
}

} // namespace ui
