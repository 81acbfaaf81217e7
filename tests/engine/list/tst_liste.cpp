// The event list: filling, sorting, kept marks, kept events, export.
#include "engine/list/liste_evenements.h"
#include "engine/outputs/export_liste.h"
#include "engine/types/date_texte.h"
#include "engine/types/evenements_importants.h"
#include "tests/engine/search/outils_moteur.h"
#include "tests/support/retenue_rangs.h"
#include "tests/support/test_support.h"

#include <QSignalSpy>

#include <algorithm>
#include <QTest>

using namespace OutilsMoteur;

namespace
{

// Builds noon on the given day, the time every result below carries.
QDateTime midi(int a, int m, int j)
{
    return QDateTime(QDate(a, m, j), QTime(12, 0));
}

// Results in insertion order: texts, days from `ref`, identifiers.
ResultatsRecherche resultatsDe(const QStringList& textes, const QList<int>& jours,
                               const QDateTime& ref, qsizetype derEltImp = -1)
{
    // Each result gets noon on ref's day plus its offset, and the identifier "#".
    ResultatsRecherche r;
    for (qsizetype i = 0; i < textes.size(); ++i) {
        r.evenmt.append(textes.at(i));
        r.eveDate.append(QDateTime(ref.date().addDays(jours.at(i)), QTime(12, 0)));
        r.eveIDpers.append(QStringLiteral("#"));
    }
    // derEltImp is the index of the last kept result. Results 0 to derEltImp are kept, and -1
    // keeps none.
    r.derEltImp = derEltImp;
    return r;
}

// Reads a column's cells from top to bottom, in display order.
QStringList Colonne(const ListeEvenements& l, int c)
{
    QStringList s;
    for (int r = 0; r < l.rowCount(); ++r)
        s.append(l.cellule(r, c));
    return s;
}

// The records of a CSV text with ";" as RFC 4180 reads them: a quoted field
// may hold separators, quotes (doubled) and line ends.
QList<QStringList> lireCsv(QStringView csv)
{
    QList<QStringList> lignes;
    QStringList champs;
    QString champ;
    bool cite = false;
    // A record ends at LF, CR or CR LF outside quotes. A last record with no line end is never
    // appended, so every export read here ends with a line end.
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv[i];
        if (cite) {
            if (c != u'"')
                champ.append(c);
            else if (i + 1 < csv.size() && csv[i + 1] == u'"')
                champ.append(csv[++i]);
            else
                cite = false;
        } else if (c == u'"') {
            // A quote opens a quoted part anywhere in a field, not only at its start.
            cite = true;
        } else if (c == u';') {
            champs.append(std::exchange(champ, {}));
        } else if (c == u'\n' || c == u'\r') {
            // CR LF is taken as one line end, not two.
            if (c == u'\r' && i + 1 < csv.size() && csv[i + 1] == u'\n') ++i;
            champs.append(std::exchange(champ, {}));
            lignes.append(std::exchange(champs, {}));
        } else {
            champ.append(c);
        }
    }
    return lignes;
}

// Roles are read from the text column's index.
QVariant Role(const ListeEvenements& l, int row, ListeEvenements::Role role)
{
    return l.index(row, ListeEvenements::ColTexte).data(role);
}

} // namespace

// m_ref is noon on the day before the spring forward, so delays across 29 March must still count
// whole days.
class TstListe : public QObject
{
    Q_OBJECT
    TestSupport::ScopedEnv m_tz{"TZ", "Europe/Paris"};
    const QDateTime m_ref = midi(2026, 3, 28); // the day before a spring forward

private Q_SLOTS:
    void remplir();
    void listeVide();
    void tri_data();
    void tri();
    void triDescendantInverseLesEgalites();
    void delaiDesGardesAnciens();
    void marqueEtGardes();
    void memEvnmtImp_listeVideNeChangeRien();
    void memEvnmtImp_dateIllisible();
    void dateTexte_data();
    void dateTexte();
    void exportTexte();
    void exportCsv_data();
    void exportCsv();
    void triLineaireEtTriParComparaison();
    void triTexteLongueListe_data();
    void triTexteLongueListe();
    void triEnAttenteDepasse();
    void exportEnMorceaux();
    void exportEnParallele();
    void valeurs_data();
    void valeurs();
    void fichiersDesLignes();
    void champsDesLignes();
};

