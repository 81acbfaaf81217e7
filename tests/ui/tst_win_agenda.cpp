// The window and the desktop's calendar, on a private bus with the real
// calendar service (tests/support/sur_bus_prive): with the choice off a
// search starts nothing of the service; on, a contact's birthday is in the
// calendar after one search and leaves it with the contact.
#include "tests/support/eds/calendrier_eds.h"
#include "tests/support/eds/service_eds.h"

#include "prefs/settings/dossier_pref.h"
#include "tests/support/test_support.h"
#include "ui/main_window/win_main.h"

#include <QFile>
#include <QtTest>

#include <memory>

namespace
{

const std::string Source = AgendaBureau::UidSource.toString().toStdString();

// The day before the pinned "now" was the last launch: the window opens on a
// run over the address book only.
QByteArray prefsDeTest(bool calendrier)
{
    return QByteArray("Date Launch :@: 2027-02-09 08:00:00\n"
                      "Deja Envoye Don 03 :@: True\n"
                      "Chercher Ds AddressBook :@: True\n"
                      "Chercher Ds FichierTexte :@: False\n"
                      "Calendrier Bureau :@: ") +
           (calendrier ? "True\n" : "False\n");
}

struct Fenetre {
    TestSupport::TempHome maison;
    TestSupport::FixedClock horloge{QDateTime(QDate(2027, 2, 10), QTime(9, 0))};
    std::unique_ptr<WinMain> w;

    explicit Fenetre(bool calendrier)
    {
        // Anne's birthday is 8 months away: in the calendar, not in the list.
        maison.ecrire(".local/share/contacts/anne.vcf",
                      "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:anne\r\nN:Dupont;Anne;;;\r\n"
                      "BDAY:1990-10-14\r\nEND:VCARD\r\n");
        maison.ecrire(
            QStringLiteral(".local/share/%1/%2").arg(Fncts::NomDossierPref, Fncts::NomFichierPrefs),
            prefsDeTest(calendrier));
        w = std::make_unique<WinMain>();
        if (!w->ouvrir()) qFatal("the window did not open");
        attendre();
    }
    void attendre()
    {
        if (!QTest::qWaitFor([&] { return !w->rechercheEnCours() && !w->AgendaEnCours(); }, 60000))
            qFatal("no end of run");
    }
};

QStringList Resumes()
{
    QStringList resumes;
    for (const TestEds::EvenementLu& e : TestEds::evenementsDe(Source))
        resumes << QString::fromStdString(e.debut + ' ' + e.resume);
    return resumes;
}

} // namespace

class TstWinAgenda : public QObject
{
    Q_OBJECT
    std::string m_homeDuBus; // the home the service's processes get

private Q_SLOTS:
    void initTestCase();
    void sansLeChoixRienNeDemarre();
    void unAnniversaireVaEtVient();
};

void TstWinAgenda::initTestCase()
{
    m_homeDuBus = qgetenv("HOME").toStdString();
    // Never the user's own calendar.
    if (!TestEds::surBusPrive()) QFAIL("run through tests/support/sur_bus_prive");
}

void TstWinAgenda::sansLeChoixRienNeDemarre()
{
    Fenetre f(false);
    QVERIFY(!f.w->AgendaEnCours());
    f.w->rafraichir();
    f.attendre();
    QVERIFY(!QFile::exists(Fncts::CheminCalendrierAbonne()));
    QVERIFY(TestEds::processusDuService(m_homeDuBus).empty());
}

void TstWinAgenda::unAnniversaireVaEtVient()
{
    Fenetre f(true);
    QCOMPARE(f.w->liste().rowCount(), 0);
    QCOMPARE(Resumes(), QStringList(u"20271014 Anne Dupont 🎂 37 ans"_qs));
    QVERIFY(QFile::exists(Fncts::CheminCalendrierAbonne()));

    QVERIFY(QFile::remove(f.maison.home() + u"/.local/share/contacts/anne.vcf"_qs));
    f.w->rafraichir();
    f.attendre();
    QCOMPARE(Resumes(), QStringList());
}

QTEST_MAIN(TstWinAgenda)
#include "tst_win_agenda.moc"
