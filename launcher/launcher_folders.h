// The launcher's three folders, decided by location/data_location.h for its own folder:
// where its read-only data lives (DATA/, K3TOOL.NL, INTRO.DAT, K3Tool.ini), where its
// record files live (K3Tool.cfg, K3.hsc, K3.sav, the exchange's transfer and news
// files) and where the files kept beside the program live (PROXY.INI). In a writable
// portable folder these are the launcher's folder, its DATA/SAVE/ (found as FindDataFile
// finds it) and the launcher's folder again, exactly as before. Every result ends in '/'.
// An installed launcher without a usable user folder has no record folder in this run:
// RecordDir and BesideProgramRecordDir are then empty and nothing is stored.
#pragma once

#include <QString>

namespace k3::launcher {

QString ReadOnlyDataDir(const QString& launcherDir);
QString RecordDir(const QString& launcherDir);
QString BesideProgramRecordDir(const QString& launcherDir);
// Why nothing is stored in this run, naming the folder that could not be used; empty
// when there is a record folder.
QString RecordsNotStoredReason(const QString& launcherDir);

}  // namespace k3::launcher
