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
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QUrl>

namespace
{

// The command key is Ctrl, whatever key bindings the desktop favours.
QKeySequence ctrl(Qt::Key touche)
{
    return QKeySequence(Qt::CTRL | touche);
}

} // namespace

// Makes the item, gives it an object name so it can be found by name, and ties its trigger to a
// member of this window; an empty sequence leaves it without a shortcut. The returned action is
// what the caller keeps in its member.
QAction* WinMain::ajouterAction(QMenu* menu, const char* nom, const QString& texte,
                                const QKeySequence& raccourci, void (WinMain::*action)())
{
    QAction* a = menu->addAction(texte);
    a->setObjectName(QLatin1String(nom));
    a->setShortcut(raccourci);
    connect(a, &QAction::triggered, this, action);
    return a;
}

// Must run after the event list exists, since it connects to the list's selection model. The two
// calls at the end set the first enabled states, before any menu is opened or any focus change.
void WinMain::creerMenus()
{
    QMenuBar* MenuBar1 = menuBar();
    MenuBar1->setObjectName(QStringLiteral("MenuBar1"));
    // Every menu and item has its mnemonic (the "&" of its text); F10 opens
    // the first menu, as on the other desktop programs.
    QMenu* fich = MenuBar1->addMenu(Localisation::Menu_TitreFichier());
    fich->setObjectName(QStringLiteral("FichMenu"));
    m_fichierChoiFich = ajouterAction(fich, "FichierChoiFich", Localisation::Menu_FichChoisir(),
                                      ctrl(Qt::Key_O), &WinMain::menuChoisirFichier);
    // The plain ways of the Alt-click gestures, which window managers may take.
    m_fichierEditer = ajouterAction(fich, "FichierEditer", Localisation::Menu_FichEditer(), {},
                                    &WinMain::menuEditerFichier);
    fich->addSeparator();
    m_fichierExpList = ajouterAction(fich, "FichierExpList", Localisation::Btn_Export(),
                                     ctrl(Qt::Key_S), &WinMain::menuExporter);
    m_fichierOuvrirExport =
        ajouterAction(fich, "FichierOuvrirExport", Localisation::Menu_FichOuvrirExport(), {},
                      &WinMain::menuOuvrirExport);
    fich->addSeparator();
    QAction* quitter = ajouterAction(fich, "FichierQuitter", Localisation::Menu_FichQuitter(),
                                     ctrl(Qt::Key_Q), &WinMain::menuQuitter);
    // QuitRole lets Qt place the item where the platform puts Quit. Quit is not among
    // itemsDuProgramme, so it stays enabled during a run; the refusal happens in refuserFermeture
    // instead.
    quitter->setMenuRole(QAction::QuitRole);

    QMenu* edit = MenuBar1->addMenu(Localisation::Menu_Edit());
    edit->setObjectName(QStringLiteral("EditMenu"));
    ajouterEdition(edit, "EditUndo", Localisation::Menu_EditUndo(), ctrl(Qt::Key_Z), "undo");
    edit->addSeparator();
    ajouterEdition(edit, "EditCut", Localisation::Menu_EditCut(), ctrl(Qt::Key_X), "cut");
    m_editCopy =
        ajouterEdition(edit, "EditCopy", Localisation::Menu_EditCopy(), ctrl(Qt::Key_C), "copy");
    ajouterEdition(edit, "EditPaste", Localisation::Menu_EditPaste(), ctrl(Qt::Key_V), "paste");
    // No method name: the slot gets an empty name, which the handler in ajouterEdition turns into
    // a Delete key sent to the focused field.
    ajouterEdition(edit, "EditClear", Localisation::Menu_EditClear(), {}, nullptr);
    ajouterEdition(edit, "EditSelectAll", Localisation::Menu_EditSelectAll(), ctrl(Qt::Key_A),
                   "selectAll");
    edit->addSeparator();
    m_applePrefs = ajouterAction(edit, "ApplePrefs", Localisation::Menu_Preferences(),
                                 ctrl(Qt::Key_Comma), &WinMain::ouvrirPreferences);
    m_applePrefs->setMenuRole(QAction::NoRole); // no application menu here: it stays in Édition
    m_dossierReglages = ajouterAction(edit, "DossierReglages", Localisation::Menu_DossierReglages(),
                                      {}, &WinMain::menuDossierReglages);
    // Three triggers keep the Edit items current: the menu opening, any focus change in the
    // application, and any change of the list's selection.
    connect(edit, &QMenu::aboutToShow, this, &WinMain::preparerMenuEdition);
    // The shortcuts follow the focus and the selection without the menu being opened.
    connect(qApp, &QApplication::focusChanged, this, &WinMain::preparerMenuEdition);
    connect(m_listBoxEvenmt->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WinMain::preparerMenuEdition);

    QMenu* aide = MenuBar1->addMenu(Localisation::Menu_Aide());
    aide->setObjectName(QStringLiteral("AideMenu"));
    m_aideAide = ajouterAction(aide, "AideAide", Localisation::Menu_AideAide(),
                               QKeySequence(Qt::Key_F1), &WinMain::ouvrirAide);
    aide->addSeparator();
    m_appleApropos = ajouterAction(aide, "AppleApropos", Localisation::Menu_AppleApropos(), {},
                                   &WinMain::montrerAPropos);
    m_appleApropos->setMenuRole(QAction::NoRole);
    m_appleDon =
        ajouterAction(aide, "AppleDon", Localisation::Btn_FaireDon(), {}, &WinMain::faireUnDon);
    aide->addSeparator();
    m_appleVMaJ = ajouterAction(aide, "AppleVMaJ", Localisation::Menu_AppleVMaJ(), {},
                                &WinMain::verifierMiseAJour);
    for (QMenu* m : {fich, edit, aide})
        connect(m, &QMenu::aboutToShow, this, &WinMain::mettreAJourMenus);
    // The window owns the shortcut. The first action always exists here, since three menus were
    // just added.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setObjectName(QStringLiteral("RaccourciF10"));
    connect(f10, &QShortcut::activated, MenuBar1,
            [MenuBar1] { MenuBar1->setActiveAction(MenuBar1->actions().constFirst()); });
    mettreAJourMenus();
    preparerMenuEdition();
}

