#pragma once
// The rows of an event list as the tests compare them, in display order:
// the three cells, then its roles as the export writes them (the date as
// text, the contact's identifier, the number) and an empty field.
#include "engine/list/liste_evenements.h"
#include "engine/types/date_texte.h"

#include <QStringList>

namespace OutilsMoteur
{

inline QStringList lignesListe(const ListeEvenements& l, QChar sep)
{
    QStringList lignes;
    for (int r = 0; r < l.rowCount(); ++r) {
        const QModelIndex i = l.index(r, 0);
        lignes.append(QStringList{l.cellule(r, ListeEvenements::ColMarque),
                                  l.cellule(r, ListeEvenements::ColDelai),
                                  l.cellule(r, ListeEvenements::ColTexte),
                                  dateVersTexte(i.data(ListeEvenements::RoleDate).toDateTime()),
                                  i.data(ListeEvenements::RoleIdPers).toString(),
                                  i.data(ListeEvenements::RoleNumero).toString(), QString()}
                          .join(sep));
    }
    return lignes;
}

} // namespace OutilsMoteur
