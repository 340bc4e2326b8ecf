#pragma once

#include <QColor>
#include <QString>
#include <QStringView>
#include <functional>
#include <initializer_list>
#include <optional>

namespace ui {
class Prompt;
}

// The field-check engine that both per-table windows share: a check run paints the boxes it
// judges, shows the messages, keeps the error flag and, for a page or a copy, counts the errors.
// Each window gives its rules as a table of steps over this engine.
namespace tabledesign {

// A box of a window: its control and, for a control array, its row (0 for a single box).
struct BoxId {
    int control = 0;
    int row = 0;
    friend bool operator==(const BoxId&, const BoxId&) = default;
};

// Raised by a rule that reads a box whose text is not a number.
struct NotANumber {
    BoxId box;
};

class CheckRun {
public:
    using Paint = std::function<void(BoxId, const QColor&)>;

    // `counting`: the run of a page check or a copy, which counts the failed rules; a field check
    // counts nothing. `quiet`: a run that only judges, showing and painting nothing (the check of
    // tables on pages not shown).
    CheckRun(ui::Prompt& prompt, Paint paint, bool counting, bool quiet = false);

    // A step checks one box by rules in order: a failed rule marks the box; a later rule that
    // passes gives the box its entry colour only when no earlier rule of the step failed.
    void beginStep() { stepFailed_ = false; }
    // One rule of the running step: passes when `ok`, else fails with `message` on `box`.
    bool rule(bool ok, BoxId box, QStringView message);

    // A rule failed: its warning, the box magenta, the flag set, one error when counting.
    void fail(BoxId box, QStringView message);
    void fail(std::initializer_list<BoxId> boxes, QStringView message);
    // A rule passed: the box gets its entry colour and the flag is cleared (also the step's).
    void pass(BoxId box);
    void pass(std::initializer_list<BoxId> boxes);
    // A warning that is not counted: the boxes magenta and the message.
    void warn(std::initializer_list<BoxId> boxes, QStringView message);
    // The Yes/No question of an automatic change: the rule's text, an empty line and
    // "自動変更してよろしいですか？". True on Yes. A quiet run answers No.
    bool askChange(QStringView text);
    // The box of a step whose number could not be read.
    void notANumber(BoxId box);
    // Counts an error without a message (a rule whose question follows).
    void countOnly(BoxId box);
    void paint(BoxId box, const QColor& color);
    // The closing message of a counting run: "エラーが　" n "　箇所見つかりましたので…".
    void reportCount();

    // The number of a box's text in single precision; throws NotANumber for `box` otherwise.
    static float number(QStringView text, BoxId box);

    bool failed() const { return failed_; } // the flag: the last rule that set it failed
    int errors() const { return errors_; }
    bool quiet() const { return quiet_; }
    void clearFlag() { failed_ = false; }

private:
    void message(QStringView text);

    ui::Prompt& prompt_;
    Paint paint_;
    bool counting_;
    bool quiet_;
    bool failed_ = false;
    bool stepFailed_ = false;
    int errors_ = 0;
};

} // namespace tabledesign
