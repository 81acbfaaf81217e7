#include "prefs/settings/reglages_dependances.h"

#include "common/encodings/nettoyage.h"
#include "common/encodings/table_encodages.h"
#include "l10n/localisation.h"

namespace Prefs
{

QString NettoyerLigneUtf8(const QByteArray& ligne)
{
    return Fncts::NettoiBadEncodTexte(ligne, Fncts::DefAppEncod());
}

int DerniereLigneEncodages()
{
    return TableEncodagesProgramme().count() - 1;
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
