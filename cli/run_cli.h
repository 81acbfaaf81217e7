#pragma once
// quorisel-list: its options in, the run's list out.
#include "cli/options.h"

#include <QStringList>

// The whole program after QCoreApplication exists: the exit status.
int mainListe(const QStringList& arguments);

// The exit status of --notify when no notification service answers.
inline constexpr int StatutSansNotifications = 3;
