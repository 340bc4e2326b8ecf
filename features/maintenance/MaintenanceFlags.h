#pragma once

#include <QString>

namespace maintenance {

// What master maintenance changed, carried to the menu's end and to the end of work. Each master
// flag says that the master was saved with such a change: a change discarded or lost to a failure
// sets none, and a later visit that discards leaves an earlier saved change marked.
struct MaintenanceFlags {
    bool dishes = false;      // flgMastChgRyouri
    bool gifts = false;       // flgMastChgHiki
    bool venues = false;      // flgMastChgShikijo
    bool dates = false;       // flgMastChgShimebi
    bool formats = false;     // flgMastChgSyoshiki
    bool customised = false;  // flgMastChgCustom
    bool mustRestart = false; // flgMustRestart: never cleared
    // flgSekijiRedraw: the edited file's dish or gift symbols were written, so that its
    // seat-input sheet must be redrawn.
    bool sekijiRedraw = false;
    // The folders and master name that the environment settings hand to the end of work; empty
    // when not changed. The master name carries its leading "/".
    QString newIniBookFolder, newOrgFolder, newOrgFileName, newEditFolder;

    bool masterChanged() const {
        return dishes || gifts || venues || dates || formats || customised;
    }
};

} // namespace maintenance
