// The Preferences window's three list-font menus and their preview.
#include "common/gui/accessibilite.h"
#include "common/gui/menu_deroulant.h"
#include "l10n/localisation.h"
#include "prefs/fonts/tables_polices.h"
#include "prefs/window/win_prefs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

// Builds the font row as a grid: the general label at row 1, column 0, and each menu at row 1
// under its own title at row 0. Every change of selection in any of the three menus reaches
// changerPolice, so the preview follows each choice.
QWidget* WinPrefs::construirePolices()
{
    auto* rang = new QWidget(this);
    auto* disposition = new QGridLayout(rang);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setVerticalSpacing(2);
    auto* etiquette = new QLabel(Localisation::StTextFontListBox(), rang);
    etiquette->setObjectName(u"LabelFontListBox"_qs);
    disposition->addWidget(etiquette, 1, 0);
    m_popupLstBxFontNom = new QComboBox(rang);
    m_popupLstBxFontTaille = new QComboBox(rang);
    m_popupLstBxFontHaut = new QComboBox(rang);
    m_popupLstBxFontNom->setObjectName(u"PopupLstBxFontNom"_qs);
    m_popupLstBxFontTaille->setObjectName(u"PopupLstBxFontTaille"_qs);
    m_popupLstBxFontHaut->setObjectName(u"PopupLstBxFontHaut"_qs);
    Fncts::bornerMenuDeroulant(m_popupLstBxFontNom, 20); // every installed font, once refreshed
    m_popupLstBxFontNom->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_popupLstBxFontNom->setMinimumContentsLength(18);
    m_popupLstBxFontNom->setToolTip(Localisation::Pref_FontMarques_HT()); // what ⌸ ⍠ ⌻ ⍯ mean
    // Each menu under its own label, which names it to assistive tools too.
    const std::pair<QComboBox*, QString> menus[] = {
        {m_popupLstBxFontNom, Localisation::Pref_FontNom()},
        {m_popupLstBxFontTaille, Localisation::Pref_FontTaille()},
        {m_popupLstBxFontHaut, Localisation::Pref_FontHaut()}};
    // Column 0 holds the general label, so the menus start at column 1. The post-increment puts
    // name, size and height in columns 1, 2 and 3.
    int colonne = 1;
    for (const auto& [menu, texte] : menus) {
        auto* titre = new QLabel(texte, rang);
        titre->setObjectName(menu->objectName() + u"Label"_qs);
        titre->setBuddy(menu);
        Fncts::nommerAccessible(menu, texte);
        disposition->addWidget(titre, 0, colonne);
        disposition->addWidget(menu, 1, colonne++);
    }
    // Only the name column stretches, so long font names get the spare width while size and height
    // keep their natural width.
    disposition->setColumnStretch(1, 1);
    for (QComboBox* menu : {m_popupLstBxFontNom, m_popupLstBxFontTaille, m_popupLstBxFontHaut})
        connect(menu, &QComboBox::currentIndexChanged, this, &WinPrefs::changerPolice);
    return rang;
}

// indLstBxFont holds the name, size and height indices. Row 0 of the name menu is the refresh
// entry, so font k shows at row k + 1. The stored name index is clamped to the list first: with 10
// fonts and a stored 15, font 9 is selected, at row 10.
void WinPrefs::creerPopupFonts(bool reconstruire)
{
    auto& indices = m_reglages.indLstBxFont;
    // With reconstruire, the tables are built again from the name of the entry chosen before, and
    // the index that comes back replaces the stored one.
    if (reconstruire)
        indices[0] =
            Fncts::creerTabFonts(m_polices, Fncts::nomPoliceEntree(m_polices, indices[0]), 2);
    // Without blocking, each clear and setCurrentIndex would reach changerPolice, and a passing
    // row 0 would start another refresh.
    const QSignalBlocker b0(m_popupLstBxFontNom), b1(m_popupLstBxFontTaille),
        b2(m_popupLstBxFontHaut);

    m_popupLstBxFontNom->clear();
    m_popupLstBxFontNom->addItem(Localisation::Btn_Refresh());
    m_popupLstBxFontNom->addItems(m_polices.noms);
    indices[0] = qint16(qBound(0, int(indices[0]), int(m_polices.noms.size()) - 1));
    m_popupLstBxFontNom->setCurrentIndex(indices[0] + 1);

    // mid(1) drops the table's first entry and "--" takes its row, so a stored index i selects row
    // i directly.
    const auto remplir = [](QComboBox* menu, const QStringList& table, int choix) {
        menu->clear();
        menu->addItem(u"--"_qs);
        menu->addItems(table.mid(1));
        menu->setCurrentIndex(choix);
    };
    remplir(m_popupLstBxFontTaille, m_polices.tailles, indices[1]);
    remplir(m_popupLstBxFontHaut, m_polices.hauts, indices[2]);
}

void WinPrefs::changerPolice()
{
    // While m_initWinPref is false, menu changes do nothing, so filling the menus does not
    // preview.
    if (!m_initWinPref) return;
    // Choosing the refresh entry lists the installed fonts again and reselects the stored font
    // instead of previewing.
    if (m_popupLstBxFontNom->currentIndex() == 0) {
        creerPopupFonts(true);
        return;
    }
    // mid(1) drops the entry's first character, the mark the tooltip explains. The size and height
    // are read from the menus' texts, not from their indices.
    updtFontListBox(m_popupLstBxFontNom->currentText().mid(1),
                    Fncts::nombrePolice(m_popupLstBxFontTaille->currentText()),
                    Fncts::nombrePolice(m_popupLstBxFontHaut->currentText()));
}

void WinPrefs::updtFontListBox(const QString& nom, int taille, int haut)
{
    // With no preview callback nothing is shown. Otherwise the font is made from m_policeListe
    // with the chosen name, size and height.
    if (m_apercu) m_apercu(Fncts::policeApercu(m_policeListe, nom, taille, haut));
}
