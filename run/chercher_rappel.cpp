#include "run/chercher_rappel.h"

#include "common/horloge.h"
#include "run/parametres_utilisateur.h"

void lancerSansFenetre(Recherche& recherche, const ParametresRecherche& p,
                       std::function<void(const std::shared_ptr<RunRecherche>&)> fin)
{
    QObject::connect(
        &recherche, &Recherche::fini, &recherche,
        [fin = std::move(fin)](const IssueRecherche& i) { fin(i.run); }, Qt::SingleShotConnection);
    recherche.lancer(p, Fncts::maintenant(), Recherche::SiFichierIllisible::Abandonner);
}

void chercherRappel(Recherche& recherche, const std::function<void(const QString&)>& signaler,
                    std::function<void(const Rappel&)> rendre)
{
    QStringList avertissements;
    const ParametresRecherche p = parametresUtilisateur(true, true, avertissements);
    for (const QString& avertissement : std::as_const(avertissements))
        signaler(avertissement);
    lancerSansFenetre(recherche, p,
                      [signaler, rendre = std::move(rendre), fichier = p.fichier,
                       avance = p.avanceRappel,
                       jalons = p.avanceJalons](const std::shared_ptr<RunRecherche>& run) {
                          if (!run->fichierNonUtf8.isEmpty())
                              signaler(messageNonUtf8(run->fichierNonUtf8));
                          if (run->echec == EchecEntrees::Aucun)
                              return rendre(rappelDe(run->liste, avance, jalons));
                          signaler(messageEchec(run->echec, fichier));
                          rendre({});
                      });
}
