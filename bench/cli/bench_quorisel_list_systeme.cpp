// quorisel-list over 10,000 contacts of the desktop's address-book service,
// as a whole process: start, the service's books read, search, output, exit.
// Run on a private bus with a temporary home (tests/support/sur_bus_prive).
// Usage: bench_quorisel_list_systeme [contacts]
#include "bench/addressbook/cartes_generees.h"
#include "tests/support/eds/service_eds.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace
{

// Wall clock of the child in ms: its CPU time is not ours.
double Duree(const QStringList& arguments)
{
    QElapsedTimer chrono;
    chrono.start();
    QProcess q;
    q.setStandardOutputFile(QProcess::nullDevice());
    q.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quorisel-list"), arguments);
    if (!q.waitForFinished(-1) || q.exitCode() != 0)
        throw std::runtime_error("quorisel-list failed");
    return double(chrono.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!TestEds::surBusPrive()) {
        std::fprintf(stderr, "run through tests/support/sur_bus_prive\n");
        return 1;
    }
    const int nombre = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    std::vector<std::string> cartes;
    quint32 graine = 12345;
    for (int i = 0; i < nombre; ++i)
        cartes.push_back(BancCartes::Carte(i, graine).toStdString());
    QElapsedTimer ajout;
    ajout.start();
    TestEds::creerCarnet("Banc", cartes);
    std::printf("%d contacts added to the service in %.1f s\n", nombre,
                double(ajout.elapsed()) / 1e3);

    const QStringList arguments = {"--no-prefs", "--today",  "2026-05-20", "--contacts",
                                   "system",     "--format", "rows"};
    // The first run opens the book in the factory, as a desktop session has.
    std::vector<double> durees;
    for (int essai = 0; essai < 6; ++essai) {
        const double ms = Duree(arguments);
        if (essai > 0) durees.push_back(ms);
    }
    std::sort(durees.begin(), durees.end());
    std::printf("quorisel-list --contacts system: %d contacts: median %.0f ms, best %.0f ms "
                "(%zu runs, wall clock, whole process)\n",
                nombre, durees[durees.size() / 2], durees.front(), durees.size());
    return 0;
}
