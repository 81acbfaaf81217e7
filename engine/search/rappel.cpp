/*
 * RappelDe builds a reminder from the list's rows whose delay lies between 0 and `avance`, one
 * line per row in list order. The first such text names the summary. A greeting address is kept
 * only when exactly one non-"#" row gives one.
 */
#include "engine/search/rappel.h"

#include "common/fncts_text.h"
#include "engine/search/champs_ligne.h"
#include "resources/localisation.h"

#include <QStringList>

namespace
{

using Fncts::AvecValeurs;

QString Ligne(qint64 delai, const QString& texte)
{
    // Delays 0 and 1 have their own wording; delay 3 passes "3" and the text to Txt_DansNJours.
    if (delai == 0) return AvecValeurs(Localisation::Txt_Aujourdhui(), {texte});
    if (delai == 1) return AvecValeurs(Localisation::Txt_Demain(), {texte});
    return AvecValeurs(Localisation::Txt_DansNJours(), {QString::number(delai), texte});
}

} // namespace

Rappel RappelDe(const ListeEvenements& liste, int avance)
{
    Rappel r;
    QStringList lignes;
    QString premier;
    int voeux = 0;
    for (int i = 0; i < liste.rowCount(); ++i) {
        const ListeEvenements::ValeursLigne v = liste.valeurs(i);
        if (v.delai < 0 || v.delai > avance) continue;
        const QString texte = v.texte.toString().replace(QChar(0x00A0), u' ');
        if (premier.isEmpty()) premier = texte;
        lignes.append(Ligne(v.delai, texte));
        // Rows of the event file carry "#" and are never checked for a greeting address.
        if (v.idPers == u"#") continue;
        if (const QUrl url = AdresseVoeux(v.texte.toString()); !url.isEmpty()) {
            r.voeux = url;
            ++voeux;
        }
    }
    r.nombre = int(lignes.size());
    if (r.nombre == 0) return r;
    // With two or more addresses r.voeux holds the last one found, so it is cleared here.
    if (voeux != 1) r.voeux.clear();
    r.resume = r.nombre == 1 ? AvecValeurs(Localisation::Txt_RappelUn(), {premier})
                             : AvecValeurs(Localisation::Txt_RappelN(),
                                           {QString::number(r.nombre), premier});
    r.corps = lignes.join(u'\n');
    return r;
}
