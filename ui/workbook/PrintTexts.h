#pragma once

#include <QStringView>

namespace ui {

// The captions and messages of printing from the workbook window.
inline constexpr QStringView kPreviewCaption = u"印刷プレビュー";
inline constexpr QStringView kPrintCaption = u"印刷…";
inline constexpr QStringView kSavePdfCaption = u"PDF保存";
inline constexpr QStringView kPreviousPageCaption = u"前のページ";
inline constexpr QStringView kNextPageCaption = u"次のページ";
inline constexpr QStringView kClosePreviewCaption = u"閉じる";
inline constexpr QStringView kPageOfPages = u"%1 / %2 ページ";
inline constexpr QStringView kPdfFilter = u"PDF ファイル (*.pdf)";

inline constexpr QStringView kNothingToPrint =
    u"印刷する内容がありません。シートにデータまたは印刷範囲がありません。";
inline constexpr QStringView kSheetNotMade =
    u"「%1」シートがまだありません。先にこのシートを作成してから、印刷プレビューを開いてください。";
inline constexpr QStringView kNoPageInRange =
    u"選んだページ（%1～%2 ページ）はありません。この印刷は全部で %3 "
    u"ページです。何も印刷していません。"
    u"印刷するページを選び直してください。";
// The odd or even pages chosen, of all pages (%1) or of a range: "2～2 ページの偶数ページ".
inline constexpr QStringView kNoPageInSet =
    u"選んだページ（%1）はありません。この印刷は全部で %2 ページです。何も印刷していません。"
    u"印刷するページを選び直してください。";
inline constexpr QStringView kOddPages = u"奇数ページ";
inline constexpr QStringView kEvenPages = u"偶数ページ";
inline constexpr QStringView kPagesOfRange = u"%1～%2 ページの%3";
inline constexpr QStringView kPageListUnreadable =
    u"「%1」は印刷するページとして読めません。ページ番号をコンマで区切り、続くページは最初と最後を"
    u"ハイフンでつないでください（例: 1-3,5）。";
inline constexpr QStringView kPdfReplaceQuestion = u"「%1」は既にあります。置き換えますか？";
inline constexpr QStringView kPdfCannotCreate =
    u"PDF ファイルを作成できません。保存先のフォルダーが読み取り専用か、書き込む権限がありません。"
    u"別のフォルダーを選んでください。";
inline constexpr QStringView kPdfCannotWrite =
    u"PDF ファイルを最後まで書き込めませんでした。ディスクの空き容量が足りない可能性があります。"
    u"ファイルは保存されていません。";
inline constexpr QStringView kPrinterFailed =
    u"プリンターで印刷できませんでした。プリンターの電源、接続と用紙を確認してから、もう一度"
    u"印刷してください。";
inline constexpr QStringView kPrintJobFailed =
    u"プリンターが印刷の途中で止まったため、最後まで印刷できませんでした。プリンターの電源、接続と"
    u"用紙を確認してから、もう一度印刷してください。";

inline constexpr QStringView kPrinterLacksPaper =
    u"選んだプリンターには、シートの用紙サイズの用紙がありません。何も印刷していません。その用紙を"
    u"使えるプリンターを選ぶか、ページ設定で用紙を変えてから、もう一度印刷してください。";

} // namespace ui
