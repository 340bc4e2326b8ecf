#include "features/rosters/OptionDialogs.h"

#include "features/rosters/RosterTexts.h"
#include "ui/kit/Form.h"
#include "ui/kit/WindowTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace rosters {
namespace {

template <typename W> W* named(QWidget* parent, const QString& name, const QString& text = {}) {
    W* w = new W(text, parent);
    w->setObjectName(name);
    return w;
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& text) {
    return named<QRadioButton>(parent, name, text);
}

} // namespace

RelativesChoice WindowQuestions::relativesOptions(bool form110, RelativesColumn remembered) {
    ui::Form form;
    form.setObjectName(u"FrmOptionShinzoku"_s);
    form.setWindowTitle(texts::kRelativesOptionsCaption.toString());
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(
        named<QLabel>(&form, u"Label1"_s, u"「ご親族名簿」の並び順を選択して実行してください。"_s));
    auto* keys = new QGroupBox(u"並べ替えのキー"_s, &form);
    auto* keysLayout = new QVBoxLayout(keys);
    QRadioButton* sort[] = {option(keys, u"OptionSort1"_s, u"招待者No.順"_s),
                            option(keys, u"OptionSort2"_s, u"ご親族続柄順"_s),
                            option(keys, u"OptionSort3"_s, u"順位列順"_s)};
    for (QRadioButton* b : sort)
        keysLayout->addWidget(b);
    sort[1]->setChecked(true);
    auto* columns = new QGroupBox(u"親族抽出列の選択"_s, &form);
    auto* columnsLayout = new QVBoxLayout(columns);
    QRadioButton* kin = option(columns, u"OptionShinzokuRetsu1"_s, u"「親戚」列"_s);
    QRadioButton* ceremony = option(columns, u"OptionShinzokuRetsu2"_s, u"「式」列の「親紹」"_s);
    columnsLayout->addWidget(kin);
    columnsLayout->addWidget(ceremony);
    if (form110) {
        remembered = RelativesColumn::Ceremony;
        kin->setEnabled(false);
    }
    (remembered == RelativesColumn::Ceremony ? ceremony : kin)->setChecked(true);
    layout->addWidget(keys);
    layout->addWidget(columns);
    auto* run = named<QPushButton>(&form, u"CommandEnd"_s, u"実行"_s);
    form.setDefaultButton(run);
    layout->addWidget(run);
    QObject::connect(run, &QPushButton::clicked, &form, [&form] {
        form.setCancelled(false);
        form.hide();
    });
    form.showModal();
    RelativesChoice choice;
    choice.order = sort[0]->isChecked()   ? RelativesOrder::ByNumber
                   : sort[2]->isChecked() ? RelativesOrder::ByRank
                                          : RelativesOrder::ByRelationship;
    choice.column = kin->isChecked() ? RelativesColumn::Kin : RelativesColumn::Ceremony;
    return choice;
}

bool WindowQuestions::placeCardOrder() {
    ui::Form form;
    form.setObjectName(u"FrmOptionSekifudaRAV"_s);
    form.setWindowTitle(texts::kPlaceCardOptionsCaption.toString());
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(
        new QLabel(u"「4.1席札（出力用）」のデータ出力順を選択して実行してください。"_s, &form));
    auto* frame = new QGroupBox(u"出力順"_s, &form);
    auto* frameLayout = new QVBoxLayout(frame);
    QRadioButton* first = option(frame, u"OptionSort1"_s, u"１．テーブル番号順"_s);
    frameLayout->addWidget(first);
    // The output is in table-number order whichever is chosen: the two further orders say so and
    // cannot be chosen, rather than stand without a caption.
    for (const auto& [name, caption] : {std::pair{u"OptionSort2"_s, u"２．（未使用）"_s},
                                        std::pair{u"OptionSort3"_s, u"３．（未使用）"_s}}) {
        QRadioButton* unused = option(frame, name, caption);
        unused->setEnabled(false);
        frameLayout->addWidget(unused);
    }
    first->setChecked(true);
    layout->addWidget(frame);
    auto* run = named<QPushButton>(&form, u"CommandEnd"_s, u"実行"_s);
    form.setDefaultButton(run);
    auto* cancel = named<QPushButton>(&form, u"CommandCancel"_s, u"ｷｬﾝｾﾙ"_s);
    layout->addWidget(run);
    layout->addWidget(cancel);
    QObject::connect(run, &QPushButton::clicked, &form, [&form] {
        form.setCancelled(false);
        form.hide();
    });
    QObject::connect(cancel, &QPushButton::clicked, &form, [&form] { form.hide(); });
    return form.showModal();
}

