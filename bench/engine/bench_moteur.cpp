// Lines per second of a search run over a generated event file.
#include "common/blocs_paralleles.h"
#include "engine/dates/fenetre.h"
#include "engine/list/liste_evenements.h"
#include "engine/outputs/export_liste.h"
#include "engine/search/thread_mdate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace
{

// Distinct lines in the forms users write: every year, with a year, every
// month, and a few unreadable ones.
QStringList generer(int n)
{
    // The form of a line follows i % 10. With 0 it is a monthly bill ("/00"), with 1 it has no
    // date, with 2 to 4 it is a full date with a year from 1940 to 2019, and otherwise it is
    // day/month. For example, i = 37 gives jour 1 + 37 % 28 = 10, mois 1 + (37 / 28) % 12 = 2, and
    // form 7: "10/2 Yearly event number 37 with some text".
    QStringList lignes;
    lignes.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int jour = 1 + i % 28;
        const int mois = 1 + (i / 28) % 12;
        switch (i % 10) {
        case 0:
            lignes.append(QStringLiteral("%1/00 Monthly bill %2").arg(jour).arg(i));
            break;
        case 1:
            lignes.append(QStringLiteral("no date here %1").arg(i));
            break;
        case 2:
        case 3:
        case 4:
            lignes.append(QStringLiteral("%1/%2/%3 Birthday of someone, number %4")
                              .arg(jour)
                              .arg(mois)
                              .arg(1940 + i % 80)
                              .arg(i));
            break;
        default:
            lignes.append(QStringLiteral("%1/%2 Yearly event number %3 with some text")
                              .arg(jour)
                              .arg(mois)
                              .arg(i));
        }
    }
    return lignes;
}

struct Duree {
    double mur = 0; // wall clock
    double cpu = 0; // this process, user and system: the machine may be shared
};

// Process CPU time in seconds, covering every thread of this process.
double tempsCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The CPU time is read before the wall clock starts. Both durations are returned in seconds.
Duree mesurer(const std::function<void()>& f)
{
    QElapsedTimer t;
    const double cpu = tempsCpu();
    t.start();
    f();
    return {double(t.nsecsElapsed()) / 1e9, tempsCpu() - cpu};
}

// Lines per second come from the wall clock, not from the CPU time.
void rapport(const char* etape, int lignes, Duree d)
{
    std::printf("  %-36s %7.3f s wall %7.3f s cpu  %10.0f lines/s\n", etape, d.mur, d.cpu,
                lignes / d.mur);
}

// Runs each stage on n generated lines. The search window is centred on 2026-12-12 at 09:00 and
// reaches 180 days back and ahead.
void Banc(int n, const QString& dossier)
{
    const QStringList lignes = generer(n);
    ParametresFenetre p;
    p.tolerInf = -180;
    p.tolerSup = 180;
    const FenetreRecherche f = calculerFenetre(QDateTime(QDate(2026, 12, 12), QTime(9, 0)), p);
    EntreesRecherche e = entreesParDefaut(f);
    e.tabFich = lignes;
    e.thDrapDsFichText = true;

    std::printf("%d lines\n", n);
    ResultatsRecherche res;
    // Lines are evaluated on every core; one thread shows what that brings.
    Fncts::imposerFilsDeRenfort(0);
    rapport("worker, one thread", n, mesurer([&] { chercherEvenements(e, res); }));
    Fncts::imposerFilsDeRenfort(-1);
    rapport("worker (chercherEvenements)", n, mesurer([&] { chercherEvenements(e, res); }));
    ListeEvenements liste;
    // The list is filled from the results of the last search, with the window's reference date.
    rapport("list filling and sort", n, mesurer([&] { liste.remplirModele(res, f.laDateThr); }));
    // Column 2 is the text column, as the label says.
    rapport("sort on the text column", n, mesurer([&] { liste.sort(2); }));
    QString texte;
    Fncts::imposerFilsDeRenfort(0);
    // The export is timed twice, with 0 and then -1 given to imposerFilsDeRenfort, like the search
    // above.
    rapport("export text (csv), one thread", n,
            mesurer([&] { texte = texteExport(QStringLiteral("label"), liste, SeparateurCsv); }));
    Fncts::imposerFilsDeRenfort(-1);
    rapport("export text (csv)", n,
            mesurer([&] { texte = texteExport(QStringLiteral("label"), liste, SeparateurCsv); }));
    std::printf("  rows listed: %lld\n", qlonglong(liste.rowCount()));

    // The same lines go to a UTF-8 file for quorisel-list. If the file cannot be opened, the
    // whole-process figure is skipped.
    const QString chemin = dossier + QStringLiteral("/events-%1.txt").arg(n);
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) return;
    fichier.write(lignes.join(u'\n').toUtf8());
    fichier.close();
    const QString programme =
        QCoreApplication::applicationDirPath() + QStringLiteral("/quorisel-list");
    // The program's own CPU time is not ours: wall clock only, best of three.
    double meilleur = 1e9;
    // The exit status of the child is not checked. Only its wall time counts, and the least of
    // three is kept.
    for (int essai = 0; essai < 3; ++essai) {
        const Duree d = mesurer([&] {
            QProcess q;
            q.setStandardOutputFile(QProcess::nullDevice());
            // --no-prefs: the user's own settings and contacts stay out of the figure.
            q.start(programme, {"--no-prefs", "--today", "2026-12-12", "--past", "180", "--ahead",
                                "180", "--events", chemin, "--format", "rows"});
            q.waitForFinished(-1);
        });
        meilleur = std::min(meilleur, d.mur);
    }
    std::printf("  %-36s %7.3f s wall (best of 3)  %10.0f lines/s\n",
                "quorisel-list --format rows, whole", meilleur, n / meilleur);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dossier;
    // Two sizes share the one temporary folder, each written to its own events file.
    for (int n : {32767, 1000000})
        Banc(n, dossier.path());
    return 0;
}
