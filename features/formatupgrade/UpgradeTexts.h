#pragma once

#include <QStringView>

namespace formatupgrade::texts {

// Shown after an opening whose upgrade left steps undone: %1 lists the steps.
inline constexpr QStringView kStepsFailed =
    u"ファイル形式の更新を完了できなかった処理があります。（%1）\n\n"
    u"その処理による変更は取り消しました。\n"
    u"次回このファイルを開くときに、もう一度更新します。";

// A step that takes blocks over from the master found no master, or one held open.
inline constexpr QStringView kMasterUnavailable =
    u"マスタファイルが他で使用中か存在しません。\n\n"
    u"最新バージョンのフォーマットに変更できていませんが、処理を続行します。";

} // namespace formatupgrade::texts
