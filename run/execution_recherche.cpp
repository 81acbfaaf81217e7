/*
 * Turns ParametresRecherche into the engine's EntreesRecherche by reading the event file (text or
 * .ics), building the address book and loading the name-day table. It also words the failures of
 * that step for the user. entreesDesParametres returns an EchecEntrees, which messageEchec
 * (stderr) or avisFichierNonLu (the window) turn into text when it is not Aucun. remplirListe then
 * turns a run's results into its list and label.
 */
#include "run/execution_recherche.h"

#include "common/fncts_text.h"
#include "engine/addressbook/carnet_systeme.h"
#include "engine/addressbook/carnet_vcard.h"
#include "engine/addressbook/carnets_en_suite.h"
#include "engine/icsfile/lecteur_ics.h"
#include "engine/textfile/lire_fichier.h"
#include "l10n/localisation.h"

#include <QFileInfo>

#include <cerrno>

namespace
{

// The system address book first: the desktop's own contacts win over copies
// of them in vCard files.
std::shared_ptr<const CarnetAdresses> carnetDe(const ParametresRecherche& p,
                                               const JetonArret& arret)
{
    using Systeme = ParametresRecherche::Systeme;
    // The vCard book is always made. With Systeme::Non it is the whole address book.
    auto vcard = std::make_shared<CarnetVCard>(p.emplacements);
    if (p.systeme == Systeme::Non) return vcard;
    // Oui connects to the system book every time; SiActif connects only when its service is
    // running.
    const auto connexion = p.systeme == Systeme::Oui ? CarnetSysteme::Connexion::Toujours
                                                     : CarnetSysteme::Connexion::SiActif;
    auto systeme = std::make_shared<CarnetSysteme>(connexion, arret);
    return std::make_shared<CarnetsEnSuite>(
        std::vector<std::shared_ptr<const CarnetAdresses>>{systeme, vcard});
}

// The reason is found by examining the path afterwards, from the coarsest cause to the finest:
// missing, a folder, not a regular file, not readable. Anything else is reported as a read error;
// for example, an existing folder gives the system text for EISDIR.
QString raisonEchec(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (!info.exists()) return Localisation::raisonSysteme(ENOENT);
    if (info.isDir()) return Localisation::raisonSysteme(EISDIR);
    if (!info.isFile()) return Localisation::Txt_RaisonPasUnFichier();
    if (!info.isReadable()) return Localisation::raisonSysteme(EACCES);
    return Localisation::Txt_RaisonErreurLecture();
}

// The name days of the chosen table; none when it is not installed (the
// Preferences say so where it is chosen).
std::shared_ptr<const FetesPrenoms> LireFetes(const ParametresRecherche& p)
{
    // No name days without the address book. A table that cannot be read gives none rather than an
    // error.
    if (!p.carnet || p.fetes == TableFetes::Aucune) return nullptr;
    std::optional<FetesPrenoms> table = FetesPrenoms::lire(CheminTableFetes(p.fetes));
    if (!table) return nullptr;
    return std::make_shared<const FetesPrenoms>(std::move(*table));
}

} // namespace

QString messageEchec(EchecEntrees echec, const QString& fichier)
{
    // Three failures have fixed reasons. FichierIllisible, and Aucun too, fall through to
    // raisonEchec, which examines the file itself.
    const QString raison =
        echec == EchecEntrees::FichierPerdu      ? Localisation::Txt_RaisonVolumeParti()
        : echec == EchecEntrees::FichierBinaire  ? Localisation::Txt_RaisonPasDuTexte()
        : echec == EchecEntrees::PasUnCalendrier ? Localisation::Txt_RaisonPasUnCalendrier()
                                                 : raisonEchec(fichier);
    return Fncts::avecValeurs(Localisation::Cli_FichierIllisible(), {fichier, raison});
}

AvisLecture avisFichierNonLu(const QString& chemin, EchecEntrees echec, const QString& encodage)
{
    // Binaire and PasUnCalendrier get their own message with no explanation. Every other value
    // gets the general read error, with the path as its explanation.
    if (echec == EchecEntrees::FichierBinaire)
        return {Fncts::avecValeurs(Localisation::Txt_FichierBinaire(), {chemin, encodage}), {}};
    if (echec == EchecEntrees::PasUnCalendrier)
        return {Fncts::avecValeurs(Localisation::Txt_FichierPasUnCalendrier(), {chemin}), {}};
    return {Localisation::Txt_ErreurLectFich(), chemin};
}

QString messageNonUtf8(const QString& fichier)
{
    return Fncts::avecValeurs(Localisation::Txt_FichierNonUtf8(), {fichier}) + u' ' +
           Localisation::Txt_EncodageParOption();
}

EchecEntrees entreesDesParametres(const ParametresRecherche& p, const QDateTime& maintenant,
                                  EntreesRecherche& e, const JetonArret& arret)
{
    // e is reset first, so even an early failure leaves the caller inputs with the window
    // computed.
    e = entreesParDefaut(calculerFenetre(maintenant, p.fenetre));
    // A lost file is reported before any attempt to read it.
    if (p.fichierPerdu) return EchecEntrees::FichierPerdu;
    // A calendar file is parsed into events; any other path is read as lines in p.encodage. Only
    // the text branch sets thDrapDsFichText.
    if (!p.fichier.isEmpty() && EstFichierIcs(p.fichier)) {
        LectureIcs lecture = LireFichierIcs(p.fichier);
        if (lecture.statut == LectureIcs::Statut::PasUnCalendrier)
            return EchecEntrees::PasUnCalendrier;
        // Any status other than Lu or PasUnCalendrier counts as unreadable.
        if (lecture.statut != LectureIcs::Statut::Lu) return EchecEntrees::FichierIllisible;
        e.ics = std::move(lecture.evenements);
    } else if (!p.fichier.isEmpty()) {
        LectureFichier lecture = lireLignesFichier(p.fichier, p.encodage);
        if (lecture.statut == StatutLecture::Binaire) return EchecEntrees::FichierBinaire;
        if (lecture.statut != StatutLecture::Lu) return EchecEntrees::FichierIllisible;
        e.tabFich = std::move(lecture.texte);
        e.thDrapDsFichText = true;
    }
    if (p.carnet) {
        e.thDrapDsAdrBook = true;
        // The book is made with the stop token, so a slow system address book can be stopped with
        // the run.
        e.carnet = carnetDe(p, arret);
    }
    e.reglages.afficherCompagnie = p.afficherCompagnie;
    e.reglages.afficherTelephone = p.afficherTelephone;
    e.reglages.afficherAutresDates = p.afficherAutresDates;
    e.reglages.jalonsJours = p.jalonsJours;
    e.fetes = LireFetes(p);
    e.importants = p.gardes;
    e.selection = p.selection;
    e.positions = defPosJMA(p.ordreDates, true);
    return EchecEntrees::Aucun;
}

void remplirListe(RunRecherche& run)
{
    const EntreesRecherche& e = run.entrees;
    // The list is reset before it is filled, so a run filled again holds only its new results.
    run.liste.resetListe();
    run.liste.remplirModele(run.resultats, e.fenetre.laDateThr);
    run.label = texteFenetre(e.fenetre, e.locale);
}
