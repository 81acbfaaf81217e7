#include "prefs/window/win_prefs.h"

#include "common/alerte.h"
#include "common/gui/accessibilite.h"
#include "common/gui/placement.h"
#include "prefs/fonts/tables_polices.h"
#include "common/bureau/login_items.h"
#include "common/bureau/minuteur_quotidien.h"
#include "prefs/window/rang_carnets.h"
#include "prefs/window/rang_rappels.h"
#include "prefs/window/volume_son.h"
#include "l10n/localisation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

namespace
{

QCheckBox* CaseACocher(const QString& nom, const QString& texte, QWidget* parent)
{
    auto* boite = new QCheckBox(texte, parent);
    boite->setObjectName(nom);
    return boite;
}

} // namespace

WinPrefs::WinPrefs(Reglages& reglages, Fncts::TablesPolices& polices, Fncts::Sons& sons, QWidget* fenetreMain,
                   const QFont& policeListe, ApercuListe apercu)
    : FenetreModale(fenetreMain), m_reglages(reglages), m_polices(polices), m_sons(sons), m_fenetreMain(fenetreMain),
      m_policeListe(policeListe), m_apercu(std::move(apercu))
{
    setObjectName(u"WinPrefs"_qs);
    setWindowTitle(Localisation::WinPref_Title());
    Construire();
}

bool WinPrefs::Montrer(Reglages& reglages, Fncts::TablesPolices& polices, Fncts::Sons& sons, QWidget* fenetreMain,
                       const QFont& policeListe, ApercuListe apercu)
{
    WinPrefs fenetre(reglages, polices, sons, fenetreMain, policeListe, std::move(apercu));
    return fenetre.exec() == QDialog::Accepted;
}

bool WinPrefs::ChangeLesLignes(const Reglages& avant, const Reglages& apres)
{
    return avant.AffAutresDates != apres.AffAutresDates || avant.Bissextile != apres.Bissextile ||
           avant.AffCompagny != apres.AffCompagny || avant.AffTelPhone != apres.AffTelPhone ||
           avant.CarnetAdresses != apres.CarnetAdresses;
}

