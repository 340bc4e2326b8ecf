#include "install/MasterWorkbook.h"

#include "install/DemoEvents.h"
#include "install/GuestFields.h"
#include "install/GuestListLayout.h"
#include "install/MasterLook.h"
#include "install/MasterPages.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace install {

namespace {

constexpr int kSampleGuests = 16;

// The example guests of the sample sheet: the first guests of the mode's first demo event.
void writeSampleGuests(xl::Worksheet& sheet, Mode mode) {
    using namespace guestlist;
    for (const DemoEvent& event : demoEvents()) {
        if (event.mode != mode)
            continue;
        for (int i = 0; i < kSampleGuests && i < int(event.guests.size()); ++i) {
            const QStringList fields = guestFields(event.guests[std::size_t(i)], event);
            const int row = kFirstGuestRow + i;
            for (int f = 0; f < fields.size(); ++f) {
                const auto column = Column(Name + f);
                if (column == TableName || fields[f].isEmpty())
                    continue; // the sample has no table-name column
                xl::Range cell = sheet.cells(row, sampleColumn(column));
                if (column == TableNumber || column == SeatNumber)
                    cell.setValue(fields[f].toInt());
                else
                    cell.setLiteral(fields[f]);
            }
        }
        return;
    }
}

void writeGuide(xl::Worksheet& sheet) {
    const QStringList steps{
        u"①　メインメニューの「ファイル新規作成」で、このマスタから新しい席次表ファイルを作成します。"_s,
        u"②　「1.ご婚礼情報」（宴会は「1.基本情報」）に、お二人のお名前、挙式・披露宴の日時と会場を入力します。"_s,
        u"③　「2.招待者一覧」に招待者を入力します。黄色のセルが入力欄です。「招待者一覧 (ｻﾝﾌﾟﾙ)」が記入例です。"_s,
        u"④　「テーブル設定」でテーブルを配置し、「3.席次入力」シートを作成します。"_s,
        u"⑤　「3.席次入力」の各席に招待者のNo.を入力するか、席次エディタで登録します。"_s,
        u"⑥　「集計＆チェック」で席と招待者一覧を照合し、「7.集計表」に集計します。"_s,
        u"⑦　「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」にテーブルと椅子を描画し、印刷用シートと名簿を作成します。"_s,
        u"⑧　終了時にファイル名とパスワードを付けて保存します。"_s,
        u"※　シートは保護されています。入力欄以外は変更できません。"_s,
        u"※　締日を過ぎると、各シートの上部に警告が表示されます。"_s,
    };
    for (int i = 0; i < steps.size(); ++i)
        sheet.cells(4 + 2 * i, 2).setLiteral(steps[i]);
}

} // namespace

std::shared_ptr<xl::Workbook> buildMaster(xl::Application& app, const WorkbookMap& map, Mode mode,
                                          SheetProtector& protector) {
    const CellMapWriter writer(map, mode);
    return buildWorkbook(
        app, writer,
        [mode](xl::Workbook& book) {
            dressMaster(book);
            setUpMasterPages(book);
            writeGuide(*book.sheet(u"操作ガイド"_s));
            writeSampleGuests(*book.sheet(u"招待者一覧 (ｻﾝﾌﾟﾙ)"_s), mode);
        },
        protector);
}

} // namespace install
