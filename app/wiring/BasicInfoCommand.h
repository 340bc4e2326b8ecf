#pragma once

#include <QString>

namespace app {
struct ProgramState;
}

namespace app::wiring {

// The end of work's entry of a saved event into the basic-information management workbook
// (FrmMembersList), on the edited workbook that the per-file save settings hold bound;
// `saveFileName` is the name it is being saved under.
void membersListEntry(ProgramState& state, const QString& saveFileName);

// The assistant's (2-3) "基本情報インポート＆一覧表示" (KonreiJohoGetCmd_Click): a
// basic-information workbook chosen, opened and browsed in FrmKonreiInfoGet.
void basicInfoImport(ProgramState& state);

// The assistant's (3-2) "席次表ファイルの修復（再作成）" (SekijiBookReMakeCmd_Click): another
// seating-plan workbook chosen, opened and bound as the second import source, and the edited
// file re-created from it in FrmKonreiInfoGet2.
void bookRecreation(ProgramState& state);

// The assistant's (3-1) "「2.招待者一覧」の保護修復" (GuestListProtectRepairCmd_Click): the edited
// guest list's formats and lock flags from the master of the mode.
void protectionRepair(ProgramState& state);

} // namespace app::wiring
