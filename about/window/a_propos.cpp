/*
 * Entry points for the About window, the donation request and the help command. Addresses open
 * through Fncts::OuvrirUrl, whose opener InstallerOuvreurUrl sets to QDesktopServices.
 * MontrerInfos runs WinInfos modally and returns once it closes. AppleDon and AideAide do nothing
 * while any dialog of the program is open.
 */
#include "about/window/a_propos.h"

#include "about/update/ouvrir_url.h"
#include "about/update/site_web.h"
#include "about/update/type_compil.h"
#include "about/window/win_infos.h"
#include "common/alerte.h"
#include "common/dialogues_ouverts.h"
#include "common/fncts_text.h"
#include "common/identite.h"
#include "resources/localisation.h"

#include <QDesktopServices>

namespace APropos
{

void MontrerInfos(Reglages& reglages, ModeInfos mode, QWidget* parent)
{
    WinInfos fenetre(reglages, parent);
    if (mode == ModeInfos::DemandeDon) fenetre.DemandeDon();
    fenetre.exec();
}

std::optional<ModeInfos> ModeAuLancement(bool prefsManquantes, const Reglages& reglages)
{
    if (prefsManquantes) return ModeInfos::APropos;
    if (!reglages.DejaDonne) return ModeInfos::DemandeDon;
    return std::nullopt;
}

void AppleDon(Reglages& reglages)
{
    if (DialoguesOuverts::Programme().unOuvert()) return;
    // The flag is set first, so the launch request stops even when no opener is installed and
    // OuvrirUrl only logs a warning.
    reglages.DejaDonne = true;
    Fncts::OuvrirUrl(SiteWeb::PageDon());
}

void AideAide(Reglages& reglages, QWidget* parent)
{
    if (DialoguesOuverts::Programme().unOuvert()) return;
    const QString modele = Localisation::Txt_AideNonDispo();
    const QString valeurs[] = {Identite::NomApplication(), Localisation::Menu_AppleApropos(), Fncts::TypeCompil(),
                               Identite::BuildStamp()};
    QString message;
    for (int partie = 1; partie <= 4; ++partie)
        message += Fncts::FracTexte(modele, partie) + valeurs[partie - 1];
    message += Fncts::FracTexte(modele, 5);

    const int reponse = Fncts::MyDialogBox({message, {}, Localisation::Btn_LireAbout(), Localisation::Btn_Fermer(),
                                            Localisation::Btn_FAQ(), Fncts::IconeNote});
    // 1 is the first button, "Lire About", and 3 the third, FAQ; any other answer, Fermer
    // included, does nothing.
    if (reponse == 1)
        MontrerInfos(reglages, ModeInfos::APropos, parent);
    else if (reponse == 3)
        Fncts::OuvrirUrl(SiteWeb::PageFAQ());
}

void InstallerOuvreurUrl()
{
    // This opener replaces any earlier one, and the previous opener that SetOuvreurUrl returns is
    // dropped.
    Fncts::SetOuvreurUrl([](const QUrl& adresse) { QDesktopServices::openUrl(adresse); });
}

} // namespace APropos
