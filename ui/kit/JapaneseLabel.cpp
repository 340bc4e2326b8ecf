#include "ui/kit/JapaneseLabel.h"

#include "ui/kit/GridBox.h"
#include "ui/kit/JapaneseLineBreaks.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QTextDocument>
#include <algorithm>

namespace ui {

namespace {

// The name of the wrapping a label holds, by which a second wrapping is refused.
constexpr auto kWrapName = "JapaneseWrap";

bool showsRichText(const QLabel& label, const QString& text) {
    return label.textFormat() == Qt::RichText || label.textFormat() == Qt::MarkdownText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
}

bool holds(const QLayout& layout, const QWidget& widget) {
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == &widget || (item->layout() && holds(*item->layout(), widget)))
            return true;
    }
    return false;
}

bool placedByLayout(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    return parent != nullptr && parent->layout() != nullptr && holds(*parent->layout(), widget);
}

class JapaneseWrap : public QObject {
public:
    explicit JapaneseWrap(QLabel& label)
        : QObject(&label)
        , label_(label)
        , text_(label.text())
        , inLayout_(placedByLayout(label))
        , ownMinimumHeight_(label.minimumHeight()) {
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
        shown_ = linesShown(width);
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
    // Japanese lines may take one line more than Qt's, which break anywhere. A label that a layout
    // places asks it for the height of its lines (the window grows with it); a label placed by its
    // window takes the fewest lines the rules allow where the preferred ones need more height
    // than it has, and grows down where those need more still. Only a label that cannot grow
    // keeps Qt's lines, which show the whole text rather than cut its last line.
    QString linesShown(int width) {
        const QString preferred = linesAt(width, false);
        if (inLayout_) {
            const int minimum = std::max(ownMinimumHeight_, heightOf(preferred));
            if (label_.minimumHeight() != minimum)
                label_.setMinimumHeight(minimum);
            return preferred;
        }
        if (heightOf(preferred) <= label_.height())
            return preferred;
        const QString fewest = linesAt(width, true);
        const int height = heightOf(fewest);
        return height <= label_.height() || growDown(height) ? fewest : text_;
    }

    QString linesAt(int width, bool fewestLines) const {
        const QFontMetricsF metrics(label_.font());
        return japaneseLines(
                   text_, width - 1,
                   [&](const QString& piece) { return metrics.horizontalAdvance(piece); },
                   fewestLines)
            .join(u'\n');
    }

    // The height the label needs at its width for `lines`, which it then holds.
    int heightOf(const QString& lines) {
        label_.setText(lines);
        return label_.heightForWidth(label_.width());
    }

    // Grows a label placed by its window down to `height`, where that stays inside its parent
    // and covers none of its visible neighbours.
    bool growDown(int height) {
        const QWidget* parent = label_.parentWidget();
        if (parent == nullptr)
            return false;
        const QRect grown(label_.pos(), QSize(label_.width(), height));
        if (!parent->rect().contains(grown))
            return false;
        for (const QObject* child : parent->children()) {
            const auto* neighbour = qobject_cast<const QWidget*>(child);
            if (neighbour != nullptr && neighbour != &label_ && !neighbour->isWindow() &&
                neighbour->isVisibleTo(parent) && neighbour->geometry().intersects(grown) &&
                !neighbour->geometry().intersects(label_.geometry()))
                return false;
        }
        label_.resize(label_.width(), height);
        return true;
    }

    QLabel& label_;
    QString text_;
    QString shown_;
    bool inLayout_;
    int ownMinimumHeight_;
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
