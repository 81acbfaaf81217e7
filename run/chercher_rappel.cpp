/*
 * Runs searches without the main window for the reminder and the listing. Parameters come from the
 * saved settings, the run goes on a Recherche, and callbacks get the result once its fini arrives.
 * It also reads and writes the day's memory of announced rows, so rows already announced are left
 * out of the next reminder.
 */
#include "run/chercher_rappel.h"

#include "common/fncts_text.h"
#include "common/horloge.h"
#include "l10n/localisation.h"
#include "prefs/settings/annonces_du_jour.h"
#include "run/parametres_utilisateur.h"

void lancerSansFenetre(Recherche& recherche, const ParametresRecherche& p,
                       std::function<void(const std::shared_ptr<RunRecherche>&)> fin)
{
    // Qt::SingleShotConnection disconnects after the first fini, so repeated runs on one Recherche
    // do not pile up callbacks. With recherche as the context, the call is dropped if recherche is
    // destroyed first.
    QObject::connect(
        &recherche, &Recherche::fini, &recherche,
        [fin = std::move(fin)](const IssueRecherche& i) { fin(i.run); }, Qt::SingleShotConnection);
    recherche.lancer(p, Fncts::maintenant(), Recherche::SiFichierIllisible::Abandonner);
}

void chercherRappel(Recherche& recherche, const std::function<void(const QString&)>& signaler,
                    std::function<void(const Rappel&)> rendre)
{
    QStringList avertissements;
    ChoixRappel choix;
    // Warnings from reading the settings are sent before the run starts. p.fichier and choix are
    // copied into the callback because it runs after this function has returned.
    const ParametresRecherche p = parametresUtilisateur(true, true, avertissements, &choix);
    for (const QString& avertissement : std::as_const(avertissements))
        signaler(avertissement);
    lancerSansFenetre(recherche, p,
                      [signaler, rendre = std::move(rendre), fichier = p.fichier,
                       choix](const std::shared_ptr<RunRecherche>& run) {
                          // The non-UTF-8 notice is given even when the run then fails.
                          if (!run->fichierNonUtf8.isEmpty())
                              signaler(messageNonUtf8(run->fichierNonUtf8));
                          // rendre is called once either way: with the reminder on success, or
                          // empty after the failure message.
                          if (run->echec == EchecEntrees::Aucun)
                              return rendre(RappelDuJour(*run, choix));
                          signaler(messageEchec(run->echec, fichier));
                          rendre({});
                      });
}

Rappel RappelDuJour(const RunRecherche& run, ChoixRappel choix)
{
    // The memory is read again at every call, at the current time, so rows noted since an earlier
    // reminder are left out.
    choix.dejaAnnonces =
        AnnoncesDuJour(AnnoncesDuJour::CheminParDefaut(), Fncts::maintenant()).retenues();
    return rappelDe(run.liste, choix);
}

bool MemoriserAnnonces(const QStringList& cles, const QDateTime& encoreA,
                       const std::function<void(const QString&)>& signaler)
{
    AnnoncesDuJour annonces(AnnoncesDuJour::CheminParDefaut(), Fncts::maintenant());
    // An invalid encoreA means no postponement: the keys are noted as announced now.
    if (encoreA.isValid())
        annonces.reporter(cles, encoreA);
    else
        annonces.noterAnnoncees(cles);
    QString erreur;
    if (annonces.sauver(erreur)) return true;
    signaler(Fncts::avecValeurs(Localisation::Txt_AnnoncesEchec(), {erreur}));
    return false;
}
