#pragma once
// How one line of the event text file and one contact become an event of the
// result lists.
#include "engine/dates/date_ligne.h"
#include "engine/dates/fenetre.h"
#include "engine/list/resultats.h"
#include "engine/namedays/fetes_prenoms.h"
#include "engine/search/texte_evenement.h"
#include "engine/textfile/texte_evenements.h"
#include "engine/types/contact.h"

#include <QLocale>

#include <functional>
#include <vector>

// What every item of a run reads, built once per run.
struct ContexteRun {
    const FenetreRecherche& fenetre;
    PositionsJMA positions;
    ReglagesContact reglages;
    QLocale locale;
    MidisDuRun midis;
    DateLue reference = dateDecomposee(fenetre.aujourdhui()); // the lines' missing parts
    const FetesPrenoms* fetes = nullptr; // the name days to list, none when null
};

// The event a line gives, if any. Readable dates keep the line as written,
// with " 🎉 n ans" when it gives a year and n > 0; unreadable ones are
// prefixed "### !!! DateErr !!! ### " and dated today.
struct EvenementLigne {
    bool dansFenetre = false;
    QString texte;
    QDate jour;
};
EvenementLigne evaluerLigne(const QString& ligne, const ContexteRun& ctx);
// Appends each line's event, in order, unless it is outside or already listed, calling `arret`
// after each and stopping after the line at which it returns true. Returns whether it did.
// A line is decoded only when its event is in the window (or its date cannot be read
// from its first bytes alone); the lines decoded as Windows-1252 are counted.
bool traiterLignes(const TexteEvenements& lignes, ContexteRun& ctx, AjoutResultats& ajout,
                   const std::function<bool()>& arret);

// The event a contact's birthday gives, if any: " 🎂 n ans", or " 🎂" alone
// when no age is known (no year, a placeholder one) or counted (n = 0, or a
// day past the person's death); " 🎂 50 ans ★" for a round age.
struct EvenementContact {
    bool dansFenetre = false;
    QString texte;
    QDate jour;
    qsizetype finContact = 0; // the text's length before its symbol and age
    bool jalon = false;       // a milestone, marked after the age
    int age = 0;              // the years the row shows, 0 for none
};
EvenementContact evaluerContact(const Contact& c, const ContexteRun& ctx);
// The event one of its other dates gives: the row of its birthday with, in
// place of the cake, 💍, 📅 and the label (a standard one in the user's
// language), or 🕯, then the years reached (none past the death but the
// death's own); the milestone mark after the years of a marriage that count.
EvenementContact evaluerAutreDate(const Contact& c, const AutreDate& a, const ContexteRun& ctx);
// The day-count milestones of a contact whose birthday has a year, inside
// the window and not past a death: the birthday's row with " 🎂 10 000 jours ★"
// (Txt_JalonJours) in place of the age.
std::vector<EvenementContact> JalonsJoursContact(const Contact& c, const ContexteRun& ctx);
// The rows of a contact's name days in the window: its birthday's row with,
// in place of the cake, 💐 and the wish; none for a contact who has died.
QList<EvenementContact> EvaluerFetes(const Contact& c, const ContexteRun& ctx);
// The contact's events: its birthday, its day-count milestones when the
// settings ask for them, its other dates when the settings show them, then
// its name days when a table is given, each with the contact's file and
// fields.
void traiterContact(const Contact& c, ContexteRun& ctx, AjoutResultats& ajout);
