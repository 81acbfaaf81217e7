// One copy per account: the first serves, a later one hands its request over.
#include "common/bureau/instance_unique.h"
#include "tests/support/sur_fil.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstring>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

// The running copy, on a thread of its own so that a launch on the test's
// thread can wait for its answer.
class CopieEnCours
{
public:
    explicit CopieEnCours(const QString& dossier)
    {
        m_contexte.moveToThread(&m_thread);
        m_thread.start();
        sur([this, dossier] {
            m_instance = std::make_unique<InstanceUnique>(dossier);
            m_role = m_instance->demarrer({});
            QObject::connect(m_instance.get(), &InstanceUnique::demandeRecue,
                             [this](const QStringList& d) { m_recues.append(d); });
        });
    }
    ~CopieEnCours()
    {
        sur([this] { m_instance.reset(); });
        m_thread.quit();
        m_thread.wait();
    }
    InstanceUnique::Role role() const { return m_role; }
    QList<QStringList> recues()
    {
        QList<QStringList> r;
        sur([&] { r = m_recues; });
        return r;
    }

private:
    template <typename F> void sur(F f) { TestSupport::surFil(m_contexte, f); }

    QThread m_thread;
    QObject m_contexte; // lives on m_thread: what runs there is queued to it
    std::unique_ptr<InstanceUnique> m_instance;
    InstanceUnique::Role m_role = InstanceUnique::Role::Echec;
    QList<QStringList> m_recues;
};

} // namespace

class TstInstanceUnique : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void secondeCopieTransmetEtFinit();
    void copieArreteeLaissePlace();
    void verrouDUnProcessusMort();
    void verrouSansReponse();
    void verrouQuePersonneNeTient_data();
    void verrouQuePersonneNeTient();
    void dossierAuCheminLong_data();
    void dossierAuCheminLong();
    void demandeBornee_data();
    void demandeBornee();
};

void TstInstanceUnique::secondeCopieTransmetEtFinit()
{
    QTemporaryDir dossier;
    CopieEnCours premiere(dossier.path());
    QCOMPARE(premiere.role(), InstanceUnique::Role::Premiere);

    InstanceUnique seconde(dossier.path());
    QCOMPARE(seconde.demarrer({QStringLiteral("--notify"), QStringLiteral("é\ttab")}),
             InstanceUnique::Role::Transmise);
    InstanceUnique troisieme(dossier.path());
    QCOMPARE(troisieme.demarrer({}), InstanceUnique::Role::Transmise);
    QTRY_COMPARE(premiere.recues().size(), 2);
    QCOMPARE(premiere.recues().at(0), (QStringList{u"--notify"_qs, u"é\ttab"_qs}));
    QCOMPARE(premiere.recues().at(1), QStringList());
}

void TstInstanceUnique::copieArreteeLaissePlace()
{
    QTemporaryDir dossier;
    {
        CopieEnCours premiere(dossier.path());
        QCOMPARE(premiere.role(), InstanceUnique::Role::Premiere);
    }
    InstanceUnique suivante(dossier.path());
    QCOMPARE(suivante.demarrer({}, 200), InstanceUnique::Role::Premiere);
}

// A copy that crashed left its lock and its socket: the next one runs.
void TstInstanceUnique::verrouDUnProcessusMort()
{
    QTemporaryDir dossier;
    QFile verrou(dossier.filePath(u"fr.sarnik.Quorisel.lock"_qs));
    QVERIFY(verrou.open(QIODevice::WriteOnly));
    // QLockFile's own format: pid, application name, host name.
    verrou.write("999999\nquorisel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    verrou.close();
    // Its socket, bound and never unlinked, as a crash leaves it.
    const QByteArray chemin = QFile::encodeName(dossier.filePath(u"fr.sarnik.Quorisel.socket"_qs));
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, chemin.constData(), size_t(chemin.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0);
    ::close(fd);

    InstanceUnique instance(dossier.path());
    QCOMPARE(instance.demarrer({}, 500), InstanceUnique::Role::Premiere);
}

// A live holder that never answers: the launch gives up instead of running a
// second copy.
void TstInstanceUnique::verrouSansReponse()
{
    QTemporaryDir dossier;
    QLockFile verrou(dossier.filePath(u"fr.sarnik.Quorisel.lock"_qs));
    QVERIFY(verrou.tryLock());
    InstanceUnique instance(dossier.path());
    QCOMPARE(instance.demarrer({}, 300), InstanceUnique::Role::Echec);
}

// A lock file nobody holds is taken, whatever it holds and whatever its
// permissions; the lock taken is then a real one.
void TstInstanceUnique::verrouQuePersonneNeTient_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<int>("permissions"); // octal; -1: as made
    QTest::newRow("vide") << QByteArray() << -1;
    QTest::newRow("octets quelconques") << QByteArray("\x00\xff garbage\n\n\n") << -1;
    // QLockFile's format, naming a process that runs: this one.
    QTest::newRow("processus vivant") << QByteArray::number(QCoreApplication::applicationPid()) +
                                             '\n' + QCoreApplication::applicationName().toUtf8() +
                                             '\n' + QSysInfo::machineHostName().toUtf8() + "\n"
                                      << -1;
    QTest::newRow("lecture seule") << QByteArray("garbage") << 0444;
    QTest::newRow("sans aucun droit") << QByteArray("garbage") << 0;
}

