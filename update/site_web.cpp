#include "update/site_web.h"

namespace SiteWeb
{

QString Base()
{
    QString base = QStringLiteral(QUORISEL_SITE);
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

QUrl FichierVersion()
{
    return QUrl(Base() + QStringLiteral("/Tarn/NtVers/Quorisel_V.txt"));
}

QUrl PageDon()
{
    return QUrl(Base() + QStringLiteral("/site/PayPage.html?Quorisel"));
}

QUrl PageFAQ()
{
    return QUrl(Base() + QStringLiteral("/Tarn/PgAide/Quorisel_FAQ.html"));
}

} // namespace SiteWeb
