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
    if (std::exchange(m_ouverte, true)) return;
    Fncts::LabBlockUI_Opening(this);
    DrapMovableModal = true;
    m_garde.emplace(DialoguesOuverts::Genre::Fenetre);
    Event_Opening();
}

void FenetreModale::Fermer(int resultat)
{
    if (!DrapMovableModal) return;
    DrapMovableModal = false;
    m_garde.reset();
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