// The ten items gated by commandesPermises; Quit and the Edit items are not among them and follow
// their own rules.
std::array<QAction*, 10> WinMain::itemsDuProgramme() const
{
    return {m_fichierChoiFich, m_fichierEditer,   m_fichierExpList, m_fichierOuvrirExport,
            m_applePrefs,      m_dossierReglages, m_aideAide,       m_appleApropos,
            m_appleDon,        m_appleVMaJ};
}

// Asks commandesPermises once per item, so all ten share one answer only if nothing changes in
// between.
void WinMain::mettreAJourMenus()
{
    for (QAction* a : itemsDuProgramme())
        a->setEnabled(commandesPermises());
}

// Refreshes before reading, so a shortcut pressed during a run finds its item disabled and the
// calling slot does nothing.
bool WinMain::commandePermise(const QAction* action)
{
    mettreAJourMenus(); // a shortcut may come without the menu being opened
    return action->isEnabled();
}

// The single switch for every control that waits on commandesPermises. The file controls need a
// file that exists as well. For example, with commands allowed but the saved file gone, the choice
// stays active but its settings and checkbox are disabled.
void WinMain::enableMenuBoutons()
{
    const bool d = commandesPermises();
    m_pushButtQuit->setEnabled(d);
    // During a run the same button is the stop gesture.
    m_pushButtRefaire->setText(d ? Localisation::Btn_Refaire() : Localisation::Btn_Arreter());
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_pushButtExpList, m_pushButtEnvEmail, m_sliderTolerInf,
                                         m_sliderTolerSup, m_checkBoxDsAdrBook})
        w->setEnabled(d);
    m_groupBoxFichier->activerChoix(d);
    enableBoutsFich(d && Fncts::existe(m_reglages.fichText, true));
    mettreAJourMenus();
}

void WinMain::enableBoutsFich(bool actif)
{
    m_checkBoxDsFichText->setEnabled(actif);
    m_groupBoxFichier->activerReglages(actif);
}

// An empty service only beeps; the window itself does no work in its place.
void WinMain::appeler(const std::function<void(WinMain&)>& service)
{
    if (service)
        service(*this);
    else
        Fncts::beepNbT(1); // comes with its own work
}

void WinMain::menuChoisirFichier()
{
    if (commandePermise(m_fichierChoiFich)) adopterFichier({});
}

void WinMain::menuExporter()
{
    if (commandePermise(m_fichierExpList)) exporter();
}

void WinMain::menuEditerFichier()
{
    if (commandePermise(m_fichierEditer)) ouvrirFichierTexte();
}

