#pragma once
// The About window, which also serves as the donation request at launch.
#include "common/bureau/ouvreur.h"
#include "prefs/settings/reglages.h"

#include "common/modale/fenetre_modale.h"

#include <QUrl>

class Lien;
class QLabel;
class QPushButton;
class QTextEdit;

class WinInfos : public FenetreModale
{
    Q_OBJECT
public:
    // `ouvreur` opens its links and the donation page.
    WinInfos(Reglages& reglages, const Bureau::Ouvreur& ouvreur, QWidget* parent = nullptr);

    // Turns the window into the donation request: the donation text in place
    // of the About text, its first line stressed, and "J'ai déjà donné !".
    void DemandeDon();
    // Closes the window (its buttons' way).
    void FermeFentr();
    // Gives up height of the text zone so that the window, with the frame
    // `cadre`, fits the height of `dispo` (a small screen, a large scale).
    void Ajuster(const QRect& dispo, const QMargins& cadre);

    // The mail address a mail link opens: the address and the subject, each
    // percent-encoded.
    static QUrl AdresseEmail(const QString& adresse);

protected:
    void Event_Opening() override;
    void reject() override; // Escape: the same as "Ok"

private:
    void Construire();
    void ConstruireLiens();
    void ConstruireBoutons();
    void BevButtDon_Pressed();
    void BevButtDejDon_Pressed();

    void Ouvrir(const QUrl& adresse);

    Reglages& m_reglages;
    Bureau::Ouvreur m_ouvreur;

    QLabel* CanvIcon;
    QLabel* StaticTextNomProg;
    QLabel* StTextCopRight;
    QLabel* StaticTextVersion;
    QTextEdit* TexteInfo;
    Lien* Web1;
    Lien* Web2;
    Lien* Email1;
    Lien* Email2;
    Lien* CanvDevLogo;
    QPushButton* BevButtDejDon;
    QPushButton* BevButtDon;
    QPushButton* BoutonOk;
};
