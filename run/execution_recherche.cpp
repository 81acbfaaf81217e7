#include "run/execution_recherche.h"

#include "engine/addressbook/carnet_systeme.h"
#include "engine/addressbook/carnet_vcard.h"
#include "engine/addressbook/carnets_en_suite.h"
#include "engine/textfile/lire_fichier.h"
#include "common/fncts_text.h"
#include "l10n/localisation.h"

#include <QFileInfo>

#include <cerrno>

namespace
{

// The system address book first: the desktop's own contacts win over copies
// of them in vCard files.
std::shared_ptr<const CarnetAdresses> Carnet(const ParametresRecherche& p, const JetonArret& arret)
{
    using Systeme = ParametresRecherche::Systeme;
    auto vcard = std::make_shared<CarnetVCard>(p.emplacements);
    if (p.systeme == Systeme::Non) return vcard;
    const auto connexion = p.systeme == Systeme::Oui ? CarnetSysteme::Connexion::Toujours
                                                     : CarnetSysteme::Connexion::SiActif;
    auto systeme = std::make_shared<CarnetSysteme>(connexion, arret);
    return std::make_shared<CarnetsEnSuite>(
        std::vector<std::shared_ptr<const CarnetAdresses>>{systeme, vcard});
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

} // namespace

QString MessageEchec(EchecEntrees echec, const QString& fichier)
{
    const QString raison = echec == EchecEntrees::FichierPerdu     ? Localisation::Txt_RaisonVolumeParti()
                           : echec == EchecEntrees::FichierBinaire ? Localisation::Txt_RaisonPasDuTexte()
                                                                   : RaisonEchec(fichier);
    return Fncts::AvecValeurs(Localisation::Cli_FichierIllisible(), {fichier, raison});
}

AvisLecture AvisFichierNonLu(const QString& chemin, EchecEntrees echec, const QString& encodage)
{
    if (echec == EchecEntrees::FichierBinaire)
        return {Fncts::AvecValeurs(Localisation::Txt_FichierBinaire(), {chemin, encodage}), {}};
    return {Localisation::Txt_ErreurLectFich(), chemin};
}

QString MessageNonUtf8(const QString& fichier)
{
    return Fncts::AvecValeurs(Localisation::Txt_FichierNonUtf8(), {fichier}) + u' ' +
           Localisation::Txt_EncodageParOption();
}

EchecEntrees EntreesDesParametres(const ParametresRecherche& p, const QDateTime& maintenant,
                                  EntreesRecherche& e, const JetonArret& arret)
{
    e = EntreesParDefaut(CalculerFenetre(maintenant, p.fenetre));
    if (p.fichierPerdu) return EchecEntrees::FichierPerdu;
    if (!p.fichier.isEmpty()) {
        LectureFichier lecture = LireLignesFichier(p.fichier, p.encodage);
        if (lecture.statut == StatutLecture::Binaire) return EchecEntrees::FichierBinaire;
        if (lecture.statut != StatutLecture::Lu) return EchecEntrees::FichierIllisible;
        e.TabFich = std::move(lecture.texte);
        e.ThDrapDsFichText = true;
    }
    if (p.carnet) {
        e.ThDrapDsAdrBook = true;
        e.carnet = Carnet(p, arret);
    }
    e.reglages.AffCompagny = p.AffCompagny;
    e.reglages.AffTelPhone = p.AffTelPhone;
    e.reglages.AffAutresDates = p.AffAutresDates;
    e.importants = p.gardes;
    e.positions = DefPosJMA(p.ordreDates, true);
    return EchecEntrees::Aucun;
}

void RemplirListe(RunRecherche& run)
{
    const EntreesRecherche& e = run.entrees;
    run.liste.ResetListe();
    run.liste.Remplir(run.resultats, e.fenetre.LaDateThr);
    run.label = TexteFenetre(e.fenetre, e.locale);
}
