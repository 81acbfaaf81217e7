#pragma once
// The worker of a search run and the inputs it reads.
#include "common/jeton_arret.h"
#include "engine/dates/date_ligne.h"
#include "engine/dates/fenetre.h"
#include "engine/icsfile/lecteur_ics.h"
#include "engine/list/resultats.h"
#include "engine/namedays/fetes_prenoms.h"
#include "engine/search/selection_personnes.h"
#include "engine/search/texte_evenement.h"
#include "engine/textfile/texte_evenements.h"
#include "engine/types/contact.h"
#include "engine/types/evenements_importants.h"

#include <QLocale>
#include <QStringList>

#include <memory>

// Everything the worker reads, written before it starts and left untouched
// until the run's completion: the worker works on this copy only.
struct EntreesRecherche {
    FenetreRecherche fenetre;
    TexteEvenements tabFich; // lines of the event text file
    bool thDrapDsFichText = false;
    QList<EvenementIcs> ics; // the events of the event file when it is a calendar (.ics)
    bool thDrapDsAdrBook = false;
    PositionsJMA positions; // ThPosJ, ThPosM, ThPosA
    EvenementsImportants importants;
    std::shared_ptr<const CarnetAdresses> carnet; // null: no address book
    ReglagesContact reglages;
    SelectionPersonnes selection; // whose contacts give rows
    QLocale locale;
    std::shared_ptr<const FetesPrenoms> fetes; // the contacts' name days, none when null
};

// Inputs for today's run with the usual localised texts and locale.
EntreesRecherche entreesParDefaut(const FenetreRecherche& fenetre);

// The worker's body: the kept events first, then the text file's lines, then
// the birthdays of the people `e.selection` keeps, then a calendar file's
// events (a birthday a contact gave is not listed again). Reads the run's
// stop token after every line and contact and stops there; writes only `res`.
void chercherEvenements(const EntreesRecherche& e, ResultatsRecherche& res,
                        const JetonArret& arret = {});
