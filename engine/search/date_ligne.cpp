#include "engine/search/date_ligne.h"

#include "common/alerte.h"

#include <algorithm>

namespace
{

bool EstChiffre(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Field `numero` (from 1) of `partie` cut at `sep`; empty when missing.
// Date parts are a few characters: plain loops beat the library's searches.
QStringView Champ(QStringView partie, QChar sep, int numero)
{
    qsizetype debut = 0;
    for (int i = 1; i < numero; ++i) {
        while (debut < partie.size() && partie.at(debut) != sep)
            ++debut;
        if (debut == partie.size()) return {};
        ++debut;
    }
    qsizetype fin = debut;
    while (fin < partie.size() && partie.at(fin) != sep)
        ++fin;
    return partie.sliced(debut, fin - debut);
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
    return (champ.size() == 1 || champ.size() == 2) && VerifNbreEnt(champ, champ.size() - 1);
}

} // namespace

PositionsJMA DefPosJMA(int row, bool alerte)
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
        if (alerte) Fncts::AlerteErreur(QStringLiteral("DefPosJMA, Which PopupFDate ?"));
        return {1, 2, 3};
    }
}

bool VerifNbreEnt(QStringView texte, qsizetype last)
{
    if (last >= texte.size()) return false;
    for (qsizetype i = 0; i <= last; ++i)
        if (!EstChiffre(texte.at(i))) return false;
    return true;
}

DateLue DateDecomposee(QDate jour)
{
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
    drapeaux = {};
    qsizetype fin = 0;
    while (fin < ligne.size() && ligne.at(fin) != u' ' && ligne.at(fin) != u':')
        ++fin;
    const QStringView partie = ligne.first(fin);
    if (partie.isEmpty()) return ref;

    const QChar sep = Contient(partie, u'-') ? u'-' : u'/';
    const QStringView champJ = Champ(partie, sep, pos.ThPosJ);
    const QStringView champM = Champ(partie, sep, pos.ThPosM);
    const QStringView champA = Champ(partie, sep, pos.ThPosA);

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

    if (jour < 1 || jour > 31) return ref;

    drapeaux.DrapDateOk = true;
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
    const int dernier = JoursDansMois(annee, mois);
    const DateLue lu{QDate(annee, mois, std::min(jour, dernier)), annee, mois,
                     std::min(jour, dernier), jour};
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
    if (!drapeaux.DrapDateOk) return reference;
    QDateTime resultat = reference; // same time of day and zone
    resultat.setDate(d);
    if (resultat.isValid()) return resultat;
    drapeaux = {};
    return reference;
}
