/*
 * Holds one opener for the whole process in a function-local static; OuvrirUrl forwards to it, or
 * only logs a warning while none is installed.
 */
#include "about/update/ouvrir_url.h"

#include <QDebug>

namespace Fncts
{

namespace
{

OuvreurUrl& Ouvreur()
{
    static OuvreurUrl ouvreur;
    return ouvreur;
}

} // namespace

void OuvrirUrl(const QUrl& adresse)
{
    if (Ouvreur())
        Ouvreur()(adresse);
    else
        qWarning("OuvrirUrl: no opener installed for %s", qUtf8Printable(adresse.toString()));
}

OuvreurUrl SetOuvreurUrl(OuvreurUrl ouvreur)
{
    return std::exchange(Ouvreur(), std::move(ouvreur));
}

} // namespace Fncts