void TstListe::remplir()
{
    ListeEvenements l;
    l.resetListe();
    // The delays -400, 1, 0 and 1 sort ascending by delay, with ties in insertion order: kept, c,
    // then b before d. Only result 0 is kept, and it is marked.
    l.remplirModele(resultatsDe({"kept", "b", "c", "d"}, {-400, 1, 0, 1}, m_ref, 0), m_ref);
    QCOMPARE(l.rowCount(), 4);
    QCOMPARE(l.columnCount(), 3);
    QCOMPARE(Colonne(l, 2), QStringList({"kept", "c", "b", "d"}));
    QCOMPARE(Colonne(l, 1), QStringList({"-400", "0", "1", "1"}));
    QCOMPARE(Colonne(l, 0), QStringList({u"✓"_qs, "", "", ""}));
    QList<qint64> numeros;
    for (int r = 0; r < l.rowCount(); ++r)
        numeros.append(Role(l, r, ListeEvenements::RoleNumero).toLongLong());
    // RoleNumero is each row's index in the results, so the sort's moves can be seen: 0, 2, 1, 3.
    QCOMPARE(numeros, QList<qint64>({0, 2, 1, 3}));
    // Row 2 is b, whose date lies one day after ref, across the short day.
    QCOMPARE(Role(l, 2, ListeEvenements::RoleDate).toDateTime(),
             QDateTime(QDate(2026, 3, 29), QTime(12, 0)));
    QCOMPARE(Role(l, 2, ListeEvenements::RoleIdPers).toString(), QStringLiteral("#"));
    // Column 3 lies past the three columns and gives an empty string.
    QCOMPARE(l.cellule(2, 3), QString());
    QCOMPARE(l.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Délai"));
    QCOMPARE(l.data(l.index(0, 1), Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));
}

// A descending text sort is set before the reset. After the reset and an empty fill, the sort is
// back on the delay, ascending.
void TstListe::listeVide()
{
    ListeEvenements l;
    l.sort(2, Qt::DescendingOrder);
    QSignalSpy tri(&l, &ListeEvenements::triChange);
    l.resetListe();
    l.remplirModele({}, m_ref);
    QCOMPARE(l.rowCount(), 0);
    QCOMPARE(l.sortColumn(), 1);
    QCOMPARE(l.sortOrder(), Qt::AscendingOrder);
    // The reset and the fill together emit exactly one triChange.
    QCOMPARE(tri.size(), 1);
}

void TstListe::tri_data()
{
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QStringList>("ordre"); // texts in display order
    // Insertion order: a (kept, +5), B (+2), c (+2), b (0).
    QTest::newRow("kept mark: empty before the mark, then insertion order")
        << 0 << QStringList({"B", "c", "b", "a"});
    // B and c both have delay 2 and keep insertion order.
    QTest::newRow("delay, ties by insertion") << 1 << QStringList({"b", "B", "c", "a"});
    // B and b tie once case is ignored, and B was inserted first.
    QTest::newRow("text, case ignored, ties by insertion")
        << 2 << QStringList({"a", "B", "b", "c"});
}

// Every column is sorted ascending, and one triChange signal is expected for the sort.
void TstListe::tri()
{
    QFETCH(int, colonne);
    QFETCH(QStringList, ordre);
    ListeEvenements l;
    l.resetListe();
    l.remplirModele(resultatsDe({"a", "B", "c", "b"}, {5, 2, 2, 0}, m_ref, 0), m_ref);
    const QPersistentModelIndex suivi(l.index(3, 2)); // "a" after the delay sort
    QSignalSpy tri(&l, &ListeEvenements::triChange);
    l.sort(colonne, Qt::AscendingOrder);
    QCOMPARE(Colonne(l, 2), ordre);
    QCOMPARE(tri.size(), 1);
    // The persistent index follows "a" through the sort, so the model moves its indexes along with
    // the rows.
    QCOMPARE(l.data(suivi).toString(), QStringLiteral("a"));
    // comparerLignes returns -1 for every pair of neighbours, so ties broken by insertion make the
    // order strict.
    for (int r = 0; r + 1 < l.rowCount(); ++r)
        QCOMPARE(l.comparerLignes(r, r + 1, colonne), -1);
}

// A descending sort reverses the whole order, ties included, so "second" comes before "first".
void TstListe::triDescendantInverseLesEgalites()
{
    ListeEvenements l;
    l.resetListe();
    l.remplirModele(resultatsDe({"first", "second", "later"}, {3, 3, 9}, m_ref), m_ref);
    QCOMPARE(Colonne(l, 2), QStringList({"first", "second", "later"}));
    l.sort(1, Qt::DescendingOrder);
    QCOMPARE(Colonne(l, 2), QStringList({"later", "second", "first"}));
    // The reset puts the sort back on the delay column.
    l.resetListe();
    QCOMPARE(l.sortColumn(), 1);
}

void TstListe::delaiDesGardesAnciens()
{
    // A kept event keeps its date: delay -400 after more than a year, and a
    // moment that is not noon is rounded to the nearest day.
    ListeEvenements l;
    ResultatsRecherche r;
    r.evenmt = {"old", "evening"};
    // 2025-02-21 is 400 days before ref. 23:00 on the 29th is a day and eleven hours after ref on
    // the clock, and the nearest whole day is 1.
    r.eveDate = {midi(2025, 2, 21), QDateTime(QDate(2026, 3, 29), QTime(23, 0))};
    r.eveIDpers = {"#", "#"};
    // derEltImp 1 marks both results as kept.
    r.derEltImp = 1;
    l.remplirModele(r, m_ref);
    QCOMPARE(Colonne(l, 1), QStringList({"-400", "1"}));
}

void TstListe::marqueEtGardes()
{
    TestSupport::BeepRecorder bips;
    ListeEvenements l;
    l.remplirModele(resultatsDe({"a", "b", "c"}, {0, 1, 2}, m_ref), m_ref);
    QSignalSpy change(&l, &QAbstractItemModel::dataChanged);
    // Toggling a valid row returns true and emits one dataChanged. Row 1 is toggled twice, so only
    // rows 2 and 0, c and a, end up marked.
    QVERIFY(l.basculerGarde(2));
    QVERIFY(l.basculerGarde(0));
    QVERIFY(l.basculerGarde(1));
    QVERIFY(l.basculerGarde(1));
    QCOMPARE(change.size(), 4);
    // Rows past either end are refused with false.
    QVERIFY(!l.basculerGarde(3));
    QVERIFY(!l.basculerGarde(-1));
    QCOMPARE(bips.beeps, 0); // the model tells nobody: the window beeps

    l.sort(1, Qt::DescendingOrder); // display order: c, b, a
    EvenementsImportants g;
    // garderMarques takes the last row to scan, and it gathers the marked rows in display order:
    // c, then a.
    l.garderMarques(l.rowCount() - 1, g);
    QCOMPARE(g.evnmtImp, QStringList({"c", "a"}));
    // c's date is ref plus 2 days and a's is ref itself. The dates are kept as they were, not
    // moved.
    QCOMPARE(g.evDatImp, QList<QDateTime>({midi(2026, 3, 30), midi(2026, 3, 28)}));
    QCOMPARE(g.evIDpersImp, QStringList({"#", "#"}));

    // The kept events come back first, marked, whatever the window.
    const FenetreRecherche f = Fenetre(QDate(2026, 6, 1), 0, 0);
    ListeEvenements suivante;
    suivante.remplirModele(executer(f, {"1/6 today"}, {}, g), f.laDateThr);
    QCOMPARE(Colonne(suivante, 0), QStringList({u"✓"_qs, u"✓"_qs, ""}));
    QCOMPARE(Colonne(suivante, 2), QStringList({"a", "c", "1/6 today"}));
    // From 28 and 30 March to 1 June is 65 and 63 days back. Sorted by delay, the kept rows come
    // first here.
    QCOMPARE(Colonne(suivante, 1), QStringList({"-65", "-63", "0"}));

    // Nothing marked any more: no kept events remain.
    suivante.basculerGarde(0);
    suivante.basculerGarde(1);
    suivante.garderMarques(suivante.rowCount() - 1, g);
    QVERIFY(g.isEmpty());
}

// On an empty list the last row is -1, and the kept events passed in stay as they were.
void TstListe::memEvnmtImp_listeVideNeChangeRien()
{
    EvenementsImportants g;
    g.evnmtImp = {"k"};
    g.evDatImp = {m_ref};
    g.evIDpersImp = {"#"};
    ListeEvenements l;
    l.garderMarques(l.rowCount() - 1, g);
    QCOMPARE(g.size(), 1);
}

// A kept row with an invalid date raises exactly one alert, whose text names the routine and the
// empty date text.
void TstListe::memEvnmtImp_dateIllisible()
{
    TestSupport::AlertRecorder alertes;
    TestSupport::FixedClock horloge(QDateTime(QDate(2026, 3, 28), QTime(9, 41)));
    ListeEvenements l;
    ResultatsRecherche r;
    r.evenmt = {"no date"};
    r.eveDate = {QDateTime()};
    r.eveIDpers = {"#"};
    r.derEltImp = 0;
    l.remplirModele(r, m_ref);
    EvenementsImportants g;
    l.garderMarques(0, g);
    QCOMPARE(alertes.alertes.size(), 1);
    QVERIFY(alertes.alertes.first().contains(u"MemEvnmtImp, vTtVar = ''"));
    // The invalid date is replaced by the moment the FixedClock holds, 09:41 on 28 March.
    QCOMPARE(g.evDatImp, QList<QDateTime>({QDateTime(QDate(2026, 3, 28), QTime(9, 41))}));
}

// The text form is exactly "yyyy-MM-dd HH:mm:ss". Anything else gives an invalid date: a missing
// day, hour 24, letters, a short form, or a T separator.
void TstListe::dateTexte_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QDateTime>("date");
    QTest::newRow("noon") << "2027-02-14 12:00:00" << midi(2027, 2, 14);
    // The year 999 is written on four digits with a leading zero.
    QTest::newRow("padding") << "0999-01-02 03:04:05"
                             << QDateTime(QDate(999, 1, 2), QTime(3, 4, 5));
    QTest::newRow("bad day") << "2027-02-30 12:00:00" << QDateTime();
    QTest::newRow("bad hour") << "2027-02-14 24:00:00" << QDateTime();
    QTest::newRow("letters") << "abcd-02-14 12:00:00" << QDateTime();
    QTest::newRow("short") << "2027-02-14 12:00" << QDateTime();
    QTest::newRow("ISO T") << "2027-02-14T12:00:00" << QDateTime();
    // 02:30 on 29 March 2026 does not exist in Paris, so it must not read as a date.
    QTest::newRow("in the spring-forward gap") << "2026-03-29 02:30:00" << QDateTime();
}

