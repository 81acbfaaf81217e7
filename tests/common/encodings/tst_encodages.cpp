/*
 * Checks the encoding table the program builds when it opens. creerEncodTab fills m_encodFich from
 * the source list in list order. creerEncodPopup then prunes unsupported converters and repeated
 * character sets, keeping m_encodFich, m_tampTab and the menu rows aligned, so it must come after
 * creerEncodTab. Several tests alter entries in between, or pass a menu that misbehaves, to drive
 * each pruning and alert path, with alerts captured by AlertRecorder. Other tests cover name
 * lookup in the program-wide table, the code that identifies a character set across its aliases,
 * byte-exact encoding, and file-extension recognition.
 */
#include "common/encodings/table_encodages.h"
#include "common/encodings/types_fichiers.h"
#include "tests/support/test_support.h"

#include <QSet>
#include <QStringEncoder>
#include <QtTest>

namespace
{

// A table built and pruned the way the program's opening does it.
TableEncodages tableElaguee(ListeEncodages& menu)
{
    TableEncodages table;
    // creerEncodPopup prunes only what creerEncodTab has already filled, so the two calls must
    // stay in this order.
    table.creerEncodTab();
    table.creerEncodPopup(menu);
    return table;
}

// Returns the position of a name in the unpruned source list, or -1 if the name is absent. Tests
// use that position as an index into a freshly created table, which relies on creerEncodTab
// copying the list in order.
int indexDansListe(const QString& nom)
{
    const auto& liste = listeEncodagesSources();
    for (int i = 0; i < liste.size(); ++i)
        if (QString::fromUtf16(liste.at(i).nomAffiche) == nom) return i;
    return -1;
}

// A menu that loses its rows, to reach the row-count check.
class MenuSourd : public MenuEncodages
{
public:
    void removeAllRows() override {}
    void addRow(const QString&) override {}
    int rowCount() const override { return 0; }
};

} // namespace

class TstEncodages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void creerEncodTab_ordreEtNombre();
    void creerEncodTab_tableNonVide();
    void creerEncodPopup_tablesEtMenuAlignes();
    void creerEncodPopup_unJeuParLigneSaufWindows1252();
    void creerEncodPopup_doublonRetireDesDeuxTables();
    void creerEncodPopup_nonSupporteRetireSansMessage();
    void creerEncodPopup_tablesDeLongueursDifferentes();
    void creerEncodPopup_secondAppelSansElagage();
    void creerEncodPopup_menuQuiPerdDesLignes();
    void recherche_data();
    void recherche();
    void code_memeJeuMemeCode();
    void encoder_toutesLesEncodages();
    void extInFileType_data();
    void extInFileType();
};

void TstEncodages::creerEncodTab_ordreEtNombre()
{
    TestSupport::AlertRecorder alertes;
    TableEncodages table;
    table.creerEncodTab();
    // The full list has 107 entries. Index 88 holds the last Windows name and 89 the first Mac
    // name, which pins the grouping as well as the count.
    QCOMPARE(table.m_encodFich.size(), 107);
    QCOMPARE(table.m_encodFich.first().nomAffiche(), QStringLiteral("UTF8"));
    QCOMPARE(table.m_encodFich.at(88).nomAffiche(), QStringLiteral("WindowsVietnamese"));
    QCOMPARE(table.m_encodFich.at(89).nomAffiche(), QStringLiteral("MacFarsi"));
    QCOMPARE(table.m_encodFich.last().nomAffiche(), QStringLiteral("EBCDIC_CP037"));
    QVERIFY(alertes.alertes.isEmpty());
}

void TstEncodages::creerEncodTab_tableNonVide()
{
    TestSupport::AlertRecorder alertes;
    TableEncodages table;
    table.creerEncodTab();
    // A second call on a filled table raises the alert, which reports the last index, 106, of the
    // 107 entries already present. The call then appends a second copy, giving 2 × 107 = 214.
    table.creerEncodTab();
    QCOMPARE(alertes.alertes,
             QStringList{QStringLiteral("Error ! Please contact the authors.\nCreerEncodTab\n"
                                        "EncodFich should be empty (-1), and has 106 items")});
    QCOMPARE(table.m_encodFich.size(), 214); // goes on anyway
}

