#pragma once
// The addresses of the maker's web site; its base is a build setting.
#include <QString>
#include <QUrl>

namespace SiteWeb
{

// "https://www.sarnik.fr" unless the build says otherwise; no final "/".
QString Base();
// The version file the update check reads.
QUrl FichierVersion();
// The donation page.
QUrl PageDon();
// The help page of frequent questions.
QUrl PageFAQ();

} // namespace SiteWeb
