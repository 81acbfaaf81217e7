#pragma once
// How one line of the event text file and one contact become an event of the
// result lists.
#include "engine/search/contact.h"
#include "engine/search/date_ligne.h"
#include "engine/search/fenetre.h"
#include "engine/search/resultats.h"
#include "engine/search/texte_evenement.h"

#include <QLocale>

// What every item of a run reads, built once per run.
struct ContexteRun {
    const FenetreRecherche& fenetre;
    PositionsJMA positions;
    ReglagesContact reglages;
    QLocale locale;
    MidisDuRun midis;
};

// The event a line gives, if any. Readable dates keep the line as written,
// with " 🎉 n ans" when it gives a year and n > 0; unreadable ones are
// prefixed "### !!! DateErr !!! ### " and dated today.
struct EvenementLigne {
    bool dansFenetre = false;
    QString texte;
    QDate jour;
};
EvenementLigne EvaluerLigne(const QString& ligne, const ContexteRun& ctx);
// Appends the line's event unless it is outside or already listed.
void TraiterLigne(const QString& ligne, ContexteRun& ctx, AjoutResultats& ajout);

// The event a contact's birthday gives, if any (" 🎂 n ans" when n > 0).
struct EvenementContact {
    bool dansFenetre = false;
    QString texte;
    QDate jour;
};
EvenementContact EvaluerContact(const Contact& c, const ContexteRun& ctx);
void TraiterContact(const Contact& c, ContexteRun& ctx, AjoutResultats& ajout);
