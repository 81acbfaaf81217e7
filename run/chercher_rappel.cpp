#include "run/chercher_rappel.h"

#include "common/horloge.h"
#include "run/parametres_utilisateur.h"

void LancerSansFenetre(Recherche& recherche, const ParametresRecherche& p,
                       std::function<void(const std::shared_ptr<RunRecherche>&)> fin)
{
    QObject::connect(
        &recherche, &Recherche::Fini, &recherche,
        [fin = std::move(fin)](const IssueRecherche& i) { fin(i.run); }, Qt::SingleShotConnection);
    recherche.Lancer(p, Fncts::Maintenant(), Recherche::SiFichierIllisible::Abandonner);
}

void ChercherRappel(Recherche& recherche, const std::function<void(const QString&)>& signaler,
                    std::function<void(const Rappel&)> rendre)
{
    QStringList avertissements;
    const ParametresRecherche p = ParametresUtilisateur(true, true, avertissements);
    for (const QString& avertissement : std::as_const(avertissements))
        signaler(avertissement);
    LancerSansFenetre(recherche, p,
                      [signaler, rendre = std::move(rendre), fichier = p.fichier,
                       avance = p.fenetre.tolerSup](const std::shared_ptr<RunRecherche>& run) {
                          if (!run->fichierNonUtf8.isEmpty()) signaler(MessageNonUtf8(run->fichierNonUtf8));
                          if (run->echec == EchecEntrees::Aucun) return rendre(RappelDe(run->liste, avance));
                          signaler(MessageEchec(run->echec, fichier));
                          rendre({});
                      });
}
