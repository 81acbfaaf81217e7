#pragma once
// A modal window of the program (Preferences, About): the menus off
// while it is open, and closed only by its own buttons; any other close
// request is refused with one beep.
#include "common/dialogues_ouverts.h"

#include <QDialog>

#include <optional>

class FenetreModale : public QDialog
{
    Q_OBJECT
public:
    explicit FenetreModale(QWidget* parent = nullptr);

protected:
    // The window's own opening, run once at its first showing after the
    // common steps.
    virtual void ouvrir() {}
    // Closes the window with `resultat`, putting the menus back as they were.
    void fermer(int resultat);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_drapMovableModal = false;                // open: other close requests are refused
    std::optional<DialoguesOuverts::Garde> m_garde; // the commands are off while open
    bool m_ouverte = false;
};
