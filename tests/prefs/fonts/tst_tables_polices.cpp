// The list font tables: the cache file, the classification of the installed
// fonts, the hooks of the preferences file and the font the list gets.
#include "prefs/fonts/classement_polices.h"
#include "prefs/fonts/police_liste.h"
#include "prefs/fonts/tables_polices.h"
#include "tests/prefs/settings/prefs_test_support.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTest>

#include <memory>

namespace
{

// The system font's entry as it appears in the name table, with its leading mark. Rows with no
// System line in the cache expect this exact entry to be inserted at the front.
const QString Sys = QStringLiteral("\u236FSystem");

} // namespace

class TstTablesPolices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void chargement_data();
    void chargement();
    void sauvegardeSeulementSiChange_data();
    void sauvegardeSeulementSiChange();
    void modeInconnu();
    void classement();
    void crochetsDuFichierDePreferences();
    void policeDeLaListe();

private:
    // The font cache file lives in the fresh preferences folder of each test, so every test starts
    // without one.
    QString cache() const { return QDir(m_home->dossier()).filePath(u"FontsList Prefs.txt"_qs); }
    void ecrireCache(const QByteArray& contenu) const
    {
        QFile f(cache());
        // A failing QVERIFY here returns only from this helper, but the failure is still recorded
        // against the running test.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    QByteArray lireCache() const
    {
        QFile f(cache());
        // A missing file reads as the same "(absent)" text the data rows use for "no cache", so
        // one comparison covers both cases.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
    }

    std::unique_ptr<TestPrefs::PrefsHome> m_home;
    // Rebound to the new folder in each init(), so tables never carry names over from an earlier
    // test.
    Fncts::TablesPolices m_tables;
};

void TstTablesPolices::init()
{
    m_home = std::make_unique<TestPrefs::PrefsHome>();
    // The tables are bound to the folder that cache() points into, so creerTabFonts reads and
    // writes the file that the helpers prepare.
    m_tables = Fncts::tablesPolicesDe(m_home->dossier());
}

void TstTablesPolices::cleanup()
{
    // Dropping the home between tests removes its folder and the cache written there.
    m_home.reset();
}

void TstTablesPolices::chargement_data()
{
    QTest::addColumn<QByteArray>("cache"); // "(absent)": no file
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<int>("index");

    QTest::newRow("pas de cache: la police système seule")
        << QByteArray("(absent)") << u"Courier"_qs << QStringList{Sys} << 0;
    // The third line is moved to the front and keeps its own mark. The lookup of "mono" is
    // case-insensitive: the Mono entry, second in the file, ends up at index 2.
    QTest::newRow("System en troisième ligne: ramené en tête")
        << QByteArray("\xe2\x8d\xafSerif\n\xe2\x8c\xb8Mono\n\xe2\x8c\xb8System\n") << u"mono"_qs
        << QStringList{u"\u2338System"_qs, u"\u236FSerif"_qs, u"\u2338Mono"_qs} << 2;
    // The one-character line and the empty line are dropped, the tab inside the name is removed,
    // and a lone CR still ends a line. The expected list is System, Mono, Serif, and "SERIF" is
    // found at index 2.
    QTest::newRow("lignes courtes, tabulations et fins de ligne mêlées")
        << QByteArray("\xe2\x8d\xafSystem\r\nx\r\n\r\n\xe2\x8c\xb8Mo\tno\r\xe2\x8d\xafSerif")
        << u"SERIF"_qs << QStringList{Sys, u"\u2338Mono"_qs, u"\u236FSerif"_qs} << 2;
    // An unknown name gives index 0, which is the inserted system entry.
    QTest::newRow("sans System: inséré en tête")
        << QByteArray("\xe2\x8c\xb8Mono\n") << u"Absente"_qs << QStringList{Sys, u"\u2338Mono"_qs}
        << 0;
    // Two entries share the name Mono but carry different marks. The lookup stops at the first
    // one, index 1.
    QTest::newRow("deux entrées du même nom: la première")
        << QByteArray("\xe2\x8d\xafSystem\n\xe2\x8c\xb8Mono\n\xe2\x8d\xafMono\n") << u"Mono"_qs
        << QStringList{Sys, u"\u2338Mono"_qs, u"\u236FMono"_qs} << 1;
}

