// The main window: its controls, their arrangement, and the copy of their
// values to and from the settings.
#include "ui/main_window/win_main.h"

#include "common/dialogues_ouverts.h"
#include "common/alerte.h"
#include "common/gui/menu_deroulant.h"
#include "common/identite.h"
#include "prefs/fonts/tables_polices.h"
#include "resources/localisation.h"
#include "ui/main_window/roue_attente.h"
#include "ui/main_window/vue_evenements.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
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

template <typename T> T* Controle(QWidget* parent, const char* nom)
{
    auto* c = new T(parent);
    c->setObjectName(QLatin1String(nom));
    return c;
}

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

// A menu of the combo box, for the encodings table to fill.
class MenuCombo : public MenuEncodages
{
public:
    explicit MenuCombo(QComboBox& combo) : m_combo(combo) {}
    void RemoveAllRows() override { m_combo.clear(); }
    void AddRow(const QString& texte) override { m_combo.addItem(texte); }
    int RowCount() const override { return m_combo.count(); }

private:
    QComboBox& m_combo;
};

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
    connect(&m_recherche, &Recherche::Fini, this, &WinMain::TimerFinMDate_Action);
    // The run goes on without the file; its controls are off until the completion.
    connect(&m_recherche, &Recherche::FichierIllisible, this, [this] { EnableBoutsFich(false); });
    creerControles();
    m_policeListe = ListBoxEvenmt->font();
    creerMenus();
    connecterControles();
}

WinMain::~WinMain()
{
    // Focus changes while the controls go would reach a half-destroyed window.
    disconnect(qApp, nullptr, this, nullptr);
}

bool WinMain::CommandesPermises() const
{
    return m_repos && !m_reglages.DrapOkQuit && !DialoguesOuverts::Programme().unOuvert();
}

void WinMain::DefinirRepos(bool repos)
{
    m_repos = repos;
    Q_EMIT Repos(repos);
}

void WinMain::creerControles()
{
    auto* centre = new QWidget(this);
    auto* colonne = new QVBoxLayout(centre);
    colonne->addLayout(creerBandeauHaut());
    ListBoxEvenmt = new VueEvenements(m_liste, centre);
    colonne->addWidget(ListBoxEvenmt, 1); // the list takes what the window gains
    colonne->addLayout(creerCurseurs());
    colonne->addWidget(creerGroupeFichier());
    colonne->addLayout(creerRangeeBoutons());
    setCentralWidget(centre);
}

