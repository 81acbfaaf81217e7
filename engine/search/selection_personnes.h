#pragma once
// Whom a run lists: the people left out (by the settings, by their card, for
// one run by name or UID) and the groups chosen. Lines of the event file are
// never filtered; a contact left out gives no row at all.
#include "engine/types/contact.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

// Letter case and accents set aside ("Élodie" and "elodie" are one name).
QString Replier(QStringView texte);

// The name a contact is shown and left out by: first and last names, or
// the key when the card names nobody.
QString nomAffiche(const Contact& c);

struct SelectionPersonnes {
    QSet<QString> cles; // keys left out (the settings)
    // Left out for one run: a UID or a shown name, each as Replier gives it.
    QStringList nomsOuUid;
    bool exclusionsIgnorees = false; // the settings' keys and the cards' own wish ignored
    // Empty: every contact; else only those of one of these groups, each as
    // Replier gives it.
    QStringList groupes;

    // Whether the contact gives its rows.
    bool garde(const Contact& c) const;
    // Whether a kept event of the person `id` is listed (a person left out
    // by a UID key has its kept events left out too).
    bool gardeId(const QString& id) const;
};
