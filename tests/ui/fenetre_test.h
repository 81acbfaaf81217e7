#pragma once
// The main window's test fixture: a pinned "now", a private home as a user
// leaves it, and one launch of the window with its services recorded.
#include "common/files/chemins.h"
#include "common/gui/dialogues_fichiers.h"
#include "l10n/localisation.h"
#include "prefs/settings/dossier_pref.h"
#include "tests/support/lignes_liste.h"
#include "tests/support/ouvreur_test.h"
#include "tests/support/test_support.h"
#include "ui/main_window/vue_evenements.h"
#include "ui/main_window/win_main.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QtTest>

#include <memory>

// 10 February 2027 at 9:00 in the test's time zone.
inline QDateTime maintenant()
{
    return QDateTime(QDate(2027, 2, 10), QTime(9, 0));
}
inline QDateTime midi()
{
    return QDateTime(QDate(2027, 2, 10), QTime(12, 0));
}

inline QByteArray Carte(const QByteArray& uid, const QByteArray& nom, const QByteArray& lignes)
{
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" + nom + ";;;\r\n" + lignes + "UID:" + uid +
           "\r\nEND:VCARD\r\n";
}

// Settings whose last launch was `dateLaunch`, the donation answered, the
// event file read day first, a window from 7 days back to 10 ahead.
inline QByteArray prefsDeTest(const QByteArray& dateLaunch, const QByteArray& enPlus = {})
{
    return "Date Launch :@: " + dateLaunch +
           "\n"
           "Deja Envoye Don 03 :@: True\n"
           "Fichier Texte :@: :Documents:dates.txt\n"
           "Derniere Date :@: 2027-02-01 12:00:00\n"
           "Tolerance Inf :@: -7\n"
           "Tolerance Sup :@: 10\n"
           "Chercher Ds AddressBook :@: True\n"
           "Chercher Ds FichierTexte :@: True\n"
           "Format Date :@: 1\n" +
           enPlus;
}
inline const QByteArray Hier = "2027-02-09 08:00:00";

// Answers the open and save dialogs with `reponse` (and the type `type`
// chosen, when not empty) and records what they were asked.
class FichiersRecorder
{
public:
    explicit FichiersRecorder(QString reponse, QString type = {})
        : reponse(std::move(reponse)), type(std::move(type))
    {
        m_ancien = Fncts::setFichierHandler([this](const Fncts::DemandeFichier& d) {
            demandes << d;
            return Fncts::ReponseFichier(this->reponse, this->type);
        });
    }
    ~FichiersRecorder() { Fncts::setFichierHandler(m_ancien); }
    QString reponse;
    QString type;
    QList<Fncts::DemandeFichier> demandes;

private:
    Fncts::FichierHandler m_ancien;
};

inline QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// A home as a user leaves it: an event file, two birthdays in the default
// vCard folder, and the settings given (none for a first launch).
class Maison : public TestSupport::TempHome
{
public:
    explicit Maison(const QByteArray& prefs)
    {
        ecrire("Documents/dates.txt",
               "12/02 Café\n08/02 Thé\n05/01 vieux\n14/02/1990 Saint-Valentin\n");
        ecrire(".local/share/contacts/a.vcf",
               Carte("uid-a", "Dupont;Anne", "EMAIL:a@x.fr\r\nBDAY:1990-02-14\r\n"));
        ecrire(".local/share/contacts/b.vcf", Carte("uid-b", "Martin;Paul", "BDAY:--02-12\r\n"));
        if (!prefs.isEmpty()) ecrire(relatifPrefs(), prefs);
    }
    QString cheminPrefs() const { return home() + u'/' + relatifPrefs(); }
    QByteArray lirePrefs() const
    {
        QFile f(cheminPrefs());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    static QString relatifPrefs()
    {
        return QStringLiteral(".local/share/%1/%2")
            .arg(Fncts::NomDossierPref, Fncts::NomFichierPrefs);
    }
};

// One launch of the program: the window with its services recorded.
class FenetreEnTest
{
public:
    FenetreEnTest()
    {
        WinMain::Services s;
        s.aPropos = [this](WinMain& f, bool don) {
            appels << (don ? "don" : "apropos");
            if (f.recherche().enCours()) appels << "recherche avant la fermeture"; // it is modal
        };
        s.verifMaj = [this](WinMain&, bool auLancement) {
            appels << (auLancement ? "maj" : "maj demandée");
        };
        s.aide = [this](WinMain&) { appels << "aide"; };
        s.don = [this](WinMain&) { appels << "don demandé"; };
        s.preferences = [this](WinMain&) { appels << "préférences"; };
        s.quitter = [this] { appels << "quitter"; };
        s.ouvreur = bureau.ouvreur();
        w = std::make_unique<WinMain>(s);
    }
    TestSupport::OuvreurTest bureau; // the desktop, with every program installed
    QStringList appels;
    std::unique_ptr<WinMain> w;

