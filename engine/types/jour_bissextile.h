#pragma once
// What 29 February becomes in a common year, and its names in the settings
// file and on quorisel-list's command line.
#include <QStringView>

#include <optional>

enum class JourBissextile { Fevrier28, Mars1 };

inline QStringView nomJourBissextile(JourBissextile j)
{
    return j == JourBissextile::Mars1 ? u"mar1" : u"feb28";
}

inline std::optional<JourBissextile> jourBissextileDeNom(QStringView nom)
{
    if (nom == u"feb28") return JourBissextile::Fevrier28;
    if (nom == u"mar1") return JourBissextile::Mars1;
    return std::nullopt;
}
