#pragma once
// The application's identity, fixed at build time.
#include <QString>

namespace Identite
{

inline constexpr int VersionMajeure = 1;
inline constexpr int VersionMineure = 6;
inline constexpr int VersionCorrective = 1;

inline QString versionCourte()
{
    return QStringLiteral("1.6.1");
}
inline QString nomApplication()
{
    return QStringLiteral("Quorisel");
}
// The name of the installed desktop entry and icon, which ties the window to them.
inline QString identifiantBureau()
{
    return QStringLiteral("fr.sarnik.Quorisel");
}
// The version's release date (the AppStream release); the package checks it.
inline QString dateVersion()
{
    return QStringLiteral("2024-02-25");
}
// The date of the commit built, in UTC: date, time and zone separated by
// no-break spaces.
QString buildStamp();

} // namespace Identite
