#pragma once
// Kept events: rows the user marked so that they come back first in every
// later search and after a restart, whatever the window.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Three parallel lists, always of equal length; entry i of each belongs to
// the same kept event.
struct EvenementsImportants {
    QStringList EvnmtImp;      // event texts, as listed
    QList<QDateTime> EvDatImp; // occurrence dates when listed (12:00 local)
    QStringList EvIDpersImp;   // contact identifier, or "#" for a text-file line

    qsizetype size() const { return EvnmtImp.size(); }
    // Appends one kept event to the three lists.
    void ajouter(const QString& texte, const QDateTime& date, const QString& id)
    {
        EvnmtImp.append(texte);
        EvDatImp.append(date);
        EvIDpersImp.append(id);
    }
    bool isEmpty() const { return EvnmtImp.isEmpty(); }
};
