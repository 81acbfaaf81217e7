#pragma once
// quorisel-list: its options in, the run's list out.
#include "cli/options.h"
#include "engine/outputs/rappel.h"

#include <QStringList>

#include <functional>

// The whole program after QCoreApplication exists: the exit status.
int MainListe(const QStringList& arguments);

class Recherche;

// The run of `quorisel-list --notify` on `recherche`, the user's settings
// looking ahead as far as the lead; each warning goes to `signaler`. Returns
// at once: `rendre` gets the reminder of what is due from the event loop, once
// the run has ended; an empty one, with the failure told to `signaler`, when
// the event file cannot be read.
void ChercherRappel(Recherche& recherche, const std::function<void(const QString&)>& signaler,
                    std::function<void(const Rappel&)> rendre);

// The exit status of --notify when no notification service answers.
inline constexpr int StatutSansNotifications = 3;
