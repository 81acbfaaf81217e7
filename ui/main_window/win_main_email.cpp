// The "@" gestures on the selected row: an e-mail of wishes to the person
// whose address the row shows, or the person shown by the reveal script.
#include "common/alerte.h"
#include "common/gui/blocage_ui.h"
#include "common/gui/sons.h"
#include "engine/addressbook/reveler_contact.h"
#include "engine/search/champs_ligne.h"
#include "engine/search/texte_evenement.h"
#include "application/parametres_recherche.h"
#include "resources/localisation.h"
#include "ui/main_window/win_main.h"

#include <QStringList>
#include <QUrl>

#include <utility>

QUrl WinMain::AdresseEmail(const QString& texteLigne)
{
    return AdresseVoeux(texteLigne);
}

QStringList WinMain::ArgumentsRevelation(const QString& id, const QString& texteLigne)
{
    const ChampsContact c = LireChampsContact(texteLigne);
    return RevelerContact::Arguments(id, c.adresse, c.nom);
}

void WinMain::EnvoiEmail_PersID(int ligne, bool reveler)
{
    if (ligne < 0 || ligne >= m_liste.rowCount()) {
        Fncts::BeepNbT(1);
        return;
    }
    if (reveler) {
        RevelerPersonne(ligne);
        return;
    }
    const QUrl adresse = AdresseEmail(m_liste.cellule(ligne, ListeEvenements::ColTexte));
    if (!adresse.isEmpty()) {
        Ouvrir(adresse);
        return;
    }
    Fncts::BeepNbT(1);
    Dialogue(this, Fncts::IconeNote, Localisation::Txt_PasDAdresseEmail(), Localisation::Btn_Ok());
}

void WinMain::RevelerPersonne(int ligne)
{
    const QString id = m_liste.cellule(ligne, ListeEvenements::ColIdPers);
    if (id == u"#") { // an event of the text file has no person
        Fncts::BeepNbT(1);
        return;
    }
    EtatFenetre etat = EtatActuel();
    etat.CheckBoxDsAdrBook = true;
    const QStringList emplacements = ParametresDesReglages(etat, m_reglages, m_gardes).emplacements;
    const QStringList arguments =
        ArgumentsRevelation(id, m_liste.cellule(ligne, ListeEvenements::ColTexte));
    if (RevelerContact::SelPersonID(arguments, emplacements)
            .compare(u"True", Qt::CaseInsensitive) == 0)
        return;
    Fncts::AppliAuPplan(this);
    Fncts::BeepNbT(1);
    Dialogue(this, Fncts::IconeNote, Localisation::Txt_SelTsGroupAdrBook(), Localisation::Btn_Ok());
}