    template <typename T> T* c(const char* nom) const
    {
        T* controle = w->findChild<T*>(QLatin1String(nom));
        if (!controle) qFatal("no control %s", nom);
        return controle;
    }
    VueEvenements* liste() const { return c<VueEvenements>("ListBoxEvenmt"); }
    bool attendreFin() const
    {
        return QTest::qWaitFor([this] { return !w->rechercheEnCours(); }, 20000);
    }
    // Each row's cells and roles joined by tabs, in display order.
    QStringList lignes() const { return OutilsMoteur::lignesListe(w->liste(), u'\t'); }
    int ligneDe(const QString& texte) const
    {
        for (int r = 0; r < w->liste().rowCount(); ++r)
            if (w->liste().cellule(r, ListeEvenements::ColTexte).startsWith(texte)) return r;
        return -1;
    }
    void selectionner(int ligne) const
    {
        liste()->setFocus();
        liste()->selectRow(ligne);
    }
    // Whether each command is usable, as "name=0/1", the refresh caption last.
    QString etats() const
    {
        QStringList e;
        for (const char* nom :
             {"PushButtQuit", "PushButtExpList", "PushButtEnvEmail", "PushButtChoiFich",
              "SliderTolerInf", "CheckBoxDsAdrBook", "CheckBoxDsFichText", "PopupFDate"})
            e << QStringLiteral("%1=%2").arg(QLatin1String(nom)).arg(c<QWidget>(nom)->isEnabled());
        for (const char* nom : {"FichierExpList", "ApplePrefs", "AppleApropos"})
            e << QStringLiteral("%1=%2").arg(QLatin1String(nom)).arg(c<QAction>(nom)->isEnabled());
        e << c<QPushButton>("PushButtRefaire")->text();
        return e.join(u' ');
    }
};

// The list after yesterday's settings: two birthdays and the file's events.
inline void lancerEtAttendre(FenetreEnTest& l)
{
    QVERIFY(l.w->ouvrir());
    QVERIFY(l.attendreFin());
}

// Key presses simulated with a modifier leave it held in the application's
// keyboard state: let it go, as a real release would.
inline void relacher(QWidget* w)
{
    QTest::keyPress(w, Qt::Key_Shift, Qt::NoModifier);
    QTest::keyRelease(w, Qt::Key_Shift, Qt::NoModifier);
}

inline QString invite()
{
    return QStringLiteral("Cliquer le bouton “Rafraîchir liste”.");
}

// The base of the window's test classes: the language and date formats as the
// program sets them at start-up, the time zone, and "now" pinned back to
// Maintenant() before each test.
class TestFenetre : public QObject
{
    Q_OBJECT

protected:
    TestSupport::ScopedEnv m_tz{"TZ", "Europe/Paris"};
    TestSupport::FixedClock m_horloge{maintenant()};

private Q_SLOTS:
    void initTestCase() { Localisation::installerLangueSysteme(); }
    void init() { m_horloge.set(maintenant()); }
};
