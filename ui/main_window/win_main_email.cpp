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
#include "run/parametres_utilisateur.h"
#include "ui/main_window/win_main.h"

#include <QStringList>
#include <QUrl>

QStringList WinMain::argumentsRevelation(const QString& id, const ChampsContact* champs)
{
    if (!CarnetSysteme::estIdentifiant(id) || !champs) return {};
    return Bureau::argumentsContacts(champs->adresse, champs->nom);
}

void WinMain::ecrireOuReveler(int ligne, bool reveler)
{
    if (ligne < 0 || ligne >= m_liste.rowCount()) {
        Fncts::beepNbT(1);
        return;
    }
    if (reveler) {
        revelerPersonne(ligne);
        return;
    }
    const ChampsContact* champs = m_liste.champsContact(ligne);
    const QUrl adresse = champs ? adresseVoeux(*champs, TextesVoeuxDes(m_reglages)) : QUrl();
    if (!adresse.isEmpty()) {
        ouvrirAdresse(adresse);
        return;
    }
    Fncts::beepNbT(1);
    // A line of the event file has no card to add an address to.
    const bool ligneDuFichier =
        m_liste.index(ligne, 0).data(ListeEvenements::RoleIdPers).toString() == u"#";
    dialogue(this, Fncts::IconeNote,
             ligneDuFichier ? Localisation::Txt_PasDAdresseLigneFichier()
                            : Localisation::Txt_PasDAdresseEmail(),
             Localisation::Btn_Ok());
}

void WinMain::revelerPersonne(int ligne)
{
    const QString id = m_liste.index(ligne, 0).data(ListeEvenements::RoleIdPers).toString();
    if (id == u"#") { // an event of the text file has no person
        Fncts::beepNbT(1);
        return;
    }
    if (revelerContact(ligne, id)) return;
    Fncts::appliAuPplan(this);
    Fncts::beepNbT(1);
    dialogue(this, Fncts::IconeNote, Localisation::Txt_SelTsGroupAdrBook(), Localisation::Btn_Ok());
}

// False when nothing can show the person: no contacts application, or a kept
// event whose card was not read in the last run.
bool WinMain::revelerContact(int ligne, const QString& id)
{
    if (CarnetSysteme::estIdentifiant(id))
        return Bureau::lancerContacts(argumentsRevelation(id, m_liste.champsContact(ligne)));
    const QString fichier = m_liste.fichierCarte(ligne);
    if (fichier.isEmpty()) return false;
    ouvrirAdresse(QUrl::fromLocalFile(fichier)); // tells itself when nothing opens it
    return true;
}