// Each valid text must also come back unchanged from its date.
void TstListe::dateTexte()
{
    QFETCH(QString, texte);
    QFETCH(QDateTime, date);
    QCOMPARE(texteVersDate(texte), date);
    if (date.isValid()) QCOMPARE(dateVersTexte(date), texte);
}

// Each line holds the delay, the text's parts split at no-break spaces, the date, the identifier,
// the result number, and a final separator. The mark is not written.
void TstListe::exportTexte()
{
    ListeEvenements l;
    ResultatsRecherche r;
    r.evenmt = {QStringLiteral("T1\u00A0T2"), QStringLiteral("a;b")};
    r.eveDate = {midi(2026, 3, 29), m_ref};
    r.eveIDpers = {"P", "#"};
    r.derEltImp = 0;
    l.remplirModele(r, m_ref);
    // "a;b" has delay 0 and comes first, quoted because it holds the separator. Its number is 1,
    // its index in the results.
    QCOMPARE(texteExport("Header", l, SeparateurCsv),
             QStringLiteral("Header\n0;\"a;b\";2026-03-28 12:00:00;#;1;\n"
                            "1;T1;T2;2026-03-29 12:00:00;P;0;\n"));
    // Section 2 is the third line, the second row. With tabs as separators, nothing is quoted.
    QCOMPARE(texteExport("H", l, SeparateurTxt).section(u'\n', 2, 2),
             QStringLiteral("1\tT1\tT2\t2026-03-29 12:00:00\tP\t0\t"));
    ListeEvenements vide;
    // An empty list still writes its header line.
    QCOMPARE(texteExport("Only", vide, SeparateurTxt), QStringLiteral("Only\n"));
}

