// The main window: its controls, their arrangement, and the copy of their
// values to and from the settings.
#include "ui/main_window/win_main.h"

#include "common/alerte.h"
#include "common/dialogues_ouverts.h"
#include "common/gui/accessibilite.h"
#include "common/gui/lisibilite.h"
#include "common/gui/placement.h"
#include "common/identite.h"
#include "engine/dates/textes_tolerance.h"
#include "l10n/localisation.h"
#include "prefs/fonts/tables_polices.h"
#include "ui/main_window/controle.h"
#include "ui/main_window/groupe_fichier.h"
#include "ui/main_window/roue_attente.h"
#include "ui/main_window/vue_evenements.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// Builds a horizontal slider over min..max that moves 1 by arrow and 20 by page; tracking makes
// valueChanged fire while it is dragged, so the label above follows live.
QSlider* curseur(QWidget* parent, const char* nom, int min, int max)
{
    auto* s = controle<QSlider>(parent, nom);
    s->setOrientation(Qt::Horizontal);
    s->setRange(min, max);
    s->setSingleStep(1);
    s->setPageStep(20);
    s->setTracking(true);
    return s;
}

// A centred label that shows the waiting text until connecterControles writes its slider's value
// into it.
QLabel* labelCurseur(QWidget* parent, const char* nom)
{
    auto* l = controle<QLabel>(parent, nom);
    l->setAlignment(Qt::AlignCenter);
    l->setText(Localisation::Txt_Attente());
    return l;
}

} // namespace

// The order matters: creerControles makes the list before its font is read, and the menus and
// connections come after every control they refer to exists.
WinMain::WinMain(Services services, QWidget* parent)
    : QMainWindow(parent), m_services(std::move(services))
{
    setObjectName(QStringLiteral("WinMain"));
    setWindowTitle(Identite::nomApplication());
    resize(600, 600);
    setMinimumSize(600, 400);
    setMaximumSize(32000, 32000);
    // A single-shot 10 ms timer: quitterAuMinuteur runs on a later turn of the event loop, not
    // inside the call that decides the quit.
    m_timerQuit.setSingleShot(true);
    m_timerQuit.setInterval(10);
    connect(&m_timerQuit, &QTimer::timeout, this, &WinMain::quitterAuMinuteur);
    // Each change between idle and busy re-enables or disables the buttons and menus at once.
    connect(this, &WinMain::reposChange, this, &WinMain::enableMenuBoutons);
    connect(&m_recherche, &Recherche::fini, this, &WinMain::finRecherche);
    connect(&m_agenda, &Agenda::fini, this, &WinMain::SignalerAgenda);
    // The run goes on without the file; its controls are off until the completion.
    connect(&m_recherche, &Recherche::fichierIllisible, this, [this](const AvisLecture& avis) {
        signalerFichierIllisible(avis);
        enableBoutsFich(false);
    });
    creerControles();
    // Read here because the list only exists after creerControles; later font choices start from
    // this one.
    m_policeListe = m_listBoxEvenmt->font();
    creerMenus();
    creerMenusContextuels();
    connecterControles();
}

WinMain::~WinMain()
{
    // Focus changes while the controls go would reach a half-destroyed window.
    disconnect(qApp, nullptr, this, nullptr);
    // The view's filter reads the list, which goes first: the view stops asking.
    m_listBoxEvenmt->setModel(nullptr);
}

bool WinMain::commandesPermises() const
{
    // Both conditions must hold: any other phase, or any of the program's dialogs up, turns the
    // commands off.
    return m_phase == Phase::Repos && !DialoguesOuverts::duProgramme().unOuvert();
}

void WinMain::definirPhase(Phase phase)
{
    // Setting the same phase again emits nothing, so listeners see each change once.
    if (phase == m_phase) return;
    m_phase = phase;
    Q_EMIT phaseChangee(phase);
    // The window closes on the next turn: its controls stay as they are.
    if (!quitDecide()) Q_EMIT reposChange(phase == Phase::Repos);
}

// Builds the central column top to bottom: banner, search row, list, sliders with sources, file
// group, button row.
void WinMain::creerControles()
{
    auto* centre = new QWidget(this);
    auto* colonne = new QVBoxLayout(centre);
    colonne->addLayout(creerBandeauHaut());
    colonne->addLayout(creerRecherche());
    m_listBoxEvenmt = new VueEvenements(m_liste, centre);
    Fncts::nommerAccessible(m_listBoxEvenmt, Localisation::Acc_Liste(),
                            Localisation::StTextEvDuAu_HT());
    colonne->addWidget(m_listBoxEvenmt, 1); // the list takes what the window gains
    colonne->addLayout(creerCurseurs());
    m_groupBoxFichier = new GroupeFichierEvenements(this);
    colonne->addWidget(m_groupBoxFichier);
    colonne->addLayout(creerRangeeBoutons());
    setCentralWidget(centre);
}

