// Cleaning of event texts and the birthday events of the address book.
#include "engine/search/sources.h"
#include "engine/search/texte_evenement.h"
#include "outils_moteur.h"
#include "tests/support/test_support.h"

#include <QTest>

using namespace OutilsMoteur;

class TstTextes : public QObject
{
    Q_OBJECT
    TestSupport::ScopedEnv m_tz{"TZ", "Europe/Paris"};

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void purgeTexte_data();
    void purgeTexte();
    void texteContact_data();
    void texteContact();
    void anniversaires_data();
    void anniversaires();
    void doublonsEtOrdre();
    void texteLongCoupeAvantAge();
};

void TstTextes::purgeTexte_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("remove");
    QTest::addColumn<QString>("squeeze");
    QTest::addColumn<bool>("trim");
    QTest::addColumn<bool>("lineEnds");
    QTest::addColumn<QString>("attendu");

    QString controles;
    for (char16_t c = 0; c < 32; ++c)
        controles.append(QChar(c));
    QTest::newRow("fixed control set keeps tab, LF, CR")
        << controles + "a" << 0 << ""
        << "" << false << false << QStringLiteral("\t\n\ra");
    QTest::newRow("line ends dropped") << "a\r\nb\nc\rd" << 0 << ""
                                       << "" << false << true << "abcd";
    QTest::newRow("worker's cleaning") << "a\tb\u0007c\r\n"
                                       << 200 << "\t"
                                       << "" << false << true << "abc";
    QTest::newRow("remove set") << "a-b_c" << 0 << "-_"
                                << "" << false << false << "abc";
    QTest::newRow("squeeze runs") << "a   b  c d" << 0 << ""
                                  << " " << false << false << "a b c d";
    QTest::newRow("squeeze two characters") << "a..--b" << 0 << ""
                                            << ".-" << false << false << "a.-b";
    QTest::newRow("trim with squeeze") << "  a  b  " << 0 << ""
                                       << " " << true << false << "a b";
    QTest::newRow("trim without squeeze does nothing") << "  a " << 0 << ""
                                                       << "" << true << false << "  a ";
    QTest::newRow("all trimmed") << "    " << 0 << ""
                                 << " " << true << false << "";
    QTest::newRow("cut") << "abcdef" << 3 << ""
                         << "" << false << false << "abc";
    QTest::newRow("cut after removal") << "a\u0001bcdef" << 3 << ""
                                       << "" << false << false << "abc";
    QTest::newRow("no-break space kept") << QStringLiteral("a\u00A0b") << 0 << ""
                                         << "" << false << false << QStringLiteral("a\u00A0b");
    QTest::newRow("empty") << "" << 5 << "\t"
                           << " " << true << true << "";
}

void TstTextes::purgeTexte()
{
    QFETCH(QString, texte);
    QFETCH(int, maximum);
    QFETCH(QString, remove);
    QFETCH(QString, squeeze);
    QFETCH(bool, trim);
    QFETCH(bool, lineEnds);
    QFETCH(QString, attendu);
    QCOMPARE(PurgeTexte(texte, maximum, remove, squeeze, trim, lineEnds), attendu);
}

void TstTextes::texteContact_data()
{
    QTest::addColumn<Contact>("contact");
    QTest::addColumn<bool>("societe");
    QTest::addColumn<bool>("tel");
    QTest::addColumn<QString>("attendu");
    const DateNaissance n{10, 12, 1990};
    const QString nb(Nb);
    QTest::newRow("names and first e-mail")
        << Personne("u1", "F", "L", n, {"a@x", "b@x"}, {"01", "02"}, "Acme") << false << false
        << "10/12/1990" + nb + "F" + nb + "L" + nb + "<a@x>";
    QTest::newRow("company and first telephone")
        << Personne("u1", "F", "L", n, {"a@x"}, {"01", "02"}, "Acme") << true << true
        << "10/12/1990" + nb + "F" + nb + "L" + nb + "Acme" + nb + "<a@x>" + nb + "01";
    QTest::newRow("empty company is left out") << Personne("u1", "F", "L", n, {}, {}, "") << true
                                               << false << "10/12/1990" + nb + "F" + nb + "L";
    QTest::newRow("no names") << Personne("u1", "", "", n, {"a@x"}) << false << false
                              << "10/12/1990" + nb + "<a@x>";
    QTest::newRow("empty e-mail still written") << Personne("u1", "F", "", n, {""}) << false
                                                << false << "10/12/1990" + nb + "F" + nb + "<>";
    QTest::newRow("tab and line break joined up")
        << Personne("u1", "Jean\tPaul", "Du\nPont", n) << false << false
        << "10/12/1990" + nb + "JeanPaul" + nb + "DuPont";
    QTest::newRow("no year: day and month only")
        << Personne("u1", "F", "", DateNaissance{29, 2, 0}) << false << false << "29/02" + nb + "F";
}

void TstTextes::texteContact()
{
    QFETCH(Contact, contact);
    QFETCH(bool, societe);
    QFETCH(bool, tel);
    QFETCH(QString, attendu);
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 12), -180, 180);
    ContexteRun ctx{f, {}, {societe, tel, QStringLiteral("ans")}, QLocale(), {}};
    const EvenementContact ev = EvaluerContact(contact, ctx);
    QVERIFY(ev.dansFenetre);
    QVERIFY(ev.texte.startsWith(attendu));
}

