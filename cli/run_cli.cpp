#include "cli/run_cli.h"

#include "cli/sortie.h"
#include "common/alerte.h"
#include "common/horloge.h"
#include "engine/addressbook/carnet_vcard.h"
#include "engine/search/liste_evenements.h"
#include "engine/search/thread_mdate.h"
#include "engine/textfile/lire_fichier.h"

#include <QFileInfo>
#include <QStringEncoder>

#include <cstdio>
#include <cstdlib>

namespace
{

bool Ecrire(std::FILE* flux, QStringView texte)
{
    // One buffer for all the pieces of a long output.
    static QByteArray octets;
    QStringEncoder utf8(QStringEncoder::Utf8);
    octets.resize(utf8.requiredSpace(texte.size()));
    const char* fin = utf8.appendToBuffer(octets.data(), texte);
    const size_t n = size_t(fin - octets.constData());
    return std::fwrite(octets.constData(), 1, n, flux) == n;
}

void Signaler(const QString& message)
{
    Ecrire(stderr, QStringLiteral("quorisel-list: ") + message + u'\n');
}

// Nobody is there to answer a dialog: alerts and dialogs become lines on
// stderr, and a dialog is taken as answered by its default button.
void InstallerMessagesSurStderr()
{
    Fncts::SetAlerteHandler([](const QString& texte) { Signaler(texte); });
    Fncts::SetDialogueHandler([](const Fncts::DemandeDialogue& d) {
        Signaler(d.explication.isEmpty() ? d.message : d.message + u' ' + d.explication);
        return 1;
    });
}

QString RaisonEchec(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (!info.exists()) return QStringLiteral("no such file");
    if (info.isDir()) return QStringLiteral("it is a folder");
    if (!info.isReadable()) return QStringLiteral("permission denied");
    return QStringLiteral("read error");
}

} // namespace

RunCli ExecuterRecherche(const ParametresListe& p, ListeEvenements& liste)
{
    RunCli run;
    const FenetreRecherche fenetre = CalculerFenetre(Fncts::Maintenant(), p.fenetre);
    EntreesRecherche e = EntreesParDefaut(fenetre);
    if (!p.fichier.isEmpty()) {
        LectureFichier lecture = LireFichier(p.fichier, p.encodage);
        if (lecture.statut != StatutLecture::Lu) {
            run.erreur = QStringLiteral("cannot read the event file \"%1\": %2")
                             .arg(p.nomFichier, RaisonEchec(p.fichier));
            return run;
        }
        e.TabFich = std::move(lecture.lignes);
        e.ThDrapDsFichText = true;
    }
    if (p.carnet) {
        e.ThDrapDsAdrBook = true;
        e.carnet = std::make_shared<CarnetVCard>(p.emplacements);
    }
    e.reglages.AffCompagny = p.AffCompagny;
    e.reglages.AffTelPhone = p.AffTelPhone;
    e.importants = p.gardes;
    e.positions = DefPosJMA(p.ordreDates, true);
    ResultatsRecherche res;
    ThreadMDate_Run(e, res);
    liste.ResetListe();
    liste.Remplir(res, fenetre.LaDateThr);
    run.label = TexteFenetre(fenetre, e.locale);
    return run;
}

int MainListe(const QStringList& arguments)
{
    const AnalyseOptions a = AnalyserOptions(arguments);
    if (a.issue == AnalyseOptions::Aide) {
        Ecrire(stdout, TexteUsage());
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (a.issue == AnalyseOptions::Erreur) {
        Ecrire(stderr, QStringLiteral("quorisel-list: ") + a.message + u'\n' + TexteUsage());
        return 2;
    }
    InstallerMessagesSurStderr();
    if (a.options.aujourdhui.isValid()) {
        const QDateTime midi(a.options.aujourdhui, QTime(12, 0));
        Fncts::SetSourceHeure([midi] { return midi; });
    }
    const ParametresListe p = DefinirParametres(a.options);
    for (const QString& avertissement : AvertissementsContacts(a.options.contacts))
        Signaler(avertissement);

    ListeEvenements liste;
    const RunCli run = ExecuterRecherche(p, liste);
    if (!run.erreur.isEmpty()) {
        Signaler(run.erreur);
        return 2;
    }
    bool ecrit = true;
    Sortie(a.options.format, run.label, liste,
           [&ecrit](QString& morceau) { ecrit = Ecrire(stdout, morceau) && ecrit; });

    // A full disk or a closed pipe is not a success.
    if (std::fflush(stdout) != 0 || !ecrit) {
        Signaler(QStringLiteral("cannot write the output"));
        return 1;
    }
    return 0;
}