QLayout* WinMain::creerBandeauHaut()
{
    auto* rangee = new QHBoxLayout;
    m_staticTextEvDuAu = controle<QLabel>(this, "StaticTextEvDuAu");
    m_staticTextEvDuAu->setText(Localisation::Txt_Attente());
    m_staticTextEvDuAu->setToolTip(Fncts::infoBulle(Localisation::StTextEvDuAu_HT()));
    m_staticTextEvDuAu->setMinimumWidth(1); // long labels are cut, never widen the window
    m_pushButtEnvEmail = controle<QPushButton>(this, "PushButtEnvEmail");
    m_pushButtEnvEmail->setText(QStringLiteral("@"));
    m_pushButtEnvEmail->setToolTip(Fncts::infoBulle(Localisation::Btn_EnvEmail_HT()));
    Fncts::nommerAccessible(m_pushButtEnvEmail, Localisation::Menu_EnvoyerEmail(),
                            Localisation::Btn_EnvEmail_HT());
    // At most four '@' widths wide, so the button stays small whatever the style's padding.
    m_pushButtEnvEmail->setMaximumWidth(m_pushButtEnvEmail->fontMetrics().horizontalAdvance(u'@') *
                                        4);
    rangee->addWidget(m_staticTextEvDuAu, 1);
    rangee->addWidget(m_pushButtEnvEmail);
    return rangee;
}

QLayout* WinMain::creerCurseurs()
{
    m_staticTextInf = labelCurseur(this, "StaticTextInf");
    m_staticTextSup = labelCurseur(this, "StaticTextSup");
    // The ranges come from the tolerance constants, so the sliders can never hold a value outside
    // them.
    m_sliderTolerInf = curseur(this, "SliderTolerInf", ToleranceInfMin, ToleranceInfMax);
    m_sliderTolerSup = curseur(this, "SliderTolerSup", ToleranceSupMin, ToleranceSupMax);
    // Named by what they choose; their value read as the label above them shows it.
    Fncts::nommerAccessible(m_sliderTolerInf, Localisation::Acc_CurseurInf());
    Fncts::nommerAccessible(m_sliderTolerSup, Localisation::Acc_CurseurSup());
    // The value a screen reader speaks comes from the same functions that write the labels, so
    // both always agree.
    Fncts::texteValeurAccessible(m_sliderTolerInf, &texteTolerInf);
    Fncts::texteValeurAccessible(m_sliderTolerSup, &texteTolerSup);
    m_checkBoxDsFichText = controle<QCheckBox>(this, "CheckBoxDsFichText");
    m_checkBoxDsFichText->setText(Localisation::ChBoxDsFichText());
    m_checkBoxDsAdrBook = controle<QCheckBox>(this, "CheckBoxDsAdrBook");
    m_checkBoxDsAdrBook->setText(Localisation::ChBoxDsAdrBook());
    // Both source boxes start checked and disabled.
    for (QCheckBox* c : {m_checkBoxDsFichText, m_checkBoxDsAdrBook}) {
        c->setChecked(true);
        c->setEnabled(false);
    }
    // Lower tolerance on the left, upper on the right: labels in row 0, sliders in row 1, source
    // boxes in row 2, each box pushed to its outer edge.
    auto* grille = new QGridLayout;
    grille->addWidget(m_staticTextInf, 0, 0);
    grille->addWidget(m_staticTextSup, 0, 1);
    grille->addWidget(m_sliderTolerInf, 1, 0);
    grille->addWidget(m_sliderTolerSup, 1, 1);
    grille->addWidget(m_checkBoxDsFichText, 2, 0, Qt::AlignLeft);
    grille->addWidget(m_checkBoxDsAdrBook, 2, 1, Qt::AlignRight);
    grille->setHorizontalSpacing(24);
    return grille;
}

