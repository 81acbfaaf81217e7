// The Preferences' row of the name days on real widgets: the tables offered,
// a missing one disabled with the package named, the default and what is stored.
#include "engine/namedays/table_fetes.h"
#include "l10n/localisation.h"
#include "prefs/window/rang_fetes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

class TstRangFetes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row sets the default locale; putting back the C locale keeps it from carrying over into
    // the next row.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void choix_data();
    void choix();
};

void TstRangFetes::choix_data()
{
    QTest::addColumn<QStringList>("installees"); // the tables' codes
    QTest::addColumn<QString>("code");           // the setting
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("montre"); // the code shown
    QTest::addColumn<QString>("choisi"); // the code the user picks, "" for none
    QTest::addColumn<QString>("stocke");
    const QLocale fr(QLocale::French, QLocale::France);
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    const QStringList deux{"fr", "hu"};
    // No code set: a French locale shows the French table but stores nothing, so the choice stays
    // unmade.
    QTest::newRow("not chosen, French locale: French, kept unchosen") << deux << "" << fr << "fr"
                                                                      << ""
                                                                      << "";
    // In a locale with no table of its own, nothing set shows "none".
    QTest::newRow("not chosen, Dutch locale: none") << deux << "" << nl << "none"
                                                    << ""
                                                    << "";
    QTest::newRow("not chosen, the user picks Hungarian") << deux << "" << fr << "fr"
                                                          << "hu"
                                                          << "hu";
    QTest::newRow("French, the user picks none") << deux << "fr" << nl << "fr"
                                                 << "none"
                                                 << "none";
    // The stored code survives being shown as "none" because its table is missing.
    QTest::newRow("Hungarian not installed: none shown, the choice kept")
        << QStringList{"fr"} << "hu" << nl << "none"
        << ""
        << "hu";
    // The French table missing in a French locale: "none" shown, nothing stored.
    QTest::newRow("French not installed in a French locale")
        << QStringList{"hu"} << "" << fr << "none"
        << ""
        << "";
}

void TstRangFetes::choix()
{
    QFETCH(QStringList, installees);
    QFETCH(QString, code);
    QFETCH(QLocale, locale);
    QFETCH(QString, montre);
    QFETCH(QString, choisi);
    QFETCH(QString, stocke);
    QLocale::setDefault(locale);
    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    // Each installed table is a one-line file written where CheminTableFetes puts it under the
    // temporary root; TableFetesDuCode is dereferenced, so every code in a row must be one it
    // knows.
    for (const QString& c : installees) {
        const QString chemin = CheminTableFetes(*TableFetesDuCode(c), racine.path());
        QVERIFY(QDir().mkpath(QFileInfo(chemin).absolutePath()));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("01/31\tBonne fête aux Jean !\n");
    }
    QWidget fenetre;
    // The row builds its widgets inside fenetre and looks for tables under the temporary root;
    // definir loads the setting before the window shows.
    RangFetes rang(&fenetre, racine.path());
    rang.definir(code);
    fenetre.show();
    QComboBox* menu = fenetre.findChild<QComboBox*>(QStringLiteral("PopupFetes"));
    QVERIFY(menu);
    // All three entries are offered whether or not their tables are installed.
    QCOMPARE(menu->count(), 3);
    QCOMPARE(menu->itemText(0), Localisation::Pref_FetesAucune());
    QCOMPARE(menu->itemText(1), Localisation::Pref_FetesFrancaises());
    QCOMPARE(menu->itemText(2), Localisation::Pref_FetesHongroises());
    QCOMPARE(menu->currentData().toString(), montre);
    // A table that is not installed cannot be chosen; its tooltip names the package.
    const auto* modele = qobject_cast<const QStandardItemModel*>(menu->model());
    for (int i = 1; i < menu->count(); ++i) {
        const bool installee = installees.contains(menu->itemData(i).toString());
        QCOMPARE(modele->item(i)->isEnabled(), installee);
        // Only a missing table's tooltip names the package, in curly quotes.
        QCOMPARE(menu->itemData(i, Qt::ToolTipRole).toString().contains(u"“calendar”"), !installee);
    }
    if (!choisi.isEmpty()) {
        menu->setFocus();
        // Down/Up through the menu as the keyboard does: disabled rows are passed over.
        while (menu->currentData().toString() != choisi && menu->currentIndex() < menu->count() - 1)
            QTest::keyClick(menu, Qt::Key_Down);
        while (menu->currentData().toString() != choisi && menu->currentIndex() > 0)
            QTest::keyClick(menu, Qt::Key_Up);
        QCOMPARE(menu->currentData().toString(), choisi);
    }
    // stocke() is the code the row would save: the choice picked, or the earlier setting when
    // nothing was picked.
    QCOMPARE(rang.stocke(), stocke);
}

QTEST_MAIN(TstRangFetes)
#include "tst_rang_fetes.moc"
