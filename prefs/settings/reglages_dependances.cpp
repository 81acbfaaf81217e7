#include "prefs/settings/reglages_dependances.h"

#include "resources/localisation.h"

#include <QStringDecoder>

#include <algorithm>

namespace Prefs
{

QString NettoyerLigneUtf8(const QByteArray& ligne)
{
    // At each position, the shortest valid sequence is kept; a byte that
    // starts none is dropped.
    QString resultat;
    qsizetype debut = 0;
    while (debut < ligne.size()) {
        const qsizetype longueur = std::min<qsizetype>(4, ligne.size() - debut);
        bool pris = false;
        for (qsizetype k = 1; k <= longueur && !pris; ++k) {
            QStringDecoder decodeur(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            const QString morceau = decodeur.decode(ligne.mid(debut, k));
            if (!decodeur.hasError() && !morceau.isEmpty()) {
                resultat += morceau;
                debut += k;
                pris = true;
            }
        }
        if (!pris) ++debut;
    }
    return resultat;
}

int NombreFormatsDate()
{
    return int(Localisation::PopFDate().split(u'\r').size());
}

int FormatDateParDefaut()
{
    const QString fichier = Localisation::Menu_Fichier();
    return (fichier == u"File" || fichier == u"Bestand") ? 0 : 1;
}

} // namespace Prefs