QLayout* WinMain::creerBandeauHaut()
{
    auto* rangee = new QHBoxLayout;
    StaticTextEvDuAu = Controle<QLabel>(this, "StaticTextEvDuAu");
    StaticTextEvDuAu->setText(Localisation::Txt_Attente());
    StaticTextEvDuAu->setToolTip(Localisation::StTextEvDuAu_HT());
    StaticTextEvDuAu->setMinimumWidth(1); // long labels are cut, never widen the window
    PushButtEnvEmail = Controle<QPushButton>(this, "PushButtEnvEmail");
    PushButtEnvEmail->setText(QStringLiteral("@"));
    PushButtEnvEmail->setToolTip(Localisation::Btn_EnvEmail_HT());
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

QGroupBox* WinMain::creerGroupeFichier()
{
    GroupBoxFichier = Controle<QGroupBox>(this, "GroupBoxFichier");
    GroupBoxFichier->setTitle(Localisation::GrBoxFichier());
    GroupBoxFichier->setToolTip(Localisation::GrBoxFich_HT());
    StaticTextFichier = Controle<QLabel>(GroupBoxFichier, "StaticTextFichier");
    StaticTextFichier->setWordWrap(true);
    StaticTextFichier->setText(Localisation::Txt_Attente());
    PopupEncodSrc = Controle<QComboBox>(GroupBoxFichier, "PopupEncodSrc");
    Fncts::BornerMenuDeroulant(PopupEncodSrc, 20); // some 40 encodings
    PopupFDate = Controle<QComboBox>(GroupBoxFichier, "PopupFDate");
    PopupFDate->addItems(Localisation::PopFDate().split(u'\r'));
    PushButtChoiFich = Controle<QPushButton>(GroupBoxFichier, "PushButtChoiFich");
    PushButtChoiFich->setText(Localisation::Menu_FichChoisir());
    for (QWidget* w : {static_cast<QWidget*>(PopupEncodSrc), static_cast<QWidget*>(PopupFDate),
                       static_cast<QWidget*>(PushButtChoiFich)})
        w->setEnabled(false);

    auto* bas = new QHBoxLayout;
    bas->addWidget(PopupEncodSrc);
    bas->addWidget(PopupFDate);
    bas->addStretch(1);
    bas->addWidget(PushButtChoiFich);
    auto* groupe = new QVBoxLayout(GroupBoxFichier);
    groupe->addWidget(StaticTextFichier);
    groupe->addLayout(bas);
    return GroupBoxFichier;
}

QLayout* WinMain::creerRangeeBoutons()
{
    PushButtExpList = Controle<QPushButton>(this, "PushButtExpList");
    PushButtExpList->setText(Localisation::Btn_Export());
    PushButtExpList->setToolTip(Localisation::Btn_Export_HT());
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
    connect(PushButtChoiFich, &QPushButton::clicked, this, &WinMain::PushButtChoiFich_Pressed);
    connect(PushButtExpList, &QPushButton::clicked, this, &WinMain::ActExpList);
    // Ctrl or Alt reveals the person instead, as the button's tooltip says.
    connect(PushButtEnvEmail, &QPushButton::clicked, this, [this] {
        EnvoiEmail_PersID(ligneSelectionnee(), QGuiApplication::queryKeyboardModifiers().testAnyFlags(
                                                   Qt::ControlModifier | Qt::AltModifier));
    });
    GroupBoxFichier->setAcceptDrops(true);
    GroupBoxFichier->installEventFilter(this);
    CanvDrag->installEventFilter(this);
    StaticTextFichier->installEventFilter(this);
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
    PopupEncodSrc->setCurrentIndex(etat.PopupEncodSrc);
    PopupFDate->setCurrentIndex(etat.PopupFDate);
    const BornesFenetre& b = etat.Bornes;
    const QRect voulu(b.gauche, b.haut, b.largeur, b.hauteur);
    const QScreen* ecran = QGuiApplication::screenAt(voulu.center());
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    setGeometry(ecran ? DansLEcran(voulu, ecran->availableGeometry(), minimumSize()) : voulu);
}

QRect WinMain::DansLEcran(const QRect& voulu, const QRect& dispo, const QSize& minimum)
{
    const int largeur = std::max(minimum.width(), std::min(voulu.width(), dispo.width()));
    const int hauteur = std::max(minimum.height(), std::min(voulu.height(), dispo.height()));
    const int gauche = std::clamp(voulu.left(), dispo.left(), std::max(dispo.left(), dispo.right() + 1 - largeur));
    const int haut = std::clamp(voulu.top(), dispo.top(), std::max(dispo.top(), dispo.bottom() + 1 - hauteur));
    return {gauche, haut, largeur, hauteur};
}

EtatFenetre WinMain::EtatActuel() const
{
    EtatFenetre etat = m_etat;
    etat.SliderTolerInf = SliderTolerInf->value();
    etat.SliderTolerSup = SliderTolerSup->value();
    etat.CheckBoxDsAdrBook = CheckBoxDsAdrBook->isChecked();
    // A stored event file that is away keeps its box as read, not the forced-off one shown.
    etat.CheckBoxDsFichText = FichierAbsent() ? m_etat.CheckBoxDsFichText : CheckBoxDsFichText->isChecked();
    etat.PopupEncodSrc = std::max(0, PopupEncodSrc->currentIndex());
    etat.PopupFDate = std::max(0, PopupFDate->currentIndex());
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
    MenuCombo menu(*PopupEncodSrc);
    m_encodFich.CreerEncodPopup(menu);
}