// Mode 0 loads the cache into the tables and returns the index of `nom`. The size and height
// tables do not depend on the cache.
void TstTablesPolices::chargement()
{
    QFETCH(QByteArray, cache);
    QFETCH(QString, nom);
    QFETCH(QStringList, noms);
    QFETCH(int, index);

    if (cache != "(absent)") ecrireCache(cache);
    QCOMPARE(Fncts::creerTabFonts(m_tables, nom, 0), index);
    QCOMPARE(m_tables.noms, noms);
    // Twelve size entries: "0" followed by 6 to 16. Index 7 therefore holds "12".
    QCOMPARE(m_tables.tailles,
             (QStringList{u"0"_qs, u"6"_qs, u"7"_qs, u"8"_qs, u"9"_qs, u"10"_qs, u"11"_qs, u"12"_qs,
                          u"13"_qs, u"14"_qs, u"15"_qs, u"16"_qs}));
    // Seven height entries: "0" followed by +1 to +6.
    QCOMPARE(m_tables.hauts,
             (QStringList{u"0"_qs, u"+1"_qs, u"+2"_qs, u"+3"_qs, u"+4"_qs, u"+5"_qs, u"+6"_qs}));
}

void TstTablesPolices::sauvegardeSeulementSiChange_data()
{
    QTest::addColumn<QByteArray>("cache");
    QTest::addColumn<QByteArray>("apres");

    QTest::newRow("pas de cache: écrit avec la seule police système")
        << QByteArray("(absent)") << QByteArray("\xe2\x8d\xafSystem\n");
    // The file differs from the rebuilt list only by its CRLF endings. The comparison ignores line
    // endings, so the bytes stay exactly as written.
    QTest::newRow("inchangé aux fins de ligne près: pas réécrit")
        << QByteArray("\xe2\x8d\xafSystem\r\n\xe2\x8c\xb8Mono\r\n")
        << QByteArray("\xe2\x8d\xafSystem\r\n\xe2\x8c\xb8Mono\r\n");
    // System is moved to the front, so the file differs and is rewritten with LF endings.
    QTest::newRow("System déplacé: réécrit")
        << QByteArray("\xe2\x8c\xb8Mono\n\xe2\x8d\xafSystem\n")
        << QByteArray("\xe2\x8d\xafSystem\n\xe2\x8c\xb8Mono\n");
}

void TstTablesPolices::sauvegardeSeulementSiChange()
{
    QFETCH(QByteArray, cache);
    QFETCH(QByteArray, apres);

    if (cache != "(absent)") ecrireCache(cache);
    // The first call, in mode 0, loads the tables. Mode 1 then saves them, and that call returns
    // 0.
    Fncts::creerTabFonts(m_tables, QString(), 0);
    QCOMPARE(Fncts::creerTabFonts(m_tables, QString(), 1), 0);
    QCOMPARE(lireCache(), apres);
}

void TstTablesPolices::modeInconnu()
{
    TestSupport::AlertRecorder alertes;
    // An unknown mode returns 0 and raises exactly one alert that names the function and the mode
    // value.
    QCOMPARE(Fncts::creerTabFonts(m_tables, u"Mono"_qs, 3), 0);
    QCOMPARE(alertes.alertes.size(), 1);
    QVERIFY(alertes.alertes[0].contains(u"Fncts - CreerTabFonts. CetInd = 3"));
}

// The installed DejaVu fonts: the monospaced one is fully even, the others
// space their digits unevenly; "System" comes first, then the groups in order.
void TstTablesPolices::classement()
{
    const QStringList familles = QFontDatabase::families();
    // Classification needs real fonts, so the test is skipped instead of failing on machines
    // without DejaVu.
    if (!familles.contains(u"DejaVu Sans Mono"_qs) || !familles.contains(u"DejaVu Sans"_qs))
        QSKIP("the DejaVu fonts are not installed");
    QCOMPARE(Fncts::marquePolice(QFont(u"DejaVu Sans Mono"_qs)), Fncts::MarquePleine);

    Fncts::creerTabFonts(m_tables, QString(), 0);
    // Mode 2 classifies the installed families and returns the index of the requested name,
    // matched case-insensitively.
    const qint16 index = Fncts::creerTabFonts(m_tables, u"dejavu sans mono"_qs, 2);
    const QStringList& noms = m_tables.noms;
    QVERIFY(noms[0].endsWith(u"System"));
    // value() yields an empty string if the index is out of range, so a bad index fails the
    // comparison instead of crashing.
    QCOMPARE(noms.value(index), u"\u2338DejaVu Sans Mono"_qs);
    QVERIFY(noms.contains(Fncts::marquePolice(QFont(u"DejaVu Sans"_qs)) + u"DejaVu Sans"_qs));
    const QString ordre = QString(Fncts::MarquePleine) + Fncts::MarqueChiffresPonct +
                          Fncts::MarqueChiffres + Fncts::MarqueInegale;
    // Starting at 2 compares every pair after the System entry at index 0. Their leading marks
    // must never go back in the order fully even, digits and punctuation, digits, uneven.
    for (qsizetype i = 2; i < noms.size(); ++i)
        QVERIFY2(ordre.indexOf(noms[i - 1][0]) <= ordre.indexOf(noms[i][0]), qPrintable(noms[i]));
    // A family that is not installed falls back to index 0.
    QCOMPARE(Fncts::creerTabFonts(m_tables, u"Pas installée"_qs, 2), 0);
}