void WinPrefs::Construire()
{
    CheckBoxLogItems = CaseACocher(u"CheckBoxLogItems"_qs, Localisation::Pref_ChBoxLogItems(), this);
    CheckBoxPasMemeJ = CaseACocher(u"CheckBoxPasMemeJ"_qs, Localisation::Pref_ChBoxPasMemeJ(), this);
    CheckBoxCompagny = CaseACocher(u"CheckBoxCompagny"_qs, Localisation::Pref_ChBoxCompagny(), this);
    CheckBoxTelPhone = CaseACocher(u"CheckBoxTelPhone"_qs, Localisation::Pref_ChBoxTelPhone(), this);
    CheckBoxAutoUpdt = CaseACocher(u"CheckBoxAutoUpdt"_qs, Localisation::Pref_ChBoxAutoUpdt(), this);
    CheckBoxAutresDates = CaseACocher(u"CheckBoxAutresDates"_qs, Localisation::Pref_ChBoxAutresDates(), this);
    PopupBissextile = new QComboBox(this);
    PopupBissextile->setObjectName(u"PopupBissextile"_qs);
    PopupBissextile->addItems({Localisation::Pref_Bissextile28(), Localisation::Pref_Bissextile1()});
    Fncts::NommerAccessible(PopupBissextile, Localisation::Pref_Bissextile());
    auto* bissextile = new QHBoxLayout;
    auto* etiquette = new QLabel(Localisation::Pref_Bissextile(), this);
    etiquette->setBuddy(PopupBissextile);
    bissextile->addWidget(etiquette);
    bissextile->addWidget(PopupBissextile);
    bissextile->addStretch();

    SliderVol = new QSlider(Qt::Horizontal, this);
    SliderVol->setObjectName(u"SliderVol"_qs);
    SliderVol->setRange(0, 100);
    SliderVol->setValue(80);
    SliderVol->setToolTip(u"80"_qs);
    connect(SliderVol, &QSlider::valueChanged, this,
            [this](int valeur) { SliderVol->setToolTip(QString::number(valeur)); });
    Fncts::NommerAccessible(SliderVol, Localisation::StText_VolSfx());
    Fncts::TexteValeurAccessible(SliderVol, [](int valeur) {
        return QString(Localisation::Txt_Pourcent()).replace(u"¿%"_qs, QString::number(valeur));
    });
    auto* volume = new QHBoxLayout;
    auto* etiquetteVolume = new QLabel(Localisation::StText_VolSfx(), this);
    etiquetteVolume->setObjectName(u"StTextVolume"_qs);
    volume->addWidget(etiquetteVolume);
    volume->addWidget(SliderVol, 1);

    RangRappelsPrefs = new RangRappels(this);
    RangRappelsPrefs->setObjectName(u"RangRappels"_qs);

    RangCarnetsAdresses = new RangCarnets(this);
    RangCarnetsAdresses->setObjectName(u"RangCarnets"_qs);

    PushButtOk = new QPushButton(Localisation::Btn_Ok(), this);
    PushButtOk->setObjectName(u"PushButtOk"_qs);
    PushButtOk->setDefault(true);
    PushButtAnnuler = new QPushButton(Localisation::Btn_Annuler(), this);
    PushButtAnnuler->setObjectName(u"PushButtAnnuler"_qs);
    connect(PushButtOk, &QPushButton::clicked, this, &WinPrefs::PushButtOk_Pressed);
    connect(PushButtAnnuler, &QPushButton::clicked, this, &WinPrefs::PushButtAnnuler_Pressed);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(PushButtAnnuler);
    boutons->addWidget(PushButtOk);

    // The settings scroll on a screen too small for them; the buttons stay in view.
    auto* contenu = new QWidget;
    contenu->setObjectName(u"ContenuPrefs"_qs);
    auto* colonne = new QVBoxLayout(contenu);
    colonne->setContentsMargins(0, 0, 0, 0);
    const QList<QCheckBox*> cases = {CheckBoxLogItems, CheckBoxPasMemeJ, CheckBoxCompagny,
                                     CheckBoxTelPhone, CheckBoxAutresDates, CheckBoxAutoUpdt};
    for (QCheckBox* boite : cases)
        colonne->addWidget(boite);
    colonne->addLayout(bissextile);
    colonne->addWidget(RangRappelsPrefs);
    colonne->addSpacing(8);
    colonne->addLayout(volume);
    colonne->addWidget(ConstruirePolices());
    colonne->addSpacing(8);
    colonne->addWidget(RangCarnetsAdresses);
    m_defilement = new QScrollArea(this);
    m_defilement->setObjectName(u"DefilementPrefs"_qs);
    m_defilement->setFrameShape(QFrame::NoFrame);
    m_defilement->setWidgetResizable(true);
    m_defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_defilement->setWidget(contenu);
    m_defilement->setFocusPolicy(Qt::NoFocus);
    auto* fenetre = new QVBoxLayout(this);
    fenetre->addWidget(m_defilement, 1);
    fenetre->addSpacing(8);
    fenetre->addLayout(boutons);

    // Tab follows the window from top to bottom, each row from left to right.
    QList<QWidget*> ordre(cases.begin(), cases.end());
    ordre << PopupBissextile << RangRappelsPrefs->controles() << SliderVol << PopupLstBxFontNom
          << PopupLstBxFontTaille << PopupLstBxFontHaut << RangCarnetsAdresses->controles() << PushButtAnnuler
          << PushButtOk;
    Fncts::OrdreTabulation(ordre);
}

void WinPrefs::Event_Opening()
{
    Placer();
    CetAppShPath = LoginItems::CheminProgramme();
    if (CetAppShPath.isEmpty())
        Fncts::AlerteSimple({u"Error !"_qs, u"Please contact the authors."_qs, QString(),
                             u"BevButtLogItems  CetteAppli = Nil"_qs});
    MemChBoxLogIt = LoginItems::AjEffLoginItems(CetAppShPath, LoginItems::Interroger) != LoginItems::Absent;
    CheckBoxLogItems->setChecked(MemChBoxLogIt);

    CheckBoxPasMemeJ->setChecked(m_reglages.PasRechMemeJ);
    CheckBoxCompagny->setChecked(m_reglages.AffCompagny);
    CheckBoxTelPhone->setChecked(m_reglages.AffTelPhone);
    CheckBoxAutoUpdt->setChecked(m_reglages.AutoCheckUpdt);
    CheckBoxAutresDates->setChecked(m_reglages.AffAutresDates);
    PopupBissextile->setCurrentIndex(m_reglages.Bissextile == JourBissextile::Mars1 ? 1 : 0);
    CreerPopupFonts(false);
    SliderVol->setValue(App::DefVolSon(m_sons, -1, false));
    RangCarnetsAdresses->definir(m_reglages.CarnetAdresses);
    RangRappelsPrefs->definir(m_reglages, MinuteurQuotidien::Heure(),
                              MinuteurQuotidien::GestionnaireActif());
    InitWinPref = true;
}

