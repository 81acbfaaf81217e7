#pragma once
// Whether Quorisel opens at login, through the script "AjEffLoginItems"
// among the resources, run with the program's path and an action as its argv.
#include <QString>

#include <functional>

namespace LoginItems
{

inline constexpr QStringView Interroger = u"";
inline constexpr QStringView Creer = u"Le_Creer";
// The entry starts the program with --notify: a notification, no window.
inline constexpr QStringView CreerRappel = u"Le_Creer_Rappel";
inline constexpr QStringView Effacer = u"L_Effacer";
// The query's answer when the program is not opened at login.
inline constexpr QStringView Absent = u"-1";

// The resource "resources/AjEffLoginItems" (common/ressources.h); "" when missing.
QString CheminScript();
// The running program's path, "" when it cannot be told.
QString CheminProgramme();

// Runs the script with (`programme`, `action`); its answer, trimmed. A script
// that cannot be run, fails or hangs answers its error text, or "" for none.
QString AjEffLoginItems(const QString& programme, QStringView action);

using Executeur = std::function<QString(const QString& programme, QStringView action)>;
// Seam: how the script is run; an empty function restores the real script.
Executeur SetExecuteur(Executeur executeur);

// The real run of `script` (the default executor).
QString LancerScript(const QString& script, const QString& programme, QStringView action);

} // namespace LoginItems
