#include "install/EnvironmentWorkbook.h"

#include "install/ExportHeadings.h"
#include "install/JoinedChartTemplates.h"
#include "install/PrintSheetTemplates.h"
#include "install/SeatBlockTemplates.h"
#include "install/SheetStyle.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace install {

namespace {

// Paragraphs written one a row from `firstRow` of column B.
void writeParagraphs(xl::Worksheet& sheet, int firstRow, const QStringList& paragraphs) {
    for (int i = 0; i < paragraphs.size(); ++i)
        sheet.cells(firstRow + i, 2).setLiteral(paragraphs[i]);
}

void dressEnvironmentSettings(xl::Worksheet& sheet) {
    style::columnWidths(sheet, {{u"A", 2}, {u"B", 4}, {u"C", 52}, {u"D", 14}, {u"E", 4}});
    style::heading(sheet.range(u"B2"), 14);
    for (QStringView heading : {u"B7", u"B13", u"B33", u"B128", u"B143", u"B173", u"B200", u"B210"})
        style::heading(sheet.range(heading));
    for (QStringView block : {u"C8:D12", u"C14:D32", u"C34:D63", u"C129:D140", u"C144:D172",
                              u"C174:D182", u"C201:D206", u"C211:D214"}) {
        style::grid(sheet.range(block));
    }
    for (QStringView values : {u"D8:D12", u"D14:D32", u"D34:D63", u"D129:D140", u"D144:D172",
                               u"D174:D182", u"D201:D206", u"D211:D214"}) {
        style::fill(sheet.range(values), style::kInputFill);
        sheet.range(values).setHorizontalAlignment(xl::HAlign::Center);
    }
    // The palette's names show their colour.
    for (int row = 34; row <= 63; ++row) {
        const std::uint32_t rgb = sheet.cells(row, 4).value().text().mid(2).toUInt(nullptr, 16);
        sheet.cells(row, 2).interior().setColor(xl::rgbToColorNumber(rgb));
        sheet.cells(row, 2).interior().setPattern(xl::Pattern::Solid);
    }
}

// The six caption cells of the template blocks that start-up formats while "管理" A1 is empty;
// the version stamp in A1 says they are formatted already.
void dressTemplates(xl::Worksheet& sheet) {
    style::heading(sheet.range(u"B3"));
    style::heading(sheet.range(u"B1001"));
    for (QStringView area : {u"AP20:AT21", u"AP200:AT201", u"AP400:AT401", u"BQ20:BU21",
                             u"BQ230:BU231", u"BQ450:BU451"}) {
        xl::Range range = sheet.range(area);
        range.setWrapText(false);
        range.setOrientation(0);
        range.setAddIndent(false);
        range.setIndentLevel(0);
        range.setShrinkToFit(true);
        range.setReadingOrder(xl::ReadingOrder::Context);
        style::merge(range);
    }
}

void dressTerms(xl::Worksheet& sheet) {
    style::areaFont(sheet, u"A1:E69", style::kPMincho, 11);
    style::columnWidths(sheet, {{u"A", 2}, {u"B", 100}});
    style::heading(sheet.range(u"B2"), 16);
    writeParagraphs(
        sheet, 4,
        {u"第１条（目的）　本規約は、本ソフトウェアを式場・ホテルにおける婚礼および宴会の席次表作成に利用する際の条件を定めます。"_s,
         u"第２条（利用者）　本ソフトウェアは、導入された施設のプランナーおよび宴会担当者が業務のために利用できます。"_s,
         u"第３条（お客様情報）　招待者の氏名・住所等の個人情報は、施設の個人情報保護方針に従って取り扱ってください。"_s,
         u"第４条（パスワード）　シート保護およびメンテナンス用のパスワードは、管理者以外に知らせないでください。"_s,
         u"第５条（バックアップ）　作成した席次表ファイルは、定期的に別の場所へ保存してください。"_s,
         u"第６条（禁止事項）　本ソフトウェアの複製・再配布・改変による第三者への提供を禁止します。"_s,
         u"第７条（免責）　本ソフトウェアの利用により生じた損害について、提供者は故意または重大な過失がある場合を除き責任を負いません。"_s,
         u"第８条（改定）　本規約は、事前の通知により改定されることがあります。"_s});
    sheet.range(u"D67:D69").setHorizontalAlignment(xl::HAlign::Right);
}

void dressIntroduction(xl::Worksheet& sheet) {
    style::columnWidths(sheet, {{u"A", 2}, {u"B", 100}});
    style::heading(sheet.range(u"B2"), 16);
    writeParagraphs(
        sheet, 4,
        {u"このファイルは席次表作成システムの環境設定ファイルです。システムの起動中は開いたままにしてください。"_s,
         u"「環境設定」シートには、テーブルと椅子の色、レイアウトの初期値、招待者一覧の項目などの設定があります。"_s,
         u"設定の変更は、メインメニューの「マスタメンテナンス」から行ってください。このファイルを直接編集しないでください。"_s,
         u"「管理」シートには、席次入力シートの作成に使うひな形が入っています。"_s,
         u"新しい席次表ファイルは、婚礼モードでは「Marivela(OrgV4).xlsx」、宴会モードでは「Festeria(OrgBQV4).xlsx」から作成されます。"_s,
         u"初めてお使いのときは、データフォルダのデモファイル（Demo-婚礼-配列型.xlsx など）で操作をお試しください。"_s});
}

} // namespace

std::shared_ptr<xl::Workbook> buildEnvironmentWorkbook(xl::Application& app, const WorkbookMap& map,
                                                       SheetProtector& protector) {
    const CellMapWriter writer(map, std::nullopt);
    return buildWorkbook(
        app, writer,
        [](xl::Workbook& book) {
            dressEnvironmentSettings(*book.sheet(u"環境設定"_s));
            layOutSeatBlockTemplates(*book.sheet(u"管理"_s));
            layOutPrintSheetTemplates(*book.sheet(u"管理"_s));
            layOutJoinedChartTemplates(*book.sheet(u"管理"_s));
            dressTemplates(*book.sheet(u"管理"_s));
            writeExportHeadings(*book.sheet(u"管理"_s));
            dressTerms(*book.sheet(u"ご利用規約"_s));
            dressIntroduction(*book.sheet(u"はじめに"_s));
            book.setActiveSheet(*book.sheet(u"はじめに"_s));
        },
        protector);
}

} // namespace install
