// The main window's speed, on the offscreen platform:
//  - process start to window shown (a fresh home: the first launch);
//  - process start to the list painted, 3,000 cards and 20,000 lines;
//  - filling and sorting the list of 100,000 and 1,000,000 rows;
//  - the longest stall of the event loop during a run over 100,000 contacts
//    and a 1,000,000-line event file, apart from the single fill at its end.
#include "bench/addressbook/cartes_generees.h"
#include "engine/list/liste_evenements.h"
#include "ui/main_window/vue_evenements.h"
#include "ui/main_window/win_main.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace
{

const char* const cheminEnfant = "--fenetre-montree";
const char* const EnfantListe = "--liste-peinte";

void ecrire(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
        qFatal("cannot write %s", qPrintable(chemin));
}

// A private home: HOME and the XDG folders inside `racine`.
void Maison(const QString& racine)
{
    qputenv("HOME", racine.toUtf8());
    qputenv("XDG_DATA_HOME", (racine + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (racine + "/.config").toUtf8());
}

QString cheminPrefs(const QString& racine)
{
    return racine + "/.local/share/fr.Sarnik.Quorisel Datas/Quorisel Prefs.txt";
}

// The child: opens the window and says when it is first painted.
int montrerFenetre(int argc, char* argv[])
{
    QApplication app(argc, argv);
    WinMain w;
    struct Peinture : QObject {
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) {
                std::puts("shown");
                std::fflush(stdout);
                QTimer::singleShot(0, [] { std::_Exit(0); });
            }
            return false;
        }
    } peinture;
    w.installEventFilter(&peinture);
    w.ouvrir();
    return app.exec();
}

// The child: opens the window, whose opening runs a search, and says when
// the list is first painted with rows.
int peindreListe(int argc, char* argv[])
{
    QApplication app(argc, argv);
    WinMain w;
    auto* vue = w.findChild<VueEvenements*>("ListBoxEvenmt");
    struct Peinture : QObject {
        const QAbstractItemModel* modele = nullptr;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && modele->rowCount() > 0) {
                std::printf("painted %d\n", modele->rowCount());
                std::fflush(stdout);
                QTimer::singleShot(0, [] { std::_Exit(0); });
            }
            return false;
        }
    } peinture;
    peinture.modele = vue->model();
    vue->viewport()->installEventFilter(&peinture);
    w.ouvrir();
    return app.exec();
}

// Median and best of five launches of `arguments` in the home `maison`, up to
// the first line the child prints.
void lancements(const char* quoi, const QString& maison, const QString& programme,
                const QStringList& arguments)
{
    QList<double> durees;
    QByteArray dit;
    for (int essai = 0; essai < 5; ++essai) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", maison);
        env.insert("XDG_DATA_HOME", maison + "/.local/share");
        env.insert("XDG_CONFIG_HOME", maison + "/.config");
        QProcess p;
        p.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        p.start(programme, arguments);
        if (!p.waitForReadyRead(60000)) qFatal("%s: nothing came", quoi);
        durees << t.nsecsElapsed() / 1e6;
        dit = p.readLine().trimmed();
        p.waitForFinished(30000);
    }
    std::sort(durees.begin(), durees.end());
    std::printf("%s: %.0f ms (median of 5, best %.0f; \"%s\")\n", quoi, durees[2], durees[0],
                dit.constData());
}

// 3,000 vCards with photos and 20,000 event lines: process start to the list
// painted with its rows, and quorisel-list on the same home.
void demarrageJusquaListe()
{
    QTemporaryDir maison;
    if (BancCartes::ecrireDossier(maison.path() + "/.local/share/contacts", 3000) < 0)
        qFatal("cannot write the cards");
    QByteArray lignes;
    for (int i = 0; i < 20000; ++i)
        lignes += QByteArray::number(i % 28 + 1) + "/" + QByteArray::number(i % 12 + 1) +
                  " Ligne d'événement numéro " + QByteArray::number(i) + "\n";
    ecrire(maison.path() + "/Documents/evenements.txt", lignes);
    // Last launched yesterday: the opening runs a search.
    ecrire(cheminPrefs(maison.path()),
           "Date Launch :@: " +
               QDateTime::currentDateTime().addDays(-1).toString("yyyy-MM-dd 00:00:01").toUtf8() +
               "\nDeja Envoye Don 03 :@: True\nFichier Texte :@: :Documents:evenements.txt\n"
               "Tolerance Inf :@: -30\nTolerance Sup :@: 60\nFormat Date :@: 1\n");
    lancements("3,000 cards and 20,000 lines, process start to the list painted", maison.path(),
               QCoreApplication::applicationFilePath(), {EnfantListe});
    const QString liste = QCoreApplication::applicationDirPath() + "/quorisel-list";
    lancements("the same with quorisel-list, to its first line", maison.path(), liste, {});
}

