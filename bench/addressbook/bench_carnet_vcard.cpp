// Reading a large address book: 10,000 cards with photos (about 50 MB), one
// card per file in ten sub-folders as sync tools keep them, then the same
// cards as one exported file. Usage: bench_carnet_vcard [cards]
#include "bench/addressbook/cartes_generees.h"
#include "engine/addressbook/carnet_vcard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// Five runs, so once sorted the median is the third duration (index 5 / 2 = 2) and the best is the
// first.
constexpr int Repetitions = 5;

struct Mesure {
    double mediane = 0, meilleure = 0;
    int contacts = 0, anniversaires = 0;
};

// Each run builds a new CarnetVCard over the same locations and walks every contact. The counts
// are zeroed at the start of each run, so the ones returned are the last run's.
Mesure chronometrer(const QStringList& emplacements)
{
    std::vector<double> durees;
    Mesure m;
    for (int r = 0; r < Repetitions; ++r) {
        QElapsedTimer chrono;
        chrono.start();
        m.contacts = m.anniversaires = 0;
        CarnetVCard(emplacements).parcourirContacts([&](const Contact& c) {
            ++m.contacts;
            // A valid birthday adds 1 and an invalid one 0.
            m.anniversaires += c.naissance.valide();
            return true;
        });
        durees.push_back(chrono.nsecsElapsed() / 1e6);
    }
    std::sort(durees.begin(), durees.end());
    // Taken after the sort, so this is the middle value, not the last run's.
    m.mediane = durees[durees.size() / 2];
    m.meilleure = durees.front();
    return m;
}

void rapporter(const char* titre, const Mesure& m, qint64 octets, int fichiers)
{
    // Throughput uses the median: for example, 50 MB read in a 250 ms median gives 50 / 0.25 = 200
    // MB/s.
    std::printf("%-34s %6d files %6.1f MB  %6d cards %6d birthdays  median %7.1f ms  best %7.1f ms"
                "  %6.0f MB/s\n",
                titre, fichiers, octets / 1e6, m.contacts, m.anniversaires, m.mediane, m.meilleure,
                octets / 1e6 / (m.mediane / 1e3));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A first argument that is not a number reads as 0 and is raised to 1 card. Without an
    // argument, 10,000 cards are made.
    const int nombre = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    QTemporaryDir dossier;
    const QString dossierCartes = dossier.filePath(QStringLiteral("contacts"));
    QFile exportUnique(dossier.filePath(QStringLiteral("export.vcf")));
    if (!exportUnique.open(QIODevice::WriteOnly)) return 1;
    // One pass writes both the per-card folder and the single export, so both readings cover the
    // same bytes.
    const qint64 octets = BancCartes::ecrireDossier(dossierCartes, nombre, &exportUnique);
    if (octets < 0) return 1;
    // Closed before any reading, so the exported file is complete on disk when it is read.
    exportUnique.close();

    std::printf("Address book reading, %d runs each (warm page cache)\n", Repetitions);
    QElapsedTimer chrono;
    chrono.start();
    // The listing is timed once, on its own. Its file count is reused for the per-file line below.
    const int fichiers = int(CarnetVCard::listerFichiers({dossierCartes}).size());
    std::printf("%-34s %6d files  %7.1f ms\n", "listing the folder", fichiers,
                chrono.nsecsElapsed() / 1e6);
    rapporter("one card per file, 10 folders", chronometrer({dossierCartes}), octets, fichiers);
    // The export counts as one file but holds the same bytes as the whole folder.
    rapporter("one exported file", chronometrer({exportUnique.fileName()}), octets, 1);
    return 0;
}
