// The build stamp is the date of the commit built, the same at every build.
#include "common/identite.h"

#include <QDateTime>
#include <QProcess>
#include <QTest>

// Checks that the build stamp matches the committer time of the last commit in the source tree.
class TstDateCompil : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dateDuCommit();
};

void TstDateCompil::dateDuCommit()
{
    // The test is skipped when SOURCE_DATE_EPOCH is set, because the stamp then follows that
    // variable and not the commit.
    if (qEnvironmentVariableIsSet("SOURCE_DATE_EPOCH")) QSKIP("the packager's date is in force");
    QProcess git;
    git.start(u"git"_qs, {u"-C"_qs, QStringLiteral(QUORISEL_SOURCES), u"log"_qs, u"-1"_qs,
                          u"--format=%ct"_qs});
    if (!git.waitForFinished() || git.exitCode() != 0) QSKIP("not built from a git checkout");
    // %ct gives the committer time in seconds since the epoch; trimmed drops git's trailing
    // newline before the number is parsed.
    const qint64 secondes = git.readAllStandardOutput().trimmed().toLongLong();
    const QDateTime commit = QDateTime::fromSecsSinceEpoch(secondes, Qt::UTC);
    // Date and time are joined by no-break spaces, so a commit time of 0 would read "1970-01-01
    // 00:00 UTC".
    QCOMPARE(Identite::buildStamp(), commit.toString(u"yyyy-MM-dd\u00A0HH:mm\u00A0'UTC'"_qs));
}

QTEST_GUILESS_MAIN(TstDateCompil)
#include "tst_date_compil.moc"