void TstListe::exportCsv_data()
{
    QTest::addColumn<QString>("texte");      // a row's text, parts joined by no-break spaces
    QTest::addColumn<QStringList>("champs"); // the fields a CSV reader finds for it
    QTest::addColumn<QString>("ecrit");      // how the text's fields are written
    // EspaceInsec splits a row's text into separate fields in the export.
    const QString nb(EspaceInsec);
    QTest::newRow("simple") << u"14/12 Repas"_qs << QStringList{u"14/12 Repas"_qs}
                            << u"14/12 Repas"_qs;
    // The separator and the quotes force quoting, and each inner quote is doubled.
    QTest::newRow("point-virgule et guillemets")
        << u"14/12 Repas; apéro \"chez Zoé\", 20h"_qs
        << QStringList{u"14/12 Repas; apéro \"chez Zoé\", 20h"_qs}
        << u"\"14/12 Repas; apéro \"\"chez Zoé\"\", 20h\""_qs;
    QTest::newRow("guillemet seul")
        << u"1/1 12\" pizza"_qs << QStringList{u"1/1 12\" pizza"_qs} << u"\"1/1 12\"\" pizza\""_qs;
    // A leading or trailing space is quoted too, so a spreadsheet keeps it.
    QTest::newRow("espace en tête")
        << u" 1/1 x"_qs << QStringList{u" 1/1 x"_qs} << u"\" 1/1 x\""_qs;
    QTest::newRow("espace en fin") << u"1/1 x "_qs << QStringList{u"1/1 x "_qs} << u"\"1/1 x \""_qs;
    QTest::newRow("fin de ligne") << u"1/1 a\nb"_qs << QStringList{u"1/1 a\nb"_qs}
                                  << u"\"1/1 a\nb\""_qs;
    QTest::newRow("retour chariot")
        << u"1/1 a\rb"_qs << QStringList{u"1/1 a\rb"_qs} << u"\"1/1 a\rb\""_qs;
    // Only the part that holds the separator is quoted.
    QTest::newRow("parties, une seule citée")
        << u"1/1"_qs + nb + u"Anne"_qs + nb + u"Roux; fille"_qs + nb + u"<a@x.fr>"_qs
        << QStringList{u"1/1"_qs, u"Anne"_qs, u"Roux; fille"_qs, u"<a@x.fr>"_qs}
        << u"1/1;Anne;\"Roux; fille\";<a@x.fr>"_qs;
    // Two no-break spaces in a row leave an empty field between them.
    QTest::newRow("partie vide") << u"1/1"_qs + nb + nb + u"x"_qs
                                 << QStringList{u"1/1"_qs, QString(), u"x"_qs} << u"1/1;;x"_qs;
    // A comma alone does not force quoting.
    QTest::newRow("virgule seule")
        << u"1/1 a, b"_qs << QStringList{u"1/1 a, b"_qs} << u"1/1 a, b"_qs;
}