void TstEncodages::creerEncodPopup_tablesEtMenuAlignes()
{
    TestSupport::AlertRecorder alertes;
    ListeEncodages menu;
    const TableEncodages table = tableElaguee(menu);
    QVERIFY(alertes.alertes.isEmpty());
    // After pruning, the menu rows and m_tampTab hold the same names. Entry i of m_encodFich
    // carries row i's name and is supported.
    QCOMPARE(menu.lignes, table.m_tampTab);
    QCOMPARE(table.m_encodFich.size(), table.m_tampTab.size());
    for (int i = 0; i < table.count(); ++i) {
        QCOMPARE(table.m_encodFich.at(i).nomAffiche(), table.m_tampTab.at(i));
        QVERIFY2(table.m_encodFich.at(i).estSupporte(), qPrintable(table.m_tampTab.at(i)));
    }
    QCOMPARE(menu.lignes.first(), QStringLiteral("UTF8"));
    // The table order is kept among the rows that stay.
    for (int i = 1; i < menu.lignes.size(); ++i)
        QVERIFY(indexDansListe(menu.lignes.at(i - 1)) < indexDansListe(menu.lignes.at(i)));
    // A sample of rows from several families that pruning must keep.
    for (const char* nom : {"MacRoman", "ISOLatin1", "ISOLatin9", "MacJapanese", "WindowsLatin1",
                            "UTF16LE", "EUC_JP", "EBCDIC_CP037"})
        QVERIFY2(menu.lignes.contains(QLatin1String(nom)), nom);
}

void TstEncodages::creerEncodPopup_unJeuParLigneSaufWindows1252()
{
    ListeEncodages menu;
    const TableEncodages table = tableElaguee(menu);
    QSet<int> codes;
    QStringList enDouble;
    // A character-set code already seen marks an entry as a repeat. The test expects WindowsLatin1
    // to be the only repeat left, since it shares windows-1252 with WindowsANSI.
    for (const Encodage& e : table.m_encodFich)
        if (Q_UNLIKELY(codes.contains(e.code())))
            enDouble.append(e.nomAffiche());
        else
            codes.insert(e.code());
    QCOMPARE(enDouble, QStringList{QStringLiteral("WindowsLatin1")});
    const Encodage ansi = table.at(table.indexDuNom(QStringLiteral("WindowsANSI")));
    QCOMPARE(ansi.nomStandard(), QStringLiteral("windows-1252"));
    // The same converter as "UTF16" under another name: only the first stays.
    QCOMPARE(table.indexDuNom(QStringLiteral("UnicodeV1_1")), -1);
}

void TstEncodages::creerEncodPopup_doublonRetireDesDeuxTables()
{
    TestSupport::AlertRecorder alertes;
    TableEncodages table;
    table.creerEncodTab();
    // "DOSNordic" made to report the set of "DOSLatin1" under an alias.
    const int nordic = indexDansListe(QStringLiteral("DOSNordic"));
    // DOSNordic is rebuilt on the cp850 alias, so its code equals DOSLatin1's. Pruning must then
    // drop it as a repeat.
    table.m_encodFich[nordic] = Encodage(QStringLiteral("DOSNordic"), "cp850");
    QCOMPARE(table.m_encodFich.at(nordic).code(),
             table.m_encodFich.at(indexDansListe(QStringLiteral("DOSLatin1"))).code());
    ListeEncodages menu;
    table.creerEncodPopup(menu);
    QVERIFY(alertes.alertes.isEmpty());
    // DOSNordic is gone from the lookup. The menu row before DOSPortuguese is DOSLatinUS, and the
    // entry at that index still carries IBM860, so the table and the menu shifted together.
    QCOMPARE(table.indexDuNom(QStringLiteral("DOSNordic")), -1);
    const int portugais = table.indexDuNom(QStringLiteral("DOSPortuguese"));
    QCOMPARE(menu.lignes.at(portugais - 1), QStringLiteral("DOSLatinUS"));
    QCOMPARE(table.m_encodFich.at(portugais).nomCharset(), QByteArray("IBM860"));
}

