// The main window: its controls, their arrangement, and the copy of their
// values to and from the settings.
#include "ui/main_window/win_main.h"

#include "common/dialogues_ouverts.h"
#include "common/alerte.h"
#include "common/identite.h"
#include "engine/dates/textes_tolerance.h"
#include "common/gui/accessibilite.h"
#include "common/gui/lisibilite.h"
#include "common/gui/placement.h"
#include "prefs/fonts/tables_polices.h"
#include "l10n/localisation.h"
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

QSlider* Curseur(QWidget* parent, const char* nom, int min, int max)
{
    auto* s = Controle<QSlider>(parent, nom);
    s->setOrientation(Qt::Horizontal);
    s->setRange(min, max);
    s->setSingleStep(1);
    s->setPageStep(20);
    s->setTracking(true);
    return s;
}

QLabel* LabelCurseur(QWidget* parent, const char* nom)
{
    auto* l = Controle<QLabel>(parent, nom);
    l->setAlignment(Qt::AlignCenter);
    l->setText(Localisation::Txt_Attente());
    return l;
}

} // namespace

WinMain::WinMain(Services services, QWidget* parent)
    : QMainWindow(parent), m_services(std::move(services))
{
    setObjectName(QStringLiteral("WinMain"));
    setWindowTitle(Identite::NomApplication());
    resize(600, 600);
    setMinimumSize(600, 400);
    setMaximumSize(32000, 32000);
    m_timerQuit.setSingleShot(true);
    m_timerQuit.setInterval(10);
    connect(&m_timerQuit, &QTimer::timeout, this, &WinMain::TimerQuit_Action);
    connect(this, &WinMain::Repos, this, &WinMain::EnableMenuBoutons);
    connect(&m_recherche, &Recherche::Fini, this, &WinMain::FinRecherche);
    // The run goes on without the file; its controls are off until the completion.
    connect(&m_recherche, &Recherche::FichierIllisible, this, [this](const AvisLecture& avis) {
        SignalerFichierIllisible(avis);
        EnableBoutsFich(false);
    });
    creerControles();
    m_policeListe = ListBoxEvenmt->font();
    creerMenus();
    creerMenusContextuels();
    connecterControles();
}

WinMain::~WinMain()
{
    // Focus changes while the controls go would reach a half-destroyed window.
    disconnect(qApp, nullptr, this, nullptr);
}

bool WinMain::CommandesPermises() const
{
    return m_phase == Phase::Repos && !DialoguesOuverts::Programme().unOuvert();
}

void WinMain::DefinirPhase(Phase phase)
{
    if (phase == m_phase) return;
    m_phase = phase;
    Q_EMIT PhaseChangee(phase);
    // The window closes on the next turn: its controls stay as they are.
    if (!QuitDecide()) Q_EMIT Repos(phase == Phase::Repos);
}

void WinMain::creerControles()
{
    auto* centre = new QWidget(this);
    auto* colonne = new QVBoxLayout(centre);
    colonne->addLayout(creerBandeauHaut());
    ListBoxEvenmt = new VueEvenements(m_liste, centre);
    Fncts::NommerAccessible(ListBoxEvenmt, Localisation::Acc_Liste(), Localisation::StTextEvDuAu_HT());
    colonne->addWidget(ListBoxEvenmt, 1); // the list takes what the window gains
    colonne->addLayout(creerCurseurs());
    GroupBoxFichier = new GroupeFichierEvenements(this);
    colonne->addWidget(GroupBoxFichier);
    colonne->addLayout(creerRangeeBoutons());
    setCentralWidget(centre);
}

QLayout* WinMain::creerBandeauHaut()
{
    auto* rangee = new QHBoxLayout;
    StaticTextEvDuAu = Controle<QLabel>(this, "StaticTextEvDuAu");
    StaticTextEvDuAu->setText(Localisation::Txt_Attente());
    StaticTextEvDuAu->setToolTip(Fncts::InfoBulle(Localisation::StTextEvDuAu_HT()));
    StaticTextEvDuAu->setMinimumWidth(1); // long labels are cut, never widen the window
    PushButtEnvEmail = Controle<QPushButton>(this, "PushButtEnvEmail");
    PushButtEnvEmail->setText(QStringLiteral("@"));
    PushButtEnvEmail->setToolTip(Fncts::InfoBulle(Localisation::Btn_EnvEmail_HT()));
    Fncts::NommerAccessible(PushButtEnvEmail, Localisation::Menu_EnvoyerEmail(), Localisation::Btn_EnvEmail_HT());
    PushButtEnvEmail->setMaximumWidth(PushButtEnvEmail->fontMetrics().horizontalAdvance(u'@') * 4);
    rangee->addWidget(StaticTextEvDuAu, 1);
    rangee->addWidget(PushButtEnvEmail);
    return rangee;
}

