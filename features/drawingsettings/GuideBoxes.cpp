#include "features/drawingsettings/GuideBoxes.h"

#include "ui/kit/InputMarks.h"

#include <QGroupBox>
#include <QLineEdit>

namespace drawingsettings {
namespace {

constexpr long kGuideEntryColor = 0x0080FFFF;  // light yellow: typed
constexpr long kGuideLockedColor = 0x00FFC0C0; // light blue: locked

} // namespace

QLineEdit* guideEntryBox(QWidget* parent, const QString& name, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    ui::setBoxColor(*box, ui::colorFromNumber(kGuideEntryColor));
    return box;
}

QGroupBox* guideFrame(const QString& name, const QString& title, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    return frame;
}

void setGuideBoxLocked(QLineEdit& box, bool locked) {
    box.setReadOnly(locked);
    ui::setBoxColor(box, ui::colorFromNumber(locked ? kGuideLockedColor : kGuideEntryColor));
}

} // namespace drawingsettings
