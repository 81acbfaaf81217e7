#include "engine/outputs/rappel.h"

#include "common/fncts_text.h"
#include "engine/outputs/champs_sortie.h"
#include "l10n/localisation.h"

#include <QStringList>

#include <algorithm>

namespace
{

using Fncts::avecValeurs;

QString Ligne(qint64 delai, const QString& texte)
{
    if (delai == 0) return avecValeurs(Localisation::Txt_Aujourdhui(), {texte});
    if (delai == 1) return avecValeurs(Localisation::Txt_Demain(), {texte});
    return avecValeurs(Localisation::Txt_DansNJours(), {QString::number(delai), texte});
}

// A row to wish: a birthday or a wedding anniversary with an address.
QUrl voeuxDe(const ListeEvenements::ValeursLigne& v)
{
    if (!v.champs) return {};
    if (v.champs->genre != GenreDate::Anniversaire && v.champs->genre != GenreDate::Mariage)
        return {};
    return adresseVoeux(*v.champs);
}

} // namespace

Rappel rappelDe(const ListeEvenements& liste, int avance, int avanceJalons)
{
    Rappel r;
    QStringList lignes;
    QString premier;
    int voeux = 0;
    for (int i = 0; i < liste.rowCount(); ++i) {
        const ListeEvenements::ValeursLigne v = liste.valeurs(i);
        const bool jalon = v.champs && v.champs->jalon;
        if (v.delai < 0 || v.delai > (jalon ? std::max(avance, avanceJalons) : avance)) continue;
        ++r.nombre;
        if (lignes.size() < LignesRappel) {
            const QString texte = v.texte.toString().replace(QChar(0x00A0), u' ');
            if (premier.isEmpty()) premier = texte;
            lignes.append(Ligne(v.delai, texte));
        }
        if (const QUrl url = voeuxDe(v); !url.isEmpty()) {
            r.voeux = url;
            ++voeux;
        }
    }
    if (r.nombre == 0) return r;
    if (voeux != 1) r.voeux.clear();
    r.resume = r.nombre == 1
                   ? avecValeurs(Localisation::Txt_RappelUn(), {premier})
                   : avecValeurs(Localisation::Txt_RappelN(), {QString::number(r.nombre), premier});
    // "et 1 autre" would take the room of the row it stands for.
    if (r.nombre > LignesRappel) {
        lignes.removeLast();
        lignes.append(avecValeurs(Localisation::Txt_EtNAutres(),
                                  {QString::number(r.nombre - lignes.size())}));
    }
    r.corps = lignes.join(u'\n');
    return r;
}
