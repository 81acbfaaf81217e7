#pragma once
// quorisel-list: its options in, the run's list out.
#include <QStringList>

// The whole program after QCoreApplication exists: the exit status.
int MainListe(const QStringList& arguments);
