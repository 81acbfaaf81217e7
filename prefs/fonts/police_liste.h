#pragma once
// The font and row height of the event list for a choice of the font tables.
#include <QFont>
#include <QString>
#include <QtGlobal>

#include <array>

struct PoliceListe {
    QFont police;
    int hauteurLigne = 0; // the list's default row height, in pixels
};

namespace Fncts
{

struct TablesPolices;

// The automatic row height of a list in `police`.
int hauteurLigneAuto(const QFont& police);

// The preview of a choice: `nom` ("System" for the system font), `taille` in
// points (0: the size of `base`), `haut` pixels added to the automatic height.
PoliceListe policeApercu(const QFont& base, const QString& nom, int taille, int haut);

// The stored choice at start-up: index 0 keeps the list's own font (`base`),
// size and row height. Needs `tables` loaded (CreerTabFonts mode 0).
PoliceListe policeDepuisIndices(const TablesPolices& tables, const QFont& base,
                                const std::array<qint16, 3>& indices);

// The number of a size or height text: "--" and "0" give 0, "+3" gives 3.
qint16 nombrePolice(const QString& texte);

} // namespace Fncts