void TstListe::exportCsv()
{
    // Fields as RFC 4180 writes them with ";": a spreadsheet finds each
    // row's cells, and each part of its text, whole.
    QFETCH(QString, texte);
    QFETCH(QStringList, champs);
    QFETCH(QString, ecrit);
    // The identifier holds a separator and quotes, so it must be quoted as well.
    ResultatsRecherche r = resultatsDe({texte}, {0}, m_ref);
    r.eveIDpers = {u"id; \"x\""_qs};
    ListeEvenements l;
    l.remplirModele(r, m_ref);
    // The header also holds a separator and quotes, and the lines end in CR LF.
    const QString csv = texteExport(u"Du 1; au \"2\""_qs, l, SeparateurCsv, u"\r\n");
    const QList<QStringList> lu = lireCsv(csv);
    QCOMPARE(lu.size(), 2);
    QCOMPARE(lu[0], QStringList{u"Du 1; au \"2\""_qs});
    // The row's fields are the delay 0, the text's parts, the date, the identifier, the number 0,
    // and an empty field after the final separator.
    const QStringList attendus =
        QStringList{u"0"_qs} + champs +
        QStringList{u"2026-03-28 12:00:00"_qs, u"id; \"x\""_qs, u"0"_qs, QString()};
    QCOMPARE(lu[1], attendus);
    // Checks the raw written form, not only what a CSV reader makes of it.
    QVERIFY2(csv.contains(u";"_qs + ecrit + u";2026-03-28"_qs), qPrintable(csv));
    // Tab-separated, nothing is quoted.
    const QString tsv = texteExport(u"H"_qs, l, SeparateurTxt);
    // Field 0 of the whole text is "H\n0", so fields 1 to n are the text's parts, joined by tabs
    // just as given.
    QCOMPARE(tsv.section(u'\t', 1, champs.size()), champs.join(u'\t'));
}

void TstListe::triLineaireEtTriParComparaison()
{
    // Many ties (linear sort on a fresh list), then the same rows re-sorted
    // from another order (comparison sort): one and the same order.
    QStringList textes;
    QList<int> jours;
    for (int i = 0; i < 3000; ++i) {
        textes.append(QStringLiteral("e%1").arg(i));
        // The delays run from -20 to 20, with about 73 rows on each, which gives many ties.
        jours.append((i * 7919) % 41 - 20);
    }
    ListeEvenements l;
    l.remplirModele(resultatsDe(textes, jours, m_ref), m_ref);
    const QStringList ordre = Colonne(l, 2);
    for (int r = 0; r + 1 < l.rowCount(); ++r)
        QCOMPARE(l.comparerLignes(r, r + 1, 1), -1);
    // Sorting by text first, then back by delay, must put every tie back in insertion order.
    l.sort(2);
    l.sort(1);
    QCOMPARE(Colonne(l, 2), ordre);
    l.sort(1, Qt::DescendingOrder);
    QStringList inverse = ordre;
    std::reverse(inverse.begin(), inverse.end());
    QCOMPARE(Colonne(l, 2), inverse);

    // Delays far apart (a very old kept event) take the comparison sort.
    ListeEvenements eparse;
    // b's delay of -400000 puts it first, and a and c tie on 3 in insertion order.
    eparse.remplirModele(resultatsDe({"a", "b", "c"}, {3, -400000, 3}, m_ref), m_ref);
    QCOMPARE(Colonne(eparse, 2), QStringList({"b", "a", "c"}));
}

// enFond chooses whether the texts are ordered on another thread when the list is filled.
void TstListe::triTexteLongueListe_data()
{
    QTest::addColumn<bool>("enFond");
    QTest::newRow("texts ordered at the first sort") << false;
    QTest::newRow("texts ordered on another thread at the fill") << true;
}

