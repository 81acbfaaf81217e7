#pragma once
// The preferences folder "fr.Sarnik.Quorisel Datas" in the user's
// application-data folder.
#include <QString>

namespace Fncts
{

inline constexpr QStringView NomDossierPref = u"fr.Sarnik.Quorisel Datas";
inline constexpr QStringView NomFichierPrefs = u"Quorisel Prefs.txt";
// The former data folder and preferences file, in the user's preferences
// folder.
inline constexpr QStringView NomAncienDossier = u"Quorisel";

// Establishes the preferences folder, creating it at first use and bringing
// over the data of the former location once. The folder when it is usable,
// else "": its caller keeps it and hands it to whoever reads or writes there.
QString defDossAppDataPref();

// The calendar file kept current while Quorisel's events are in the
// desktop's calendar, for other calendars to subscribe to: "Quorisel.ics" in
// the preferences folder; "" without a data folder.
QString CheminCalendrierAbonne();

// "Quorisel Prefs.txt" in `dossier`, or "" without a folder.
QString cheminFichierPrefs(const QString& dossier);

// The preferences file that DefDossAppDataPref would lead to, found without
// creating or moving anything: in the preferences folder, else at the former
// locations. "" when there is none; anything there that may not be read as a
// file (a folder, a FIFO, an unreadable folder on the way) is given, for the
// reader to say why.
QString cheminFichierPrefsLectureSeule();

} // namespace Fncts
