#pragma once
// quorisel-list: its options in, the run's list out.
#include "cli/options.h"
#include "application/execution_recherche.h"

#include <QStringList>

#include <functional>

// The whole program after QCoreApplication exists: the exit status.
int MainListe(const QStringList& arguments);

// The run quorisel-list makes for `o` (the user's settings with the options
// laid over them), into `run`; each warning goes to `signaler`. False, with
// the failure told to `signaler`, when the event file cannot be read. With
// --notify, the run looks ahead as far as the lead, which `avance` gets.
bool ExecuterListe(const OptionsListe& o, RunRecherche& run, int& avance,
                   const std::function<void(const QString&)>& signaler);

// The exit status of --notify when no notification service answers.
inline constexpr int StatutSansNotifications = 3;