// The stored texts become indexes at reading and come back at writing; a font
// no longer listed falls back to the system font.
void TstTablesPolices::crochetsDuFichierDePreferences()
{
    ecrireCache("\xe2\x8d\xafSystem\n\xe2\x8c\xb8Mono\n");
    ContextePrefs contexte;
    Fncts::remplirContextePolices(contexte, m_tables);

    // "MONO" matches the cache's Mono at index 1. "12" is entry 7 of the size table (0, 6, 7, 8,
    // 9, 10, 11, 12). "+3" is entry 3 of the height table.
    const auto indices = contexte.indexPolice({u"MONO"_qs, u"12"_qs, u"+3"_qs});
    QCOMPARE(indices, (std::array<qint16, 3>{1, 7, 3}));
    // Going back gives the stored spelling of the name without its mark, so "MONO" returns as
    // "Mono".
    QCOMPARE(contexte.textesPolice(indices), (QStringList{u"Mono"_qs, u"12"_qs, u"+3"_qs}));
    // Unknown or empty texts map to index 0 in each table.
    QCOMPARE(contexte.indexPolice({u"Disparue"_qs, u"99"_qs, QString()}),
             (std::array<qint16, 3>{0, 0, 0}));
    QCOMPARE(contexte.textesPolice({0, 0, 0}), (QStringList{u"System"_qs, u"0"_qs, u"0"_qs}));

    QFile::remove(cache());
    // The name is appended after remplirContextePolices. The expected file includes it, so the
    // context must see later changes to m_tables.
    m_tables.noms.append(u"\u236FSerif"_qs);
    contexte.sauverCachePolices();
    QCOMPARE(lireCache(), QByteArray("\xe2\x8d\xafSystem\n\xe2\x8c\xb8Mono\n\xe2\x8d\xafSerif\n"));
}

void TstTablesPolices::policeDeLaListe()
{
    QFont base(u"DejaVu Sans"_qs);
    base.setPointSize(11);
    // The automatic row height of the base font at 11 points, kept for the comparison at index 0.
    const int auto11 = Fncts::hauteurLigneAuto(base);

    // "+3" adds three pixels to the automatic height; "--" keeps the size.
    const PoliceListe apercu = Fncts::policeApercu(
        base, u"DejaVu Sans Mono"_qs, Fncts::nombrePolice(u"--"_qs), Fncts::nombrePolice(u"+3"_qs));
    QCOMPARE(apercu.police.family(), u"DejaVu Sans Mono"_qs);
    QCOMPARE(apercu.police.pointSize(), 11);
    QCOMPARE(apercu.hauteurLigne, Fncts::hauteurLigneAuto(apercu.police) + 3);
    QCOMPARE(Fncts::policeApercu(base, u"System"_qs, 0, 0).police.family(),
             Fncts::policeSysteme().family());

    // At start-up index 0 keeps the list's own font, size and row height.
    Fncts::creerTabFonts(m_tables, QString(), 0);
    // Indices {0, 0, 0} keep the list's own font unchanged and its automatic row height.
    const PoliceListe defaut = Fncts::policeDepuisIndices(m_tables, base, {0, 0, 0});
    QCOMPARE(defaut.police, base);
    QCOMPARE(defaut.hauteurLigne, auto11);
    // Size index 11 is "16", giving 16 points. Height index 6 is "+6", giving six pixels above the
    // automatic height of the new font.
    const PoliceListe choisie = Fncts::policeDepuisIndices(m_tables, base, {0, 11, 6});
    QCOMPARE(choisie.police.pointSize(), 16);
    QCOMPARE(choisie.hauteurLigne, Fncts::hauteurLigneAuto(choisie.police) + 6);
}

QTEST_MAIN(TstTablesPolices)
#include "tst_tables_polices.moc"
