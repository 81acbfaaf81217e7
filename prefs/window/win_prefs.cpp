/*
 * Runs the modal Preferences dialog over one Reglages, a font table and the sound object, all held
 * by reference. construire creates every control, the row widgets and the scrolling layout, then
 * sets the tab order. ouvrir fills the controls from the settings, the login item and the daily
 * timer, and placer sizes and positions the window. valider writes the login item, every row, the
 * check boxes, the leap-day choice, the fonts and the volume, then closes with Accepted. annuler
 * redraws the list with the stored font when the font choices differ from it, then closes with
 * Rejected. montrer wraps the whole run and reports whether it was accepted.
 */
#include "prefs/window/win_prefs.h"

#include "common/alerte.h"
#include "common/bureau/login_items.h"
#include "common/bureau/minuteur_quotidien.h"
#include "common/gui/accessibilite.h"
#include "common/gui/placement.h"
#include "l10n/localisation.h"
#include "prefs/fonts/tables_polices.h"
#include "prefs/settings/dossier_pref.h"
#include "prefs/window/rang_agenda.h"
#include "prefs/window/rang_carnets.h"
#include "prefs/window/rang_exclusions.h"
#include "prefs/window/rang_fetes.h"
#include "prefs/window/rang_rappels.h"
#include "prefs/window/rang_voeux.h"
#include "prefs/window/volume_son.h"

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

// Each box gets an object name so it can be found by that name.
QCheckBox* caseACocher(const QString& nom, const QString& texte, QWidget* parent)
{
    auto* boite = new QCheckBox(texte, parent);
    boite->setObjectName(nom);
    return boite;
}

} // namespace

WinPrefs::WinPrefs(Reglages& reglages, Fncts::TablesPolices& polices, Fncts::Sons& sons,
                   QWidget* fenetreMain, const QFont& policeListe, ApercuListe apercu)
    : FenetreModale(fenetreMain), m_reglages(reglages), m_polices(polices), m_sons(sons),
      m_fenetreMain(fenetreMain), m_policeListe(policeListe), m_apercu(std::move(apercu))
{
    setObjectName(u"WinPrefs"_qs);
    setWindowTitle(Localisation::WinPref_Title());
    construire();
}

bool WinPrefs::montrer(Reglages& reglages, Fncts::TablesPolices& polices, Fncts::Sons& sons,
                       QWidget* fenetreMain, const QFont& policeListe, ApercuListe apercu)
{
    WinPrefs fenetre(reglages, polices, sons, fenetreMain, policeListe, std::move(apercu));
    // The dialog lives on the stack for the length of exec; true only when valider closed it with
    // Accepted.
    return fenetre.exec() == QDialog::Accepted;
}

bool WinPrefs::changeLesLignes(const Reglages& avant, const Reglages& apres)
{
    // True when any of these nine fields differs; changes confined to other fields, such as the
    // wishes, the volume or pasRechMemeJ, give false.
    return avant.afficherAutresDates != apres.afficherAutresDates ||
           avant.bissextile != apres.bissextile || avant.JalonsJours != apres.JalonsJours ||
           avant.afficherCompagnie != apres.afficherCompagnie ||
           avant.afficherTelephone != apres.afficherTelephone ||
           avant.carnetAdresses != apres.carnetAdresses || avant.Exclus != apres.Exclus ||
           avant.Groupes != apres.Groupes || avant.FetesPrenoms != apres.FetesPrenoms;
}

