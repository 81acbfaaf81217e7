#pragma once
// The name days of a system table (the format of Debian's `calendar`
// package: "MM/DD<tab>text" or "Mon DD<tab>text" lines, C comments and
// preprocessor lines between them) and the days of a contact's first names.
#include "engine/types/contact.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

struct JourFete {
    int mois = 0;
    int jour = 0;
    bool operator==(const JourFete&) const = default;
};

class FetesPrenoms
{
public:
    // The table in the file at `chemin` (UTF-8); nothing when it cannot be read.
    static std::optional<FetesPrenoms> lire(const QString& chemin);
    // The table a file's text gives. A line's names are the one-word names of
    // its text once the French table's phrases ("Bonne fête aux …") are taken
    // off, split at commas, brackets and "et": "Ábel, Gergely" gives two,
    // "Galette des rois" none.
    static FetesPrenoms depuisTexte(QStringView texte);

    // The days of a first name, case- and accent-blind, whole names only:
    // the name's own days, then those of each of its parts ("Jean-Marc":
    // Jean's and Marc's), each day once, in the table's order.
    QList<JourFete> jours(QStringView prenom) const;
    qsizetype nombrePrenoms() const { return m_jours.size(); }

private:
    void ajouter(QStringView nom, JourFete jour);
    QHash<QString, QList<JourFete>> m_jours; // by folded name
};

// A name without case or accents: "Émile" and "emile" are one.
QString PlierPrenom(QStringView nom);

// The first name a contact is wished by: its given name, else (a card with
// only a formatted name) the first word of that name.
QString PrenomFete(const Contact& c);