void TstEncodages::creerEncodPopup_nonSupporteRetireSansMessage()
{
    TestSupport::AlertRecorder alertes;
    TableEncodages table;
    table.creerEncodTab();
    // An unknown charset at index 1 must be pruned without an alert. UTF16BE then moves up to
    // index 1 in both the menu and the table.
    table.m_encodFich[1] = Encodage(QStringLiteral("UTF16"), "no-such-charset");
    ListeEncodages menu;
    table.creerEncodPopup(menu);
    QVERIFY(alertes.alertes.isEmpty());
    QCOMPARE(menu.lignes.mid(0, 2),
             (QStringList{QStringLiteral("UTF8"), QStringLiteral("UTF16BE")}));
    QCOMPARE(table.m_encodFich.at(1).nomCharset(), QByteArray("UTF-16BE"));
}

void TstEncodages::creerEncodPopup_tablesDeLongueursDifferentes()
{
    TestSupport::AlertRecorder alertes;
    TableEncodages table;
    table.creerEncodTab();
    // One extra entry makes m_encodFich one longer than m_tampTab. The alert quotes the last
    // indices, 107 and 106. Later checks may raise more alerts, hence "at least one".
    table.m_encodFich.append(Encodage::duCharset("UTF-8"));
    ListeEncodages menu;
    table.creerEncodPopup(menu);
    QVERIFY(alertes.alertes.size() >= 1);
    QCOMPARE(alertes.alertes.first(),
             QStringLiteral("Error ! Please contact the authors. CreerEncodPopup\n"
                            "EncodFich.LastIndex = 107\nTampTab.LastIndex = 106"));
    // Rows and entries still agree up to the shorter table.
    for (int i = 0; i < menu.lignes.size(); ++i)
        QCOMPARE(table.m_encodFich.at(i).nomAffiche(), menu.lignes.at(i));
}

void TstEncodages::creerEncodPopup_secondAppelSansElagage()
{
    ListeEncodages premier;
    TableEncodages table = tableElaguee(premier);
    // The names from the first pruning, used to show that a second call removes nothing more.
    const QStringList noms = table.m_tampTab;
    ListeEncodages second;
    second.lignes = {QStringLiteral("ancienne ligne")};
    TestSupport::AlertRecorder alertes;
    // The already pruned table is shown in a menu that has a stale row. The rows are replaced by
    // the same names and m_tampTab stays unchanged.
    table.creerEncodPopup(second);
    QVERIFY(alertes.alertes.isEmpty());
    QCOMPARE(second.lignes, noms);
    QCOMPARE(table.m_tampTab, noms);
}

void TstEncodages::creerEncodPopup_menuQuiPerdDesLignes()
{
    TestSupport::AlertRecorder alertes;
    TableEncodages table;
    table.creerEncodTab();
    MenuSourd menu;
    table.creerEncodPopup(menu);
    QCOMPARE(alertes.alertes.size(), 1);
    // The alert compares rowCount 0 with count(). Its text names CreerEncodTab even though
    // creerEncodPopup raises it.
    QCOMPARE(alertes.alertes.first(),
             QStringLiteral("Error ! Please contact the authors.\nCreerEncodTab\n"
                            "CePopUp.RowCount = 0\nFin_iNbre + 1 = %1")
                 .arg(table.count()));
}