std::optional<ReportFilesChoice> WindowQuestions::reportFiles(const ReportFilesProposal& proposal) {
    ui::Form form;
    form.setObjectName(proposal.form110 ? u"FrmOptionMakeFileRAV"_s : u"FrmOptionMakeFile"_s);
    form.setWindowTitle(texts::kReportFilesCaption.toString());
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(
        new QLabel(u"作成ファイル と パスワード設定の有無 を選択して実行してください。"_s, &form));
    auto* files = new QGroupBox(u"作成ファイル"_s, &form);
    auto* grid = new QGridLayout(files);
    auto* make1 = named<QCheckBox>(files, u"CheckMakeFile1"_s,
                                   u"①筆耕用ファイル　（抽出条件：「招待状」欄が\"○\"の方のみ）"_s);
    auto* name1 = new QLineEdit(proposal.calligraphyName, files);
    name1->setObjectName(u"TextFileName1"_s);
    auto* make2 = named<QCheckBox>(files, u"CheckMakeFile2"_s, u"②印刷用ファイル"_s);
    auto* name2 = new QLineEdit(proposal.printingName, files);
    name2->setObjectName(u"TextFileName2"_s);
    make1->setChecked(true);
    make2->setChecked(proposal.form110);
    QObject::connect(make1, &QCheckBox::toggled, name1, &QLineEdit::setEnabled);
    QObject::connect(make2, &QCheckBox::toggled, name2, &QLineEdit::setEnabled);
    grid->addWidget(make1, 0, 0, 1, 3);
    grid->addWidget(name1, 1, 0, 1, 3);
    grid->addWidget(make2, 2, 0, 1, 3);
    grid->addWidget(name2, 3, 0, 1, 3);
    grid->addWidget(new QLabel(u"※ファイル名は変更することができます。"_s, files), 4, 0, 1, 3);
    grid->addWidget(
        new QLabel(u"※同一ファイル名のファイルが存在するときは上書きされます。"_s, files), 5, 0, 1,
        3);
    grid->addWidget(
        new QLabel(
            u"( 3.席次入力、3.1席次表(印刷用)、4.1席札(出力用)　の３つのシートをコピーします )"_s,
            files),
        6, 0, 1, 3);
    std::array<QComboBox*, 3> keys{};
    std::array<QRadioButton*, 3> ascending{};
    if (!proposal.form110) {
        static const QString kLabels[] = {u"第１ソートキー　=>"_s, u"第２ソートキー　=>"_s,
                                          u"第３ソートキー　=>"_s};
        for (int i = 0; i < 3; ++i) {
            keys[std::size_t(i)] = new QComboBox(files);
            keys[std::size_t(i)]->setObjectName(u"ComboSortKey1_%1"_s.arg(i + 1));
            keys[std::size_t(i)]->addItems(proposal.keyItems);
            keys[std::size_t(i)]->setCurrentIndex(proposal.keys[std::size_t(i)]);
            auto* group = new QButtonGroup(files);
            ascending[std::size_t(i)] = option(files, u"Option1_%1"_s.arg(i + 1), u"昇順"_s);
            QRadioButton* descending = option(files, u"Option2_%1"_s.arg(i + 1), u"降順"_s);
            group->addButton(ascending[std::size_t(i)]);
            group->addButton(descending);
            ascending[std::size_t(i)]->setChecked(true);
            grid->addWidget(new QLabel(kLabels[i], files), 7 + i, 0);
            grid->addWidget(keys[std::size_t(i)], 7 + i, 1);
            auto* directions = new QHBoxLayout;
            directions->addWidget(ascending[std::size_t(i)]);
            directions->addWidget(descending);
            grid->addLayout(directions, 7 + i, 2);
        }
    }
    layout->addWidget(files);
    auto* passwords = new QGroupBox(u"パスワードの設定"_s, &form);
    auto* pw = new QGridLayout(passwords);
    QRadioButton* on = option(passwords, u"OptionPWOn"_s, u"設定する"_s);
    QRadioButton* off = option(passwords, u"OptionPWOff"_s, u"設定しない"_s);
    auto* password = new QLineEdit(proposal.password, passwords);
    password->setObjectName(u"TextFilePassWord"_s);
    password->setEchoMode(QLineEdit::Password);
    password->setReadOnly(true);
    on->setChecked(true);
    QObject::connect(on, &QRadioButton::toggled, password, &QLineEdit::setEnabled);
    pw->addWidget(on, 0, 0);
    pw->addWidget(off, 0, 1);
    pw->addWidget(password, 1, 0, 1, 2);
    pw->addWidget(
        new QLabel(
            u"※パスワードは元の席次表ファイルの「1.ご婚礼情報」ｼｰﾄに入力されているパスワードと同一になります。"_s,
            passwords),
        2, 0, 1, 2);
    pw->addWidget(new QLabel(u"ただし、空白のときは設定されません。"_s, passwords), 3, 0, 1, 2);
    layout->addWidget(passwords);
    auto* run = named<QPushButton>(&form, u"CommandEnd"_s, u"実行"_s);
    form.setDefaultButton(run);
    auto* cancel = named<QPushButton>(&form, u"CommandCancel"_s, u"ｷｬﾝｾﾙ"_s);
    layout->addWidget(run);
    layout->addWidget(cancel);
    QObject::connect(run, &QPushButton::clicked, &form, [&form] {
        form.setCancelled(false);
        form.hide();
    });
    QObject::connect(cancel, &QPushButton::clicked, &form, [&form] { form.hide(); });
    if (!form.showModal())
        return std::nullopt;
    ReportFilesChoice choice;
    choice.calligraphy = make1->isChecked();
    choice.printing = make2->isChecked();
    choice.calligraphyName = name1->text();
    choice.printingName = name2->text();
    choice.password = on->isChecked() ? proposal.password : QString();
    for (int i = 0; i < 3 && !proposal.form110; ++i)
        // "0.なし" sorts by column A, as the key of column 1.
        choice.keys[std::size_t(i)] = {std::max(1, keys[std::size_t(i)]->currentIndex()),
                                       ascending[std::size_t(i)]->isChecked()
                                           ? xl::SortOrder::Ascending
                                           : xl::SortOrder::Descending};
    return choice;
}

} // namespace rosters
