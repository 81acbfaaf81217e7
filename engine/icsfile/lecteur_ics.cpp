#include "engine/icsfile/lecteur_ics.h"

#include <QFile>
#include <QTimeZone>

#include <libical/ical.h>

#include <memory>
#include <optional>

namespace
{

struct LibererComposant {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Composant = std::unique_ptr<icalcomponent, LibererComposant>;

// A year before this, or one the file marks as left out (Apple's
// X-APPLE-OMIT-YEAR), is a placeholder of a date without a year.
constexpr int PremiereAnneeReelle = 1605;

bool AnneeOmise(icalcomponent* ev)
{
    icalproperty* p = icalcomponent_get_first_property(ev, ICAL_DTSTART_PROPERTY);
    for (icalparameter* x = p ? icalproperty_get_first_parameter(p, ICAL_X_PARAMETER) : nullptr; x;
         x = icalproperty_get_next_parameter(p, ICAL_X_PARAMETER)) {
        const char* nom = icalparameter_get_xname(x);
        if (nom && qstricmp(nom, "X-APPLE-OMIT-YEAR") == 0) return true;
    }
    return false;
}

// A rule that repeats every year, on the first occurrence's day.
bool RepeteChaqueAnnee(icalcomponent* ev)
{
    icalproperty* p = icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY);
    if (!p) return false;
    const icalrecurrencetype r = icalproperty_get_rrule(p);
    return r.freq == ICAL_YEARLY_RECURRENCE && r.interval <= 1;
}

QString resume(icalcomponent* ev)
{
    const char* texte = icalcomponent_get_summary(ev);
    if (!texte) return {};
    return QString::fromUtf8(texte).simplified();
}

// A timed start in local time: converted from UTC or from its time zone
// (the file's own or a system one of that name), as written when floating.
QDateTime DebutLocal(icaltimetype t, icalcomponent* ev)
{
    const QDate jour(t.year, t.month, t.day);
    const QTime heure(t.hour, t.minute, t.second);
    if (icaltime_is_utc(t)) return QDateTime(jour, heure, QTimeZone::utc()).toLocalTime();
    if (t.zone)
        return QDateTime::fromSecsSinceEpoch(qint64(icaltime_as_timet_with_zone(t, t.zone)));
    icalproperty* p = icalcomponent_get_first_property(ev, ICAL_DTSTART_PROPERTY);
    icalparameter* tzid = p ? icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER) : nullptr;
    if (tzid && icalparameter_get_tzid(tzid)) {
        const QTimeZone zone(QByteArray(icalparameter_get_tzid(tzid)));
        if (zone.isValid()) return QDateTime(jour, heure, zone).toLocalTime();
    }
    return QDateTime(jour, heure);
}

std::optional<EvenementIcs> evenement(icalcomponent* ev)
{
    if (icalcomponent_get_status(ev) == ICAL_STATUS_CANCELLED) return std::nullopt;
    const icaltimetype t = icalcomponent_get_dtstart(ev);
    if (icaltime_is_null_time(t) || !QDate::isValid(t.year, t.month, t.day)) return std::nullopt;
    EvenementIcs e;
    e.resume = resume(ev);
    if (e.resume.isEmpty()) return std::nullopt;
    e.jour = QDate(t.year, t.month, t.day);
    if (icaltime_is_date(t)) {
        e.annuel = RepeteChaqueAnnee(ev);
        e.anneeReelle = t.year >= PremiereAnneeReelle && !AnneeOmise(ev);
        return e;
    }
    if (!QTime::isValid(t.hour, t.minute, t.second)) return std::nullopt;
    e.debut = DebutLocal(t, ev);
    if (!e.debut.isValid()) return std::nullopt;
    e.jour = e.debut.date();
    return e;
}

void LireEvenements(icalcomponent* calendrier, QList<EvenementIcs>& evenements)
{
    for (icalcomponent* ev = icalcomponent_get_first_component(calendrier, ICAL_VEVENT_COMPONENT);
         ev; ev = icalcomponent_get_next_component(calendrier, ICAL_VEVENT_COMPONENT)) {
        // A changed occurrence of a repeated event (RECURRENCE-ID) is not an event of its own.
        if (icalcomponent_get_first_property(ev, ICAL_RECURRENCEID_PROPERTY)) continue;
        if (std::optional<EvenementIcs> e = evenement(ev)) evenements.append(std::move(*e));
    }
}

} // namespace

LectureIcs LireTexteIcs(QByteArrayView octets)
{
    LectureIcs lecture;
    // libical reads a C string: the text up to a NUL byte, which no calendar holds.
    const QByteArray texte = octets.toByteArray();
    if (texte.contains('\0') || !texte.contains("BEGIN:VCALENDAR")) {
        lecture.statut = LectureIcs::Statut::PasUnCalendrier;
        return lecture;
    }
    // Errors are reported in the components, never by ending the program.
    icalerror_set_errors_are_fatal(0);
    const Composant racine(icalparser_parse_string(texte.constData()));
    icalerror_clear_errno();
    if (!racine) {
        lecture.statut = LectureIcs::Statut::PasUnCalendrier;
        return lecture;
    }
    if (icalcomponent_isa(racine.get()) == ICAL_VCALENDAR_COMPONENT) {
        LireEvenements(racine.get(), lecture.evenements);
        return lecture;
    }
    // Several calendars one after the other come wrapped in an XROOT.
    bool calendrier = false;
    for (icalcomponent* c =
             icalcomponent_get_first_component(racine.get(), ICAL_VCALENDAR_COMPONENT);
         c; c = icalcomponent_get_next_component(racine.get(), ICAL_VCALENDAR_COMPONENT)) {
        calendrier = true;
        LireEvenements(c, lecture.evenements);
    }
    if (!calendrier) lecture.statut = LectureIcs::Statut::PasUnCalendrier;
    return lecture;
}

LectureIcs LireFichierIcs(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly) || f.size() > TailleMaxIcs)
        return {LectureIcs::Statut::Illisible, {}};
    const QByteArray octets = f.read(TailleMaxIcs + 1);
    if (f.error() != QFileDevice::NoError || octets.size() > TailleMaxIcs)
        return {LectureIcs::Statut::Illisible, {}};
    return LireTexteIcs(octets);
}

bool EstFichierIcs(const QString& chemin)
{
    for (const QStringView ext : {u".ics", u".ical", u".icalendar", u".ifb"})
        if (chemin.endsWith(ext, Qt::CaseInsensitive)) return true;
    return false;
}
