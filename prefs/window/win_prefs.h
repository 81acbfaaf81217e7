#pragma once
// The modal Preferences window: the settings not on the main window, applied
// only by OK; the login item through its script, and the reminders; the sound volume; the list
// font, previewed on the main window's list while it is chosen.
#include "prefs/fonts/police_liste.h"
#include "prefs/settings/reglages.h"

#include "common/modale/fenetre_modale.h"

#include <QFont>

#include <functional>

namespace Fncts
{
class Sons;
struct TablesPolices;
} // namespace Fncts

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class RangCarnets;
class RangExclusions;
class RangFetes;
class RangRappels;
class RangVoeux;
class RangAgenda;

class WinPrefs : public FenetreModale
{
    Q_OBJECT
public:
    // Puts a font and row height on the main window's event list.
    using ApercuListe = std::function<void(const PoliceListe&)>;

    // `polices` and `sons` are the main window's font tables and sound
    // effects; `fenetreMain` places the window; `policeListe` is the list's
    // own default font, from which a choice's font is made.
    WinPrefs(Reglages& reglages, Fncts::TablesPolices& polices, Fncts::Sons& sons,
             QWidget* fenetreMain, const QFont& policeListe, ApercuListe apercu);

    // Shows the window modally over the main window until OK or Cancel; true for OK.
    static bool montrer(Reglages& reglages, Fncts::TablesPolices& polices, Fncts::Sons& sons,
                        QWidget* fenetreMain, const QFont& policeListe, ApercuListe apercu);

    // Whether settings that make the rows (other dates, the 29 February rule,
    // company, telephone, address books, name days) differ: the list is then out of date.
    static bool changeLesLignes(const Reglages& avant, const Reglages& apres);

    // Fills the three font menus and selects the stored choice; with
    // `reconstruire`, the installed fonts are listed and classified again first.
    void creerPopupFonts(bool reconstruire);
    // The preview: `nom`, `taille` (0: default size) and `haut` extra pixels.
    void updtFontListBox(const QString& nom, int taille, int haut);

    void valider();
    void annuler();

protected:
    void ouvrir() override;
    void reject() override; // Escape: Cancel

private:
    void construire();
    QWidget* construirePolices();
    void placer();
    void changerPolice();

    Reglages& m_reglages;
    Fncts::TablesPolices& m_polices;
    Fncts::Sons& m_sons;
    QWidget* m_fenetreMain;
    QFont m_policeListe;
    ApercuListe m_apercu;

    bool m_memChBoxLogIt = false;
    QString m_cetAppShPath;
    bool m_initWinPref = false;

    QCheckBox* m_checkBoxLogItems;
    QCheckBox* m_checkBoxPasMemeJ;
    QCheckBox* m_checkBoxCompagny;
    QCheckBox* m_checkBoxTelPhone;
    QCheckBox* m_checkBoxAutoUpdt;
    QCheckBox* m_checkBoxAutresDates;
    QCheckBox* CheckBoxJalonsJours;
    QComboBox* m_popupBissextile;
    QSlider* m_sliderVol;
    QComboBox* m_popupLstBxFontNom;
    QComboBox* m_popupLstBxFontTaille;
    QComboBox* m_popupLstBxFontHaut;
    RangCarnets* m_rangCarnetsAdresses;
    RangExclusions* RangExclusionsPrefs;
    RangFetes* RangFetesPrenoms;
    RangRappels* m_rangRappelsPrefs;
    RangVoeux* RangVoeuxPrefs;
    RangAgenda* RangAgendaPrefs;
    QPushButton* m_pushButtOk;
    QPushButton* m_pushButtAnnuler;
    QScrollArea* m_defilement;
};