QLayout* WinMain::creerRangeeBoutons()
{
    m_pushButtExpList = controle<QPushButton>(this, "PushButtExpList");
    m_pushButtExpList->setText(Localisation::Btn_Export());
    m_pushButtExpList->setToolTip(Fncts::infoBulle(Localisation::Btn_Export_HT()));
    m_pushButtExpList->setAccessibleDescription(Localisation::Btn_Export_HT());
    m_progWheelMD = controle<RoueAttente>(this, "ProgWheelMD");
    // Hidden at first, so its timer stays stopped: the wheel only turns while it is shown.
    m_progWheelMD->hide();
    // The drop highlight of the file group, parked beside the busy indicator.
    m_canvDrag = controle<QWidget>(this, "CanvDrag");
    // Fixed 20×20 so showing or hiding it never shifts the buttons beside it.
    m_canvDrag->setFixedSize(20, 20);
    m_canvDrag->hide();
    m_canvDrag->setEnabled(false);
    m_pushButtRefaire = controle<QPushButton>(this, "PushButtRefaire");
    m_pushButtRefaire->setText(Localisation::Btn_Refaire());
    m_pushButtQuit = controle<QPushButton>(this, "PushButtQuit");
    m_pushButtQuit->setText(Localisation::Btn_Quit());
    m_pushButtQuit->setDefault(true);

    // The two stretches keep the veil and the wheel centred between Export on the left and Refaire
    // and Quit on the right.
    auto* rangee = new QHBoxLayout;
    rangee->addWidget(m_pushButtExpList);
    rangee->addStretch(1);
    rangee->addWidget(m_canvDrag);
    rangee->addWidget(m_progWheelMD);
    rangee->addStretch(1);
    rangee->addWidget(m_pushButtRefaire);
    rangee->addWidget(m_pushButtQuit);
    return rangee;
}

void WinMain::connecterControles()
{
    // Connected before the first writes below, so any later setValue, such as from appliquerEtat,
    // rewrites its label too.
    connect(m_sliderTolerInf, &QSlider::valueChanged, this,
            [this](int v) { m_staticTextInf->setText(texteTolerInf(v)); });
    connect(m_sliderTolerSup, &QSlider::valueChanged, this,
            [this](int v) { m_staticTextSup->setText(texteTolerSup(v)); });
    // The labels always describe their slider's value.
    m_staticTextInf->setText(texteTolerInf(m_sliderTolerInf->value()));
    m_staticTextSup->setText(texteTolerSup(m_sliderTolerSup->value()));
    connect(m_pushButtRefaire, &QPushButton::clicked, this, &WinMain::rafraichir);
    connect(m_pushButtQuit, &QPushButton::clicked, this, &WinMain::quitter);
    connect(m_groupBoxFichier, &GroupeFichierEvenements::choixDemande, this,
            &WinMain::choisirOuEditerFichier);
    connect(m_groupBoxFichier, &GroupeFichierEvenements::survol, this, [this](bool dessus) {
        // While a drag is over the group the veil covers its geometry; an empty rectangle removes
        // it when the drag leaves.
        montrerVoile(dessus ? m_groupBoxFichier->geometry() : QRect());
    });
    connect(m_groupBoxFichier, &GroupeFichierEvenements::depot, this, &WinMain::deposerFichier);
    connect(m_pushButtExpList, &QPushButton::clicked, this, &WinMain::exporter);
    // Ctrl or Alt reveals the person instead, as the button's tooltip says.
    connect(m_pushButtEnvEmail, &QPushButton::clicked, this, [this] {
        // queryKeyboardModifiers reads the keys held at the moment of the click, since the clicked
        // signal carries no modifiers.
        ecrireOuReveler(ligneSelectionnee(), QGuiApplication::queryKeyboardModifiers().testAnyFlags(
                                                 Qt::ControlModifier | Qt::AltModifier));
    });
    m_canvDrag->installEventFilter(this);
    // The veil only shows; mouse events go to the widgets under it.
    m_canvDrag->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_listBoxEvenmt->installEventFilter(this);
    // Both are filtered: a table view gets the keys, while its mouse events arrive at its
    // viewport.
    m_listBoxEvenmt->viewport()->installEventFilter(this);
    connecterRecherche();
    // A session logout is a close of the window: the settings are saved
    // before the session ends, not on a later turn of the event loop.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { refuserFermeture(false); });
}

// The sliders are set after their labels were connected, so the labels follow; out-of-range values
// are clamped by the sliders.
void WinMain::appliquerEtat(const EtatFenetre& etat)
{
    m_sliderTolerInf->setValue(etat.sliderTolerInf);
    m_sliderTolerSup->setValue(etat.sliderTolerSup);
    m_checkBoxDsAdrBook->setChecked(etat.checkBoxDsAdrBook);
    m_checkBoxDsFichText->setChecked(etat.checkBoxDsFichText);
    m_groupBoxFichier->setEncodage(etat.popupEncodSrc);
    m_groupBoxFichier->setFormatDate(etat.popupFDate);
    const BornesFenetre& b = etat.bornes;
    const QRect voulu(b.gauche, b.haut, b.largeur, b.hauteur);
    // The screen holding the saved rectangle's centre, else the primary one; with no screen at all
    // the saved bounds are used unchanged.
    const QScreen* ecran = QGuiApplication::screenAt(voulu.center());
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    setGeometry(ecran ? dansLEcran(voulu, ecran->availableGeometry(), minimumSize(),
                                   Fncts::margesCadre(this))
                      : voulu);
}

