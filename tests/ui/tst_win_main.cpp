#include "ui/main_window/win_main.h"

#include <QtTest>

class TestWinMain : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void identite();
};

void TestWinMain::identite()
{
    WinMain fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QCOMPARE(fenetre.windowTitle(), QStringLiteral("Quorisel"));
    QCOMPARE(fenetre.minimumSize(), QSize(600, 400));
    QCOMPARE(fenetre.size(), QSize(600, 600));
}

QTEST_MAIN(TestWinMain)
#include "tst_win_main.moc"