void WinPrefs::construire()
{
    m_checkBoxLogItems =
        caseACocher(u"CheckBoxLogItems"_qs, Localisation::Pref_ChBoxLogItems(), this);
    m_checkBoxPasMemeJ =
        caseACocher(u"CheckBoxPasMemeJ"_qs, Localisation::Pref_ChBoxPasMemeJ(), this);
    m_checkBoxCompagny =
        caseACocher(u"CheckBoxCompagny"_qs, Localisation::Pref_ChBoxCompagny(), this);
    m_checkBoxTelPhone =
        caseACocher(u"CheckBoxTelPhone"_qs, Localisation::Pref_ChBoxTelPhone(), this);
    m_checkBoxAutoUpdt =
        caseACocher(u"CheckBoxAutoUpdt"_qs, Localisation::Pref_ChBoxAutoUpdt(), this);
    m_checkBoxAutresDates =
        caseACocher(u"CheckBoxAutresDates"_qs, Localisation::Pref_ChBoxAutresDates(), this);
    CheckBoxJalonsJours =
        caseACocher(u"CheckBoxJalonsJours"_qs, Localisation::Pref_ChBoxJalonsJours(), this);
    m_popupBissextile = new QComboBox(this);
    m_popupBissextile->setObjectName(u"PopupBissextile"_qs);
    // Row 0 is Fevrier28 and row 1 is Mars1, the mapping that ouvrir and valider both use.
    m_popupBissextile->addItems(
        {Localisation::Pref_Bissextile28(), Localisation::Pref_Bissextile1()});
    Fncts::nommerAccessible(m_popupBissextile, Localisation::Pref_Bissextile());
    auto* bissextile = new QHBoxLayout;
    auto* etiquette = new QLabel(Localisation::Pref_Bissextile(), this);
    etiquette->setBuddy(m_popupBissextile);
    bissextile->addWidget(etiquette);
    bissextile->addWidget(m_popupBissextile);
    bissextile->addStretch();

    m_sliderVol = new QSlider(Qt::Horizontal, this);
    m_sliderVol->setObjectName(u"SliderVol"_qs);
    m_sliderVol->setRange(0, 100);
    // 80 matches the fallback in defVolSon; ouvrir then replaces it with the volume actually in
    // use.
    m_sliderVol->setValue(80);
    m_sliderVol->setToolTip(u"80"_qs);
    // The tooltip follows the value as the slider moves.
    connect(m_sliderVol, &QSlider::valueChanged, this,
            [this](int valeur) { m_sliderVol->setToolTip(QString::number(valeur)); });
    Fncts::nommerAccessible(m_sliderVol, Localisation::StText_VolSfx());
    // Screen readers get the localized percent text, with its marker replaced by the number.
    Fncts::texteValeurAccessible(m_sliderVol, [](int valeur) {
        return QString(Localisation::Txt_Pourcent()).replace(u"¿%"_qs, QString::number(valeur));
    });
    auto* volume = new QHBoxLayout;
    auto* etiquetteVolume = new QLabel(Localisation::StText_VolSfx(), this);
    etiquetteVolume->setObjectName(u"StTextVolume"_qs);
    volume->addWidget(etiquetteVolume);
    volume->addWidget(m_sliderVol, 1);

    m_rangRappelsPrefs = new RangRappels(this);
    m_rangRappelsPrefs->setObjectName(u"RangRappels"_qs);
    RangVoeuxPrefs = new RangVoeux(this);
    RangVoeuxPrefs->setObjectName(u"RangVoeux"_qs);

    RangFetesPrenoms = new RangFetes(this);
    RangFetesPrenoms->setObjectName(u"RangFetes"_qs);

    // The agenda row is given the subscribed calendar's path.
    RangAgendaPrefs = new RangAgenda(Fncts::CheminCalendrierAbonne(), this);
    RangAgendaPrefs->setObjectName(u"RangAgenda"_qs);

    m_rangCarnetsAdresses = new RangCarnets(this);
    m_rangCarnetsAdresses->setObjectName(u"RangCarnets"_qs);
    RangExclusionsPrefs = new RangExclusions(this);
    RangExclusionsPrefs->setObjectName(u"RangExclusions"_qs);

    m_pushButtOk = new QPushButton(Localisation::Btn_Ok(), this);
    m_pushButtOk->setObjectName(u"PushButtOk"_qs);
    m_pushButtOk->setDefault(true);
    m_pushButtAnnuler = new QPushButton(Localisation::Btn_Annuler(), this);
    m_pushButtAnnuler->setObjectName(u"PushButtAnnuler"_qs);
    // Ok applies and closes; Annuler restores the font preview and closes.
    connect(m_pushButtOk, &QPushButton::clicked, this, &WinPrefs::valider);
    connect(m_pushButtAnnuler, &QPushButton::clicked, this, &WinPrefs::annuler);
    // Leads that do not read cannot be applied; the reason shows under them.
    connect(m_rangRappelsPrefs, &RangRappels::validiteChangee, m_pushButtOk, &QWidget::setEnabled);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(m_pushButtAnnuler);
    boutons->addWidget(m_pushButtOk);

    // The settings scroll on a screen too small for them; the buttons stay in view.
    auto* contenu = new QWidget;
    contenu->setObjectName(u"ContenuPrefs"_qs);
    auto* colonne = new QVBoxLayout(contenu);
    colonne->setContentsMargins(0, 0, 0, 0);
    const QList<QCheckBox*> cases = {m_checkBoxLogItems, m_checkBoxPasMemeJ,    m_checkBoxCompagny,
                                     m_checkBoxTelPhone, m_checkBoxAutresDates, CheckBoxJalonsJours,
                                     m_checkBoxAutoUpdt};
    for (QCheckBox* boite : cases)
        colonne->addWidget(boite);
    colonne->addLayout(bissextile);
    colonne->addWidget(RangFetesPrenoms);
    colonne->addWidget(m_rangRappelsPrefs);
    colonne->addWidget(RangVoeuxPrefs);
    colonne->addWidget(RangAgendaPrefs);
    colonne->addSpacing(8);
    colonne->addLayout(volume);
    // The three font combo boxes are read for the tab order below, after this call.
    colonne->addWidget(construirePolices());
    colonne->addSpacing(8);
    colonne->addWidget(m_rangCarnetsAdresses);
    colonne->addSpacing(8);
    colonne->addWidget(RangExclusionsPrefs);
    m_defilement = new QScrollArea(this);
    m_defilement->setObjectName(u"DefilementPrefs"_qs);
    m_defilement->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width and the horizontal bar is off, so only vertical
    // scrolling can occur.
    m_defilement->setWidgetResizable(true);
    m_defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_defilement->setWidget(contenu);
    // The scroll area itself takes no focus, so Tab moves only between controls.
    m_defilement->setFocusPolicy(Qt::NoFocus);
    auto* fenetre = new QVBoxLayout(this);
    fenetre->addWidget(m_defilement, 1);
    fenetre->addSpacing(8);
    fenetre->addLayout(boutons);

    // Tab follows the window from top to bottom, each row from left to right.
    QList<QWidget*> ordre(cases.begin(), cases.end());
    // Each row's controles() list is spliced in at its place in the column, with the two buttons
    // last.
    ordre << m_popupBissextile << RangFetesPrenoms->menu() << m_rangRappelsPrefs->controles()
          << RangVoeuxPrefs->controles() << RangAgendaPrefs->controles() << m_sliderVol
          << m_popupLstBxFontNom << m_popupLstBxFontTaille << m_popupLstBxFontHaut
          << m_rangCarnetsAdresses->controles() << RangExclusionsPrefs->controles()
          << m_pushButtAnnuler << m_pushButtOk;
    Fncts::ordreTabulation(ordre);
}

