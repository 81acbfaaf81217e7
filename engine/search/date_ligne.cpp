#include "engine/search/date_ligne.h"

#include "common/alerte.h"

namespace
{

bool EstChiffre(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Field `numero` (from 1) of `partie` cut at `sep`; empty when missing.
QStringView Champ(QStringView partie, QChar sep, int numero)
{
    qsizetype debut = 0;
    for (int i = 1; i < numero; ++i) {
        const qsizetype s = partie.indexOf(sep, debut);
        if (s < 0) return {};
        debut = s + 1;
    }
    const qsizetype fin = partie.indexOf(sep, debut);
    return fin < 0 ? partie.mid(debut) : partie.mid(debut, fin - debut);
}

int Valeur(QStringView chiffres)
{
    int v = 0;
    for (QChar c : chiffres)
        v = v * 10 + (c.unicode() - u'0');
    return v;
}

bool UnOuDeuxChiffres(QStringView champ)
{
    return (champ.size() == 1 || champ.size() == 2) && VerifNbreEnt(champ, champ.size() - 1);
}

QDate ConstruireAvecButee(int annee, int mois, int jour)
{
    const QDate d(annee, mois, jour);
    if (d.isValid()) return d;
    const QDate premier(annee, mois, 1);
    return premier.isValid() ? QDate(annee, mois, premier.daysInMonth()) : QDate();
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

QDate DateLigne(DrapeauxDate& drapeaux, QStringView ligne, QDate reference, const PositionsJMA& pos)
{
    drapeaux = {};
    qsizetype fin = 0;
    while (fin < ligne.size() && ligne.at(fin) != u' ' && ligne.at(fin) != u':')
        ++fin;
    const QStringView partie = ligne.first(fin);
    if (partie.isEmpty()) return reference;

    const QChar sep = partie.contains(u'-') ? u'-' : u'/';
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

    if (jour < 1 || jour > 31) return reference;

    drapeaux.DrapDateOk = true;
    if (mois < 1 || mois > 12) {
        mois = reference.month();
        annee = reference.year();
    } else {
        drapeaux.DrapMois = true;
        if (annee < 1)
            annee = reference.year();
        else
            drapeaux.DrapAn = true;
    }
    const QDate d = ConstruireAvecButee(annee, mois, jour);
    if (!d.isValid()) {
        drapeaux = {};
        return reference;
    }
    return d;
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
