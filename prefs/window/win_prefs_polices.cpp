// The Preferences window's three list-font menus and their preview.
#include "common/gui/accessibilite.h"
#include "common/gui/menu_deroulant.h"
#include "prefs/fonts/tables_polices.h"
#include "prefs/window/win_prefs.h"
#include "l10n/localisation.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

QWidget* WinPrefs::ConstruirePolices()
{
    auto* rang = new QWidget(this);
    auto* disposition = new QGridLayout(rang);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setVerticalSpacing(2);
    auto* etiquette = new QLabel(Localisation::StTextFontListBox(), rang);
    etiquette->setObjectName(u"LabelFontListBox"_qs);
    disposition->addWidget(etiquette, 1, 0);
    PopupLstBxFontNom = new QComboBox(rang);
    PopupLstBxFontTaille = new QComboBox(rang);
    PopupLstBxFontHaut = new QComboBox(rang);
    PopupLstBxFontNom->setObjectName(u"PopupLstBxFontNom"_qs);
    PopupLstBxFontTaille->setObjectName(u"PopupLstBxFontTaille"_qs);
    PopupLstBxFontHaut->setObjectName(u"PopupLstBxFontHaut"_qs);
    Fncts::BornerMenuDeroulant(PopupLstBxFontNom, 20); // every installed font, once refreshed
    PopupLstBxFontNom->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    PopupLstBxFontNom->setMinimumContentsLength(18);
    PopupLstBxFontNom->setToolTip(Localisation::Pref_FontMarques_HT()); // what ⌸ ⍠ ⌻ ⍯ mean
    // Each menu under its own label, which names it to assistive tools too.
    const std::pair<QComboBox*, QString> menus[] = {{PopupLstBxFontNom, Localisation::Pref_FontNom()},
                                                    {PopupLstBxFontTaille, Localisation::Pref_FontTaille()},
                                                    {PopupLstBxFontHaut, Localisation::Pref_FontHaut()}};
    int colonne = 1;
    for (const auto& [menu, texte] : menus) {
        auto* titre = new QLabel(texte, rang);
        titre->setObjectName(menu->objectName() + u"Label"_qs);
        titre->setBuddy(menu);
        Fncts::NommerAccessible(menu, texte);
        disposition->addWidget(titre, 0, colonne);
        disposition->addWidget(menu, 1, colonne++);
    }
    disposition->setColumnStretch(1, 1);
    for (QComboBox* menu : {PopupLstBxFontNom, PopupLstBxFontTaille, PopupLstBxFontHaut})
        connect(menu, &QComboBox::currentIndexChanged, this, &WinPrefs::PopupFont_Change);
    return rang;
}

void WinPrefs::CreerPopupFonts(bool reconstruire)
{
    auto& indices = m_reglages.IndLstBxFont;
    if (reconstruire) indices[0] = Fncts::CreerTabFonts(m_polices, Fncts::NomPoliceEntree(m_polices, indices[0]), 2);
    const QSignalBlocker b0(PopupLstBxFontNom), b1(PopupLstBxFontTaille), b2(PopupLstBxFontHaut);

    PopupLstBxFontNom->clear();
    PopupLstBxFontNom->addItem(Localisation::Btn_Refresh());
    PopupLstBxFontNom->addItems(m_polices.noms);
    indices[0] = qint16(qBound(0, int(indices[0]), int(m_polices.noms.size()) - 1));
    PopupLstBxFontNom->setCurrentIndex(indices[0] + 1);

    const auto remplir = [](QComboBox* menu, const QStringList& table, int choix) {
        menu->clear();
        menu->addItem(u"--"_qs);
        menu->addItems(table.mid(1));
        menu->setCurrentIndex(choix);
    };
    remplir(PopupLstBxFontTaille, m_polices.tailles, indices[1]);
    remplir(PopupLstBxFontHaut, m_polices.hauts, indices[2]);
}

void WinPrefs::PopupFont_Change()
{
    if (!InitWinPref) return;
    if (PopupLstBxFontNom->currentIndex() == 0) {
        CreerPopupFonts(true);
        return;
    }
    UpdtFontListBox(PopupLstBxFontNom->currentText().mid(1), Fncts::NombrePolice(PopupLstBxFontTaille->currentText()),
                    Fncts::NombrePolice(PopupLstBxFontHaut->currentText()));
}

void WinPrefs::UpdtFontListBox(const QString& nom, int taille, int haut)
{
    if (m_apercu) m_apercu(Fncts::PoliceApercu(m_policeListe, nom, taille, haut));
}