void WinMain::menuOuvrirExport()
{
    if (commandePermise(m_fichierOuvrirExport)) ouvrirDernierExport();
}

void WinMain::menuDossierReglages()
{
    if (commandePermise(m_dossierReglages)) ouvrirDossierPrefs();
}

// testFlags needs both keys held: Shift+Alt opens the folder, while Shift alone or Alt alone still
// opens the Preferences service.
void WinMain::ouvrirPreferences()
{
    if (!commandePermise(m_applePrefs)) return;
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    if (m.testFlags(Qt::ShiftModifier | Qt::AltModifier))
        ouvrirDossierPrefs();
    else
        appeler(m_services.preferences);
}

void WinMain::ouvrirDossierPrefs()
{
    if (Fncts::existe(m_dossierPref, true))
        ouvrirAdresse(QUrl::fromLocalFile(m_dossierPref));
    else
        Fncts::beepNbT(1);
}

void WinMain::montrerAPropos()
{
    if (!commandePermise(m_appleApropos)) return;
    if (m_services.aPropos)
        m_services.aPropos(*this, false);
    else
        Fncts::beepNbT(1);
}

void WinMain::faireUnDon()
{
    if (!commandePermise(m_appleDon)) return;
    // Set before the service is called, so it holds even when no service is set and the call only
    // beeps.
    m_reglages.dejaDonne = true; // no more requests at launch
    appeler(m_services.don);
}

void WinMain::verifierMiseAJour()
{
    if (!commandePermise(m_appleVMaJ)) return;
    if (m_services.verifMaj)
        m_services.verifMaj(*this, false);
    else
        Fncts::beepNbT(1);
}

void WinMain::ouvrirAide()
{
    if (commandePermise(m_aideAide)) appeler(m_services.aide);
}

// With true, refuserFermeture only starts TimerQuit when no quit is decided. The close that the
// timer then makes comes back through closeEvent with the phase not Fermee, so the usual checks
// for a run and the saving still apply.
void WinMain::menuQuitter()
{
    refuserFermeture(true);
}

// Like ajouterAction, but the action works on whichever widget has the focus when it fires. Every
// item made here joins m_itemsEdition, which preparerMenuEdition enables as a group.
QAction* WinMain::ajouterEdition(QMenu* menu, const char* nom, const QString& texte,
                                 const QKeySequence& raccourci, const char* methode)
{
    QAction* a = menu->addAction(texte);
    a->setObjectName(QLatin1String(nom));
    a->setShortcut(raccourci);
    // The slot name is copied into the lambda, so the char pointer passed in need not outlive this
    // call.
    connect(a, &QAction::triggered, this, [this, nomSlot = QByteArray(methode)] {
        QWidget* cible = QApplication::focusWidget();
        // Without a text field in focus, only Copy acts, copying the selected row; every other
        // item does nothing.
        if (!editeTexte(cible)) {
            if (nomSlot == "copy") copierLigne();
            return;
        }
        if (nomSlot.isEmpty()) { // Effacer: what Delete does in the focused field
            QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(cible, &suppr);
        } else {
            // Calls the focused widget's slot by name, for example "undo" on a line edit; the name
            // has to match a slot that takes no arguments.
            QMetaObject::invokeMethod(cible, nomSlot.constData());
        }
    });
    m_itemsEdition.append(a);
    return a;
}

// A widget counts as a text editor when its meta-object has both a selectAll() and a paste() slot;
// a null widget does not count.
bool WinMain::editeTexte(const QWidget* cible)
{
    return cible && cible->metaObject()->indexOfSlot("selectAll()") >= 0 &&
           cible->metaObject()->indexOfSlot("paste()") >= 0;
}

void WinMain::preparerMenuEdition()
{
    // Enabled when the focused control edits text; Copier also for the list's selected row.
    const bool texte = editeTexte(QApplication::focusWidget());
    // Copy is also enabled when the focus is elsewhere but a row is selected, since copierLigne
    // then has something to copy.
    for (QAction* a : std::as_const(m_itemsEdition))
        a->setEnabled(texte || (a == m_editCopy && ligneSelectionnee() >= 0));
}

void WinMain::copierLigne()
{
    // ligneSelectionnee maps the view's row through the filter to the list's own row, and gives -1
    // with no selection, in which case the clipboard is left as it is.
    if (const int ligne = ligneSelectionnee(); ligne >= 0)
        QGuiApplication::clipboard()->setText(m_liste.cellule(ligne, ListeEvenements::ColTexte));
}
