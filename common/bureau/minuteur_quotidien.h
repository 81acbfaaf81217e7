#pragma once
// The daily reminder for people who never log out: a systemd user timer and
// its service, which run "quorisel --notify" every day at a chosen time and,
// with Persistent=true, at the next start after a missed time.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <optional>

namespace MinuteurQuotidien
{

inline constexpr QStringView NomMinuteur = u"fr.sarnik.Quorisel-notify.timer";
inline constexpr QStringView NomService = u"fr.sarnik.Quorisel-notify.service";

// The timer of a notification put off ("Plus tard"): once, then never again.
inline constexpr QStringView NomMinuteurPlusTard = u"fr.sarnik.Quorisel-later.timer";
inline constexpr QStringView NomServicePlusTard = u"fr.sarnik.Quorisel-later.service";

// $XDG_CONFIG_HOME/systemd/user (~/.config by default).
QString dossierUnites();

QString texteMinuteur(QTime heure);
// `programme`: the absolute path of quorisel.
QString texteService(const QString& programme);

// The time of the timer written in `dossier`, none when there is none.
std::optional<QTime> heureDuMinuteur(const QString& dossier = dossierUnites());

// Runs `systemctl --user` with `arguments`: its exit status, -1 when it
// could not run; `sortie` gets what it printed.
using Systemctl = std::function<int(const QStringList& arguments, QString& sortie)>;
// Seam for the tests: an empty function restores the real systemctl.
Systemctl setSystemctl(Systemctl systemctl);

// A user manager runs for this session: the timer can work.
bool gestionnaireActif();

// Writes both units and enables the timer; false with `erreur` set.
bool activer(QTime heure, const QString& programme, QString& erreur,
             const QString& dossier = dossierUnites());
// The one-shot timer at `quand` (local time).
QString TexteMinuteurPlusTard(const QDateTime& quand);
// Writes the one-shot timer and its service, which run "quorisel --notify"
// once at `quand`, and starts the timer (again, if an earlier one waits);
// false with `erreur` set. Not enabled: nothing remains after it ran.
bool ActiverPlusTard(const QDateTime& quand, const QString& programme, QString& erreur,
                     const QString& dossier = dossierUnites());

// Stops and disables the timer, then removes both units.
bool retirer(QString& erreur, const QString& dossier = dossierUnites());

} // namespace MinuteurQuotidien
