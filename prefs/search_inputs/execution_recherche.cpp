/*
 * Turns search parameters into engine inputs and, in ExecuterRecherche, runs a whole search
 * synchronously: inputs first, then the engine, then the event list and the window label. When the
 * inputs fail, the run stops with `echec` set and the results and list are left as they were.
 */
#include "prefs/search_inputs/execution_recherche.h"

#include "common/horloge.h"
#include "common/fncts.h"
#include "engine/addressbook/carnet_systeme.h"
#include "engine/addressbook/carnet_vcard.h"
#include "engine/addressbook/carnets_en_suite.h"
#include "engine/textfile/lire_fichier.h"

namespace
{

// The system address book first: the desktop's own contacts win over copies
// of them in vCard files.
std::shared_ptr<const CarnetAdresses> Carnet(const ParametresRecherche& p)
{
    using Systeme = ParametresRecherche::Systeme;
    auto vcard = std::make_shared<CarnetVCard>(p.emplacements);
    // Without the system book, only the vCard book at the given locations is searched.
    if (p.systeme == Systeme::Non) return vcard;
    const auto connexion = p.systeme == Systeme::Oui ? CarnetSysteme::Connexion::Toujours
                                                     : CarnetSysteme::Connexion::SiActif;
    auto systeme = std::make_shared<CarnetSysteme>(
        connexion, [] { return Fncts::ArretUrg.load(std::memory_order_relaxed); });
    return std::make_shared<CarnetsEnSuite>(
        std::vector<std::shared_ptr<const CarnetAdresses>>{systeme, vcard});
}

} // namespace

EchecEntrees EntreesDesParametres(const ParametresRecherche& p, const QDateTime& maintenant,
                                  EntreesRecherche& e)
{
    // Defaults are set before any check, so `e` holds a computed window even when an error is
    // returned.
    e = EntreesParDefaut(CalculerFenetre(maintenant, p.fenetre));
    if (p.fichierPerdu) return EchecEntrees::FichierPerdu;
    // An empty path means the run uses no event file; only a path that was given must be read.
    if (!p.fichier.isEmpty()) {
        LectureFichier lecture = LireFichier(p.fichier, p.encodage);
        if (lecture.statut != StatutLecture::Lu) return EchecEntrees::FichierIllisible;
        e.TabFich = std::move(lecture.lignes);
        e.ThDrapDsFichText = true;
    }
    if (p.carnet) {
        e.ThDrapDsAdrBook = true;
        e.carnet = Carnet(p);
    }
    e.reglages.AffCompagny = p.AffCompagny;
    e.reglages.AffTelPhone = p.AffTelPhone;
    e.reglages.AffAutresDates = p.AffAutresDates;
    e.importants = p.gardes;
    e.positions = DefPosJMA(p.ordreDates, true);
    return EchecEntrees::Aucun;
}

void ExecuterRecherche(const ParametresRecherche& p, RunRecherche& run)
{
    run.echec = EntreesDesParametres(p, Fncts::Maintenant(), run.entrees);
    if (run.echec != EchecEntrees::Aucun) return;
    const EntreesRecherche& e = run.entrees;
    ThreadMDate_Run(e, run.resultats);
    run.liste.ResetListe();
    // The list is reset before it is filled, so a RunRecherche used for a second run does not keep
    // the first run's rows.
    run.liste.Remplir(run.resultats, e.fenetre.LaDateThr);
    run.label = TexteFenetre(e.fenetre, e.locale);
}
