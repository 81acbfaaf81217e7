// The window over the system address book, on a private bus with the real
// service (tests/support/sur_bus_prive): with nothing set it reads the
// service only once it runs, and never starts it.
#include "tests/support/eds/service_eds.h"

#include "engine/list/liste_evenements.h"
#include "prefs/settings/dossier_pref.h"
#include "tests/support/test_support.h"
#include "ui/main_window/win_main.h"

#include <QTableView>
#include <QtTest>

#include <memory>

namespace
{

using TestEds::Carte;

// The day before the pinned "now" was the last launch: the window opens on a
// run, from 7 days back to 10 ahead, over the address book only.
QByteArray prefsDeTest(const QByteArray& carnet)
{
    return "Date Launch :@: 2027-02-09 08:00:00\n"
           "Deja Envoye Don 03 :@: True\n"
           "Tolerance Inf :@: -7\n"
           "Tolerance Sup :@: 10\n"
           "Chercher Ds AddressBook :@: True\n"
           "Chercher Ds FichierTexte :@: False\n"
           "Carnet Adresses :@: " +
           carnet + "\n";
}

// The window opened on a home holding one vCard and the settings given,
// "now" pinned; its opening run ended.
struct Fenetre {
    TestSupport::TempHome maison;
    TestSupport::FixedClock horloge{QDateTime(QDate(2027, 2, 10), QTime(9, 0))};
    std::unique_ptr<WinMain> w;

    explicit Fenetre(const QByteArray& carnet)
    {
        maison.ecrire(".local/share/contacts/anne.vcf",
                      "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:anne\r\nN:Dupont;Anne;;;\r\n"
                      "BDAY:1990-02-14\r\nEND:VCARD\r\n");
        maison.ecrire(
            QStringLiteral(".local/share/%1/%2").arg(Fncts::NomDossierPref, Fncts::NomFichierPrefs),
            prefsDeTest(carnet));
        w = std::make_unique<WinMain>();
        if (!w->ouvrir()) qFatal("the window did not open");
        if (!QTest::qWaitFor([&] { return !w->rechercheEnCours(); }, 20000))
            qFatal("no end of run");
    }
    QStringList textes() const
    {
        QStringList t;
        for (int r = 0; r < w->liste().rowCount(); ++r)
            t << w->liste().cellule(r, ListeEvenements::ColTexte);
        return t;
    }
};

// Lucie, with a year and an e-mail address, and Noël, year-less.
void creerCarnetAmis()
{
    static const std::string source =
        TestEds::creerCarnet("Amis", {Carte("lucie", "N:Martin;Lucie;;;\r\nBDAY:1990-02-15\r\n"
                                                     "EMAIL:lucie@example.org\r\n"),
                                      Carte("noel", "N:Lenoir;No\xC3\xABl;;;\r\nBDAY:--0212\r\n")});
}

} // namespace

class TstWinCarnetSysteme : public QObject
{
    Q_OBJECT
    std::string m_homeDuBus; // the home the service's processes get

private Q_SLOTS:
    void initTestCase();
    void parDefautSansService();
    void contactsDuService_data();
    void contactsDuService();
    void revelerUnContactDuService();
};

void TstWinCarnetSysteme::initTestCase()
{
    m_homeDuBus = qgetenv("HOME").toStdString();
    // Never the user's own address book.
    if (!TestEds::surBusPrive()) QFAIL("run through tests/support/sur_bus_prive");
}

void TstWinCarnetSysteme::parDefautSansService()
{
    const QStringList textes = Fenetre({}).textes();
    QCOMPARE(textes.size(), 1);
    QVERIFY(textes[0].contains(u"Anne"));
    QVERIFY(TestEds::processusDuService(m_homeDuBus).empty());
}

void TstWinCarnetSysteme::contactsDuService_data()
{
    QTest::addColumn<QByteArray>("carnet");
    QTest::addColumn<QStringList>("noms");
    QTest::newRow("par défaut, le service tournant")
        << QByteArray() << QStringList{"Noël", "Anne", "Lucie"};
    QTest::newRow("le carnet du système seul")
        << QByteArray("system") << QStringList{"Noël", "Lucie"};
}

void TstWinCarnetSysteme::contactsDuService()
{
    QFETCH(QByteArray, carnet);
    QFETCH(QStringList, noms);
    creerCarnetAmis();
    const QStringList textes = Fenetre(carnet).textes();
    QCOMPARE(textes.size(), noms.size());
    for (int i = 0; i < noms.size(); ++i)
        QVERIFY2(textes[i].contains(noms[i]), qPrintable(textes[i]));
    // Lucie turns 37; Noël's card gives no year, so no age.
    QVERIFY(textes.last().contains(u"37"));
    QVERIFY(!textes.first().contains(u"ans"));
}

void TstWinCarnetSysteme::revelerUnContactDuService()
{
    creerCarnetAmis();
    TestSupport::FauxProgrammes faux;
    faux.enregistreur(QStringLiteral("gnome-contacts"));
    Fenetre f("system");
    const int lucie = int(f.textes().indexOf(QRegularExpression(QStringLiteral(".*Lucie.*"))));
    QVERIFY(lucie >= 0);
    auto* liste = f.w->findChild<QTableView*>(QStringLiteral("ListBoxEvenmt"));
    liste->setFocus();
    liste->selectRow(lucie);
    QTest::keyClick(liste, Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(faux.argv(QStringLiteral("gnome-contacts")));
    QCOMPARE(*faux.argv(QStringLiteral("gnome-contacts")),
             (QStringList{"-e", "lucie@example.org"}));
}

QTEST_MAIN(TstWinCarnetSysteme)
#include "tst_win_carnet_systeme.moc"