void WinPrefs::ouvrir()
{
    // The size is fixed before the values are loaded.
    placer();
    m_cetAppShPath = LoginItems::cheminProgramme();
    // An empty path only raises an alert; loading goes on, and later login-item calls receive the
    // empty path.
    if (m_cetAppShPath.isEmpty())
        Fncts::alerteSimple({u"Error !"_qs, u"Please contact the authors."_qs, QString(),
                             u"BevButtLogItems  CetteAppli = Nil"_qs});
    // Any answer other than Absent counts as present; valider compares the box against this to
    // decide whether to create or erase.
    m_memChBoxLogIt =
        LoginItems::ajEffLoginItems(m_cetAppShPath, LoginItems::Interroger) != LoginItems::Absent;
    m_checkBoxLogItems->setChecked(m_memChBoxLogIt);

    m_checkBoxPasMemeJ->setChecked(m_reglages.pasRechMemeJ);
    m_checkBoxCompagny->setChecked(m_reglages.afficherCompagnie);
    m_checkBoxTelPhone->setChecked(m_reglages.afficherTelephone);
    m_checkBoxAutoUpdt->setChecked(m_reglages.autoCheckUpdt);
    m_checkBoxAutresDates->setChecked(m_reglages.afficherAutresDates);
    CheckBoxJalonsJours->setChecked(m_reglages.JalonsJours);
    // Mars1 selects row 1; any other value selects row 0.
    m_popupBissextile->setCurrentIndex(m_reglages.bissextile == JourBissextile::Mars1 ? 1 : 0);
    creerPopupFonts(false);
    // With `definir` false the -1 is ignored and the current volume is read.
    m_sliderVol->setValue(App::defVolSon(m_sons, -1, false));
    m_rangCarnetsAdresses->definir(m_reglages.carnetAdresses);
    RangExclusionsPrefs->definir(m_reglages);
    RangFetesPrenoms->definir(m_reglages.FetesPrenoms);
    // The timer's current time, if any, and whether a user manager runs; without one the daily row
    // is disabled unless a timer already exists.
    m_rangRappelsPrefs->definir(m_reglages, MinuteurQuotidien::heureDuMinuteur(),
                                MinuteurQuotidien::gestionnaireActif());
    RangVoeuxPrefs->definir(m_reglages);
    RangAgendaPrefs->definir(m_reglages);
    m_initWinPref = true;
}

