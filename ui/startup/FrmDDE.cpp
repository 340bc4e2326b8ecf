#include "ui/startup/FrmDDE.h"

#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// A request message: its first line, the path in brackets and its question, empty lines between.
QString requestMessage(const QString& firstLine, const QString& path, const QString& lastLine) {
    return joinLines({firstLine, QString(), u"( "_s + path + u" )"_s, QString(), lastLine});
}

QString openConfirmation(const QString& path) {
    return requestMessage(u"Salomarからファイルオープン指示が発行されました。"_s, path,
                          u"ファイルを開いてもよろしいですか？"_s);
}

} // namespace

FrmDDE::FrmDDE(platform::OpenRequestStore& store)
    : store_(store)
    , setFileName_(new QLineEdit(u"Text1"_s, this)) {
    setObjectName(u"FrmDDE"_s);
    setNoDefaultButton();
    setWindowTitle(u"FrmDDE"_s);
    setFileName_->setObjectName(QLatin1StringView(platform::protocol::kSetFileNameItem));
    connect(setFileName_, &QLineEdit::textChanged, this, &FrmDDE::setFileNameChanged);
}

void FrmDDE::handle(const platform::OpenRequest& request) {
    if (request.kind == platform::OpenRequest::Kind::Execute)
        linkExecute(request.text);
    else
        poke(request.item, request.text);
}

void FrmDDE::linkExecute(const QString& path) {
    if (path.isEmpty())
        return;
    if (store_.isFull()) {
        prompt().message(
            {requestMessage(u"Salomarからのファイルオープン指示は１００回までに制限しています。"_s,
                            path,
                            u"既に１００回を超えましたので、一旦、Tavolinを終了してください。"_s),
             Buttons::OkCancel, Icon::Exclamation});
        return;
    }
    if (prompt().message({openConfirmation(path), Buttons::YesNo, Icon::Exclamation}) !=
        Answer::Yes)
        return;
    store_.append(path);
    splitRequestFileName();
    if (guestFileOpen_)
        guestFileOpen_();
    else
        qCWarning(platform::lcOpenRequests) << "no main window to open" << path;
}

void FrmDDE::poke(const QString& item, const QString& text) {
    if (item != setFileName_->objectName()) {
        qCWarning(platform::lcOpenRequests) << "poke of an unknown item refused:" << item;
        return;
    }
    setFileName_->setText(text);
}

void FrmDDE::setFileNameChanged(const QString& text) {
    if (text.isEmpty() || text == store_.currentPath())
        return;
    if (prompt().message({openConfirmation(text), Buttons::YesNo, Icon::Information}) ==
        Answer::Yes)
        store_.setCurrentPath(text);
    else
        setFileName_->clear();
}

void FrmDDE::splitRequestFileName() {
    // The environment workbook in use stays as it is: the one open is the one the commands bind.
    store_.splitCurrentFileName();
}

} // namespace ui
