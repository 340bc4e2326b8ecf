#pragma once

#include "features/maintenance/MaintenanceMenu.h"
#include "ui/kit/Form.h"

namespace maintenance {

// "マスタメンテナンス処理": the maintenance menu's window; every button runs its item of the
// menu, and "終了" ends it.
class FrmMastMent : public ui::Form {
    Q_OBJECT
public:
    explicit FrmMastMent(MaintenanceMenu& menu);

private:
    MaintenanceMenu& menu_;
};

} // namespace maintenance