void TstInstanceUnique::verrouQuePersonneNeTient()
{
    QFETCH(QByteArray, contenu);
    QFETCH(int, permissions);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(u"fr.sarnik.Quorisel.lock"_qs);
    QFile verrou(chemin);
    QVERIFY(verrou.open(QIODevice::WriteOnly));
    verrou.write(contenu);
    verrou.close();
    if (permissions >= 0)
        QVERIFY(::chmod(QFile::encodeName(chemin).constData(), mode_t(permissions)) == 0);

    CopieEnCours premiere(dossier.path());
    QCOMPARE(premiere.role(), InstanceUnique::Role::Premiere);
    InstanceUnique seconde(dossier.path());
    QCOMPARE(seconde.demarrer({u"--notify"_qs}, 2000), InstanceUnique::Role::Transmise);
    QTRY_COMPARE(premiere.recues(), QList<QStringList>{{u"--notify"_qs}});
}

// A runtime folder whose socket path does not fit in a local socket's
// address (107 bytes): the copies still find each other.
void TstInstanceUnique::dossierAuCheminLong_data()
{
    QTest::addColumn<int>("longueur"); // of the folder's path
    for (int longueur : {78, 79, 80, 81, 82, 90, 200})
        QTest::addRow("%d", longueur) << longueur;
}

void TstInstanceUnique::dossierAuCheminLong()
{
    QFETCH(int, longueur);
    QTemporaryDir racine;
    QString chemin = racine.path();
    QVERIFY(chemin.size() + 2 <= longueur);
    while (chemin.size() < longueur)
        chemin += u'/' + QString(std::min<qsizetype>(longueur - chemin.size() - 1, 40), u'd');
    QCOMPARE(chemin.size(), longueur);
    QVERIFY(QDir().mkpath(chemin));

    CopieEnCours premiere(chemin);
    QCOMPARE(premiere.role(), InstanceUnique::Role::Premiere);
    InstanceUnique seconde(chemin);
    QCOMPARE(seconde.demarrer({u"--notify"_qs}, 2000), InstanceUnique::Role::Transmise);
    QTRY_COMPARE(premiere.recues(), QList<QStringList>{{u"--notify"_qs}});
    // The socket is in the folder, where the manual page says it is.
    QCOMPARE(seconde.cheminSocket(), chemin + u"/fr.sarnik.Quorisel.socket"_qs);
    QVERIFY(QFileInfo::exists(seconde.cheminSocket()));
}

// A request up to the limit is taken; a peer that sends more without a line
// end is dropped, and the copy goes on serving the others.
void TstInstanceUnique::demandeBornee_data()
{
    QTest::addColumn<qint64>("taille"); // of the message, line end included
    QTest::addColumn<bool>("prise");
    QTest::newRow("à la limite") << InstanceUnique::TailleMaxDemande << true;
    QTest::newRow("un octet de trop") << InstanceUnique::TailleMaxDemande + 1 << false;
    QTest::newRow("16 Mio sans fin de ligne") << (qint64(16) << 20) << false;
}

void TstInstanceUnique::demandeBornee()
{
    QFETCH(qint64, taille);
    QFETCH(bool, prise);
    QTemporaryDir dossier;
    CopieEnCours premiere(dossier.path());
    QCOMPARE(premiere.role(), InstanceUnique::Role::Premiere);
    QLocalSocket pair;
    pair.connectToServer(dossier.filePath(u"fr.sarnik.Quorisel.socket"_qs));
    QVERIFY(pair.waitForConnected(2000));
    QByteArray message(taille - 1, 'a');
    message += prise ? '\n' : 'a';
    pair.write(message);
    // Until the copy answers, or drops this peer.
    QVERIFY(QTest::qWaitFor(
        [&] {
            if (pair.state() == QLocalSocket::ConnectedState) pair.waitForBytesWritten(10);
            return pair.state() != QLocalSocket::ConnectedState || pair.canReadLine();
        },
        20000));
    QCOMPARE(pair.canReadLine(), prise);
    QTRY_COMPARE(premiere.recues().size(), prise ? 1 : 0);
    if (prise) QCOMPARE(premiere.recues().first(), QStringList{QString(taille - 1, u'a')});

    InstanceUnique suivante(dossier.path());
    QCOMPARE(suivante.demarrer({u"--notify"_qs}, 2000), InstanceUnique::Role::Transmise);
    QTRY_COMPARE(premiere.recues().size(), prise ? 2 : 1);
}

QTEST_GUILESS_MAIN(TstInstanceUnique)
#include "tst_instance_unique.moc"
