/*
 * Builds the day's reminder from the event list. A row is kept when its delay is one of the leads,
 * or one of the milestone leads for a milestone row, and its key is not among those already
 * announced today. Every kept row is counted and its key stored, but only the first LignesRappel
 * rows get a line of text. The integer overload turns the two lead counts into descending day
 * lists and calls the ChoixRappel overload. A wishes address survives only when exactly one kept
 * row yields one.
 */
#include "engine/outputs/rappel.h"

#include "common/fncts_text.h"
#include "engine/outputs/champs_sortie.h"
#include "l10n/localisation.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>

namespace
{

using Fncts::avecValeurs;

QString Ligne(qint64 delai, const QString& texte)
{
    // Only announced rows reach this function, so the delay is never negative here. Delays of 2
    // and more use the N-days form, with the number as the first value.
    if (delai == 0) return avecValeurs(Localisation::Txt_Aujourdhui(), {texte});
    if (delai == 1) return avecValeurs(Localisation::Txt_Demain(), {texte});
    return avecValeurs(Localisation::Txt_DansNJours(), {QString::number(delai), texte});
}

// A row to wish: a birthday, a wedding anniversary or a name day with an address.
QUrl voeuxDe(const ListeEvenements::ValeursLigne& v, const TextesVoeux& textes)
{
    // A row without contact fields, such as a text-file line, never offers wishes.
    if (!v.champs) return {};
    const GenreDate g = v.champs->genre;
    if (g != GenreDate::Anniversaire && g != GenreDate::Mariage && g != GenreDate::Fete) return {};
    return adresseVoeux(*v.champs, textes);
}

} // namespace

bool Annoncee(const QList<int>& avances, qint64 delai)
{
    // Past rows, which have a negative delay, are never announced, even when `avances` holds a
    // negative value.
    return delai >= 0 && avances.contains(int(delai));
}

QString CleAnnonce(const ListeEvenements::ValeursLigne& v)
{
    // Only the ISO day of the date is hashed, so the time of day never changes the key. The
    // digest's first 12 bytes give a 24-character hex key.
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(v.date.date().toString(Qt::ISODate).toUtf8());
    h.addData(v.texte.toUtf8());
    return QString::fromLatin1(h.result().left(12).toHex());
}

Rappel rappelDe(const ListeEvenements& liste, int avance, int avanceJalons)
{
    ChoixRappel choix;
    // The default {1, 0} must go. For example, avance 2 gives {2, 1, 0}, and a negative avance
    // gives an empty list, which announces no ordinary row.
    choix.avances.clear();
    for (int jour = avance; jour >= 0; --jour)
        choix.avances.append(jour);
    for (int jour = avanceJalons; jour >= 0; --jour)
        choix.avancesJalons.append(jour);
    return rappelDe(liste, choix);
}

Rappel rappelDe(const ListeEvenements& liste, const ChoixRappel& choix)
{
    Rappel r;
    QStringList lignes;
    QString premier;
    int voeux = 0;
    for (int i = 0; i < liste.rowCount(); ++i) {
        const ListeEvenements::ValeursLigne v = liste.valeurs(i);
        const bool jalon = v.champs && v.champs->jalon;
        if (!Annoncee(choix.avances, v.delai) && !(jalon && Annoncee(choix.avancesJalons, v.delai)))
            continue;
        QString cle = CleAnnonce(v);
        if (choix.dejaAnnonces.contains(cle)) continue;
        r.cles.append(std::move(cle));
        ++r.nombre;
        // Rows beyond the limit still count and keep their key, so they are remembered as
        // announced.
        if (lignes.size() < LignesRappel) {
            // The no-break spaces that join the text's parts become plain spaces in the
            // notification.
            const QString texte = v.texte.toString().replace(QChar(0x00A0), u' ');
            if (premier.isEmpty()) premier = texte;
            lignes.append(Ligne(v.delai, texte));
        }
        if (const QUrl url = voeuxDe(v, choix.voeux); !url.isEmpty()) {
            r.voeux = url;
            ++voeux;
        }
    }
    if (r.nombre == 0) return r;
    // When two or more rows offer wishes, none is offered. Otherwise r.voeux would hold only the
    // last one.
    if (voeux != 1) r.voeux.clear();
    r.resume = r.nombre == 1
                   ? avecValeurs(Localisation::Txt_RappelUn(), {premier})
                   : avecValeurs(Localisation::Txt_RappelN(), {QString::number(r.nombre), premier});
    // "et 1 autre" would take the room of the row it stands for.
    if (r.nombre > LignesRappel) {
        // With 15 rows due, the 12 lines become 11, followed by "et 4 autres" (15 − 11).
        lignes.removeLast();
        lignes.append(avecValeurs(Localisation::Txt_EtNAutres(),
                                  {QString::number(r.nombre - lignes.size())}));
    }
    r.corps = lignes.join(u'\n');
    return r;
}