void TstListe::triTexteLongueListe()
{
    // A list long enough for its texts' order to be worked out once: equal
    // texts in other letter cases, accents, a surrogate pair, long shared
    // beginnings, a NUL, a second fill appended to the first. Each sort gives the row comparison's
    // order.
    QFETCH(bool, enFond);
    // The forms mix case, accents, a character outside the basic plane, long shared beginnings,
    // and a NUL.
    const QStringList formes = {"Fête %1",
                                "FÊTE %1",
                                "fete %1",
                                "🎂 %1",
                                "z%1",
                                "Z%1",
                                "14/2 Saint-Valentin à Paris, édition %1",
                                "14/2 SAINT-VALENTIN À PARIS, ÉDITION %1",
                                "14/2 Saint-Valentin à Paris 🎂 %1",
                                QString("Fête") + QChar(0) + "%1"};
    const auto resultats = [&](int debut, int nombre) {
        QStringList textes;
        QList<int> jours;
        for (int i = debut; i < debut + nombre; ++i) {
            // Texts repeat every 9970 rows, where both i modulo 10 and i modulo 997 come back.
            // Rows 0, 9970 and 19940 are all "Fête 0".
            textes.append(formes.at(i % formes.size()).arg(i % 997));
            // The delays run from -30 to 30.
            jours.append(i % 61 - 30);
        }
        return resultatsDe(textes, jours, m_ref);
    };
    ListeEvenements l;
    // The choice is made before the fill, which is when the ordering starts.
    l.ordonnerTextesEnFond(enFond);
    l.remplirModele(resultats(0, 25000), m_ref);
    const auto verifier = [&](Qt::SortOrder ordre) {
        l.sort(ListeEvenements::ColTexte, ordre);
        // Placed once the texts' order has come from the other thread.
        if (!QTest::qWaitFor([&] { return !l.triEnAttente(); })) return -2;
        // In descending order, each row must compare as after the next one, which is +1.
        const int sens = ordre == Qt::AscendingOrder ? -1 : 1;
        for (int r = 0; r + 1 < l.rowCount(); ++r)
            if (l.comparerLignes(r, r + 1, ListeEvenements::ColTexte) != sens) return r;
        return -1;
    };
    QCOMPARE(verifier(Qt::AscendingOrder), -1);
    QCOMPARE(verifier(Qt::DescendingOrder), -1);
    // The second fill appends 3000 rows, and they must join the text order worked out for the
    // first 25000.
    l.remplirModele(resultats(25000, 3000), m_ref);
    QCOMPARE(l.rowCount(), 28000);
    QCOMPARE(verifier(Qt::AscendingOrder), -1);
    // A delay sort in between must not spoil the next text sort.
    l.sort(ListeEvenements::ColDelai);
    QCOMPARE(verifier(Qt::DescendingOrder), -1);
}

void TstListe::triEnAttenteDepasse()
{
    // A sort on the text asked while the texts are still being ordered, then
    // one on the delay: the first must not apply when the order comes.
    QStringList textes;
    QList<int> jours;
    for (int i = 0; i < 40000; ++i) {
        // 7919 and 40000 share no factor, so the numbers are a permutation of 0 to 39999 and each
        // text appears once.
        textes.append(QStringLiteral("Texte %1").arg((i * 7919) % 40000));
        jours.append(i % 61 - 30);
    }
    // The texts' order is held back until both sorts are asked.
    RetenueRangs retenue;
    ListeEvenements l;
    l.ordonnerTextesEnFond(true);
    l.remplirModele(resultatsDe(textes, jours, m_ref), m_ref);
    // layoutChanged counts the sorts actually applied.
    QSignalSpy tris(&l, &QAbstractItemModel::layoutChanged);
    l.sort(ListeEvenements::ColTexte);
    // The text sort waits for the ordering from the other thread.
    QVERIFY(l.triEnAttente());
    // The delay sort applies at once and drops the pending text sort, so only one layout change
    // has happened so far.
    l.sort(ListeEvenements::ColDelai, Qt::DescendingOrder);
    QVERIFY(!l.triEnAttente());
    QCOMPARE(tris.size(), 1);
    // The same order again: both waits end together, the older first.
    l.sort(ListeEvenements::ColTexte, Qt::DescendingOrder);
    QVERIFY(l.triEnAttente());
    // Releases the held ordering, which lets both waits end.
    retenue.liberer();
    QTRY_VERIFY(!l.triEnAttente());
    QCOMPARE(tris.size(), 2);
    QCOMPARE(l.sortColumn(), int(ListeEvenements::ColTexte));
    // Texts compare digit by digit, not by value. "9999" is the longest run of nines below 40000,
    // so "Texte 9999" comes first in descending order.
    QCOMPARE(l.cellule(0, ListeEvenements::ColTexte), QStringLiteral("Texte 9999"));
}

