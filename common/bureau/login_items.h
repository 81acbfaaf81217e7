#pragma once
// Whether Quorisel opens at login: the desktop's autostart entry
// $XDG_CONFIG_HOME/autostart/fr.sarnik.Quorisel.desktop (~/.config by
// default), written by the program itself with the safe write.
#include <QString>

#include <functional>

namespace LoginItems
{

inline constexpr QStringView Interroger = u"";
inline constexpr QStringView creer = u"Le_Creer";
// The entry starts the program with --notify: a notification, no window.
inline constexpr QStringView CreerRappel = u"Le_Creer_Rappel";
inline constexpr QStringView Effacer = u"L_Effacer";
// The query's answer when the program is not opened at login.
inline constexpr QStringView Absent = u"-1";

// The running program's path, "" when it cannot be told.
QString cheminProgramme();
// Where the autostart entry is.
QString cheminEntree();

// `action` for the program at `programme`:
//   Interroger  "-1" when the entry is absent (or hidden), "1" otherwise;
//   Creer       writes the entry, which starts `programme` (an absolute path
//               without a control character such as a line break or a tab;
//               the path is only ever data, quoted for the Exec key as the
//               desktop entry format asks);
//   CreerRappel the same with --notify: a notification, no window;
//   Effacer     removes the entry.
// "Ok" after a change, else the reason it failed.
QString ajEffLoginItems(const QString& programme, QStringView action);

using Executeur = std::function<QString(const QString& programme, QStringView action)>;
// Seam: how the action is done; an empty function restores the real one.
Executeur setExecuteur(Executeur executeur);

// The real action (the default executor).
QString executer(const QString& programme, QStringView action);

} // namespace LoginItems
