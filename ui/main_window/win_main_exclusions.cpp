// A person left out from the list's right-click menu: the key of its card
// joins the settings' people left out, and a new search lists the rest (the
// run leaves the person out everywhere: the window, quorisel-list, the
// notification).
#include "common/alerte.h"
#include "common/fncts_text.h"
#include "engine/search/selection_personnes.h"
#include "l10n/localisation.h"
#include "ui/main_window/win_main.h"

#include <QMenu>

namespace
{

// "Ne plus me rappeler de Paul", "… d’Anne": French elides before a vowel.
QString TexteEntree(const QString& nom)
{
    const QString initiale = Replier(nom.left(1));
    const bool voyelle = !initiale.isEmpty() && QStringView(u"aeiouy").contains(initiale.front());
    return Fncts::avecValeurs(voyelle ? Localisation::Menu_NePlusRappelerVoyelle()
                                      : Localisation::Menu_NePlusRappeler(),
                              {nom});
}

} // namespace

void WinMain::ajouterEntreeExclure(QMenu* menu)
{
    const ChampsContact* champs = m_liste.champsContact(ligneSelectionnee());
    const bool personne = champs && !champs->cle.isEmpty();
    // A "&" of the name is shown, not taken for a mnemonic.
    QString nom = personne ? champs->nom : QStringLiteral("…");
    nom.replace(u'&', QStringLiteral("&&"));
    entreeMenu(menu, "MenuLigneExclure", TexteEntree(nom), personne, &WinMain::exclureLaPersonne);
}

void WinMain::exclureLaPersonne()
{
    const int ligne = ligneSelectionnee();
    const ChampsContact* champs = m_liste.champsContact(ligne);
    if (!champs || champs->cle.isEmpty()) {
        Fncts::beepNbT(1);
        return;
    }
    m_reglages.Exclus.ajouter(champs->cle, champs->nom.isEmpty() ? champs->cle : champs->nom);
    // The person's kept rows are released: a kept row would bring it back.
    const QString id = m_liste.index(ligne, 0).data(ListeEvenements::RoleIdPers).toString();
    for (int r = 0; r < m_liste.rowCount(); ++r)
        if (m_liste.estGarde(r) &&
            m_liste.index(r, 0).data(ListeEvenements::RoleIdPers).toString() == id)
            m_liste.basculerGarde(r);
    lancerRecherche();
}
