#include "features/imports/FrmFileRead.h"

#include "features/imports/ImportTexts.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace imports {

namespace {

QLabel* label(QWidget* window, const QString& text, const QString& name) {
    auto* shown = new QLabel(text, window);
    shown->setObjectName(name);
    return shown;
}

} // namespace

FrmFileRead::FrmFileRead(OpenWindow window, const QString& basicInfoPath) {
    setWindowTitle(openWindowCaption(window));
    setNoDefaultButton();
    auto* layout = new QVBoxLayout(this);
    if (window == OpenWindow::BasicInfo) {
        layout->addWidget(label(this, texts::kReadingBasicInfo.toString(), u"Label1"_s));
        return;
    }
    layout->addWidget(label(this, texts::kReadingSeatingPlan.toString(), u"Label1"_s));
    layout->addWidget(label(this, texts::kUnknownPassword.toString(), u"Label3"_s));
    QLabel* path = label(this, basicInfoPath,
                         window == OpenWindow::ImportSource ? u"Label4"_s : u"LabelFileName"_s);
    path->setWordWrap(true);
    layout->addWidget(path);
    layout->addWidget(label(this, texts::kLookItUp.toString(), u"Label5"_s));
}

} // namespace imports
