// The kept events read back from the preferences' three parallel values.
#include "prefs/settings/evenements_gardes.h"
#include "tests/support/test_support.h"

#include <QTest>

class TstEvenementsGardes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void verifImportant();
};

void TstEvenementsGardes::verifImportant()
{
    TestSupport::BeepRecorder bips;
    TestSupport::FixedClock horloge(QDateTime(QDate(2026, 3, 28), QTime(9, 41)));
    EvenementsImportants g;
    ::verifImportant(g, {"a", "b", "c"}, {"2026-02-14 12:00:00", "garbage"}, {"#", "id", "#"});
    QCOMPARE(bips.beeps, 3);
    QCOMPARE(g.evnmtImp, QStringList({"a", "b"}));
    QCOMPARE(g.evIDpersImp, QStringList({"#", "id"}));
    // The unreadable date is replaced by the fixed clock's current time.
    QCOMPARE(g.evDatImp, QList<QDateTime>({QDateTime(QDate(2026, 2, 14), QTime(12, 0)),
                                           QDateTime(QDate(2026, 3, 28), QTime(9, 41))}));
    ::verifImportant(g, {"d"}, {"2027-01-01 12:00:00"}, {"#"});
    // Lists of equal length add no beep and are appended to the entries already kept, giving 3.
    QCOMPARE(bips.beeps, 3);
    QCOMPARE(g.size(), 3);
}

QTEST_GUILESS_MAIN(TstEvenementsGardes)
#include "tst_evenements_gardes.moc"
