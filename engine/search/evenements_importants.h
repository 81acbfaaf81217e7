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
    bool isEmpty() const { return EvnmtImp.isEmpty(); }
};

// Appends the kept events saved in the preferences (the three values split at
// tabs). Lists of unequal length: three beeps, the common length is used.
void VerifImportant(EvenementsImportants& gardes, const QStringList& textes,
                    const QStringList& dates, const QStringList& identifiants);

// The date-time text form of the preferences file and of the rows' hidden
// date cell: "yyyy-MM-dd HH:mm:ss", local time.
QString DateVersTexte(const QDateTime& date);
// Invalid QDateTime when `texte` is not in that form.
QDateTime TexteVersDate(const QString& texte);
