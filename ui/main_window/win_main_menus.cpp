// The menu bar and the enabling of the window's commands: one rule,
// CommandesPermises, for the menus and the controls alike.
#include "common/alerte.h"
#include "common/files/element.h"
#include "l10n/localisation.h"
#include "ui/main_window/groupe_fichier.h"
#include "ui/main_window/vue_evenements.h"
#include "ui/main_window/win_main.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QUrl>

namespace
{

// The command key is Ctrl, whatever key bindings the desktop favours.
QKeySequence Ctrl(Qt::Key touche)
{
    return QKeySequence(Qt::CTRL | touche);
}

} // namespace

QAction* WinMain::ajouterAction(QMenu* menu, const char* nom, const QString& texte,
                                const QKeySequence& raccourci, void (WinMain::*action)())
{
    QAction* a = menu->addAction(texte);
    a->setObjectName(QLatin1String(nom));
    a->setShortcut(raccourci);
    connect(a, &QAction::triggered, this, action);
    return a;
}

void WinMain::creerMenus()
{
    QMenuBar* MenuBar1 = menuBar();
    MenuBar1->setObjectName(QStringLiteral("MenuBar1"));
    // Every menu and item has its mnemonic (the "&" of its text); F10 opens
    // the first menu, as on the other desktop programs.
    QMenu* fich = MenuBar1->addMenu(Localisation::Menu_TitreFichier());
    fich->setObjectName(QStringLiteral("FichMenu"));
    FichierChoiFich = ajouterAction(fich, "FichierChoiFich", Localisation::Menu_FichChoisir(),
                                    Ctrl(Qt::Key_O), &WinMain::FichierChoiFich_Action);
    // The plain ways of the Alt-click gestures, which window managers may take.
    FichierEditer = ajouterAction(fich, "FichierEditer", Localisation::Menu_FichEditer(), {},
                                  &WinMain::FichierEditer_Action);
    fich->addSeparator();
    FichierExpList = ajouterAction(fich, "FichierExpList", Localisation::Btn_Export(),
                                   Ctrl(Qt::Key_S), &WinMain::FichierExpList_Action);
    FichierOuvrirExport = ajouterAction(fich, "FichierOuvrirExport", Localisation::Menu_FichOuvrirExport(), {},
                                        &WinMain::FichierOuvrirExport_Action);
    fich->addSeparator();
    QAction* quitter = ajouterAction(fich, "FichierQuitter", Localisation::Menu_FichQuitter(),
                                     Ctrl(Qt::Key_Q), &WinMain::FichierQuitter_Action);
    quitter->setMenuRole(QAction::QuitRole);

    QMenu* edit = MenuBar1->addMenu(Localisation::Menu_Edit());
    edit->setObjectName(QStringLiteral("EditMenu"));
    ajouterEdition(edit, "EditUndo", Localisation::Menu_EditUndo(), Ctrl(Qt::Key_Z), "undo");
    edit->addSeparator();
    ajouterEdition(edit, "EditCut", Localisation::Menu_EditCut(), Ctrl(Qt::Key_X), "cut");
    EditCopy =
        ajouterEdition(edit, "EditCopy", Localisation::Menu_EditCopy(), Ctrl(Qt::Key_C), "copy");
    ajouterEdition(edit, "EditPaste", Localisation::Menu_EditPaste(), Ctrl(Qt::Key_V), "paste");
    ajouterEdition(edit, "EditClear", Localisation::Menu_EditClear(), {}, nullptr);
    ajouterEdition(edit, "EditSelectAll", Localisation::Menu_EditSelectAll(),
                   Ctrl(Qt::Key_A), "selectAll");
    edit->addSeparator();
    ApplePrefs = ajouterAction(edit, "ApplePrefs", Localisation::Menu_Preferences(),
                               Ctrl(Qt::Key_Comma), &WinMain::ApplePrefs_Action);
    ApplePrefs->setMenuRole(QAction::NoRole); // no application menu here: it stays in Édition
    DossierReglages = ajouterAction(edit, "DossierReglages", Localisation::Menu_DossierReglages(), {},
                                    &WinMain::DossierReglages_Action);
    connect(edit, &QMenu::aboutToShow, this, &WinMain::EditMenu_AboutToShow);
    // The shortcuts follow the focus and the selection without the menu being opened.
    connect(qApp, &QApplication::focusChanged, this, &WinMain::EditMenu_AboutToShow);
    connect(ListBoxEvenmt->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WinMain::EditMenu_AboutToShow);

    QMenu* aide = MenuBar1->addMenu(Localisation::Menu_Aide());
    aide->setObjectName(QStringLiteral("AideMenu"));
    AideAide = ajouterAction(aide, "AideAide", Localisation::Menu_AideAide(),
                             QKeySequence(Qt::Key_F1), &WinMain::AideAide_Action);
    aide->addSeparator();
    AppleApropos = ajouterAction(aide, "AppleApropos", Localisation::Menu_AppleApropos(), {},
                                 &WinMain::AppleApropos_Action);
    AppleApropos->setMenuRole(QAction::NoRole);
    AppleDon = ajouterAction(aide, "AppleDon", Localisation::Btn_FaireDon(), {},
                             &WinMain::AppleDon_Action);
    aide->addSeparator();
    AppleVMaJ = ajouterAction(aide, "AppleVMaJ", Localisation::Menu_AppleVMaJ(), {},
                              &WinMain::AppleVMaJ_Action);
    for (QMenu* m : {fich, edit, aide})
        connect(m, &QMenu::aboutToShow, this, &WinMain::Event_MenuBarSelected);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setObjectName(QStringLiteral("RaccourciF10"));
    connect(f10, &QShortcut::activated, MenuBar1,
            [MenuBar1] { MenuBar1->setActiveAction(MenuBar1->actions().constFirst()); });
    Event_MenuBarSelected();
    EditMenu_AboutToShow();
}