QLayout* WinMain::creerCurseurs()
{
    StaticTextInf = LabelCurseur(this, "StaticTextInf");
    StaticTextSup = LabelCurseur(this, "StaticTextSup");
    SliderTolerInf = Curseur(this, "SliderTolerInf", ToleranceInfMin, ToleranceInfMax);
    SliderTolerSup = Curseur(this, "SliderTolerSup", ToleranceSupMin, ToleranceSupMax);
    // Named by what they choose; their value read as the label above them shows it.
    Fncts::NommerAccessible(SliderTolerInf, Localisation::Acc_CurseurInf());
    Fncts::NommerAccessible(SliderTolerSup, Localisation::Acc_CurseurSup());
    Fncts::TexteValeurAccessible(SliderTolerInf, &TexteTolerInf);
    Fncts::TexteValeurAccessible(SliderTolerSup, &TexteTolerSup);
    CheckBoxDsFichText = Controle<QCheckBox>(this, "CheckBoxDsFichText");
    CheckBoxDsFichText->setText(Localisation::ChBoxDsFichText());
    CheckBoxDsAdrBook = Controle<QCheckBox>(this, "CheckBoxDsAdrBook");
    CheckBoxDsAdrBook->setText(Localisation::ChBoxDsAdrBook());
    for (QCheckBox* c : {CheckBoxDsFichText, CheckBoxDsAdrBook}) {
        c->setChecked(true);
        c->setEnabled(false);
    }
    auto* grille = new QGridLayout;
    grille->addWidget(StaticTextInf, 0, 0);
    grille->addWidget(StaticTextSup, 0, 1);
    grille->addWidget(SliderTolerInf, 1, 0);
    grille->addWidget(SliderTolerSup, 1, 1);
    grille->addWidget(CheckBoxDsFichText, 2, 0, Qt::AlignLeft);
    grille->addWidget(CheckBoxDsAdrBook, 2, 1, Qt::AlignRight);
    grille->setHorizontalSpacing(24);
    return grille;
}

QLayout* WinMain::creerRangeeBoutons()
{
    PushButtExpList = Controle<QPushButton>(this, "PushButtExpList");
    PushButtExpList->setText(Localisation::Btn_Export());
    PushButtExpList->setToolTip(Fncts::InfoBulle(Localisation::Btn_Export_HT()));
    PushButtExpList->setAccessibleDescription(Localisation::Btn_Export_HT());
    ProgWheelMD = Controle<RoueAttente>(this, "ProgWheelMD");
    ProgWheelMD->hide();
    // The drop highlight of the file group, parked beside the busy indicator.
    CanvDrag = Controle<QWidget>(this, "CanvDrag");
    CanvDrag->setFixedSize(20, 20);
    CanvDrag->hide();
    CanvDrag->setEnabled(false);
    PushButtRefaire = Controle<QPushButton>(this, "PushButtRefaire");
    PushButtRefaire->setText(Localisation::Btn_Refaire());
    PushButtQuit = Controle<QPushButton>(this, "PushButtQuit");
    PushButtQuit->setText(Localisation::Btn_Quit());
    PushButtQuit->setDefault(true);

    auto* rangee = new QHBoxLayout;
    rangee->addWidget(PushButtExpList);
    rangee->addStretch(1);
    rangee->addWidget(CanvDrag);
    rangee->addWidget(ProgWheelMD);
    rangee->addStretch(1);
    rangee->addWidget(PushButtRefaire);
    rangee->addWidget(PushButtQuit);
    return rangee;
}

void WinMain::connecterControles()
{
    connect(SliderTolerInf, &QSlider::valueChanged, this,
            [this](int v) { StaticTextInf->setText(TexteTolerInf(v)); });
    connect(SliderTolerSup, &QSlider::valueChanged, this,
            [this](int v) { StaticTextSup->setText(TexteTolerSup(v)); });
    // The labels always describe their slider's value.
    StaticTextInf->setText(TexteTolerInf(SliderTolerInf->value()));
    StaticTextSup->setText(TexteTolerSup(SliderTolerSup->value()));
    connect(PushButtRefaire, &QPushButton::clicked, this, &WinMain::PushButtRefaire_Pressed);
    connect(PushButtQuit, &QPushButton::clicked, this, &WinMain::PushButtQuit_Pressed);
    connect(GroupBoxFichier, &GroupeFichierEvenements::ChoixDemande, this,
            &WinMain::PushButtChoiFich_Pressed);
    connect(GroupBoxFichier, &GroupeFichierEvenements::Survol, this, [this](bool dessus) {
        AffCanvDrag(dessus ? GroupBoxFichier->geometry() : QRect());
    });
    connect(GroupBoxFichier, &GroupeFichierEvenements::Depot, this,
            &WinMain::GroupBoxFichier_DropObject);
    connect(PushButtExpList, &QPushButton::clicked, this, &WinMain::ActExpList);
    // Ctrl or Alt reveals the person instead, as the button's tooltip says.
    connect(PushButtEnvEmail, &QPushButton::clicked, this, [this] {
        EnvoiEmail_PersID(ligneSelectionnee(), QGuiApplication::queryKeyboardModifiers().testAnyFlags(
                                                   Qt::ControlModifier | Qt::AltModifier));
    });
    CanvDrag->installEventFilter(this);
    CanvDrag->setAttribute(Qt::WA_TransparentForMouseEvents);
    ListBoxEvenmt->installEventFilter(this);
    ListBoxEvenmt->viewport()->installEventFilter(this);
    // A session logout is a close of the window: the settings are saved
    // before the session ends, not on a later turn of the event loop.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { Event_CancelClosing(false); });
}

