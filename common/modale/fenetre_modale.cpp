#include "common/modale/fenetre_modale.h"

#include "common/alerte.h"
#include "common/fncts.h"
#include "common/gui/blocage_ui.h"

#include <QCloseEvent>

FenetreModale::FenetreModale(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void FenetreModale::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (std::exchange(m_ouverte, true)) return;
    Fncts::LabBlockUI_Opening(this);
    Fncts::DecPosCtrl(this);
    DrapMovableModal = true;
    DrapMenuTemp = Fncts::DrapMenu;
    Fncts::DrapMenu = false;
    Event_Opening();
}

void FenetreModale::Fermer(int resultat)
{
    if (!DrapMovableModal) return;
    DrapMovableModal = false;
    Fncts::DrapMenu = DrapMenuTemp;
    Fncts::WAcrashWinClose(this);
    QDialog::done(resultat);
}

void FenetreModale::closeEvent(QCloseEvent* event)
{
    if (DrapMovableModal) {
        event->ignore();
        Fncts::BeepNbT(1);
        return;
    }
    QDialog::closeEvent(event);
}
