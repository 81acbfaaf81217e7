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
    QStringList evnmtImp;      // event texts, as listed
    QList<QDateTime> evDatImp; // occurrence dates when listed (12:00 local)
    QStringList evIDpersImp;   // contact identifier, or "#" for a text-file line

    qsizetype size() const { return evnmtImp.size(); }
    // Appends one kept event to the three lists.
    void ajouter(const QString& texte, const QDateTime& date, const QString& id)
    {
        evnmtImp.append(texte);
        evDatImp.append(date);
        evIDpersImp.append(id);
    }
    bool isEmpty() const { return evnmtImp.isEmpty(); }
};
