/*
 * Small wrappers that give the preferences code the size of the encodings table, the number of
 * entries in the date-order menu and the default date order.
 */
#include "prefs/settings/reglages_dependances.h"

#include "common/encodings/nettoyage.h"
#include "common/encodings/table_encodages.h"
#include "l10n/localisation.h"

namespace Prefs
{

QString nettoyerLigneUtf8(const QByteArray& ligne)
{
    return Fncts::nettoiBadEncodTexte(ligne, Fncts::defAppEncod());
}

int derniereLigneEncodages()
{
    return tableEncodagesProgramme().count() - 1;
}

int nombreFormatsDate()
{
    // The menu entries are one string separated by carriage returns, so the number of pieces is
    // the number of orders.
    return int(Localisation::PopFDate().split(u'\r').size());
}

int formatDateParDefaut()
{
    const QString fichier = Localisation::Menu_Fichier();
    return (fichier == u"File" || fichier == u"Bestand") ? 0 : 1;
}

} // namespace Prefs
