#include "ui/testing/LayoutFaults.h"

#include "ui/kit/FontScale.h"
#include "ui/kit/Form.h"
#include "ui/kit/GridBox.h"
#include "ui/kit/ScreenPlacement.h"
#include "ui/kit/TextBoxWidth.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace ui::testing {

namespace {

QString nameOf(const QWidget& w) {
    const QString name = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className())
                                                  : w.objectName();
    return name;
}

// The rectangle of a group box's title, in the box's coordinates; empty without a title.
QRect titleRect(const QGroupBox& box) {
    if (box.title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (box.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.textAlignment = box.alignment();
    option.lineWidth = 1;
    option.features = box.isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                       &box);
}

// The caption of a control that must show it whole, and the space the control needs for it.
std::optional<QSize> captionNeed(const QWidget& w) {
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        if (label->text().isEmpty() || label->pixmap().cacheKey() != 0)
            return std::nullopt;
        if (label->wordWrap())
            return QSize(0, label->heightForWidth(label->width()));
        return label->sizeHint();
    }
    if (qobject_cast<const QRadioButton*>(&w) || qobject_cast<const QCheckBox*>(&w)) {
        if (static_cast<const QAbstractButton&>(w).text().isEmpty())
            return std::nullopt;
        // The indicator and the caption side by side; in height, the caption's line.
        return QSize(w.sizeHint().width(), w.fontMetrics().height());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        if (button->text().isEmpty())
            return std::nullopt;
        // The text itself with a small margin: push buttons' size hints ask for more than a
        // caption needs.
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        return text + QSize(6, 2);
    }
    return std::nullopt;
}

// The first line of a wrapped label's text that is wider than the label, which Qt then breaks
// between any two characters, inside words; empty where the label shows its own lines (those of
// Japanese text, ui::wrapAsJapanese) or its text is rich text, whose lines are left to Qt.
QString lineBrokenByQt(const QWidget& w) {
    const auto* label = qobject_cast<const QLabel*>(&w);
    if (label == nullptr || !label->wordWrap() || qobject_cast<const GridBox*>(label) ||
        label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return {};
    const QFontMetricsF metrics(label->font());
    for (const QString& line : label->text().split(u'\n'))
        if (metrics.horizontalAdvance(line) > label->contentsRect().width())
            return line;
    return {};
}

// A wrapped label too narrow for a few characters of its text: squeezed by its neighbours, it
// breaks its text after every character or two ("基|本|情|報"), inside words.
bool squeezed(const QWidget& w) {
    constexpr int kFewCharacters = 6;
    const auto* label = qobject_cast<const QLabel*>(&w);
    if (label == nullptr || !label->wordWrap() || qobject_cast<const GridBox*>(label) ||
        label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return false;
    QString text = label->text();
    text.remove(u'\n');
    const QFontMetricsF metrics(label->font());
    const qreal few = kFewCharacters * metrics.horizontalAdvance(u'あ');
    return text.size() > kFewCharacters && label->contentsRect().width() < few &&
           metrics.horizontalAdvance(text) > label->contentsRect().width();
}

// The text a read-only box shows only in part: wider than the room inside its frame and margins.
QString cutBoxText(const QWidget& w) {
    const auto* box = qobject_cast<const QLineEdit*>(&w);
    if (box == nullptr || !box->isReadOnly() || box->displayText().isEmpty() ||
        showsLongTextsInPartByNature(*box))
        return {};
    return widthForText(*box) - 1 > box->width() ? box->displayText() : QString();
}

bool inClientArea(const QWidget& w) {
    const QWidget* parent = w.parentWidget();
    return !parent || parent->rect().intersects(w.geometry());
}

void collect(const QWidget& parent, QStringList& faults) {
    QList<const QWidget*> shown;
    for (const QObject* child : parent.children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (w && !w->isWindow() && w->isVisibleTo(&parent) && inClientArea(*w))
            shown << w;
    }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                faults << u"%1 overlaps %2 in %3"_s.arg(nameOf(*shown[i]), nameOf(*shown[j]),
                                                        nameOf(parent));
    if (const auto* box = qobject_cast<const QGroupBox*>(&parent)) {
        const QRect title = titleRect(*box);
        for (const QWidget* w : shown)
            if (!title.isEmpty() && w->geometry().intersects(title))
                faults << u"%1 reaches into the title of %2"_s.arg(nameOf(*w), nameOf(parent));
    }
    for (const QWidget* w : shown) {
        if (const std::optional<QSize> need = captionNeed(*w))
            if (need->width() > w->width() || need->height() > w->height())
                faults << u"%1 cuts its caption (%2×%3 needed, %4×%5 given)"_s.arg(nameOf(*w))
                              .arg(need->width())
                              .arg(need->height())
                              .arg(w->width())
                              .arg(w->height());
        if (const QString line = lineBrokenByQt(*w); !line.isEmpty())
            faults << u"%1 breaks a line inside its words, as Qt does: %2"_s.arg(nameOf(*w), line);
        if (squeezed(*w))
            faults << u"%1 is squeezed to a few characters a line: %2"_s.arg(
                nameOf(*w), QString(qobject_cast<const QLabel*>(w)->text()).replace(u'\n', u'|'));
        if (const QString text = cutBoxText(*w); !text.isEmpty())
            faults << u"%1 shows its text only in part (%2 wide): %3"_s.arg(nameOf(*w))
                          .arg(w->width())
                          .arg(text);
        collect(*w, faults);
    }
}

} // namespace

ScaledApplicationFont::ScaledApplicationFont(double scale)
    : saved_(QApplication::font()) {
    QFont font = saved_;
    font.setPointSizeF(saved_.pointSizeF() * scale);
    QApplication::setFont(font);
}

ScaledApplicationFont::~ScaledApplicationFont() {
    QApplication::setFont(saved_);
}

QStringList layoutFaults(const QWidget& window, QSize screenSize) {
    QStringList faults;
    if (window.isWindow()) {
        // A desktop of a larger text size has a larger screen in proportion.
        const QSize screen = screenSize * fontScale();
        const QSize framed = framedSize(window);
        if (framed.width() > screen.width() || framed.height() > screen.height())
            faults << u"%1 (%2×%3 with its frame) is larger than a screen of %4×%5"_s
                          .arg(nameOf(window))
                          .arg(framed.width())
                          .arg(framed.height())
                          .arg(screen.width())
                          .arg(screen.height());
    }
    if (const auto* form = qobject_cast<const Form*>(&window)) {
        if (form->returnKey() == Form::ReturnKey::Unsaid)
            faults << nameOf(window) + u" has not said which button Return presses"_s;
        else if (form->returnKey() == Form::ReturnKey::DefaultButton &&
                 (form->defaultButton() == nullptr || !form->defaultButton()->isVisibleTo(form)))
            faults << nameOf(window) + u"'s default button is not shown"_s;
    }
    collect(window, faults);
    return faults;
}

} // namespace ui::testing