std::array<QAction*, 10> WinMain::ItemsDuProgramme() const
{
    return {FichierChoiFich, FichierEditer,   FichierExpList, FichierOuvrirExport, ApplePrefs,
            DossierReglages, AideAide,        AppleApropos,   AppleDon,            AppleVMaJ};
}

void WinMain::Event_MenuBarSelected()
{
    for (QAction* a : ItemsDuProgramme())
        a->setEnabled(CommandesPermises());
}

bool WinMain::commandePermise(const QAction* action)
{
    Event_MenuBarSelected(); // a shortcut may come without the menu being opened
    return action->isEnabled();
}

void WinMain::EnableMenuBoutons()
{
    const bool d = CommandesPermises();
    PushButtQuit->setEnabled(d);
    // During a run the same button is the stop gesture.
    PushButtRefaire->setText(d ? Localisation::Btn_Refaire() : Localisation::Btn_Arreter());
    for (QWidget* w : std::initializer_list<QWidget*>{PushButtExpList, PushButtEnvEmail,
                                                      SliderTolerInf, SliderTolerSup,
                                                      CheckBoxDsAdrBook})
        w->setEnabled(d);
    GroupBoxFichier->ActiverChoix(d);
    EnableBoutsFich(d && Fncts::PasNil_Existe_Alias(m_reglages.FichText, true));
    Event_MenuBarSelected();
}

void WinMain::EnableBoutsFich(bool actif)
{
    CheckBoxDsFichText->setEnabled(actif);
    GroupBoxFichier->ActiverReglages(actif);
}

void WinMain::appeler(const std::function<void(WinMain&)>& service)
{
    if (service)
        service(*this);
    else
        Fncts::BeepNbT(1); // comes with its own work
}

void WinMain::FichierChoiFich_Action()
{
    if (commandePermise(FichierChoiFich)) ActOuvrF({});
}

void WinMain::FichierExpList_Action()
{
    if (commandePermise(FichierExpList)) ActExpList();
}

void WinMain::FichierEditer_Action()
{
    if (commandePermise(FichierEditer)) OuvrirFichierTexte();
}

void WinMain::FichierOuvrirExport_Action()
{
    if (commandePermise(FichierOuvrirExport)) OuvrirDernierExport();
}

void WinMain::DossierReglages_Action()
{
    if (commandePermise(DossierReglages)) OuvrirDossierPrefs();
}

void WinMain::ApplePrefs_Action()
{
    if (!commandePermise(ApplePrefs)) return;
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    if (m.testFlags(Qt::ShiftModifier | Qt::AltModifier))
        OuvrirDossierPrefs();
    else
        appeler(m_services.preferences);
}

void WinMain::OuvrirDossierPrefs()
{
    if (Fncts::PasNil_Existe_Alias(m_dossierPref, true))
        Ouvrir(QUrl::fromLocalFile(m_dossierPref));
    else
        Fncts::BeepNbT(1);
}

void WinMain::AppleApropos_Action()
{
    if (!commandePermise(AppleApropos)) return;
    if (m_services.aPropos)
        m_services.aPropos(*this, false);
    else
        Fncts::BeepNbT(1);
}

void WinMain::AppleDon_Action()
{
    if (!commandePermise(AppleDon)) return;
    m_reglages.DejaDonne = true; // no more requests at launch
    appeler(m_services.don);
}

void WinMain::AppleVMaJ_Action()
{
    if (!commandePermise(AppleVMaJ)) return;
    if (m_services.verifMaj)
        m_services.verifMaj(*this, false);
    else
        Fncts::BeepNbT(1);
}

void WinMain::AideAide_Action()
{
    if (commandePermise(AideAide)) appeler(m_services.aide);
}

void WinMain::FichierQuitter_Action()
{
    Event_CancelClosing(true);
}

QAction* WinMain::ajouterEdition(QMenu* menu, const char* nom, const QString& texte,
                                 const QKeySequence& raccourci, const char* methode)
{
    QAction* a = menu->addAction(texte);
    a->setObjectName(QLatin1String(nom));
    a->setShortcut(raccourci);
    connect(a, &QAction::triggered, this, [this, nomSlot = QByteArray(methode)] {
        QWidget* cible = QApplication::focusWidget();
        if (!EditeTexte(cible)) {
            if (nomSlot == "copy") CopierLigne();
            return;
        }
        if (nomSlot.isEmpty()) { // Effacer: what Delete does in the focused field
            QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(cible, &suppr);
        } else {
            QMetaObject::invokeMethod(cible, nomSlot.constData());
        }
    });
    m_itemsEdition.append(a);
    return a;
}

bool WinMain::EditeTexte(const QWidget* cible)
{
    return cible && cible->metaObject()->indexOfSlot("selectAll()") >= 0 &&
           cible->metaObject()->indexOfSlot("paste()") >= 0;
}

void WinMain::EditMenu_AboutToShow()
{
    // Enabled when the focused control edits text; Copier also for the list's selected row.
    const bool texte = EditeTexte(QApplication::focusWidget());
    for (QAction* a : std::as_const(m_itemsEdition))
        a->setEnabled(texte || (a == EditCopy && ligneSelectionnee() >= 0));
}

void WinMain::CopierLigne()
{
    if (const int ligne = ligneSelectionnee(); ligne >= 0)
        QGuiApplication::clipboard()->setText(m_liste.cellule(ligne, ListeEvenements::ColTexte));
}
