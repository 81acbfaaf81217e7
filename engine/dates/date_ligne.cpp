#include "engine/dates/date_ligne.h"

#include "common/alerte.h"

#include <algorithm>
#include <array>

namespace
{

bool estChiffre(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The first three fields of `partie` cut at `sep`; missing ones are empty.
// Date parts are a few characters: plain loops beat the library's searches.
std::array<QStringView, 3> champsDeLigne(QStringView partie, QChar sep)
{
    std::array<QStringView, 3> champs;
    qsizetype debut = 0;
    for (QStringView& champ : champs) {
        if (debut > partie.size()) break;
        qsizetype fin = debut;
        while (fin < partie.size() && partie.at(fin) != sep)
            ++fin;
        champ = partie.sliced(debut, fin - debut);
        debut = fin + 1;
    }
    return champs;
}

// The value of a field of `min` to `max` ASCII digits; -1 for any other field.
int nombre(QStringView champ, qsizetype min, qsizetype max)
{
    if (champ.size() < min || champ.size() > max) return -1;
    int v = 0;
    for (QChar c : champ) {
        if (!estChiffre(c)) return -1;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

} // namespace

PositionsJMA defPosJMA(int row, bool alerte)
{
    switch (row) {
    case 0:
        return {2, 1, 3};
    case 1:
        return {1, 2, 3};
    case 2:
        return {3, 2, 1};
    case 3:
        return {3, 1, 2};
    case 4:
        return {1, 3, 2};
    case 5:
        return {2, 3, 1};
    default:
        if (alerte) Fncts::alerteErreur(QStringLiteral("DefPosJMA, Which PopupFDate ?"));
        return {1, 2, 3};
    }
}

bool verifNbreEnt(QStringView texte, qsizetype last)
{
    if (last >= texte.size()) return false;
    for (qsizetype i = 0; i <= last; ++i)
        if (!estChiffre(texte.at(i))) return false;
    return true;
}

DateLue dateDecomposee(QDate jour)
{
    DateLue d{jour, 0, 0, 0, 0};
    jour.getDate(&d.annee, &d.mois, &d.jour);
    d.jourEcrit = d.jour;
    return d;
}

DateLue lireDateLigne(DrapeauxDate& drapeaux, QStringView ligne, QDate reference,
                      const PositionsJMA& pos)
{
    return lireDateLigne(drapeaux, ligne, dateDecomposee(reference), pos);
}

DateLue lireDateLigne(DrapeauxDate& drapeaux, QStringView ligne, const DateLue& ref,
                      const PositionsJMA& pos)
{
    drapeaux = {};
    // The date part ends at the first space or colon; a dash in it makes the
    // dash the separator.
    qsizetype fin = 0;
    bool tiret = false;
    for (; fin < ligne.size() && ligne.at(fin) != u' ' && ligne.at(fin) != u':'; ++fin)
        tiret = tiret || ligne.at(fin) == u'-';
    const QStringView partie = ligne.first(fin);
    if (partie.isEmpty()) return ref;

    const std::array<QStringView, 3> champs = champsDeLigne(partie, tiret ? u'-' : u'/');
    const auto champ = [&champs](int numero) {
        return numero >= 1 && numero <= 3 ? champs[std::size_t(numero - 1)] : QStringView();
    };
    const QStringView champA = champ(pos.thPosA);
    int jour = nombre(champ(pos.thPosJ), 1, 2);
    int mois = nombre(champ(pos.thPosM), 1, 2);
    if (mois < 0) jour = -1;
    // No year: every year; two digits: 20yy; four: as written; else no date.
    int annee = -1;
    if (!champA.isEmpty()) {
        annee = champA.size() == 3 ? -1 : nombre(champA, 2, 4);
        if (annee < 0)
            jour = -1;
        else if (champA.size() == 2)
            annee += 2000;
    }

    if (jour < 1 || jour > 31) return ref;

    drapeaux.drapDateOk = true;
    if (mois < 1 || mois > 12) {
        mois = ref.mois;
        annee = ref.annee;
    } else {
        drapeaux.drapMois = true;
        if (annee < 1)
            annee = ref.annee;
        else
            drapeaux.drapAn = true;
    }
    const int jourCoupe = std::min(jour, joursDansMois(annee, mois));
    // The date reading in 0.82 of the instructions with QDate's own (1,000,000 lines, callgrind).
    const QDate date = annee >= 1 ? QDate::fromJulianDay(jourJulien(annee, mois, jourCoupe))
                                  : QDate(annee, mois, jourCoupe);
    const DateLue lu{date, annee, mois, jourCoupe, jour};
    if (!lu.date.isValid()) {
        drapeaux = {};
        return ref;
    }
    return lu;
}

QDate dateLigne(DrapeauxDate& drapeaux, QStringView ligne, QDate reference, const PositionsJMA& pos)
{
    return lireDateLigne(drapeaux, ligne, reference, pos).date;
}

QDateTime dateLigne(DrapeauxDate& drapeaux, QStringView ligne, const QDateTime& reference,
                    const PositionsJMA& pos)
{
    const QDate d = dateLigne(drapeaux, ligne, reference.date(), pos);
    if (!drapeaux.drapDateOk) return reference;
    QDateTime resultat = reference; // same time of day and zone
    resultat.setDate(d);
    if (resultat.isValid()) return resultat;
    drapeaux = {};
    return reference;
}
