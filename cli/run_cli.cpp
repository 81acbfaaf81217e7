#include "cli/run_cli.h"

#include "cli/parametres.h"
#include "cli/sortie.h"
#include "common/alerte.h"
#include "common/fncts_text.h"
#include "common/bureau/notifications.h"
#include "common/horloge.h"
#include "run/recherche.h"
#include "common/identite.h"
#include "engine/outputs/rappel.h"
#include "l10n/localisation.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <optional>

namespace
{

bool Ecrire(std::FILE* flux, QByteArrayView octets)
{
    errno = 0; // a failure that sets none is told as an input/output error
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
        return Fncts::ReponseDialogue::Action;
    });
}

QString RaisonEchec(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (!info.exists()) return Localisation::RaisonSysteme(ENOENT);
    if (info.isDir()) return Localisation::RaisonSysteme(EISDIR);
    if (!info.isFile()) return Localisation::Txt_RaisonPasUnFichier();
    if (!info.isReadable()) return Localisation::RaisonSysteme(EACCES);
    return Localisation::Txt_RaisonErreurLecture();
}

QString MessageEchec(EchecEntrees echec, const QString& fichier)
{
    const QString raison = echec == EchecEntrees::FichierPerdu ? Localisation::Txt_RaisonVolumeParti()
                           : echec == EchecEntrees::FichierBinaire ? Localisation::Txt_RaisonPasDuTexte()
                                                                 : RaisonEchec(fichier);
    return Fncts::AvecValeurs(Localisation::Cli_FichierIllisible(), {fichier, raison});
}

// The event file held lines that were not UTF-8, in the user's language.
QString MessageNonUtf8(const QString& fichier)
{
    return Fncts::AvecValeurs(Localisation::Txt_FichierNonUtf8(), {fichier}) + u' ' +
           Localisation::Txt_EncodageParOption();
}

// Starts the run of `p` on `recherche`; `fin` gets its outcome from the event
// loop, the list filled (on the run's worker) unless its inputs failed.
void Lancer(Recherche& recherche, const ParametresRecherche& p,
            std::function<void(const std::shared_ptr<RunRecherche>&)> fin)
{
    QObject::connect(
        &recherche, &Recherche::Fini, &recherche,
        [fin = std::move(fin)](const IssueRecherche& i) { fin(i.run); }, Qt::SingleShotConnection);
    recherche.Lancer(p, Fncts::Maintenant(), Recherche::SiFichierIllisible::Abandonner);
}

// The run on the program's own run component, its main loop turning until
// the run's end. The outcome is never freed (see MainListe).
RunRecherche* Executer(const ParametresRecherche& p)
{
    static auto* const issue = new std::shared_ptr<RunRecherche>;
    Recherche recherche;
    Lancer(recherche, p, [](const std::shared_ptr<RunRecherche>& run) {
        *issue = run;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return issue->get();
}

// One notification of what is due, without actions: this program ends at once.
int Notifier(const Rappel& rappel)
{
    if (rappel.nombre == 0) return 0;
    ClientNotifications client(QDBusConnection::sessionBus(), Identite::NomApplication(),
                               Identite::IdentifiantBureau());
    QString erreur;
    if (client.Envoyer({rappel.resume, rappel.corps, {}, -1}, erreur) != 0) return 0;
    Signaler(Fncts::AvecValeurs(Localisation::Cli_SansNotifications(), {erreur}));
    return StatutSansNotifications;
}

} // namespace

static ParametresRecherche ParametresListe(const OptionsListe& o,
                                           const std::function<void(const QString&)>& signaler)
{
    QStringList avertissements;
    ParametresRecherche p = DefinirParametres(o, avertissements);
    for (const QString& avertissement : std::as_const(avertissements))
        signaler(avertissement);
    return p;
}

void ChercherRappel(Recherche& recherche, const std::function<void(const QString&)>& signaler,
                    std::function<void(const Rappel&)> rendre)
{
    OptionsListe o;
    o.notifier = true;
    const ParametresRecherche p = ParametresListe(o, signaler);
    Lancer(recherche, p,
           [signaler, rendre = std::move(rendre), fichier = p.fichier,
            avance = p.fenetre.tolerSup](const std::shared_ptr<RunRecherche>& run) {
               if (!run->fichierNonUtf8.isEmpty()) signaler(MessageNonUtf8(run->fichierNonUtf8));
               if (run->echec == EchecEntrees::Aucun) return rendre(RappelDe(run->liste, avance));
               signaler(MessageEchec(run->echec, fichier));
               rendre({});
           });
}

int MainListe(const QStringList& arguments)
{
    const AnalyseOptions a = AnalyserOptions(arguments);
    if (a.issue == AnalyseOptions::Aide || a.issue == AnalyseOptions::Version) {
        Ecrire(stdout, a.issue == AnalyseOptions::Aide ? TexteUsage() : TexteVersion());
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
    // Never freed: a run of a million rows would take longer to free string
    // by string than to print; the process gives the memory back at once.
    const ParametresRecherche p = ParametresListe(a.options, Signaler);
    RunRecherche* const run = Executer(p);
    if (run->echec != EchecEntrees::Aucun) {
        Signaler(MessageEchec(run->echec, p.fichier));
        return 2;
    }
    if (!run->fichierNonUtf8.isEmpty()) Signaler(MessageNonUtf8(run->fichierNonUtf8));
    if (a.options.notifier) return Notifier(RappelDe(run->liste, p.fenetre.tolerSup));

    // A full disk or a closed pipe is not a success: the first failure's reason.
    std::optional<int> erreur;
    const auto noter = [&erreur](bool ecrit) {
        if (!ecrit && !erreur) erreur = errno != 0 ? errno : EIO;
    };
    Sortie(a.options.format, run->label, run->liste,
           [&noter](QByteArrayView morceau) { noter(Ecrire(stdout, morceau)); });
    noter(std::fflush(stdout) == 0);
    if (erreur) {
        Signaler(Fncts::AvecValeurs(Localisation::Cli_SortieImpossible(),
                                    {Localisation::RaisonSysteme(*erreur)}));
        return 1;
    }
    return 0;
}
