#include "engine/dates/fenetre.h"

#include "common/fncts_text.h"
#include "engine/dates/date_ligne.h"
#include "l10n/localisation.h"

#include <algorithm>
#include <cmath>

namespace
{

const QTime midi(12, 0);

// Local midnight (or the first moment) of a day, keeping the minutes and
// seconds that `heure` carries: the bound moved back by its whole hours.
QDateTime debutDuJour(QDate jour, QTime heure)
{
    const QDateTime d(jour, QTime(0, heure.minute(), heure.second(), heure.msec()));
    return d.isValid() ? d : jour.startOfDay();
}

// First day whose noon is not before the bound; last day whose noon is not after it.
QDate premierJour(const QDateTime& borne, qint64 sec)
{
    QDate j = borne.date();
    while (QDateTime(j, midi).toSecsSinceEpoch() < sec)
        j = j.addDays(1);
    return j;
}

QDate dernierJour(const QDateTime& borne, qint64 sec)
{
    QDate j = borne.date();
    while (QDateTime(j, midi).toSecsSinceEpoch() > sec)
        j = j.addDays(-1);
    return j;
}

QDateTime borneInferieure(const QDateTime& laDateThr, const ParametresFenetre& p)
{
    if (p.tolerInf != ParametresFenetre::PositionDernierLancement) {
        const QDateTime d = laDateThr.addDays(p.tolerInf);
        return debutDuJour(d.date(), d.time());
    }
    const QDateTime l = p.derniereDate.isValid() ? p.derniereDate.toLocalTime() : laDateThr;
    // Compared by calendar day, so that a last search earlier today, at any
    // hour, starts the window today: today stays inside every window.
    if (l.date() >= laDateThr.date()) return debutDuJour(laDateThr.date(), QTime(0, 0));
    const QDateTime lendemain = l.addDays(1);
    return debutDuJour(lendemain.date(), lendemain.time());
}

} // namespace

FenetreRecherche calculerFenetre(const QDateTime& maintenant, const ParametresFenetre& p)
{
    FenetreRecherche f;
    const QDate aujourdhui = maintenant.toLocalTime().date();
    f.laDateThr = QDateTime(aujourdhui, midi);
    f.dateInf = borneInferieure(f.laDateThr, p);
    f.dateSup = QDateTime(aujourdhui.addDays(p.tolerSup), QTime(23, 59, 59));
    f.secInf = f.dateInf.toSecsSinceEpoch();
    f.secSup = f.dateSup.toSecsSinceEpoch();
    f.jourInf = premierJour(f.dateInf, f.secInf);
    f.jourSup = dernierJour(f.dateSup, f.secSup);
    f.anneeInf = f.dateInf.date().year();
    f.jourRef = aujourdhui;
    f.anneeRef = aujourdhui.year();
    f.bissextile = p.bissextile;
    for (int mois = 1; mois <= 12; ++mois)
        for (int jour = 1; jour <= 31; ++jour)
            f.annuelles[std::size_t((mois - 1) * 31 + jour - 1)] =
                calculerOccurrence(mois, jour, 0, f);
    return f;
}

QString texteFenetre(const FenetreRecherche& f, const QLocale& locale)
{
    const QString modele = Localisation::Txt_EvnmtDuAu();
    auto court = [&locale](const QDateTime& d) {
        return locale.toString(d.date(), QLocale::ShortFormat);
    };
    return court(f.laDateThr) + Fncts::fracTexte(modele, 1) + court(f.dateInf) +
           Fncts::fracTexte(modele, 2) + court(f.dateSup) + Fncts::fracTexte(modele, 3);
}

QString dateCourteSansAnnee(QDate jour, const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype debut = format.indexOf(u'y');
    if (debut < 0) return locale.toString(jour, format);
    qsizetype fin = debut;
    while (fin < format.size() && format.at(fin) == u'y')
        ++fin;
    // Take the separator with the year: the one after it when the year leads,
    // the one before it otherwise.
    auto estChamp = [](QChar c) { return c.isLetter(); };
    if (debut == 0) {
        while (fin < format.size() && !estChamp(format.at(fin)))
            ++fin;
        format.remove(0, fin);
    } else {
        qsizetype avant = debut;
        while (avant > 0 && !estChamp(format.at(avant - 1)))
            --avant;
        format.remove(avant, fin - avant);
    }
    return locale.toString(jour, format);
}

QDate jourCoupe(int annee, int mois, int jour)
{
    if (mois < 1 || mois > 12) return {};
    return QDate(annee, mois, std::min(jour, joursDansMois(annee, mois)));
}

QDate jourAnnuel(int annee, int mois, int jour, JourBissextile regle)
{
    if (mois == 2 && jour == 29 && regle == JourBissextile::Mars1 && joursDansMois(annee, 2) == 28)
        return QDate(annee, 3, 1);
    return jourCoupe(annee, mois, jour);
}

QDate occurrenceAnnuelle(int mois, int jour, int anneeMin, const FenetreRecherche& f)
{
    // 1,000,000 lines, 0-day window: wall 0.77 of working it out per line, whole process (make
    // bench).
    if (anneeMin < f.anneeRef && mois >= 1 && mois <= 12 && jour >= 1 && jour <= 31)
        return f.annuelles[std::size_t((mois - 1) * 31 + jour - 1)];
    return calculerOccurrence(mois, jour, anneeMin, f);
}

QDate calculerOccurrence(int mois, int jour, int anneeMin, const FenetreRecherche& f)
{
    const QDate ajd = f.aujourdhui();
    const auto dans = [&](int annee) { return jourAnnuel(annee, mois, jour, f.bissextile); };
    // The window holds today: an occurrence inside it nearer today than the
    // last one on or before today and the first one on or after it does not exist.
    QDate suivante = dans(std::max(ajd.year(), anneeMin));
    if (suivante.isValid() && suivante < ajd) suivante = dans(suivante.year() + 1);
    QDate precedente = dans(ajd.year());
    if (precedente > ajd) precedente = dans(ajd.year() - 1);
    const bool apres = suivante.isValid() && f.contient(suivante);
    const bool avant =
        precedente.isValid() && precedente.year() >= anneeMin && f.contient(precedente);
    if (avant && apres)
        return precedente.daysTo(ajd) < ajd.daysTo(suivante) ? precedente : suivante;
    return apres ? suivante : avant ? precedente : QDate();
}

QDate regleMensuelle(QDate d, const FenetreRecherche& f)
{
    if (d < f.jourInf) return d.addMonths(1);
    if (d > f.jourSup) return d.addMonths(-1);
    return d;
}

qint64 delaiDe(const QDateTime& date, const QDateTime& reference)
{
    const double jours = double(date.toSecsSinceEpoch() - reference.toSecsSinceEpoch()) / 86400.0;
    return std::llround(jours);
}