// Centred under the main window's top, kept whole in the free area of its
// screen: the settings scroll when the screen is too low for them.
void WinPrefs::placer()
{
    const QScreen* ecran = m_fenetreMain ? m_fenetreMain->screen() : screen();
    // Without a screen, a very large area leaves the size and position effectively unclamped.
    const QRect dispo = ecran ? ecran->availableGeometry() : QRect(0, 0, 32767, 32767);
    // The main window's frame when it has one, else this window's own.
    const QWidget* reference = m_fenetreMain && m_fenetreMain->isVisible() ? m_fenetreMain : this;
    // The frame margins, added around the content size below, give the window's outer size.
    const QMargins cadre = Fncts::margesCadre(reference);
    QWidget* contenu = m_defilement->widget();
    // The height of everything besides the scroll area: margins, spacing and the button row.
    const int reste = sizeHint().height() - m_defilement->sizeHint().height();
    const int voulue = contenu->sizeHint().height() + reste;
    // Example: content 900 and rest 60 give 960 wanted; an available height of 800 with a 30 + 8
    // frame gives 762, so the scroll bar's width is added below.
    const int hauteur = qMin(voulue, dispo.height() - cadre.top() - cadre.bottom());
    const int barre = hauteur < voulue ? m_defilement->verticalScrollBar()->sizeHint().width() : 0;
    // The width is at least the content's minimum, plus the layout's side margins.
    const int largeur =
        qMax(contenu->sizeHint().width() + barre, contenu->minimumSizeHint().width()) +
        layout()->contentsMargins().left() + layout()->contentsMargins().right();
    setFixedSize(largeur, hauteur);
    if (!m_fenetreMain) return;
    const QRect main = m_fenetreMain->frameGeometry();
    const int largeurCadre = largeur + cadre.left() + cadre.right();
    // Horizontally centred on the main window, 30 pixels below its top, in outer frame
    // coordinates.
    const QRect voulu(main.left() + (main.width() - largeurCadre) / 2, main.top() + 30,
                      largeurCadre, hauteur + cadre.top() + cadre.bottom());
    // cadreDansLEcran moves the frame into the available area, and the window is placed at its
    // top-left corner.
    move(Fncts::cadreDansLEcran(voulu, dispo).topLeft());
}

