/*
 * Builds each web address from one base, the build's QUORISEL_SITE setting, followed by a fixed
 * path.
 */
#include "update/site_web.h"

namespace SiteWeb
{

QString adresseDeBase()
{
    QString base = QStringLiteral(QUORISEL_SITE);
    // Every final "/" goes, so the paths' own leading "/" is never doubled.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

QUrl FichierVersion()
{
    return QUrl(adresseDeBase() + QStringLiteral("/Tarn/NtVers/Quorisel_V.txt"));
}

QUrl pageDon()
{
    return QUrl(adresseDeBase() + QStringLiteral("/site/PayPage.html?Quorisel"));
}

QUrl pageFAQ()
{
    return QUrl(adresseDeBase() + QStringLiteral("/Tarn/PgAide/Quorisel_FAQ.html"));
}

} // namespace SiteWeb
