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
    void demandeDon();
    // Closes the window (its buttons' way).
    void fermeFentr();
    // Gives up height of the text zone so that the window, with the frame
    // `cadre`, fits the height of `dispo` (a small screen, a large scale).
    void ajuster(const QRect& dispo, const QMargins& cadre);

    // The mail address a mail link opens: the address and the subject, each
    // percent-encoded.
    static QUrl adresseEmail(const QString& adresse);

protected:
    void ouvrir() override;
    void reject() override; // Escape: the same as "Ok"

private:
    void construire();
    void construireLiens();
    void construireBoutons();
    void donner();
    void dejaDonne();

    void ouvrirAdresse(const QUrl& adresse);

    Reglages& m_reglages;
    Bureau::Ouvreur m_ouvreur;

    QLabel* m_canvIcon;
    QLabel* m_staticTextNomProg;
    QLabel* m_stTextCopRight;
    QLabel* m_staticTextVersion;
    QTextEdit* m_texteInfo;
    Lien* m_web1;
    Lien* m_web2;
    Lien* m_email1;
    Lien* m_email2;
    Lien* m_canvDevLogo;
    QPushButton* m_bevButtDejDon;
    QPushButton* m_bevButtDon;
    QPushButton* m_boutonOk;
};
