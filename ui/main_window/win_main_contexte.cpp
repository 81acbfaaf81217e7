// The right-click menus, a plain way to every gesture that otherwise wants a
// modifier held with a click (window managers take Alt-drag): on a row, keep
// or release it, write to its person (when it has an address), show the
// person (when its card or contact can be shown), leave the person out, copy
// it; on the "@",
// "Exporter…" buttons and the event-file group, each of their gestures.
// The Menu key and Shift+F10 open them from the keyboard too.
#include "common/files/element.h"
#include "common/gui/sons.h"
#include "engine/addressbook/carnet_systeme.h"
#include "engine/outputs/champs_sortie.h"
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
void menuAuClavier()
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
QAction* WinMain::entreeMenu(QMenu* menu, const char* nom, const QString& texte, bool actif,
                             void (WinMain::*faire)())
{
    QAction* a = menu->addAction(texte);
    a->setObjectName(QLatin1String(nom));
    a->setEnabled(actif && commandesPermises());
    connect(a, &QAction::triggered, this, [this, faire] {
        if (commandesPermises())
            (this->*faire)();
        else
            Fncts::beepNbT(1);
    });
    return a;
}

void WinMain::creerMenusContextuels()
{
    m_listBoxEvenmt->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_listBoxEvenmt, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (const QModelIndex index = m_listBoxEvenmt->indexAt(pos); index.isValid())
            m_listBoxEvenmt->selectRow(index.row());
        montrerMenu(menuLigne(), m_listBoxEvenmt->viewport()->mapToGlobal(pos));
    });
    const auto menuDe = [this](QWidget* controle, std::function<void(QMenu*)> remplir) {
        controle->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(controle, &QWidget::customContextMenuRequested, this,
                [this, controle, remplir](const QPoint& pos) {
                    auto* menu = new QMenu(this);
                    remplir(menu);
                    montrerMenu(menu, controle->mapToGlobal(pos));
                });
    };
    menuDe(m_pushButtEnvEmail, [this](QMenu* menu) {
        entreeMenu(menu, "MenuEmailEcrire", Localisation::Menu_EnvoyerEmail(),
                   ligneSelectionnee() >= 0, &WinMain::ecrireALaLigne);
        entreeMenu(menu, "MenuEmailPersonne", Localisation::Menu_AfficherPersonne(),
                   ligneAUnePersonne(), &WinMain::afficherLaPersonne);
    });
    menuDe(m_pushButtExpList, [this](QMenu* menu) {
        entreeMenu(menu, "MenuExporter", Localisation::Btn_Export(), true, &WinMain::exporter);
        entreeMenu(menu, "MenuOuvrirExport", Localisation::Menu_FichOuvrirExport(),
                   Fncts::existe(dernierExport(), true), &WinMain::ouvrirDernierExport);
    });
    menuDe(m_groupBoxFichier, [this](QMenu* menu) {
        entreeMenu(menu, "MenuChoisir", Localisation::Menu_FichChoisir(), true,
                   &WinMain::choisirFichier);
        entreeMenu(menu, "MenuEditer", Localisation::Menu_FichEditer(),
                   Fncts::existe(m_reglages.fichText, true), &WinMain::ouvrirFichierTexte);
    });
    auto* clavier = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    clavier->setObjectName(QStringLiteral("RaccourciMenuContextuel"));
    connect(clavier, &QShortcut::activated, this, &menuAuClavier);
}

// The one list of a row's commands, each enabled when it applies to the
// selected row; a command of the rows joins them here.
QMenu* WinMain::menuLigne()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("MenuLigne"));
    const int ligne = ligneSelectionnee();
    QAction* garder = entreeMenu(menu, "MenuLigneGarder", Localisation::Menu_Garder(), ligne >= 0,
                                 &WinMain::basculerGarde);
    garder->setCheckable(true);
    garder->setChecked(ligne >= 0 && m_liste.estGarde(ligne));
    entreeMenu(menu, "MenuLigneEmail", Localisation::Menu_EnvoyerEmail(), ligneAUneAdresse(),
               &WinMain::ecrireALaLigne);
    entreeMenu(menu, "MenuLignePersonne", Localisation::Menu_AfficherPersonne(),
               ligneAUnePersonne(), &WinMain::afficherLaPersonne);
    ajouterEntreeExclure(menu);
    menu->addSeparator();
    entreeMenu(menu, "MenuLigneCopier", Localisation::Menu_EditCopy(), ligne >= 0,
               &WinMain::copierLigne);
    return menu;
}

void WinMain::montrerMenu(QMenu* menu, const QPoint& global)
{
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(global);
}

bool WinMain::ligneAUnePersonne() const
{
    const int ligne = ligneSelectionnee();
    if (ligne < 0) return false;
    const QString id = m_liste.index(ligne, 0).data(ListeEvenements::RoleIdPers).toString();
    if (id == u"#") return false;
    // What the reveal shows: the desktop's contact by its fields, or the card's file.
    if (CarnetSysteme::estIdentifiant(id)) return m_liste.champsContact(ligne) != nullptr;
    return !m_liste.fichierCarte(ligne).isEmpty();
}

bool WinMain::ligneAUneAdresse() const
{
    const ChampsContact* champs = m_liste.champsContact(ligneSelectionnee());
    return champs && !adresseVoeux(*champs).isEmpty();
}

void WinMain::basculerGarde()
{
    m_liste.basculerGarde(ligneSelectionnee());
}

void WinMain::ecrireALaLigne()
{
    ecrireOuReveler(ligneSelectionnee(), false);
}

void WinMain::afficherLaPersonne()
{
    ecrireOuReveler(ligneSelectionnee(), true);
}

void WinMain::choisirFichier()
{
    adopterFichier({});
}