void TstListe::exportEnMorceaux()
{
    QStringList textes;
    for (int i = 0; i < 2000; ++i)
        textes.append(QStringLiteral("event\u00A0%1 ").arg(i) + QString(40, u'x'));
    ListeEvenements l;
    l.remplirModele(resultatsDe(textes, QList<int>(textes.size(), 1), m_ref), m_ref);
    QString morceaux;
    int appels = 0;
    // The callback receives the export piece by piece, and the pieces are appended in the order
    // given.
    texteExport(QStringLiteral("H"), l, SeparateurCsv, u"\r\n", [&](QString& m) {
        ++appels;
        morceaux += m;
    });
    QVERIFY(appels > 1);
    const QString entier = texteExport(QStringLiteral("H"), l, SeparateurCsv, u"\r\n");
    QCOMPARE(morceaux, entier);
    // The header and 2000 rows give 2001 line ends.
    QCOMPARE(entier.count(u"\r\n"), 2001);
    // The no-break space in the last row's text becomes a separator, after its delay of 1.
    QVERIFY(entier.contains(u"\r\n1;event;1999 xxxx"));
}

void TstListe::exportEnParallele()
{
    // Rows written in blocks on several threads come out as the cells read
    // one by one say, in display order.
    TestSupport::FixedThreads fils(3);
    QStringList textes;
    QList<int> jours;
    for (int i = 0; i < 40000; ++i) {
        textes.append(QStringLiteral("event\u00A0%1").arg(i));
        // The delays run from -150 to 149.
        jours.append((i * 7919) % 300 - 150);
    }
    ListeEvenements l;
    // derEltImp 99 keeps the first 100 results, numbers 0 to 99.
    l.remplirModele(resultatsDe(textes, jours, m_ref, 99), m_ref);
    // Rows filled in blocks on several threads: each has its own event's
    // delay, number and mark.
    for (int r = 0; r < l.rowCount(); ++r) {
        // Each row is matched to its source through its number, not through its position.
        const int numero = Role(l, r, ListeEvenements::RoleNumero).toInt();
        QCOMPARE(l.cellule(r, ListeEvenements::ColDelai), QString::number(jours.at(numero)));
        QCOMPARE(l.cellule(r, ListeEvenements::ColTexte), textes.at(numero));
        QCOMPARE(l.estGarde(r), numero <= 99);
    }
    l.sort(ListeEvenements::ColTexte, Qt::DescendingOrder);
    QString attendu = QStringLiteral("H\r\n");
    for (int r = 0; r < l.rowCount(); ++r) {
        // The expected export is built from the cells alone. The delay, the text with its no-break
        // spaces turned into separators, the date text, the identifier, the number and a final
        // separator form each line. None of these texts needs quoting.
        attendu += l.cellule(r, ListeEvenements::ColDelai) + u';' +
                   l.cellule(r, ListeEvenements::ColTexte).replace(u'\u00A0', u';') + u';' +
                   dateVersTexte(Role(l, r, ListeEvenements::RoleDate).toDateTime()) + u';' +
                   Role(l, r, ListeEvenements::RoleIdPers).toString() + u';' +
                   Role(l, r, ListeEvenements::RoleNumero).toString() + QStringLiteral(";\r\n");
    }
    QCOMPARE(texteExport(QStringLiteral("H"), l, SeparateurCsv, u"\r\n"), attendu);
}

void TstListe::valeurs_data()
{
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("ordre");
    // One row per column and per direction.
    for (int c = 0; c < ListeEvenements::NbColonnes; ++c) {
        QTest::addRow("column %d ascending", c) << c << int(Qt::AscendingOrder);
        QTest::addRow("column %d descending", c) << c << int(Qt::DescendingOrder);
    }
}

// The values read for long outputs are the cells of each row, in display
// order, after any sort and with rows added by a second run.
void TstListe::valeurs()
{
    QFETCH(int, colonne);
    QFETCH(int, ordre);
    ListeEvenements l;
    // The second fill appends to the first, and both hold a kept result.
    l.remplirModele(resultatsDe({"kept", "b", "C", "a", "b2"}, {-3, 2, 0, 2, 5}, m_ref, 0), m_ref);
    l.remplirModele(resultatsDe({"later", "A2"}, {1, -1}, m_ref, 0), m_ref);
    l.sort(colonne, Qt::SortOrder(ordre));
    l.prevoir(-5, 100);
    for (int r = 0; r < l.rowCount(); ++r) {
        const ListeEvenements::ValeursLigne v = l.valeurs(r);
        // A kept row's mark must match the mark column's cell.
        QCOMPARE(v.garde ? ListeEvenements::marqueDe.toString() : QString(),
                 l.cellule(r, ListeEvenements::ColMarque));
        QCOMPARE(QString::number(v.delai), l.cellule(r, ListeEvenements::ColDelai));
        QCOMPARE(v.texte.toString(), l.cellule(r, ListeEvenements::ColTexte));
        QCOMPARE(v.date, Role(l, r, ListeEvenements::RoleDate).toDateTime());
        QCOMPARE(v.idPers.toString(), Role(l, r, ListeEvenements::RoleIdPers).toString());
        QCOMPARE(v.numero, Role(l, r, ListeEvenements::RoleNumero).toLongLong());
    }
}

