#pragma once
// A modal window of the program (Preferences, About): the menus off
// while it is open, and closed only by its own buttons; any other close
// request is refused with one beep.
#include <QDialog>

class FenetreModale : public QDialog
{
    Q_OBJECT
public:
    explicit FenetreModale(QWidget* parent = nullptr);

protected:
    // The window's own opening, run once at its first showing after the
    // common steps.
    virtual void Event_Opening() {}
    // Closes the window with `resultat`, putting the menus back as they were.
    void Fermer(int resultat);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool DrapMovableModal = false; // open: other close requests are refused
    bool DrapMenuTemp = false;     // DrapMenu when the window opened
    bool m_ouverte = false;
};