void TstEncodages::recherche_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("connu");
    QTest::addColumn<QByteArray>("charset");
    // Lookup ignores case, and a twin row resolves to its own charset. A name the program table
    // lacks makes indexDuNom return -1, and the test expects at(-1) to yield an empty nomCharset.
    QTest::newRow("MacRoman") << "MacRoman" << true << QByteArray("macintosh");
    QTest::newRow("casse ignorée") << "isolatin1" << true << QByteArray("ISO-8859-1");
    QTest::newRow("ligne jumelle") << "WindowsLatin1" << true << QByteArray("windows-1252");
    QTest::newRow("retiré") << "MacThai" << false << QByteArray();
    QTest::newRow("inconnu") << "Latin-1" << false << QByteArray();
    QTest::newRow("vide") << "" << false << QByteArray();
}

void TstEncodages::recherche()
{
    QFETCH(QString, nom);
    QFETCH(bool, connu);
    QFETCH(QByteArray, charset);
    QCOMPARE(estEncodageConnu(nom), connu);
    const TableEncodages& table = tableEncodagesProgramme();
    QCOMPARE(table.at(table.indexDuNom(nom)).nomCharset(), charset);
}

void TstEncodages::code_memeJeuMemeCode()
{
    // x-mac-roman and macintosh are aliases, so they give the same code. An unknown charset gives
    // -1, and a default Encodage is unsupported.
    const Encodage macRoman(QStringLiteral("MacRoman"), "macintosh");
    QCOMPARE(Encodage::duCharset("x-mac-roman").code(), macRoman.code());
    QVERIFY(Encodage::duCharset("ISO-8859-15").code() != macRoman.code());
    QCOMPARE(Encodage::duCharset("no-such-charset").code(), -1);
    QVERIFY(!Encodage().estSupporte());
}

void TstEncodages::encoder_toutesLesEncodages()
{
    // Qt 6.4 sizes its output from the text alone; ISO-2022-KR's header
    // overflowed it on texts that write nothing else. Every table encoding
    // gives what the converter writes into ample room, header included.
    const QString textes[] = {QStringLiteral("\uFEFF"),
                              QStringLiteral("\uFEFF\uFEFF"),
                              QString(QChar(0xD800)),
                              QStringLiteral("\U0001F382"),
                              QStringLiteral("\u00e9t\u00e9 \uFEFF\U0001F382 fin"),
                              QStringLiteral("a")};
    TableEncodages table;
    table.creerEncodTab();
    // Entries Qt cannot convert are skipped, and the empty string must encode to no bytes at all.
    for (const Encodage& e : std::as_const(table.m_encodFich)) {
        if (!e.estSupporte()) continue;
        QCOMPARE(e.encoder(QString()), QByteArray());
        for (const QString& t : textes) {
            // The reference gets requiredSpace plus 4096 bytes of slack, then is cut to what
            // appendToBuffer actually wrote. e.encoder must match it byte for byte.
            QStringEncoder reference(e.nomCharset().constData());
            QByteArray ample(reference.requiredSpace(t.size()) + 4096, '\0');
            ample.truncate(reference.appendToBuffer(ample.data(), t) - ample.data());
            QVERIFY2(e.encoder(t) == ample, e.nomCharset().constData());
        }
    }
    // Even a text made of a single U+FEFF produces ISO-2022-KR's header first.
    QVERIFY(Encodage::duCharset("ISO-2022-KR").encoder(u"\uFEFF").startsWith("\x1B$)C"));
}

void TstEncodages::extInFileType_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("attendu");
    // Only a leading dot followed by a listed extension counts, in any case. Neither ".text",
    // "txt", "." nor the empty string is accepted.
    QTest::newRow(".txt") << ".txt" << true;
    QTest::newRow(".TXT") << ".TXT" << true;
    QTest::newRow(".Csv") << ".Csv" << true;
    QTest::newRow("vide") << "" << false;
    QTest::newRow(".text") << ".text" << false;
    QTest::newRow("sans point") << "txt" << false;
    QTest::newRow("point seul") << "." << false;
}

void TstEncodages::extInFileType()
{
    QFETCH(QString, extension);
    QFETCH(bool, attendu);
    QCOMPARE(FileTypes::extInFileType(extension), attendu);
}

// The event loop is needed, but no window.
QTEST_GUILESS_MAIN(TstEncodages)
#include "tst_encodages.moc"