void demarrageJusquaFenetre()
{
    QList<double> durees;
    for (int essai = 0; essai < 5; ++essai) {
        QTemporaryDir maison;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", maison.path());
        env.insert("XDG_DATA_HOME", maison.path() + "/.local/share");
        env.insert("XDG_CONFIG_HOME", maison.path() + "/.config");
        QProcess p;
        p.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        p.start(QCoreApplication::applicationFilePath(), {cheminEnfant});
        if (!p.waitForReadyRead(30000)) qFatal("the window was never shown");
        durees << t.nsecsElapsed() / 1e6;
        p.waitForFinished(10000);
    }
    std::sort(durees.begin(), durees.end());
    std::printf("process start to window shown (first launch): %.0f ms (median of 5, best %.0f)\n",
                durees[2], durees[0]);
}

ResultatsRecherche resultatsDe(int n, const QDateTime& midi)
{
    ResultatsRecherche r;
    r.evenmt.reserve(n);
    r.eveDate.reserve(n);
    r.eveIDpers.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int jour = int((i * 7919LL) % 377) - 188;
        r.evenmt << QStringLiteral("%1/%2 Événement n°%3").arg(i % 28 + 1).arg(i % 12 + 1).arg(i);
        r.eveDate << midi.addDays(jour);
        r.eveIDpers << QStringLiteral("#");
    }
    return r;
}

double mesurer(const std::function<void()>& travail)
{
    QElapsedTimer t;
    t.start();
    travail();
    return t.nsecsElapsed() / 1e6;
}

// A header click: the time until it returns (the window's stall), and until
// the rows are placed and painted (a sort on texts still being ordered
// places them later).
struct Clic {
    double stall = 0;
    double place = 0;
};

Clic cliquer(VueEvenements* vue, ListeEvenements& liste, int colonne, Qt::SortOrder ordre,
             const std::function<void()>& peindre)
{
    Clic c;
    QElapsedTimer t;
    t.start();
    vue->sortByColumn(colonne, ordre);
    c.stall = t.nsecsElapsed() / 1e6;
    while (liste.triEnAttente())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    peindre();
    c.place = t.nsecsElapsed() / 1e6;
    return c;
}

void remplirEtTrier()
{
    const QDateTime midi(QDate::currentDate(), QTime(12, 0));
    for (int n : {100000, 1000000}) {
        WinMain w;
        w.show();
        auto* vue = w.findChild<VueEvenements*>("ListBoxEvenmt");
        const ResultatsRecherche r = resultatsDe(n, midi);
        const auto peindre = [&] {
            QCoreApplication::processEvents();
            vue->viewport()->repaint();
        };
        // The run's worker fills a list; the window takes it over.
        ListeEvenements preparee;
        const double travailleur = mesurer([&] { preparee.remplirModele(r, midi); });
        const double remplir = mesurer([&] {
            w.liste().reprendre(preparee);
            peindre();
        });
        const Clic texte = cliquer(vue, w.liste(), 2, Qt::AscendingOrder, peindre);
        const Clic delai = cliquer(vue, w.liste(), 1, Qt::DescendingOrder, peindre);
        // The texts' order is kept: a later click on the text column only places the rows.
        const Clic texteEncore = cliquer(vue, w.liste(), 2, Qt::DescendingOrder, peindre);
        const Clic marque = cliquer(vue, w.liste(), 0, Qt::AscendingOrder, peindre);
        const double defiler = mesurer([&] {
            vue->scrollToBottom();
            peindre();
        });
        std::printf("%8d rows: fill %4.0f ms on the worker, %4.0f ms on the window; header "
                    "clicks (stall / placed): text %4.0f / %5.0f ms, delay %4.0f / %4.0f, text "
                    "again %4.0f / %4.0f, mark %4.0f / %4.0f; scroll to the end %4.0f ms\n",
                    n, travailleur, remplir, texte.stall, texte.place, delai.stall, delai.place,
                    texteEncore.stall, texteEncore.place, marque.stall, marque.place, defiler);
        w.liste().resetListe();
    }
}