void WinPrefs::valider()
{
    // Leads that do not parse keep the dialog open and change nothing.
    if (!m_rangRappelsPrefs->valide()) return;
    // The entry is written again when what it starts changes.
    const bool prevenir = m_rangRappelsPrefs->seulementPrevenir();
    QString reponse = u"Ok"_qs;
    // Example: the item is present and the mode changes from open to notify, so it is rewritten
    // with CreerRappel; an unchecked box with an item present erases it; otherwise no call is made
    // and the answer stays "Ok".
    if (m_checkBoxLogItems->isChecked() &&
        (!m_memChBoxLogIt || prevenir != m_reglages.rappelConnexion))
        reponse = LoginItems::ajEffLoginItems(m_cetAppShPath, prevenir ? LoginItems::CreerRappel
                                                                       : LoginItems::creer);
    else if (!m_checkBoxLogItems->isChecked() && m_memChBoxLogIt)
        reponse = LoginItems::ajEffLoginItems(m_cetAppShPath, LoginItems::Effacer);
    // The answer's own words name the entry and what went wrong.
    if (reponse != u"Ok")
        Fncts::myDialogBox({Localisation::Txt_LoginItemEchec(),
                            reponse,
                            Localisation::Btn_Ok(),
                            {},
                            {},
                            Fncts::IconeAttention,
                            this});
    // A timer failure is reported inside appliquer; the other settings are still stored.
    m_rangRappelsPrefs->appliquer(m_reglages, m_cetAppShPath);
    RangVoeuxPrefs->appliquer(m_reglages);
    RangAgendaPrefs->appliquer(m_reglages);
    m_reglages.pasRechMemeJ = m_checkBoxPasMemeJ->isChecked();
    m_reglages.afficherCompagnie = m_checkBoxCompagny->isChecked();
    m_reglages.afficherTelephone = m_checkBoxTelPhone->isChecked();
    m_reglages.autoCheckUpdt = m_checkBoxAutoUpdt->isChecked();
    m_reglages.afficherAutresDates = m_checkBoxAutresDates->isChecked();
    m_reglages.JalonsJours = CheckBoxJalonsJours->isChecked();
    m_reglages.bissextile =
        m_popupBissextile->currentIndex() == 1 ? JourBissextile::Mars1 : JourBissextile::Fevrier28;
    // The name combo's row r is stored as r - 1, the reverse of the + 1 that annuler compares
    // with: row 3 stores 2.
    m_reglages.indLstBxFont = {qint16(m_popupLstBxFontNom->currentIndex() - 1),
                               qint16(m_popupLstBxFontTaille->currentIndex()),
                               qint16(m_popupLstBxFontHaut->currentIndex())};
    m_reglages.carnetAdresses = m_rangCarnetsAdresses->stockes();
    RangExclusionsPrefs->appliquer(m_reglages);
    // stocke returns the code given to definir while the row is unchanged, so an empty default
    // stays empty.
    m_reglages.FetesPrenoms = RangFetesPrenoms->stocke();
    // The slider's value is given to `sons`; a value from the 0 to 100 slider never triggers the
    // 80 fallback.
    App::defVolSon(m_sons, qint16(m_sliderVol->value()), true);
    fermer(QDialog::Accepted);
}

void WinPrefs::annuler()
{
    // The stored name index is compared with the combo row minus one, the same offset that valider
    // uses.
    const auto& [i0, i1, i2] = m_reglages.indLstBxFont;
    if (m_popupLstBxFontNom->currentIndex() != i0 + 1 ||
        m_popupLstBxFontTaille->currentIndex() != i1 || m_popupLstBxFontHaut->currentIndex() != i2)
        updtFontListBox(Fncts::nomPoliceEntree(m_polices, i0),
                        Fncts::nombrePolice(m_polices.tailles.value(i1)),
                        Fncts::nombrePolice(m_polices.hauts.value(i2)));
    fermer(QDialog::Rejected);
}

void WinPrefs::reject()
{
    // Escape and the window's close button take the same path as Annuler, font restore included.
    annuler();
}
