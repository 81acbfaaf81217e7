#pragma once
// What a contact row says of its contact, carried with the row from the card
// it was made from (the list's roles): the calendar, the notification and the
// e-mail command take the name, the address and the telephone from here,
// never from the row's text, whose parts a name like "(masher777) Марічка"
// or "2Pac" makes ambiguous.
#include "engine/types/contact.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The kind of date a contact row stands for.
enum class GenreDate : quint8 { Anniversaire, Mariage, Libelle, Deces, Fete };

struct ChampsContact {
    GenreDate genre = GenreDate::Anniversaire;
    QString nom;        // the first and last names, as the row shows them
    QString prenom;     // the first name alone, or ""
    QString nomFamille; // the last name alone, or ""
    QString societe;    // the company when the row shows it, else ""
    QString adresse;    // the first e-mail address, or ""
    QString telephone;  // the first telephone when the row shows it, else ""
    QString libelle;    // a labelled date's label, as the card gives it
    QString cle;        // the key the person is left out by (Contact::cle)
    // The length of the row's text before what follows the contact: the
    // symbol, the label and the age.
    qsizetype finContact = 0;
    // The years the row shows (the age, the years of marriage), 0 for none.
    int age = 0;
    // The row marks a milestone (a round age, a wedding anniversary that
    // counts, a day count): the notification announces it earlier.
    bool jalon = false;
};

// The first value that is not empty: exports often carry an empty EMAIL or
// TEL before the real one.
QString premiereValeur(const QStringList& valeurs);

// The fields of the contact rows among a run's items, by item number. The
// lines of the event file have none, nor a kept event for which its contact
// gave no event of the same text in the run.
class ChampsItems
{
public:
    void noter(qsizetype item, ChampsContact champs);
    // Those of item `item`, null when it has none. Valid until a change.
    const ChampsContact* champs(qsizetype item) const;
    // Appends those of other results placed `decalage` items further.
    void ajouter(const ChampsItems& autres, qsizetype decalage);
    void vider() { m_items.clear(); }

private:
    struct Item {
        qsizetype item;
        ChampsContact champs;
    };
    QList<Item> m_items; // by item
};
