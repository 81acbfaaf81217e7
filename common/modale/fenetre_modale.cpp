/*
 * Showing arms the close lock and the commands guard once; fermer releases both before closing,
 * and any close request while armed is refused.
 */
#include "common/modale/fenetre_modale.h"

#include "common/alerte.h"
#include "common/gui/blocage_ui.h"

#include <QCloseEvent>

FenetreModale::FenetreModale(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void FenetreModale::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Later showings, after a hide, skip the setup, so ouvrir runs once.
    if (std::exchange(m_ouverte, true)) return;
    Fncts::suivreBlocage(this);
    m_drapMovableModal = true;
    m_garde.emplace(DialoguesOuverts::Genre::Fenetre);
    ouvrir();
}

void FenetreModale::fermer(int resultat)
{
    // Calls after the first do nothing.
    if (!m_drapMovableModal) return;
    m_drapMovableModal = false;
    m_garde.reset();
    Fncts::wAcrashWinClose(this);
    QDialog::done(resultat);
}

void FenetreModale::closeEvent(QCloseEvent* event)
{
    if (m_drapMovableModal) {
        event->ignore();
        Fncts::beepNbT(1);
        return;
    }
    QDialog::closeEvent(event);
}
