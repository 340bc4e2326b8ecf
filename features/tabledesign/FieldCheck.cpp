#include "features/tabledesign/FieldCheck.h"

#include "features/tabledesign/TableDesignTexts.h"
#include "features/tabledesign/TableFamilies.h"
#include "ui/kit/Prompt.h"
#include "workbook/numbers/PanelNumbers.h"

namespace tabledesign {

CheckRun::CheckRun(ui::Prompt& prompt, Paint paint, bool counting, bool quiet)
    : prompt_(prompt)
    , paint_(std::move(paint))
    , counting_(counting)
    , quiet_(quiet) {}

void CheckRun::message(QStringView text) {
    if (!quiet_)
        prompt_.message({text.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
}

void CheckRun::paint(BoxId box, const QColor& color) {
    if (!quiet_ && paint_)
        paint_(box, color);
}

bool CheckRun::rule(bool ok, BoxId box, QStringView text) {
    if (!ok)
        fail(box, text);
    else if (!stepFailed_) {
        pass(box);
    }
    return ok;
}

void CheckRun::fail(BoxId box, QStringView text) {
    fail({box}, text);
}

void CheckRun::fail(std::initializer_list<BoxId> boxes, QStringView text) {
    message(text);
    for (const BoxId& box : boxes)
        paint(box, kFailedColor);
    failed_ = true;
    stepFailed_ = true;
    if (counting_)
        ++errors_;
}

void CheckRun::pass(BoxId box) {
    pass({box});
}

void CheckRun::pass(std::initializer_list<BoxId> boxes) {
    for (const BoxId& box : boxes)
        paint(box, kEntryColor);
    failed_ = false;
    stepFailed_ = false;
}

void CheckRun::warn(std::initializer_list<BoxId> boxes, QStringView text) {
    for (const BoxId& box : boxes)
        paint(box, kFailedColor);
    message(text);
}

bool CheckRun::askChange(QStringView text) {
    if (quiet_)
        return false;
    const QString question =
        text.toString() + QStringLiteral("\r\n\r\n") + texts::kAutoChange.toString();
    return prompt_.message({question, ui::Buttons::YesNo, ui::Icon::Information}) ==
           ui::Answer::Yes;
}

void CheckRun::notANumber(BoxId box) {
    paint(box, kFailedColor);
    message(texts::kNotANumber);
    failed_ = true;
    if (counting_)
        ++errors_;
}

void CheckRun::countOnly(BoxId box) {
    paint(box, kFailedColor);
    failed_ = true;
    stepFailed_ = true;
    if (counting_)
        ++errors_;
}

void CheckRun::reportCount() {
    message(texts::kErrorCountFirst.toString() + QString::number(errors_) +
            texts::kErrorCountLast.toString());
    failed_ = true;
}

float CheckRun::number(QStringView text, BoxId box) {
    const auto value = numbers::singleLength(text);
    if (!value)
        throw NotANumber{box};
    return *value;
}

} // namespace tabledesign