void TstTextes::anniversaires_data()
{
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<int>("inf");
    QTest::addColumn<int>("sup");
    QTest::addColumn<DateNaissance>("naissance");
    QTest::addColumn<QDate>("jour"); // invalid: not listed
    QTest::addColumn<QString>("suffixe");
    const QString nb(Nb);
    auto age = [&](int n) {
        return nb + QStringLiteral("🎂") + nb + QString::number(n) + nb + "ans";
    };
    QTest::newRow("listed in December")
        << QDate(2026, 12, 1) << 0 << 30 << DateNaissance{10, 12, 1990} << QDate(2026, 12, 10)
        << age(36);
    QTest::newRow("next January") << QDate(2026, 12, 20) << -10 << 30 << DateNaissance{3, 1, 1980}
                                  << QDate(2027, 1, 3) << age(47);
    QTest::newRow("born this year: no suffix")
        << QDate(2026, 12, 1) << -30 << 30 << DateNaissance{5, 11, 2026} << QDate(2026, 11, 5)
        << "";
    QTest::newRow("29 February, common year")
        << QDate(2027, 2, 20) << 0 << 30 << DateNaissance{29, 2, 1980} << QDate(2027, 2, 28)
        << age(47);
    QTest::newRow("no year: reference year, no age")
        << QDate(2026, 12, 1) << 0 << 30 << DateNaissance{10, 12, 0} << QDate(2026, 12, 10) << "";
    QTest::newRow("no year, next January")
        << QDate(2026, 12, 20) << -10 << 30 << DateNaissance{3, 1, 0} << QDate(2027, 1, 3) << "";
    QTest::newRow("outside") << QDate(2026, 12, 1) << 0 << 5 << DateNaissance{10, 12, 1990}
                             << QDate() << "";
    QTest::newRow("no birthday") << QDate(2026, 12, 1) << -188 << 189 << DateNaissance{} << QDate()
                                 << "";
    QTest::newRow("impossible month")
        << QDate(2026, 12, 1) << -188 << 189 << DateNaissance{1, 13, 1990} << QDate() << "";
}

void TstTextes::anniversaires()
{
    QFETCH(QDate, aujourdhui);
    QFETCH(int, inf);
    QFETCH(int, sup);
    QFETCH(DateNaissance, naissance);
    QFETCH(QDate, jour);
    QFETCH(QString, suffixe);
    const FenetreRecherche f = Fenetre(aujourdhui, inf, sup);
    const ResultatsRecherche r = Executer(f, {}, {Personne("id-1", "Ann", "", naissance)});
    if (!jour.isValid()) {
        QCOMPARE(r.size(), 0);
        return;
    }
    QCOMPARE(r.size(), 1);
    QCOMPARE(r.EveDate.first(), QDateTime(jour, QTime(12, 0)));
    QCOMPARE(r.EveIDpers.first(), QStringLiteral("id-1"));
    QVERIFY2(r.Evenmt.first().endsWith(QString(Nb) + "Ann" + suffixe),
             qPrintable(r.Evenmt.first()));
}

void TstTextes::doublonsEtOrdre()
{
    // Kept events first, then the file's lines, then the birthdays; an equal
    // text (any case) is listed once, the first one with its identifier.
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 1), 0, 30);
    const DateNaissance n{10, 12, 1990};
    EvenementsImportants gardes;
    gardes.EvnmtImp = {"Kept", "14/12 dinner"};
    gardes.EvDatImp = {QDateTime(QDate(2025, 1, 1), QTime(12, 0)),
                       QDateTime(QDate(2026, 12, 14), QTime(12, 0))};
    gardes.EvIDpersImp = {"#", "#"};
    const ResultatsRecherche r =
        Executer(f, {"14/12 Dinner", "20/12 Party"},
                 {Personne("a", "F", "L", n, {"x@y"}), Personne("b", "f", "l", n, {"X@Y"}),
                  Personne("c", "G", "", n)},
                 gardes);
    QCOMPARE(r.DerEltImp, 1);
    QCOMPARE(r.size(), 5);
    QCOMPARE(r.Evenmt.at(0), QStringLiteral("Kept"));
    QCOMPARE(r.EveDate.at(0), QDateTime(QDate(2025, 1, 1), QTime(12, 0)));
    QCOMPARE(r.Evenmt.at(2), QStringLiteral("20/12 Party"));
    QCOMPARE(r.EveIDpers, QStringList({"#", "#", "#", "a", "c"}));
}

void TstTextes::texteLongCoupeAvantAge()
{
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 1), 0, 30);
    const ResultatsRecherche r =
        Executer(f, {}, {Personne("a", QString(300, u'n'), "", DateNaissance{10, 12, 1990})});
    QCOMPARE(r.size(), 1);
    const QString suffixe = QString(Nb) + QStringLiteral("🎂") + Nb + "36" + Nb + "ans";
    QCOMPARE(r.Evenmt.first().size(), 200 + suffixe.size());
    QVERIFY(r.Evenmt.first().endsWith(suffixe));
}

QTEST_GUILESS_MAIN(TstTextes)
#include "tst_textes.moc"
