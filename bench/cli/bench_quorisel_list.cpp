// quorisel-list over a folder of 10,000 cards with photos (about 50 MB), as a
// whole process: start, settings ignored, reading, search, output, exit.
// Usage: bench_quorisel_list [cards]
#include "bench/addressbook/cartes_generees.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int nombre = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    QTemporaryDir dossier;
    const QString cartes = dossier.filePath(QStringLiteral("contacts"));
    const qint64 octets = BancCartes::ecrireDossier(cartes, nombre);
    if (octets < 0) return 1;

    const QString programme =
        QCoreApplication::applicationDirPath() + QStringLiteral("/quorisel-list");
    const QStringList arguments = {"--no-prefs", "--today",  "2026-05-20", "--contacts",
                                   cartes,       "--format", "rows"};
    // Wall clock of the child: its CPU time is not ours. The first run warms
    // the page cache.
    std::vector<double> durees;
    for (int essai = 0; essai < 6; ++essai) {
        QElapsedTimer chrono;
        chrono.start();
        QProcess q;
        q.setStandardOutputFile(QProcess::nullDevice());
        q.start(programme, arguments);
        if (!q.waitForFinished(-1) || q.exitCode() != 0) return 1;
        if (essai > 0) durees.push_back(double(chrono.nsecsElapsed()) / 1e6);
    }
    std::sort(durees.begin(), durees.end());
    std::printf("quorisel-list --contacts: %d cards, %.1f MB: median %.0f ms, best %.0f ms "
                "(%zu runs, wall clock, whole process)\n",
                nombre, double(octets) / 1e6, durees[durees.size() / 2], durees.front(),
                durees.size());
    return 0;
}
