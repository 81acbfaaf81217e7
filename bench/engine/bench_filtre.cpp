// The search field over a list of 1,000,000 rows: the texts searched on the
// worker, and what the window's thread does with the answer (the rows shown
// worked out again), which is all it waits for.
#include "engine/list/filtre_textes.h"
#include "engine/list/liste_filtree.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <cstdio>

namespace
{

// Rows as a run lists them: dated lines and contacts with accents and ages.
ResultatsRecherche lignesDe(int n)
{
    static const QStringList Prenoms{u"Élodie"_qs, u"Marc"_qs, u"Zoë"_qs, u"François"_qs,
                                     u"Anne"_qs};
    const QDateTime ref(QDate(2027, 2, 10), QTime(12, 0));
    ResultatsRecherche r;
    for (int i = 0; i < n; ++i) {
        const QString texte =
            i % 3 == 0 ? u"%1/02 Événement numéro %2 du fichier"_qs.arg(1 + i % 28).arg(i)
                       : u"%1/02/1980 %2 Dupont-%3 <x%3@exemple.fr> 🎂 47 ans"_qs.arg(1 + i % 28)
                             .arg(Prenoms.at(i % Prenoms.size()))
                             .arg(i);
        r.ajouter(texte, ref.addDays(i % 180), u"#"_qs);
    }
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr int N = 1000000;
    ListeEvenements liste;
    liste.remplirModele(lignesDe(N), QDateTime(QDate(2027, 2, 10), QTime(12, 0)));
    std::printf("bench_filtre: %d rows\n", N);
    for (const QString& motif : {u"e"_qs, u"elo"_qs, u"dupont-99999"_qs, u"zzz"_qs}) {
        QElapsedTimer t;
        t.start();
        const auto retenus = TextesContenant(liste.textes(), motif);
        const double pli = t.nsecsElapsed() / 1e6;
        qsizetype n = 0;
        for (const quint8 r : *retenus)
            n += r;
        // Through the model: from the keystroke to the rows shown.
        ListeFiltree filtre(liste);
        QSignalSpy applique(&filtre, &ListeFiltree::filtreApplique);
        t.restart();
        filtre.filtrer(motif);
        const double frappe = t.nsecsElapsed() / 1e6;
        applique.wait(60000);
        const double total = t.nsecsElapsed() / 1e6;
        std::printf("  \"%s\": %lld rows; search %.0f ms; keystroke returns in %.1f ms; rows shown "
                    "after %.0f ms\n",
                    qPrintable(motif), static_cast<long long>(n), pli, frappe, total);
    }
    // The window's thread's share of an answer: the rows shown worked out
    // again, as after a sort of the filtered list.
    ListeFiltree filtre(liste);
    QSignalSpy applique(&filtre, &ListeFiltree::filtreApplique);
    filtre.filtrer(u"e"_qs);
    applique.wait(60000);
    QElapsedTimer t;
    t.start();
    filtre.sort(ListeEvenements::ColDelai, Qt::DescendingOrder);
    std::printf("  sort of the filtered list (delay, descending): %.1f ms\n",
                t.nsecsElapsed() / 1e6);
    return 0;
}
