#pragma once

// Saving a file so that a failure or a crash in the middle leaves the previous file whole.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>

namespace xl::files {

enum class SaveStep { Open, Write, Commit };

// A test seam: called before each step; a non-zero errno value makes that step fail with it.
using SaveFault = std::function<int(SaveStep)>;

// Writes `contents` to a temporary file in the target's folder, flushes it to disk, gives it the
// old file's owner, group and mode (as far as this user may) and renames it over the old file
// (then syncs the folder). On failure the old file is untouched and no temporary file stays
// behind; the xl::Error names the path and the cause: PermissionDenied (70) for a read-only
// folder or file, PathNotFound (76) for a missing folder, DiskFull (61) for a full disk, else
// ApplicationDefined. A temporary file that a killed save of the same file left is removed first.
void writeFileAtomically(const QString& path, QByteArrayView contents, const SaveFault& fault = {});

// Removes from the folders the temporary files of saves that an ended process of this host left
// (this program's own temporary names only; never a save in progress). Returns their paths.
QStringList sweepInterruptedSaves(const QStringList& folders);

} // namespace xl::files
