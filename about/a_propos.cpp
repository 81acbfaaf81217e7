#include "about/a_propos.h"

#include "update/site_web.h"
#include "update/type_compil.h"
#include "about/win_infos.h"
#include "common/alerte.h"
#include "common/dialogues_ouverts.h"
#include "common/fncts_text.h"
#include "common/gui/accessibilite.h"
#include "common/identite.h"
#include "l10n/localisation.h"

namespace APropos
{

void MontrerInfos(Reglages& reglages, const Bureau::Ouvreur& ouvreur, ModeInfos mode, QWidget* parent)
{
    WinInfos fenetre(reglages, ouvreur, parent);
    if (mode == ModeInfos::DemandeDon) fenetre.DemandeDon();
    fenetre.exec();
}

std::optional<ModeInfos> ModeAuLancement(bool prefsManquantes, const Reglages& reglages)
{
    if (prefsManquantes) return ModeInfos::APropos;
    if (!reglages.DejaDonne) return ModeInfos::DemandeDon;
    return std::nullopt;
}

void AppleDon(Reglages& reglages, const Bureau::Ouvreur& ouvreur, QWidget* parent)
{
    if (DialoguesOuverts::Programme().unOuvert()) return;
    reglages.DejaDonne = true;
    ouvreur.Ouvrir(SiteWeb::PageDon(), parent);
}

void AideAide(Reglages& reglages, const Bureau::Ouvreur& ouvreur, QWidget* parent)
{
    if (DialoguesOuverts::Programme().unOuvert()) return;
    const QString modele = Localisation::Txt_AideNonDispo();
    const QString valeurs[] = {Identite::NomApplication(), Fncts::SansMnemonique(Localisation::Menu_AppleApropos()), Fncts::TypeCompil(),
                               Identite::BuildStamp()};
    QString message;
    for (int partie = 1; partie <= 4; ++partie)
        message += Fncts::FracTexte(modele, partie) + valeurs[partie - 1];
    message += Fncts::FracTexte(modele, 5);

    const Fncts::ReponseDialogue reponse = Fncts::MyDialogBox({message, {}, Localisation::Btn_LireAbout(), Localisation::Btn_Fermer(),
                                            Localisation::Btn_FAQ(), Fncts::IconeNote, parent});
    if (reponse == Fncts::ReponseDialogue::Action)
        MontrerInfos(reglages, ouvreur, ModeInfos::APropos, parent);
    else if (reponse == Fncts::ReponseDialogue::Alternatif)
        ouvreur.Ouvrir(SiteWeb::PageFAQ(), parent);
}

} // namespace APropos
