#include "features/guestlist/FrmHensyuuHojo.h"

#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace guestlist {

FrmHensyuuHojo::FrmHensyuuHojo(AssistantCommands commands, bool extendedRights)
    : commands_(std::move(commands)) {
    setWindowTitle(u"インポート　＆　編集補助"_s);
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* grid = new QGridLayout(this);
    auto label = [this](const QString& text, const QString& name) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    const AssistantCommands& c = commands_;
    grid->addWidget(label(u"<１．編集対象ファイルの変更処理>"_s, u"Label2"_s), 0, 0);
    grid->addWidget(label(u"<２．インポート・エクスポート>"_s, u"LabelInpport"_s), 0, 1);
    grid->addWidget(button(u"（1-1） 「2.招待者一覧」の並べ替え"_s, u"GuestListSortCmd"_s,
                           c.guestListSort, false),
                    1, 0);
    grid->addWidget(button(u"（1-2） 席次ﾚｲｱｳﾄへの席次No.取込"_s, u"SekijiNoGetCmd"_s,
                           c.seatNumberImport, false),
                    2, 0);
    grid->addWidget(
        button(u"（1-3） 「2.招待者一覧」の行追加/削除"_s, u"GuestRowAddCmd"_s, c.guestRows, false),
        3, 0);
    grid->addWidget(button(u"（2-1） 招待者リストのインポート"_s, u"GuestListGetCmd"_s,
                           c.guestListImport, true),
                    1, 1);
    grid->addWidget(
        button(u"（2-2） レイアウト情報のインポート"_s, u"LayoutGetCmd"_s, c.layoutImport, true), 2,
        1);
    grid->addWidget(button(u"（2-3） 基本情報インポート＆一覧表示"_s, u"KonreiJohoGetCmd"_s,
                           c.basicInfoImport, true),
                    3, 1);
    grid->addWidget(
        button(u"（2-4） Velkaroへのエクスポート"_s, u"VelkaroCmd"_s, c.exportList, false), 4, 1);
    grid->addWidget(label(u"<３．修復処理>"_s, u"Label5"_s), 4, 0);
    grid->addWidget(button(u"（3-1） 「2.招待者一覧」の保護修復"_s, u"GuestListProtectRepairCmd"_s,
                           c.protectionRepair, false),
                    5, 0);
    grid->addWidget(button(u"（3-2） 席次表ファイルの修復（再作成）"_s, u"SekijiBookReMakeCmd"_s,
                           c.bookRecreation, true),
                    6, 0);
    grid->addWidget(button(u"（2-4） 「招待者取込専用ﾌｧｲﾙ」の作成"_s, u"GuestListOnlyCmd"_s,
                           c.guestOnlyFile, true),
                    5, 1);
    QPushButton* formats = button(u"（9-1） シートの列幅・書式の変更"_s, u"SyoshikiChangeCmd"_s,
                                  c.columnFormats, false);
    formats->setVisible(extendedRights);
    grid->addWidget(formats, 7, 0);
    auto* end = new QPushButton(u"終了"_s, this);
    end->setObjectName(u"CommandEnd"_s);
    end->setAutoDefault(false);
    connect(end, &QPushButton::clicked, this, [this] {
        ended_ = true;
        unload();
    });
    grid->addWidget(end, 6, 1, Qt::AlignRight);
    setCancelButton(end);
}

QPushButton* FrmHensyuuHojo::button(const QString& caption, const QString& name,
                                    const std::function<void()>& command, bool hideWhileRunning) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, command, hideWhileRunning] {
        if (!command) {
            ui::prompt().message(
                {ui::kNotYetAvailable.toString(), ui::Buttons::Ok, ui::Icon::Information});
            return;
        }
        if (hideWhileRunning)
            runHidden(command);
        else
            command();
    });
    return b;
}

void FrmHensyuuHojo::runHidden(const std::function<void()>& command) {
    // Hiding a modal window ends its modality: the assistant stays, out of reach, behind the
    // command's own dialogs.
    setEnabled(false);
    command();
    setEnabled(true);
}

void FrmHensyuuHojo::showUntilEnded() {
    const QPointer<FrmHensyuuHojo> self(this);
    do
        showModal();
    while (self && !self->ended_ && self->isVisible());
}

} // namespace guestlist
