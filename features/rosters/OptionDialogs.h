#pragma once

#include "features/rosters/Rosters.h"

namespace rosters {

// The option dialogs as windows: "ご親族名簿の並べ替え設定" (FrmOptionShinzoku),
// "「4.1席札（出力用）」ｼｰﾄ　設定画面" (FrmOptionSekifudaRAV) and "筆耕用・印刷用ファイル作成処理"
// (FrmOptionMakeFile, FrmOptionMakeFileRAV), each shown modally with its controls' names.
// `readPassword` reads sheet 1 D20 again when 設定する is chosen.
class WindowQuestions : public RosterQuestions {
public:
    RelativesChoice relativesOptions(bool form110, RelativesColumn remembered) override;
    bool placeCardOrder() override;
    std::optional<ReportFilesChoice> reportFiles(const ReportFilesProposal& proposal) override;
};

} // namespace rosters
