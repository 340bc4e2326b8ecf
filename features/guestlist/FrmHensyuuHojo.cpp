#include "features/guestlist/FrmHensyuuHojo.h"

#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace guestlist {

namespace {

// The tool tips of the buttons, as they tell what each command can do.
const QString kImportGuestsTip =
    u"外部の席次表ファイルの「2.招待者一覧」に入力されている招待者を取込むことができます。"_s;

} // namespace

FrmHensyuuHojo::FrmHensyuuHojo(AssistantCommands commands, bool extendedRights)
    : commands_(std::move(commands)) {
    const AssistantCommands& filled = commands_;
    for (const std::function<void()>* command :
         {&filled.guestListSort, &filled.seatNumberImport, &filled.guestRows,
          &filled.guestListImport, &filled.layoutImport, &filled.basicInfoImport,
          &filled.exportList, &filled.protectionRepair, &filled.bookRecreation,
          &filled.guestOnlyFile, &filled.columnFormats})
        if (!*command)
            throw std::invalid_argument("the assistant was given an empty command");
    setWindowTitle(u"インポート　＆　編集補助"_s);
    setNoDefaultButton();
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* grid = new QGridLayout(this);
    auto label = [this](const QString& text, const QString& name) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    auto arrow = [&label](const QString& name) {
        QLabel* l = label(u"↓"_s, name);
        l->setAlignment(Qt::AlignHCenter);
        return l;
    };
    const AssistantCommands& c = commands_;
    grid->addWidget(label(u"<１．編集対象ファイルの変更処理>"_s, u"Label2"_s), 0, 0);
    grid->addWidget(label(u"<２．インポート・エクスポート>"_s, u"LabelInpport"_s), 0, 1);
    grid->addWidget(arrow(u"Label4"_s), 1, 0);
    grid->addWidget(arrow(u"Label3"_s), 1, 1);
    grid->addWidget(button(u"（1-1） 「2.招待者一覧」の並べ替え　　"_s, u"GuestListSortCmd"_s,
                           c.guestListSort, Hiding::Stays,
                           u"「2.招待者一覧」ｼｰﾄを指定した列を基準に並べ替えることができます。"_s),
                    2, 0);
    grid->addWidget(
        button(
            u"（1-2） 席次ﾚｲｱｳﾄへの席次No.取込　"_s, u"SekijiNoGetCmd"_s, c.seatNumberImport,
            Hiding::Stays,
            u"「2.招待者一覧」ｼｰﾄのﾃｰﾌﾞﾙNo.と座席No.の値を「3.席次入力」ｼｰﾄに取込むことができます。"_s),
        3, 0);
    grid->addWidget(button(u"（1-3） 「2.招待者一覧」の行追加/削除"_s, u"GuestRowAddCmd"_s,
                           c.guestRows, Hiding::Stays,
                           u"「2.招待者一覧」ｼｰﾄの行を追加したり削除することができます。"_s),
                    4, 0);
    grid->addWidget(button(u"（2-1） 招待者リストのインポート　　　　"_s, u"GuestListGetCmd"_s,
                           c.guestListImport, Hiding::ByCommand, kImportGuestsTip),
                    2, 1);
    grid->addWidget(
        button(u"（2-2） レイアウト情報のインポート　　　"_s, u"LayoutGetCmd"_s, c.layoutImport,
               Hiding::BeforeCommand,
               u"外部の席次表ファイルから、テーブルレイアウトの情報を取込むことができます。"_s),
        3, 1);
    grid->addWidget(button(u"（2-3） 基本情報インポート＆一覧表示"_s, u"KonreiJohoGetCmd"_s,
                           c.basicInfoImport, Hiding::BeforeCommand,
                           u"基本情報を既定のファイルから取込むことができます。"_s),
                    4, 1);
    grid->addWidget(
        button(u"（2-4） Velkaroへのエクスポート "_s, u"VelkaroCmd"_s, c.exportList, Hiding::Stays),
        5, 1);
    grid->addWidget(label(u"<３．修復処理>"_s, u"Label5"_s), 5, 0);
    grid->addWidget(arrow(u"Label1"_s), 6, 0);
    grid->addWidget(button(u"（3-1） 「2.招待者一覧」の保護修復　　"_s,
                           u"GuestListProtectRepairCmd"_s, c.protectionRepair, Hiding::Stays),
                    7, 0);
    grid->addWidget(button(u"（3-2） 席次表ファイルの修復（再作成）"_s, u"SekijiBookReMakeCmd"_s,
                           c.bookRecreation, Hiding::BeforeCommand, kImportGuestsTip),
                    8, 0);
    grid->addWidget(
        button(
            u"（2-4） 「招待者取込専用ﾌｧｲﾙ」の作成"_s, u"GuestListOnlyCmd"_s, c.guestOnlyFile,
            Hiding::BeforeCommand,
            u"「2.招待者一覧」シートのみを有効とした、「招待者リスト取込」専用ファイルを作成することができます。"_s),
        6, 1);
    QPushButton* formats = button(u"（9-1） シートの列幅・書式の変更　　 "_s,
                                  u"SyoshikiChangeCmd"_s, c.columnFormats, Hiding::Stays);
    formats->setVisible(extendedRights);
    grid->addWidget(formats, 9, 0);
    // The entry in the bride-and-groom list is hidden as the window was designed: no step shows it.
    QPushButton* membersPut =
        button(u"（2-4） ご婚礼情報の一覧表への保存"_s, u"MembersPutCmd"_s, c.membersPut,
               Hiding::Stays, u"ご婚礼情報を既定のファイルに書き出すことができます。"_s);
    membersPut->setVisible(false);
    grid->addWidget(membersPut, 9, 1);
    auto* end = new QPushButton(u"終了"_s, this);
    end->setObjectName(u"CommandEnd"_s);
    end->setAutoDefault(false);
    connect(end, &QPushButton::clicked, this, [this] {
        ended_ = true;
        unload();
    });
    grid->addWidget(end, 7, 1, Qt::AlignRight);
    setCancelButton(end);

    // The tab order of the window's design.
    QWidget* previous = nullptr;
    for (const QString& name :
         {u"GuestListSortCmd"_s, u"SekijiNoGetCmd"_s, u"GuestRowAddCmd"_s, u"GuestListGetCmd"_s,
          u"LayoutGetCmd"_s, u"KonreiJohoGetCmd"_s, u"MembersPutCmd"_s, u"CommandEnd"_s,
          u"SyoshikiChangeCmd"_s, u"GuestListOnlyCmd"_s, u"VelkaroCmd"_s,
          u"GuestListProtectRepairCmd"_s, u"SekijiBookReMakeCmd"_s}) {
        QWidget* next = findChild<QWidget*>(name);
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

QPushButton* FrmHensyuuHojo::button(const QString& caption, const QString& name,
                                    const std::function<void()>& command, Hiding hiding,
                                    const QString& toolTip) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setToolTip(toolTip);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, command, hiding] {
        if (!command) {
            ui::prompt().message(
                {ui::kNotYetAvailable.toString(), ui::Buttons::Ok, ui::Icon::Information});
            return;
        }
        if (hiding != Hiding::Stays)
            runHidden(command, hiding);
        else
            command();
    });
    return b;
}

void FrmHensyuuHojo::runHidden(const std::function<void()>& command, Hiding hiding) {
    const QPointer<FrmHensyuuHojo> self(this);
    // Hidden, the assistant ends its modal show; shown again at the command's end, it is shown
    // modally once more (showUntilEnded).
    if (hiding == Hiding::BeforeCommand)
        hide();
    command();
    if (self && !ended_ && isHidden())
        show();
}

void FrmHensyuuHojo::showUntilEnded() {
    const QPointer<FrmHensyuuHojo> self(this);
    for (;;) {
        showModal();
        if (!self || ended_ || !isVisible())
            return;
        // Shown again by the command that hid it: hidden once more, so that the next modal show
        // makes it modal (a window already shown takes no modality).
        hide();
    }
}

} // namespace guestlist
