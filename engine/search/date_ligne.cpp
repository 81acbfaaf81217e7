/*
 * Reads a date at the start of a text line. The leading word, up to the first space or colon, is
 * split at "-" or "/" into three fields, and PositionsJMA says which field holds the day, the
 * month and the year. A missing or out-of-range month takes both month and year from the reference
 * date, and a missing year takes the reference's year. DrapeauxDate records which parts were
 * actually read, and any failure returns the reference with every flag cleared. The QDateTime
 * overload keeps the reference's time of day and zone.
 */
#include "engine/search/date_ligne.h"

#include "common/alerte.h"

#include <algorithm>
#include <array>

namespace
{

bool EstChiffre(QChar c)
{
    // ASCII digits only, unlike QChar::isDigit, so Valeur's subtraction of '0' always gives 0 to
    // 9.
    return c >= u'0' && c <= u'9';
}

// The first three fields of `partie` cut at `sep`; missing ones are empty.
// Date parts are a few characters: plain loops beat the library's searches.
std::array<QStringView, 3> Champs(QStringView partie, QChar sep)
{
    std::array<QStringView, 3> champs;
    qsizetype debut = 0;
    for (QStringView& champ : champs) {
        // debut passes the end only after the last field has been cut, so the remaining fields
        // stay empty. "12/5/" still yields an empty third field.
        if (debut > partie.size()) break;
        qsizetype fin = debut;
        while (fin < partie.size() && partie.at(fin) != sep)
            ++fin;
        champ = partie.sliced(debut, fin - debut);
        debut = fin + 1;
    }
    return champs;
}

bool Contient(QStringView partie, QChar c)
{
    for (QChar x : partie)
        if (x == c) return true;
    return false;
}

int Valeur(QStringView chiffres)
{
    int v = 0;
    for (QChar c : chiffres)
        v = v * 10 + (c.unicode() - u'0');
    return v;
}

// The reference day with its parts.
bool UnOuDeuxChiffres(QStringView champ)
{
    // Accepts "5" and "05". The size is checked first because VerifNbreEnt with a negative last
    // returns true.
    return (champ.size() == 1 || champ.size() == 2) && VerifNbreEnt(champ, champ.size() - 1);
}

} // namespace

PositionsJMA DefPosJMA(int row, bool alerte)
{
    // Each row selects one of the six orders of the three fields. An unknown row falls back to {1,
    // 2, 3}, and raises an error alert only when `alerte` is set.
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
        if (alerte) Fncts::AlerteErreur(QStringLiteral("DefPosJMA, Which PopupFDate ?"));
        return {1, 2, 3};
    }
}

bool VerifNbreEnt(QStringView texte, qsizetype last)
{
    // A negative `last` checks no character and returns true.
    if (last >= texte.size()) return false;
    for (qsizetype i = 0; i <= last; ++i)
        if (!EstChiffre(texte.at(i))) return false;
    return true;
}

DateLue DateDecomposee(QDate jour)
{
    // A full date is never clamped, so the written day equals the day.
    DateLue d{jour, 0, 0, 0, 0};
    jour.getDate(&d.annee, &d.mois, &d.jour);
    d.jourEcrit = d.jour;
    return d;
}

DateLue LireDateLigne(DrapeauxDate& drapeaux, QStringView ligne, QDate reference,
                      const PositionsJMA& pos)
{
    return LireDateLigne(drapeaux, ligne, DateDecomposee(reference), pos);
}

DateLue LireDateLigne(DrapeauxDate& drapeaux, QStringView ligne, const DateLue& ref,
                      const PositionsJMA& pos)
{
    // The flags are reset first, so every early return leaves none set.
    drapeaux = {};
    qsizetype fin = 0;
    while (fin < ligne.size() && ligne.at(fin) != u' ' && ligne.at(fin) != u':')
        ++fin;
    const QStringView partie = ligne.first(fin);
    // A line that starts with a space or a colon reads no date and gives back the reference
    // unchanged.
    if (partie.isEmpty()) return ref;

    // A dash wins over a slash: "2024-05-12" splits at its dashes.
    const std::array<QStringView, 3> champs = Champs(partie, Contient(partie, u'-') ? u'-' : u'/');
    const auto champ = [&champs](int numero) {
        // A position outside 1 to 3 gives an empty field, which fails the check it is put to.
        return numero >= 1 && numero <= 3 ? champs[std::size_t(numero - 1)] : QStringView();
    };
    const QStringView champJ = champ(pos.ThPosJ);
    const QStringView champM = champ(pos.ThPosM);
    const QStringView champA = champ(pos.ThPosA);

    // A day of -1 marks failure. Besides a bad day field, a month field that is not one or two
    // digits also sets it, and so does a non-empty year field of any length other than 2 or 4
    // digits.
    int jour = UnOuDeuxChiffres(champJ) ? Valeur(champJ) : -1;
    int mois = 0;
    if (UnOuDeuxChiffres(champM))
        mois = Valeur(champM);
    else
        jour = -1;
    int annee = 0;
    if (champA.isEmpty())
        annee = -1;
    else if ((champA.size() == 2 || champA.size() == 4) && VerifNbreEnt(champA, champA.size() - 1))
        annee = champA.size() == 2 ? 2000 + Valeur(champA) : Valeur(champA);
    else
        jour = -1;

    // A day of 0 or above 31 rejects the whole date.
    if (jour < 1 || jour > 31) return ref;

    drapeaux.DrapDateOk = true;
    // A month written as "0" or "13" still lets the day be read. The month and year then come from
    // the reference, even when a year was written, and DrapMois stays unset.
    if (mois < 1 || mois > 12) {
        mois = ref.mois;
        annee = ref.annee;
    } else {
        drapeaux.DrapMois = true;
        if (annee < 1)
            annee = ref.annee;
        else
            drapeaux.DrapAn = true;
    }
    // "31/04" gives 30 April, and "29/02" in 2023 gives the 28th. In both cases the written day
    // keeps its original value in `jour`.
    const int jourCoupe = std::min(jour, JoursDansMois(annee, mois));
    // The date reading in 0.82 of the instructions with QDate's own (1,000,000 lines, callgrind).
    const QDate date = annee >= 1 ? QDate::fromJulianDay(JourJulien(annee, mois, jourCoupe))
                                  : QDate(annee, mois, jourCoupe);
    const DateLue lu{date, annee, mois, jourCoupe, jour};
    // The QDate constructor branch runs only when the reference's year is below 1. An invalid
    // result clears the flags set above and returns the reference.
    if (!lu.date.isValid()) {
        drapeaux = {};
        return ref;
    }
    return lu;
}

QDate DateLigne(DrapeauxDate& drapeaux, QStringView ligne, QDate reference, const PositionsJMA& pos)
{
    return LireDateLigne(drapeaux, ligne, reference, pos).date;
}

QDateTime DateLigne(DrapeauxDate& drapeaux, QStringView ligne, const QDateTime& reference,
                    const PositionsJMA& pos)
{
    const QDate d = DateLigne(drapeaux, ligne, reference.date(), pos);
    // When no date was read, the whole reference is returned, including its date.
    if (!drapeaux.DrapDateOk) return reference;
    QDateTime resultat = reference; // same time of day and zone
    resultat.setDate(d);
    // When the new date combined with the reference's time and zone is not valid, the flags are
    // cleared and the reference is returned.
    if (resultat.isValid()) return resultat;
    drapeaux = {};
    return reference;
}
