#include "cli/run_cli.h"

#include "cli/sortie.h"
#include "common/alerte.h"
#include "common/horloge.h"
#include "engine/addressbook/carnet_vcard.h"
#include "engine/textfile/lire_fichier.h"

#include <QFileInfo>

#include <cstdio>

namespace
{

bool Ecrire(std::FILE* flux, QByteArrayView octets)
{
    const size_t n = size_t(octets.size());
    return std::fwrite(octets.data(), 1, n, flux) == n;
}

bool Ecrire(std::FILE* flux, const QString& texte)
{
    return Ecrire(flux, QByteArrayView(texte.toUtf8()));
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
    if (!info.isFile()) return QStringLiteral("not a regular file");
    if (!info.isReadable()) return QStringLiteral("permission denied");
    return QStringLiteral("read error");
}

} // namespace

void ExecuterRecherche(const ParametresListe& p, RunCli& run)
{
    const FenetreRecherche fenetre = CalculerFenetre(Fncts::Maintenant(), p.fenetre);
    EntreesRecherche& e = run.entrees;
    e = EntreesParDefaut(fenetre);
    if (p.fichierPerdu) {
        run.erreur =
            QStringLiteral("cannot read the event file \"%1\": its volume or folder is gone")
                .arg(p.fichier);
        return;
    }
    if (!p.fichier.isEmpty()) {
        LectureFichier lecture = LireFichier(p.fichier, p.encodage);
        if (lecture.statut != StatutLecture::Lu) {
            run.erreur = QStringLiteral("cannot read the event file \"%1\": %2")
                             .arg(p.fichier, RaisonEchec(p.fichier));
            return;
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
    ThreadMDate_Run(e, run.resultats);
    run.liste.ResetListe();
    run.liste.Remplir(run.resultats, fenetre.LaDateThr);
    run.label = TexteFenetre(fenetre, e.locale);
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
    QStringList avertissements;
    const ParametresListe p = DefinirParametres(a.options, avertissements);
    for (const QString& avertissement : std::as_const(avertissements))
        Signaler(avertissement);

    // Never freed: a run of a million rows would take longer to free string
    // by string than to print; the process gives the memory back at once.
    static RunCli* const run = new RunCli;
    ExecuterRecherche(p, *run);
    if (!run->erreur.isEmpty()) {
        Signaler(run->erreur);
        return 2;
    }
    bool ecrit = true;
    Sortie(a.options.format, run->label, run->liste,
           [&ecrit](QByteArrayView morceau) { ecrit = Ecrire(stdout, morceau) && ecrit; });

    // A full disk or a closed pipe is not a success.
    if (std::fflush(stdout) != 0 || !ecrit) {
        Signaler(QStringLiteral("cannot write the output"));
        return 1;
    }
    return 0;
}
