/*
 * Entry points the main window calls for the About window, the donation request and the help
 * command. Each opens its links through the Bureau::Ouvreur it is given, and the donation answer
 * is written into the caller's Reglages. montrerInfos builds a WinInfos on the stack and runs it
 * modally, so it returns only once the window has closed. modeAuLancement only chooses a mode and
 * shows nothing. appleDon and aideAide do nothing while DialoguesOuverts reports a dialog open.
 */
#include "about/a_propos.h"

#include "about/win_infos.h"
#include "common/alerte.h"
#include "common/dialogues_ouverts.h"
#include "common/fncts_text.h"
#include "common/gui/accessibilite.h"
#include "common/identite.h"
#include "l10n/localisation.h"
#include "update/site_web.h"
#include "update/type_compil.h"

namespace APropos
{

void montrerInfos(Reglages& reglages, const Bureau::Ouvreur& ouvreur, ModeInfos mode,
                  QWidget* parent)
{
    WinInfos fenetre(reglages, ouvreur, parent);
    // demandeDon has to come before exec, so that the donation text and its extra button are in
    // place before the window shows.
    if (mode == ModeInfos::DemandeDon) fenetre.demandeDon();
    fenetre.exec();
}

std::optional<ModeInfos> modeAuLancement(bool prefsManquantes, const Reglages& reglages)
{
    // Missing preferences win over the donation request: that launch gets the About window
    // whatever dejaDonne holds.
    if (prefsManquantes) return ModeInfos::APropos;
    if (!reglages.dejaDonne) return ModeInfos::DemandeDon;
    return std::nullopt;
}

void appleDon(Reglages& reglages, const Bureau::Ouvreur& ouvreur, QWidget* parent)
{
    if (DialoguesOuverts::duProgramme().unOuvert()) return;
    // The flag is set before the page is asked for, so the launch request stops whatever the
    // opening then does.
    reglages.dejaDonne = true;
    ouvreur.ouvrirAdresse(SiteWeb::pageDon(), parent);
}

void aideAide(Reglages& reglages, const Bureau::Ouvreur& ouvreur, QWidget* parent)
{
    if (DialoguesOuverts::duProgramme().unOuvert()) return;
    const QString modele = Localisation::Txt_AideNonDispo();
    const QString valeurs[] = {Identite::nomApplication(),
                               Fncts::sansMnemonique(Localisation::Menu_AppleApropos()),
                               Fncts::typeCompil(), Identite::buildStamp()};
    QString message;
    // The template is cut into five pieces with the four values between them: piece 1, name, piece
    // 2, menu title, piece 3, build type, piece 4, stamp, then piece 5.
    for (int partie = 1; partie <= 4; ++partie)
        message += Fncts::fracTexte(modele, partie) + valeurs[partie - 1];
    message += Fncts::fracTexte(modele, 5);

    const Fncts::ReponseDialogue reponse = Fncts::myDialogBox({message,
                                                               {},
                                                               Localisation::Btn_LireAbout(),
                                                               Localisation::Btn_Fermer(),
                                                               Localisation::Btn_FAQ(),
                                                               Fncts::IconeNote,
                                                               parent});
    // Action is the first button, "Lire About", and Alternatif the FAQ one; Fermer or a dismissed
    // box does nothing.
    if (reponse == Fncts::ReponseDialogue::Action)
        montrerInfos(reglages, ouvreur, ModeInfos::APropos, parent);
    else if (reponse == Fncts::ReponseDialogue::Alternatif)
        ouvreur.ouvrirAdresse(SiteWeb::pageFAQ(), parent);
}

} // namespace APropos