// Works on the outer rectangle: the frame is added, the outer box fitted against a minimum grown
// by the same frame, then the frame is removed again. With voulu (0,0,600,600) and a frame of
// 1,30,1,1, the outer box is (-1,-30,602,631) and the minimum 602×431.
QRect WinMain::dansLEcran(const QRect& voulu, const QRect& dispo, const QSize& minimum,
                          const QMargins& cadre)
{
    return Fncts::cadreDansLEcran(voulu.marginsAdded(cadre), dispo, minimum.grownBy(cadre))
        .marginsRemoved(cadre);
}

void WinMain::ajusterALEcran()
{
    // Without a screen, nothing is adjusted.
    const QScreen* ecran = screen();
    if (!ecran) return;
    const QMargins cadre = Fncts::margesCadre(this);
    const QRect ajuste = dansLEcran(geometry(), ecran->availableGeometry(), minimumSize(), cadre);
    // setGeometry only when the fit differs, so a window already inside its screen is not moved.
    if (ajuste != geometry()) setGeometry(ajuste);
}

// Once the window manager has framed the shown window, the frame is known:
// the window is brought whole into the screen if the estimate fell short.
// Once only: later the user places it.
void WinMain::ajusterUneFoisCadre()
{
    // A frame equal to the geometry means the window manager has not framed it yet; the flag is
    // set before ajusterALEcran so the move its setGeometry causes returns here at once.
    if (m_cadreAjuste || !isVisible() || frameGeometry() == geometry()) return;
    m_cadreAjuste = true;
    ajusterALEcran();
}

void WinMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    ajusterUneFoisCadre();
}

void WinMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    ajusterUneFoisCadre(); // a frame known at once
    // A window manager may frame the window later without moving it.
    if (!m_cadreAjuste) QTimer::singleShot(500, this, &WinMain::ajusterUneFoisCadre);
}

EtatFenetre WinMain::etatActuel() const
{
    // Starts from the state as read so fields the window does not show (volume, font texts) are
    // kept; the shown ones are then overwritten.
    EtatFenetre etat = m_etat;
    etat.sliderTolerInf = m_sliderTolerInf->value();
    etat.sliderTolerSup = m_sliderTolerSup->value();
    etat.checkBoxDsAdrBook = m_checkBoxDsAdrBook->isChecked();
    // A stored event file that is away keeps its box as read, not the forced-off one shown.
    etat.checkBoxDsFichText =
        fichierAbsent() ? m_etat.checkBoxDsFichText : m_checkBoxDsFichText->isChecked();
    etat.popupEncodSrc = m_groupBoxFichier->encodage();
    etat.popupFDate = m_groupBoxFichier->formatDate();
    const QRect g = geometry();
    // The inside geometry, the same form that appliquerEtat and dansLEcran take back.
    etat.bornes = {g.x(), g.y(), g.width(), g.height()};
    etat.volume = m_sons.Volume();
    return etat;
}

ContextePrefs WinMain::contexteFenetre()
{
    ContextePrefs c;
    c.dossier = m_dossierPref;
    // The primary screen's full size, left unset when there is none.
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) c.ecran = ecran->size();
    c.tailleMin = minimumSize();
    // The last encoding's row: with 5 encodings it is 4; an empty table leaves the default.
    if (m_encodFich.count() > 0) c.derniereEncodage = m_encodFich.count() - 1;
    Fncts::remplirContextePolices(c, m_tablesPolices);
    return c;
}

// Packs the arguments into one request for the program's dialog box; a null parent makes it
// application-modal.
Fncts::ReponseDialogue WinMain::dialogue(QObject* parent, int icone, const QString& message,
                                         const QString& action, const QString& annuler,
                                         const QString& explication)
{
    Fncts::DemandeDialogue d;
    d.message = message;
    d.explication = explication;
    d.action = action;
    d.annuler = annuler;
    d.icone = icone;
    d.parent = parent;
    return Fncts::myDialogBox(d);
}

void WinMain::remplirEncodages()
{
    // The table is built first, then its entries fill the group's encoding menu.
    m_encodFich.creerEncodTab();
    m_groupBoxFichier->remplirEncodages(m_encodFich);
}
