#pragma once
// What one search run looks through, read from the user's settings: the
// window of days, the sources, the encoding and the date order, the row
// options and the kept events.
#include "common/encodings/encodage.h"
#include "engine/dates/fenetre.h"
#include "engine/namedays/table_fetes.h"
#include "engine/search/selection_personnes.h"
#include "engine/types/evenements_importants.h"

#include <QString>
#include <QStringList>

struct EtatFenetre;
struct Reglages;
struct ReglagesUtilisateur;

struct ParametresRecherche {
    ParametresFenetre fenetre;
    // The event file to read, "" for none. When the settings' path leads
    // nowhere (its volume or folders are gone), `fichier` is that stored path
    // and `fichierPerdu` is set: it is reported, never looked for.
    QString fichier;
    bool fichierPerdu = false;
    Encodage encodage;
    int ordreDates = 1; // row of the date-order menu
    bool carnet = false;
    QStringList emplacements; // vCard locations of the address book
    // The system address book: not read, read only when its service already
    // runs (the default), or read (the user chose it).
    enum class Systeme { Non, SiActif, Oui } systeme = Systeme::Non;
    bool afficherCompagnie = false;
    bool afficherTelephone = true;
    bool afficherAutresDates = true;
    bool jalonsJours = false;              // the day-count milestones of the birthdays
    TableFetes fetes = TableFetes::Aucune; // the table of the contacts' name days
    EvenementsImportants gardes;
    SelectionPersonnes selection; // the people left out, the groups chosen
};

// The behaviour without settings: 7 days back and ahead, no source, day/month/year, UTF8.
ParametresRecherche parametresSansPrefs();
// The settings as the main window runs a search with them: the window's
// controls `etat` (sliders, check boxes, encoding and date-order rows), the
// settings record `r` and the kept events. The since-last-search position
// starts after "Derniere Date"; the event file only when its check box is on
// and a path is stored; the address book only when its check box is on, at
// the saved locations (the system's among them when chosen) or else the
// default ones: the vCard folders that exist and the system address book
// when its service runs.
ParametresRecherche parametresDesReglages(const EtatFenetre& etat, const Reglages& r,
                                          const EvenementsImportants& gardes);
// The same from the settings as loaded from the preferences file.
ParametresRecherche parametresDesReglages(const ReglagesUtilisateur& u);
