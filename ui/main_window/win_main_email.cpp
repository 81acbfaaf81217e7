// The "@" gestures on the selected row: an e-mail of wishes to the person
// of the row (the address of its card, carried with the row), or the reveal
// of the person: the card's file
// opened by the desktop, or a contact of the desktop's address book shown by
// its contacts application.
#include "common/alerte.h"
#include "common/bureau/appli_contacts.h"
#include "common/gui/blocage_ui.h"
#include "common/gui/sons.h"
#include "engine/addressbook/carnet_systeme.h"
#include "engine/outputs/champs_sortie.h"
#include "l10n/localisation.h"
#include "ui/main_window/win_main.h"

#include <QStringList>
#include <QUrl>

QStringList WinMain::ArgumentsRevelation(const QString& id, const ChampsContact* champs)
{
    if (!CarnetSysteme::EstIdentifiant(id) || !champs) return {};
    return Bureau::ArgumentsContacts(champs->adresse, champs->nom);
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
    const ChampsContact* champs = m_liste.champsContact(ligne);
    const QUrl adresse = champs ? AdresseVoeux(*champs) : QUrl();
    if (!adresse.isEmpty()) {
        Ouvrir(adresse);
        return;
    }
    Fncts::BeepNbT(1);
    // A line of the event file has no card to add an address to.
    const bool ligneDuFichier = m_liste.index(ligne, 0).data(ListeEvenements::RoleIdPers).toString() == u"#";
    Dialogue(this, Fncts::IconeNote,
             ligneDuFichier ? Localisation::Txt_PasDAdresseLigneFichier() : Localisation::Txt_PasDAdresseEmail(),
             Localisation::Btn_Ok());
}

void WinMain::RevelerPersonne(int ligne)
{
    const QString id = m_liste.index(ligne, 0).data(ListeEvenements::RoleIdPers).toString();
    if (id == u"#") { // an event of the text file has no person
        Fncts::BeepNbT(1);
        return;
    }
    if (Reveler(ligne, id)) return;
    Fncts::AppliAuPplan(this);
    Fncts::BeepNbT(1);
    Dialogue(this, Fncts::IconeNote, Localisation::Txt_SelTsGroupAdrBook(), Localisation::Btn_Ok());
}

// False when nothing can show the person: no contacts application, or a kept
// event whose card was not read in the last run.
bool WinMain::Reveler(int ligne, const QString& id)
{
    if (CarnetSysteme::EstIdentifiant(id))
        return Bureau::LancerContacts(ArgumentsRevelation(id, m_liste.champsContact(ligne)));
    const QString fichier = m_liste.fichierCarte(ligne);
    if (fichier.isEmpty()) return false;
    Ouvrir(QUrl::fromLocalFile(fichier)); // tells itself when nothing opens it
    return true;
}