// A row's card file follows the row through the sorts, and through a second
// fill that appends to the list.
void TstListe::fichiersDesLignes()
{
    ResultatsRecherche r = resultatsDe({"kept", "b", "c"}, {-3, 2, 0}, m_ref, 0);
    // noter ties a file to a result's index within its own fill, so index 1 of the second fill is
    // "d".
    r.fichiers.noter(2, QStringLiteral("/c/c.vcf"));
    r.fichiers.noter(0, QStringLiteral("/c/k.vcf"));
    ResultatsRecherche suite = resultatsDe({"a", "d"}, {1, -1}, m_ref);
    suite.fichiers.noter(1, QStringLiteral("/c/d.vcf"));
    ListeEvenements l;
    l.remplirModele(r, m_ref);
    l.remplirModele(suite, m_ref);
    const auto fichiers = [&l] {
        QStringList f;
        for (int row = 0; row < l.rowCount(); ++row)
            f.append(l.cellule(row, ListeEvenements::ColTexte) + u' ' + l.fichierCarte(row));
        return f;
    };
    // The display order is by delay: kept -3, d -1, c 0, a 1, b 2. Rows without a file show an
    // empty path.
    QStringList attendus{"kept /c/k.vcf", "d /c/d.vcf", "c /c/c.vcf", "a ", "b "};
    QCOMPARE(fichiers(), attendus);
    l.sort(ListeEvenements::ColTexte, Qt::DescendingOrder);
    // The texts are distinct and all lower case, so a plain descending string sort gives the
    // model's descending text order.
    std::sort(attendus.begin(), attendus.end(), std::greater<>());
    QCOMPARE(fichiers(), attendus);
}

// A contact row's fields follow the row, as its roles, through the sorts and
// through a second fill that appends to the list; a line has none.
void TstListe::champsDesLignes()
{
    const auto champs = [](const QString& nom, GenreDate genre) {
        ChampsContact c;
        c.nom = nom;
        c.adresse = nom.toLower() + u"@x.fr"_qs;
        c.telephone = u"06 "_qs + nom;
        c.genre = genre;
        return c;
    };
    ResultatsRecherche r = resultatsDe({"kept", "b", "c"}, {-3, 2, 0}, m_ref, 0);
    // Fields are noted by result index, as for the card files.
    r.champs.noter(2, champs(u"C"_qs, GenreDate::Deces));
    r.champs.noter(0, champs(u"K"_qs, GenreDate::Anniversaire));
    ResultatsRecherche suite = resultatsDe({"a", "d"}, {1, -1}, m_ref);
    suite.champs.noter(1, champs(u"D"_qs, GenreDate::Libelle));
    ListeEvenements l;
    l.remplirModele(r, m_ref);
    l.remplirModele(suite, m_ref);
    // Each row's text and roles; its fields as valeurs() gives them are the same.
    const auto lignes = [&l] {
        QStringList f;
        for (int row = 0; row < l.rowCount(); ++row) {
            QStringList roles{l.cellule(row, ListeEvenements::ColTexte)};
            for (const auto role : {ListeEvenements::RoleNom, ListeEvenements::RoleAdresse,
                                    ListeEvenements::RoleTelephone, ListeEvenements::RoleGenre})
                roles.append(Role(l, row, role).toString());
            const ChampsContact* c = l.champsContact(row);
            // Flags any row where valeurs() points elsewhere than champsContact(), or where the
            // name differs from RoleNom.
            if (c != l.valeurs(row).champs || (c ? c->nom : QString()) != roles.at(1))
                roles.append(u"(valeurs différentes)"_qs);
            f.append(roles.join(u' '));
        }
        return f;
    };
    // RoleGenre reads as the enum's number. A row with no fields shows three empty roles and -1,
    // which gives "a    -1".
    QStringList attendus{"kept K k@x.fr 06 K 0", "d D d@x.fr 06 D 2", "c C c@x.fr 06 C 3",
                         "a    -1", "b    -1"};
    QCOMPARE(lignes(), attendus);
    l.sort(ListeEvenements::ColTexte, Qt::DescendingOrder);
    std::sort(attendus.begin(), attendus.end(), std::greater<>());
    QCOMPARE(lignes(), attendus);
    // Rows out of range give no fields at all.
    QCOMPARE(l.champsContact(-1), nullptr);
    QCOMPARE(l.champsContact(l.rowCount()), nullptr);
}

QTEST_GUILESS_MAIN(TstListe)
#include "tst_liste.moc"
