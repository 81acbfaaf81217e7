// Lines per second of a search run over a generated event file.
#include "common/blocs_paralleles.h"
#include "engine/outputs/export_liste.h"
#include "engine/dates/fenetre.h"
#include "engine/list/liste_evenements.h"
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
QStringList Generer(int n)
{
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

double TempsCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

Duree Mesurer(const std::function<void()>& f)
{
    QElapsedTimer t;
    const double cpu = TempsCpu();
    t.start();
    f();
    return {double(t.nsecsElapsed()) / 1e9, TempsCpu() - cpu};
}

void Rapport(const char* etape, int lignes, Duree d)
{
    std::printf("  %-36s %7.3f s wall %7.3f s cpu  %10.0f lines/s\n", etape, d.mur, d.cpu,
                lignes / d.mur);
}

void Banc(int n, const QString& dossier)
{
    const QStringList lignes = Generer(n);
    ParametresFenetre p;
    p.tolerInf = -180;
    p.tolerSup = 180;
    const FenetreRecherche f = CalculerFenetre(QDateTime(QDate(2026, 12, 12), QTime(9, 0)), p);
    EntreesRecherche e = EntreesParDefaut(f);
    e.TabFich = lignes;
    e.ThDrapDsFichText = true;

    std::printf("%d lines\n", n);
    ResultatsRecherche res;
    // Lines are evaluated on every core; one thread shows what that brings.
    Fncts::ImposerFilsDeRenfort(0);
    Rapport("worker, one thread", n, Mesurer([&] { ThreadMDate_Run(e, res); }));
    Fncts::ImposerFilsDeRenfort(-1);
    Rapport("worker (ThreadMDate_Run)", n, Mesurer([&] { ThreadMDate_Run(e, res); }));
    ListeEvenements liste;
    Rapport("list filling and sort", n, Mesurer([&] { liste.Remplir(res, f.LaDateThr); }));
    Rapport("sort on the text column", n, Mesurer([&] { liste.sort(2); }));
    QString texte;
    Fncts::ImposerFilsDeRenfort(0);
    Rapport("export text (csv), one thread", n,
            Mesurer([&] { texte = TexteExport(QStringLiteral("label"), liste, SeparateurCsv); }));
    Fncts::ImposerFilsDeRenfort(-1);
    Rapport("export text (csv)", n,
            Mesurer([&] { texte = TexteExport(QStringLiteral("label"), liste, SeparateurCsv); }));
    std::printf("  rows listed: %lld\n", qlonglong(liste.rowCount()));

    const QString chemin = dossier + QStringLiteral("/events-%1.txt").arg(n);
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) return;
    fichier.write(lignes.join(u'\n').toUtf8());
    fichier.close();
    const QString programme =
        QCoreApplication::applicationDirPath() + QStringLiteral("/quorisel-list");
    // The program's own CPU time is not ours: wall clock only, best of three.
    double meilleur = 1e9;
    for (int essai = 0; essai < 3; ++essai) {
        const Duree d = Mesurer([&] {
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
    for (int n : {32767, 1000000})
        Banc(n, dossier.path());
    return 0;
}