// Centred under the main window's top, kept whole in the free area of its
// screen: the settings scroll when the screen is too low for them.
void WinPrefs::Placer()
{
    const QScreen* ecran = m_fenetreMain ? m_fenetreMain->screen() : screen();
    const QRect dispo = ecran ? ecran->availableGeometry() : QRect(0, 0, 32767, 32767);
    // The main window's frame when it has one, else this window's own.
    const QWidget* reference = m_fenetreMain && m_fenetreMain->isVisible() ? m_fenetreMain : this;
    const QMargins cadre = Fncts::MargesCadre(reference);
    QWidget* contenu = m_defilement->widget();
    const int reste = sizeHint().height() - m_defilement->sizeHint().height();
    const int voulue = contenu->sizeHint().height() + reste;
    const int hauteur = qMin(voulue, dispo.height() - cadre.top() - cadre.bottom());
    const int barre = hauteur < voulue ? m_defilement->verticalScrollBar()->sizeHint().width() : 0;
    const int largeur = qMax(contenu->sizeHint().width() + barre, contenu->minimumSizeHint().width()) +
                        layout()->contentsMargins().left() + layout()->contentsMargins().right();
    setFixedSize(largeur, hauteur);
    if (!m_fenetreMain) return;
    const QRect main = m_fenetreMain->frameGeometry();
    const int largeurCadre = largeur + cadre.left() + cadre.right();
    const QRect voulu(main.left() + (main.width() - largeurCadre) / 2, main.top() + 30, largeurCadre,
                      hauteur + cadre.top() + cadre.bottom());
    move(Fncts::CadreDansLEcran(voulu, dispo).topLeft());
}

void WinPrefs::PushButtOk_Pressed()
{
    // The entry is written again when what it starts changes.
    const bool prevenir = RangRappelsPrefs->seulementPrevenir();
    QString reponse = u"Ok"_qs;
    if (CheckBoxLogItems->isChecked() &&
        (!MemChBoxLogIt || prevenir != m_reglages.RappelConnexion))
        reponse = LoginItems::AjEffLoginItems(CetAppShPath,
                                              prevenir ? LoginItems::CreerRappel : LoginItems::Creer);
    else if (!CheckBoxLogItems->isChecked() && MemChBoxLogIt)
        reponse = LoginItems::AjEffLoginItems(CetAppShPath, LoginItems::Effacer);
    // The answer's own words name the entry and what went wrong.
    if (reponse != u"Ok")
        Fncts::MyDialogBox({Localisation::Txt_LoginItemEchec(), reponse, Localisation::Btn_Ok(), {}, {},
                            Fncts::IconeAttention, this});
    RangRappelsPrefs->appliquer(m_reglages, CetAppShPath);
    m_reglages.PasRechMemeJ = CheckBoxPasMemeJ->isChecked();
    m_reglages.AffCompagny = CheckBoxCompagny->isChecked();
    m_reglages.AffTelPhone = CheckBoxTelPhone->isChecked();
    m_reglages.AutoCheckUpdt = CheckBoxAutoUpdt->isChecked();
    m_reglages.AffAutresDates = CheckBoxAutresDates->isChecked();
    m_reglages.Bissextile = PopupBissextile->currentIndex() == 1 ? JourBissextile::Mars1 : JourBissextile::Fevrier28;
    m_reglages.IndLstBxFont = {qint16(PopupLstBxFontNom->currentIndex() - 1),
                               qint16(PopupLstBxFontTaille->currentIndex()),
                               qint16(PopupLstBxFontHaut->currentIndex())};
    m_reglages.CarnetAdresses = RangCarnetsAdresses->stockes();
    App::DefVolSon(m_sons, qint16(SliderVol->value()), true);
    Fermer(QDialog::Accepted);
}

void WinPrefs::PushButtAnnuler_Pressed()
{
    const auto& [i0, i1, i2] = m_reglages.IndLstBxFont;
    if (PopupLstBxFontNom->currentIndex() != i0 + 1 || PopupLstBxFontTaille->currentIndex() != i1 ||
        PopupLstBxFontHaut->currentIndex() != i2)
        UpdtFontListBox(Fncts::NomPoliceEntree(m_polices, i0), Fncts::NombrePolice(m_polices.tailles.value(i1)),
                        Fncts::NombrePolice(m_polices.hauts.value(i2)));
    Fermer(QDialog::Rejected);
}

void WinPrefs::reject()
{
    PushButtAnnuler_Pressed();
}

