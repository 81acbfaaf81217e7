#pragma once
// Quorisel's calendar in the desktop's calendar service (Evolution Data
// Server): brought to the events of an iCalendar text by UID, or removed.
// The service's libraries live in a module loaded only here, so that a
// desktop without them loads nothing more and starts nothing. Slow (the bus,
// the service): call from a worker thread.
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace AgendaBureau
{

// The calendar's source in the service: its fixed UID and the name calendar
// applications show.
inline constexpr QStringView UidSource = u"quorisel-calendrier";
inline constexpr QStringView Nom = u"Quorisel";
// The end of the UIDs of Quorisel's events (engine/outputs/calendrier): only
// those are ever removed from the calendar.
inline constexpr QStringView SuffixeUid = u"@quorisel.sarnik.fr";

struct Bilan {
    int ajoutes = 0;
    int modifies = 0;
    int retires = 0;
    bool operator==(const Bilan&) const = default;
};

struct Issue {
    bool reussi = false;
    // Why not, in the user's language or the service's: one line.
    QString raison;
    Bilan bilan;
};

// The folder of the module, beside the program or installed; "" when
// missing.
QString dossierModules();

// Brings the calendar (made when missing) to the VEVENTs of `ics`: adds,
// modifies and removes by UID, touching nothing that did not change.
Issue Synchroniser(const QByteArray& ics, const QString& modules = dossierModules());
// Removes the calendar with its events; a calendar that is not there is
// removed already.
Issue retirer(const QString& modules = dossierModules());

} // namespace AgendaBureau
