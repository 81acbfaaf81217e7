#pragma once
// The addresses of the maker's web site; its base is a build setting.
#include <QString>
#include <QUrl>

namespace SiteWeb
{

// "https://www.sarnik.fr" unless the build says otherwise; no final "/".
QString adresseDeBase();
// The version file the update check reads.
QUrl FichierVersion();
// The donation page.
QUrl pageDon();
// The help page of frequent questions.
QUrl pageFAQ();

} // namespace SiteWeb