void WinMain::AppliquerEtat(const EtatFenetre& etat)
{
    SliderTolerInf->setValue(etat.SliderTolerInf);
    SliderTolerSup->setValue(etat.SliderTolerSup);
    CheckBoxDsAdrBook->setChecked(etat.CheckBoxDsAdrBook);
    CheckBoxDsFichText->setChecked(etat.CheckBoxDsFichText);
    GroupBoxFichier->setEncodage(etat.PopupEncodSrc);
    GroupBoxFichier->setFormatDate(etat.PopupFDate);
    const BornesFenetre& b = etat.Bornes;
    const QRect voulu(b.gauche, b.haut, b.largeur, b.hauteur);
    const QScreen* ecran = QGuiApplication::screenAt(voulu.center());
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    setGeometry(ecran ? DansLEcran(voulu, ecran->availableGeometry(), minimumSize(), Fncts::MargesCadre(this))
                      : voulu);
}

QRect WinMain::DansLEcran(const QRect& voulu, const QRect& dispo, const QSize& minimum, const QMargins& cadre)
{
    return Fncts::CadreDansLEcran(voulu.marginsAdded(cadre), dispo, minimum.grownBy(cadre)).marginsRemoved(cadre);
}

void WinMain::AjusterALEcran()
{
    const QScreen* ecran = screen();
    if (!ecran) return;
    const QMargins cadre = Fncts::MargesCadre(this);
    const QRect ajuste = DansLEcran(geometry(), ecran->availableGeometry(), minimumSize(), cadre);
    if (ajuste != geometry()) setGeometry(ajuste);
}

// Once the window manager has framed the shown window, the frame is known:
// the window is brought whole into the screen if the estimate fell short.
// Once only: later the user places it.
void WinMain::AjusterUneFoisCadre()
{
    if (m_cadreAjuste || !isVisible() || frameGeometry() == geometry()) return;
    m_cadreAjuste = true;
    AjusterALEcran();
}

void WinMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    AjusterUneFoisCadre();
}

void WinMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    AjusterUneFoisCadre(); // a frame known at once
    // A window manager may frame the window later without moving it.
    if (!m_cadreAjuste) QTimer::singleShot(500, this, &WinMain::AjusterUneFoisCadre);
}

EtatFenetre WinMain::EtatActuel() const
{
    EtatFenetre etat = m_etat;
    etat.SliderTolerInf = SliderTolerInf->value();
    etat.SliderTolerSup = SliderTolerSup->value();
    etat.CheckBoxDsAdrBook = CheckBoxDsAdrBook->isChecked();
    // A stored event file that is away keeps its box as read, not the forced-off one shown.
    etat.CheckBoxDsFichText = FichierAbsent() ? m_etat.CheckBoxDsFichText : CheckBoxDsFichText->isChecked();
    etat.PopupEncodSrc = GroupBoxFichier->encodage();
    etat.PopupFDate = GroupBoxFichier->formatDate();
    const QRect g = geometry();
    etat.Bornes = {g.x(), g.y(), g.width(), g.height()};
    etat.Volume = m_sons.Volume();
    return etat;
}

ContextePrefs WinMain::ContexteFenetre()
{
    ContextePrefs c;
    c.dossier = m_dossierPref;
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) c.ecran = ecran->size();
    c.tailleMin = minimumSize();
    if (m_encodFich.count() > 0) c.derniereEncodage = m_encodFich.count() - 1;
    Fncts::RemplirContextePolices(c, m_tablesPolices);
    return c;
}

Fncts::ReponseDialogue WinMain::Dialogue(QObject* parent, int icone, const QString& message, const QString& action,
                      const QString& annuler, const QString& explication)
{
    Fncts::DemandeDialogue d;
    d.message = message;
    d.explication = explication;
    d.action = action;
    d.annuler = annuler;
    d.icone = icone;
    d.parent = parent;
    return Fncts::MyDialogBox(d);
}

void WinMain::remplirEncodages()
{
    m_encodFich.CreerEncodTab();
    GroupBoxFichier->RemplirEncodages(m_encodFich);
}
