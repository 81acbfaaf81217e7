#pragma once
// From a run's parameters to the engine's inputs (the run component's worker
// makes them, see recherche.h), and what a run builds.
#include "common/jeton_arret.h"
#include "engine/list/liste_evenements.h"
#include "engine/search/thread_mdate.h"
#include "run/parametres_recherche.h"

#include <QDateTime>
#include <QString>

#include <atomic>

// Why the inputs could not be made: the run does not take place.
enum class EchecEntrees {
    Aucun,
    FichierPerdu,     // the event file's volume or folder is gone
    FichierIllisible, // the event file could not be read
    FichierBinaire,   // the event file is not text in its encoding: unread, as an unreadable one
    PasUnCalendrier   // the event file (.ics) holds no calendar libical reads: unread too
};

// The event file was not read (unreadable or not text): the user is told, and
// the run goes on without it or ends, as its owner chose.
inline bool fichierNonLu(EchecEntrees echec)
{
    return echec == EchecEntrees::FichierIllisible || echec == EchecEntrees::FichierBinaire ||
           echec == EchecEntrees::PasUnCalendrier;
}

// What the user is told of an event file the run did not read: a message
// and its explanation, in the user's language.
struct AvisLecture {
    QString message;
    QString explication; // "" for none
};
// For the file at `chemin` the run did not read for `echec` (FichierNonLu),
// in the encoding named `encodage`: a file that is not text says so with its
// name and the encoding; a calendar file that holds no calendar says so with
// its name; one that could not be read says only that, its name in the
// explanation.
AvisLecture avisFichierNonLu(const QString& chemin, EchecEntrees echec, const QString& encodage);

// Why a run's inputs failed, as one line for stderr naming the event file
// `fichier` and the reason, in the user's language.
QString messageEchec(EchecEntrees echec, const QString& fichier);
// The event file held lines that were not UTF-8, in the user's language.
QString messageNonUtf8(const QString& fichier);

// The inputs for a run of `p` at `maintenant`: the window of days, the event
// file's lines read and decoded (or its events, for a calendar file), the address book at its
// locations, the row options, the kept events and the date order. Says nothing to the user (the
// caller reports a failure); the system address book stops on `arret`.
EchecEntrees entreesDesParametres(const ParametresRecherche& p, const QDateTime& maintenant,
                                  EntreesRecherche& e, const JetonArret& arret = {});

// Everything a run builds, up to the list in its display order.
struct RunRecherche {
    EntreesRecherche entrees;
    ResultatsRecherche resultats;
    ListeEvenements liste;
    QString label; // the window label
    EchecEntrees echec = EchecEntrees::Aucun;
    // The event file when lines of it were not UTF-8 (read as Windows-1252):
    // the owner tells the user once, naming it. "" otherwise.
    QString fichierNonUtf8;
    // Set by the worker when it is done with the run: whoever reads it true
    // sees all it wrote (the queued call hands it over too, where the thread
    // sanitizer cannot see).
    std::atomic<bool> remis{false};
};

// The list and the label of a run whose results are in, in display order.
void remplirListe(RunRecherche& run);
