#include "app/startup/FrmMastPassWord.h"

#include "app/access/PasswordVerifier.h"
#include "app/state/SharedState.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/Twips.h"
#include "workbook/binding/EnvironmentFileScope.h"
#include "xl/core/Error.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace app {

namespace {

// A maintenance password that an older installation keeps in clear is replaced by its verifier
// once it has been accepted: in the settings (which the end of work writes to the path file) and
// in "環境設定" D8, saved at once.
void replaceClearPassword(ProgramState& state) {
    const QString verifier = storedForm(state.pathFile.mastPassword);
    state.pathFile.mastPassword = verifier;
    try {
        binding::EnvironmentFileScope environment(state.bindings);
        environment.settings().range(u"D8").setLiteral(verifier);
        xl::Workbook& book = state.bindings.environment.workbook();
        environment.release();
        book.save();
    } catch (const xl::Error&) {
        // D8 keeps the clear password until the next acceptance or the environment settings'
        // save; the path file takes the verifier at the end of work all the same.
    }
}

} // namespace

FrmMastPassWord::FrmMastPassWord(ProgramState& state)
    : state_(state)
    , text1_(new QLineEdit(this)) {
    setObjectName(u"FrmMastPassWord"_s);
    setWindowTitle(u"PassWord"_s);
    // Laid out by Qt's layouts, so that the caption shows whole at any font size.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::twipsToPixels(240), ui::twipsToPixels(180),
                               ui::twipsToPixels(240), ui::twipsToPixels(120));

    auto* label = new QLabel(u"パスワードを入力してください。"_s, this);
    label->setObjectName(u"Label1"_s);
    layout->addWidget(label);
    text1_->setObjectName(u"Text1"_s);
    text1_->setEchoMode(QLineEdit::Password);
    text1_->setMinimumWidth(ui::twipsToPixels(3720));
    layout->addWidget(text1_);

    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"CommandOK"_s);
    setDefaultButton(ok);
    connect(ok, &QPushButton::clicked, this, &FrmMastPassWord::commandOkClicked);

    auto* back = new QPushButton(u"戻る"_s, this);
    back->setObjectName(u"CommandCancel"_s);
    connect(back, &QPushButton::clicked, this, &FrmMastPassWord::unload);
    setCancelButton(back);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {ok, back}) {
        button->setMinimumSize(ui::twipsToPixels(1275), ui::twipsToPixels(375));
        buttons->addWidget(button);
    }
    layout->addSpacing(ui::twipsToPixels(120));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmMastPassWord::commandOkClicked() {
    const QString typed = text1_->text();
    const QString& configured = state_.pathFile.mastPassword;
    const MaintenanceCodes& codes = state_.maintenanceCodes;
    MaintenanceRights& rights = state_.rights;
    if (configured.isEmpty() ? matchesCode(codes.defaultCode, typed)
                             : matchesCode(configured, typed)) {
        if (!configured.isEmpty() && !isVerifier(configured))
            replaceClearPassword(state_);
        rights.passwordOk = true;
        setCancelled(false);
        unload();
        return;
    }
    if (matchesCode(codes.debug, typed))
        state_.debugMode = true;
    if (matchesCode(codes.extendedRights, typed)) {
        rights.passwordOk = rights.extended = true;
    } else if (matchesCode(codes.fullRights, typed)) {
        rights.passwordOk = rights.extended = rights.full = true;
    } else {
        ui::prompt().message({u"パスワードが間違っています。再度入力してください。"_s,
                              ui::Buttons::Ok, ui::Icon::Exclamation});
        text1_->clear();
        return;
    }
    setCancelled(false);
    unload();
}

void FrmMastPassWord::closeBoxClicked() {
    unload(); // the close box acts as 戻る
}

} // namespace app