QByteArray Carte(int i)
{
    const QByteArray n = QByteArray::number(i);
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Nom" + n + ";Prénom" + n + ";;;\r\nEMAIL:p" + n +
           "@example.fr\r\nTEL:06 00 " + n + "\r\nBDAY:19" + QByteArray::number(50 + i % 50) + "-" +
           QByteArray::number(i % 12 + 1).rightJustified(2, '0') + "-" +
           QByteArray::number(i % 28 + 1).rightJustified(2, '0') + "\r\nUID:uid-" + n +
           "\r\nEND:VCARD\r\n";
}

void plusLongueAttente()
{
    QTemporaryDir maison;
    Maison(maison.path());
    QByteArray cartes;
    for (int i = 0; i < 100000; ++i)
        cartes += Carte(i);
    ecrire(maison.path() + "/.local/share/contacts/carnet.vcf", cartes);
    QByteArray lignes;
    for (int i = 0; i < 1000000; ++i)
        lignes += QByteArray::number(i % 28 + 1) + "/" + QByteArray::number(i % 12 + 1) +
                  " Ligne d'événement numéro " + QByteArray::number(i) + "\n";
    ecrire(maison.path() + "/Documents/evenements.txt", lignes);
    // Launched earlier today: no search at the opening, the run starts from the button.
    ecrire(
        cheminPrefs(maison.path()),
        "Date Launch :@: " + QDateTime::currentDateTime().toString("yyyy-MM-dd 00:00:01").toUtf8() +
            "\nDeja Envoye Don 03 :@: True\nFichier Texte :@: :Documents:evenements.txt\n"
            "Tolerance Inf :@: -30\nTolerance Sup :@: 60\nFormat Date :@: 1\n");

    WinMain w;
    w.ouvrir();
    // Stalls before the fill began are the run's; the fill is the one allowed.
    QElapsedTimer total;
    qint64 precedent = 0, debutRemplissage = -1;
    double pireAvant = 0, pireEnsuite = 0;
    QObject::connect(&w.liste(), &QAbstractItemModel::modelAboutToBeReset, [&] {
        if (!w.rechercheEnCours() && debutRemplissage < 0) debutRemplissage = total.nsecsElapsed();
    });
    QTimer battement;
    battement.setInterval(1);
    QObject::connect(&battement, &QTimer::timeout, [&] {
        const qint64 ici = total.nsecsElapsed();
        const double ecart = (ici - precedent) / 1e6;
        precedent = ici;
        double& pire = debutRemplissage < 0 ? pireAvant : pireEnsuite;
        pire = std::max(pire, ecart);
    });
    total.start();
    battement.start();
    QTimer::singleShot(20, [&] { w.findChild<QPushButton*>("PushButtRefaire")->click(); });
    QEventLoop boucle;
    QTimer fin;
    QObject::connect(&fin, &QTimer::timeout, [&] {
        if (total.elapsed() > 100 && !w.rechercheEnCours()) boucle.quit();
    });
    fin.start(5);
    boucle.exec();
    QTimer::singleShot(200, &boucle, &QEventLoop::quit); // the list laid out and painted
    boucle.exec();
    std::printf("run over 100,000 contacts and 1,000,000 lines: %lld ms, %d rows; longest "
                "event-loop stall %.0f ms before the fill, %.0f ms at the fill\n",
                total.elapsed(), w.liste().rowCount(), pireAvant, pireEnsuite);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], cheminEnfant) == 0) return montrerFenetre(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], EnfantListe) == 0) return peindreListe(argc, argv);
    QApplication app(argc, argv);
    demarrageJusquaFenetre();
    demarrageJusquaListe();
    remplirEtTrier();
    plusLongueAttente();
    return 0;
}
