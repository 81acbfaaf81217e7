#include "cli/run_cli.h"

#include "cli/parametres.h"
#include "cli/sortie.h"
#include "common/alerte.h"
#include "common/bureau/notifications.h"
#include "common/fncts_text.h"
#include "common/horloge.h"
#include "common/identite.h"
#include "engine/outputs/rappel.h"
#include "l10n/localisation.h"
#include "run/chercher_rappel.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <optional>

namespace
{

bool ecrire(std::FILE* flux, QByteArrayView octets)
{
    errno = 0; // a failure that sets none is told as an input/output error
    const size_t n = size_t(octets.size());
    return std::fwrite(octets.data(), 1, n, flux) == n;
}

bool ecrire(std::FILE* flux, const QString& texte)
{
    return ecrire(flux, QByteArrayView(texte.toUtf8()));
}

void signaler(const QString& message)
{
    ecrire(stderr, QStringLiteral("quorisel-list: ") + message + u'\n');
}

// Nobody is there to answer a dialog: alerts and dialogs become lines on
// stderr, and a dialog is taken as answered by its default button.
void installerMessagesSurStderr()
{
    Fncts::setAlerteHandler([](const QString& texte) { signaler(texte); });
    Fncts::setDialogueHandler([](const Fncts::DemandeDialogue& d) {
        signaler(d.explication.isEmpty() ? d.message : d.message + u' ' + d.explication);
        return Fncts::ReponseDialogue::Action;
    });
}

// The run on the program's own run component, its main loop turning until
// the run's end. The outcome is never freed (see MainListe).
RunRecherche* executer(const ParametresRecherche& p)
{
    static auto* const issue = new std::shared_ptr<RunRecherche>;
    Recherche recherche;
    // Told as the window tells it, before the line that names the file and why.
    QObject::connect(
        &recherche, &Recherche::fichierIllisible, &recherche, [](const AvisLecture& a) {
            signaler(a.explication.isEmpty() ? a.message : a.message + u' ' + a.explication);
        });
    lancerSansFenetre(recherche, p, [](const std::shared_ptr<RunRecherche>& run) {
        *issue = run;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return issue->get();
}

// One notification of what is due, without actions: this program ends at
// once. `memoire`: the rows shown are remembered as announced today.
int notifier(const Rappel& rappel, bool memoire)
{
    if (rappel.nombre == 0) return 0;
    ClientNotifications client(QDBusConnection::sessionBus(), Identite::nomApplication(),
                               Identite::identifiantBureau());
    QString erreur;
    if (client.envoyer({rappel.resume, rappel.corps, {}, -1}, erreur) != 0) {
        if (memoire) MemoriserAnnonces(rappel.cles, {}, signaler);
        return 0;
    }
    signaler(Fncts::avecValeurs(Localisation::Cli_SansNotifications(), {erreur}));
    return StatutSansNotifications;
}

} // namespace

int mainListe(const QStringList& arguments)
{
    const AnalyseOptions a = analyserOptions(arguments);
    if (a.issue == AnalyseOptions::Aide || a.issue == AnalyseOptions::Version) {
        ecrire(stdout, a.issue == AnalyseOptions::Aide ? texteUsage() : texteVersion());
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (a.issue == AnalyseOptions::Erreur) {
        ecrire(stderr, QStringLiteral("quorisel-list: ") + a.message + u'\n' + texteUsage());
        return 2;
    }
    installerMessagesSurStderr();
    if (a.options.aujourdhui.isValid()) {
        const QDateTime midi(a.options.aujourdhui, QTime(12, 0));
        Fncts::setSourceHeure([midi] { return midi; });
    }
    // Never freed: a run of a million rows would take longer to free string
    // by string than to print; the process gives the memory back at once.
    QStringList avertissements;
    ChoixRappel choix;
    const ParametresRecherche p = definirParametres(a.options, avertissements, &choix);
    for (const QString& avertissement : std::as_const(avertissements))
        signaler(avertissement);
    RunRecherche* const run = executer(p);
    if (run->echec != EchecEntrees::Aucun) {
        signaler(messageEchec(run->echec, p.fichier));
        return 2;
    }
    if (!run->fichierNonUtf8.isEmpty()) signaler(messageNonUtf8(run->fichierNonUtf8));
    // --no-prefs leaves the preferences folder alone: no memory of the day either.
    if (a.options.notifier)
        return a.options.sansPrefs ? notifier(rappelDe(run->liste, choix), false)
                                   : notifier(RappelDuJour(*run, choix), true);

    // A full disk or a closed pipe is not a success: the first failure's reason.
    std::optional<int> erreur;
    const auto noter = [&erreur](bool ecrit) {
        if (!ecrit && !erreur) erreur = errno != 0 ? errno : EIO;
    };
    sortie(a.options.format, run->label, run->liste,
           [&noter](QByteArrayView morceau) { noter(ecrire(stdout, morceau)); });
    noter(std::fflush(stdout) == 0);
    if (erreur) {
        signaler(Fncts::avecValeurs(Localisation::Cli_SortieImpossible(),
                                    {Localisation::raisonSysteme(*erreur)}));
        return 1;
    }
    return 0;
}
