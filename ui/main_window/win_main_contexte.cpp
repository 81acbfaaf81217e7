// The right-click menus, a plain way to every gesture that otherwise wants a
// modifier held with a click (window managers take Alt-drag): on a row, keep
// or release it, write to its person, show the person, copy it; on the "@",
// "Exporter…" buttons and the event-file group, each of their gestures.
// The Menu key and Shift+F10 open them from the keyboard too.
#include "common/files/element.h"
#include "common/gui/sons.h"
#include "l10n/localisation.h"
#include "ui/main_window/groupe_fichier.h"
#include "ui/main_window/vue_evenements.h"
#include "ui/main_window/win_main.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

namespace
{

// The focused control's menu, as the Menu key opens it: at the list's
// current row, or in the middle of a control.
void MenuAuClavier()
{
    QWidget* cible = QApplication::focusWidget();
    if (!cible) return;
    QWidget* recepteur = cible;
    QPoint pos = cible->rect().center();
    if (auto* zone = qobject_cast<QAbstractScrollArea*>(cible)) {
        recepteur = zone->viewport();
        const QRect curseur = cible->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        pos = curseur.isValid() ? curseur.center() : recepteur->rect().center();
    }
    QContextMenuEvent e(QContextMenuEvent::Keyboard, pos, recepteur->mapToGlobal(pos));
    QApplication::sendEvent(recepteur, &e);
}

} // namespace

// Each entry acts on the selected row when chosen, as the gesture would.
QAction* WinMain::EntreeMenu(QMenu* menu, const char* nom, const QString& texte, bool actif,
                             void (WinMain::*faire)())
{
    QAction* a = menu->addAction(texte);
    a->setObjectName(QLatin1String(nom));
    a->setEnabled(actif && CommandesPermises());
    connect(a, &QAction::triggered, this, [this, faire] {
        if (CommandesPermises())
            (this->*faire)();
        else
            Fncts::BeepNbT(1);
    });
    return a;
}

void WinMain::creerMenusContextuels()
{
    ListBoxEvenmt->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBoxEvenmt, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (const QModelIndex index = ListBoxEvenmt->indexAt(pos); index.isValid())
            ListBoxEvenmt->selectRow(index.row());
        MontrerMenu(MenuLigne(), ListBoxEvenmt->viewport()->mapToGlobal(pos));
    });
    const auto menuDe = [this](QWidget* controle, std::function<void(QMenu*)> remplir) {
        controle->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(controle, &QWidget::customContextMenuRequested, this, [this, controle, remplir](const QPoint& pos) {
            auto* menu = new QMenu(this);
            remplir(menu);
            MontrerMenu(menu, controle->mapToGlobal(pos));
        });
    };
    menuDe(PushButtEnvEmail, [this](QMenu* menu) {
        EntreeMenu(menu, "MenuEmailEcrire", Localisation::Menu_EnvoyerEmail(), ligneSelectionnee() >= 0, &WinMain::EcrireALaLigne);
        EntreeMenu(menu, "MenuEmailPersonne", Localisation::Menu_AfficherPersonne(), ligneAUnePersonne(),
               &WinMain::AfficherLaPersonne);
    });
    menuDe(PushButtExpList, [this](QMenu* menu) {
        EntreeMenu(menu, "MenuExporter", Localisation::Btn_Export(), true, &WinMain::ActExpList);
        EntreeMenu(menu, "MenuOuvrirExport", Localisation::Menu_FichOuvrirExport(),
               Fncts::PasNil_Existe_Alias(DernierExport(), true), &WinMain::OuvrirDernierExport);
    });
    menuDe(GroupBoxFichier, [this](QMenu* menu) {
        EntreeMenu(menu, "MenuChoisir", Localisation::Menu_FichChoisir(), true, &WinMain::ChoisirFichier);
        EntreeMenu(menu, "MenuEditer", Localisation::Menu_FichEditer(),
               Fncts::PasNil_Existe_Alias(m_reglages.FichText, true), &WinMain::OuvrirFichierTexte);
    });
    auto* clavier = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    clavier->setObjectName(QStringLiteral("RaccourciMenuContextuel"));
    connect(clavier, &QShortcut::activated, this, &MenuAuClavier);
}

QMenu* WinMain::MenuLigne()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("MenuLigne"));
    const int ligne = ligneSelectionnee();
    QAction* garder = EntreeMenu(menu, "MenuLigneGarder", Localisation::Menu_Garder(), ligne >= 0,
                                   &WinMain::BasculerGarde);
    garder->setCheckable(true);
    garder->setChecked(ligne >= 0 && m_liste.estGarde(ligne));
    EntreeMenu(menu, "MenuLigneEmail", Localisation::Menu_EnvoyerEmail(), ligne >= 0, &WinMain::EcrireALaLigne);
    EntreeMenu(menu, "MenuLignePersonne", Localisation::Menu_AfficherPersonne(), ligneAUnePersonne(),
                 &WinMain::AfficherLaPersonne);
    menu->addSeparator();
    EntreeMenu(menu, "MenuLigneCopier", Localisation::Menu_EditCopy(), ligne >= 0, &WinMain::CopierLigne);
    return menu;
}

void WinMain::MontrerMenu(QMenu* menu, const QPoint& global)
{
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(global);
}

bool WinMain::ligneAUnePersonne() const
{
    const int ligne = ligneSelectionnee();
    return ligne >= 0 && m_liste.index(ligne, 0).data(ListeEvenements::RoleIdPers).toString() != u"#";
}

void WinMain::BasculerGarde()
{
    m_liste.RevertMemEvnt(ligneSelectionnee());
}

void WinMain::EcrireALaLigne()
{
    EnvoiEmail_PersID(ligneSelectionnee(), false);
}

void WinMain::AfficherLaPersonne()
{
    EnvoiEmail_PersID(ligneSelectionnee(), true);
}

void WinMain::ChoisirFichier()
{
    ActOuvrF({});
}
