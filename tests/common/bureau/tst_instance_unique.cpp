// One copy per account: the first serves, a later one hands its request over.
#include "common/bureau/instance_unique.h"
#include "tests/support/sur_fil.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstring>
#include <memory>

#include <sys/socket.h>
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
        Sur([this, dossier] {
            m_instance = std::make_unique<InstanceUnique>(dossier);
            m_role = m_instance->Demarrer({});
            QObject::connect(m_instance.get(), &InstanceUnique::demandeRecue,
                             [this](const QStringList& d) { m_recues.append(d); });
        });
    }
    ~CopieEnCours()
    {
        Sur([this] { m_instance.reset(); });
        m_thread.quit();
        m_thread.wait();
    }
    InstanceUnique::Role role() const { return m_role; }
    QList<QStringList> recues()
    {
        QList<QStringList> r;
        Sur([&] { r = m_recues; });
        return r;
    }

private:
    template <typename F> void Sur(F f) { TestSupport::SurFil(m_contexte, f); }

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
};

void TstInstanceUnique::secondeCopieTransmetEtFinit()
{
    QTemporaryDir dossier;
    CopieEnCours premiere(dossier.path());
    QCOMPARE(premiere.role(), InstanceUnique::Role::Premiere);

    InstanceUnique seconde(dossier.path());
    QCOMPARE(seconde.Demarrer({QStringLiteral("--notify"), QStringLiteral("é\ttab")}),
             InstanceUnique::Role::Transmise);
    InstanceUnique troisieme(dossier.path());
    QCOMPARE(troisieme.Demarrer({}), InstanceUnique::Role::Transmise);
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
    QCOMPARE(suivante.Demarrer({}, 200), InstanceUnique::Role::Premiere);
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
    QCOMPARE(instance.Demarrer({}, 500), InstanceUnique::Role::Premiere);
}

// A live holder that never answers: the launch gives up instead of running a
// second copy.
void TstInstanceUnique::verrouSansReponse()
{
    QTemporaryDir dossier;
    QLockFile verrou(dossier.filePath(u"fr.sarnik.Quorisel.lock"_qs));
    QVERIFY(verrou.tryLock());
    InstanceUnique instance(dossier.path());
    QCOMPARE(instance.Demarrer({}, 300), InstanceUnique::Role::Echec);
}

QTEST_GUILESS_MAIN(TstInstanceUnique)
#include "tst_instance_unique.moc"
