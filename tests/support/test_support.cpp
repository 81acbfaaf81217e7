/*
 * Test fixtures that each swap one piece of process-wide state in their constructor and put the
 * previous state back in their destructor. The pieces are environment variables, the Fncts hooks
 * for time, ticks, alerts, dialogs and beeps, a PATH led by a folder of fake scripts, and the
 * file-size limit. lireEnv and retablirEnv keep an unset variable distinct from an empty one, so
 * restoring unsets what was unset. Each fixture restores exactly what it saw when it was created,
 * so nested fixtures have to end in reverse order, as C++ scopes do.
 */
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <csignal>
#include <ctime>

#include <sys/resource.h>

namespace TestSupport
{

namespace
{
std::optional<QByteArray> lireEnv(const char* nom)
{
    // nullopt marks an unset variable, kept apart from a set but empty one.
    if (!qEnvironmentVariableIsSet(nom)) return std::nullopt;
    return qgetenv(nom);
}

void retablirEnv(const QByteArray& nom, const std::optional<QByteArray>& valeur)
{
    if (valeur)
        qputenv(nom.constData(), *valeur);
    else
        qunsetenv(nom.constData());
    // The C time functions only pick up a changed TZ after tzset.
    if (nom == "TZ") tzset();
}
} // namespace

TempHome::TempHome()
{
    const QString racine = m_dir.path();
    const QList<std::pair<const char*, QString>> variables = {
        {"HOME", racine},
        {"XDG_DATA_HOME", racine + QStringLiteral("/.local/share")},
        {"XDG_CONFIG_HOME", racine + QStringLiteral("/.config")},
        {"XDG_CACHE_HOME", racine + QStringLiteral("/.cache")},
        {"XDG_DOCUMENTS_DIR", racine + QStringLiteral("/Documents")},
    };
    for (const auto& [nom, valeur] : variables) {
        // The previous value is saved before it is overwritten; the destructor restores the
        // variables one by one.
        m_anciens.append({QByteArray(nom), lireEnv(nom)});
        // Each folder is created so code that reads the variable finds it existing.
        QDir().mkpath(valeur);
        qputenv(nom, valeur.toUtf8());
    }
}

TempHome::~TempHome()
{
    for (const auto& [nom, valeur] : m_anciens)
        retablirEnv(nom, valeur);
}

QString TempHome::dataHome() const
{
    return home() + QStringLiteral("/.local/share");
}
QString TempHome::configHome() const
{
    return home() + QStringLiteral("/.config");
}

QString TempHome::ecrire(const QString& relatif, const QByteArray& contenu) const
{
    const QString chemin = home() + u'/' + relatif;
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile fichier(chemin);
    if (fichier.open(QIODevice::WriteOnly)) fichier.write(contenu);
    return chemin;
}

FixedClock::FixedClock(const QDateTime& maintenant)
    : m_maintenant(maintenant), m_ancienne(Fncts::setSourceHeure([this] { return m_maintenant; }))
{
}

FixedClock::~FixedClock()
{
    Fncts::setSourceHeure(std::move(m_ancienne));
}

FixedTicks::FixedTicks(qint64 ticks)
    : m_ticks(ticks), m_ancienne(Fncts::setSourceTicks([this] { return m_ticks; }))
{
}

FixedTicks::~FixedTicks()
{
    Fncts::setSourceTicks(std::move(m_ancienne));
}

AlertRecorder::AlertRecorder()
    : m_ancien(Fncts::setAlerteHandler([this](const QString& texte) { alertes << texte; }))
{
}

AlertRecorder::~AlertRecorder()
{
    Fncts::setAlerteHandler(std::move(m_ancien));
}

DialogRecorder::DialogRecorder(Fncts::ReponseDialogue r)
    : reponse(r), m_ancien(Fncts::setDialogueHandler([this](const Fncts::DemandeDialogue& d) {
          dialogues << d;
          return reponse;
      }))
{
}

DialogRecorder::~DialogRecorder()
{
    Fncts::setDialogueHandler(std::move(m_ancien));
}

BeepRecorder::BeepRecorder() : m_ancien(Fncts::setBeepHandler([this] { ++beeps; })) {}

BeepRecorder::~BeepRecorder()
{
    Fncts::setBeepHandler(std::move(m_ancien));
}

ScopedEnv::ScopedEnv(const char* nom, const QByteArray& valeur)
    : m_nom(nom), m_ancienne(lireEnv(nom))
{
    qputenv(nom, valeur);
    if (m_nom == "TZ") tzset();
}

ScopedEnv::~ScopedEnv()
{
    retablirEnv(m_nom, m_ancienne);
}

FauxProgrammes::FauxProgrammes()
    : m_path("PATH", m_dossier.path().toLocal8Bit() + ':' + qgetenv("PATH"))
{
}

QString FauxProgrammes::ecrire(const QString& nom, const QByteArray& corps) const
{
    const QString chemin = m_dossier.filePath(nom);
    QFile script(chemin);
    // Any failure (open, write or owner-only rwx permissions) aborts the run through qFatal.
    if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\n" + corps) < 0 ||
        !script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner))
        qFatal("cannot write the fake program %s", qPrintable(nom));
    return chemin;
}

std::optional<QStringList> FauxProgrammes::argv(const QString& nom) const
{
    QFile f(m_dossier.filePath(nom + QStringLiteral(".argv")));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // EnregistrerArgv ends each argument with a NUL and renames the file only once it is written.
    // Arguments "a","b" give "a\0b\0", which splits into a, b, "". A run with no arguments gives
    // [""], which becomes an empty list.
    QStringList arguments = QString::fromLocal8Bit(f.readAll()).split(QChar(0));
    arguments.removeLast(); // each argument ends with a NUL
    return arguments;
}

void FauxProgrammes::seuls(const QStringList& gardes) const
{
    // findExecutable searches the current PATH, which already starts with this folder. A program
    // that is not found, or a name already in the folder, makes the link fail and aborts.
    for (const QString& nom : gardes)
        if (!QFile::link(QStandardPaths::findExecutable(nom), m_dossier.filePath(nom)))
            qFatal("no %s to link", qPrintable(nom));
    // PATH is replaced entirely, not prefixed.
    qputenv("PATH", m_dossier.path().toLocal8Bit());
}

LimiteTailleFichiers::LimiteTailleFichiers(qint64 octets)
{
    rlimit limite{};
    // Both limits are saved, but only the soft one is changed below.
    getrlimit(RLIMIT_FSIZE, &limite);
    m_ancienne[0] = qint64(limite.rlim_cur);
    m_ancienne[1] = qint64(limite.rlim_max);
    // A write past the limit then fails with EFBIG instead of killing the process.
    m_ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    limite.rlim_cur = rlim_t(octets);
    // setrlimit fails, and the run aborts, when octets exceeds the hard limit.
    if (setrlimit(RLIMIT_FSIZE, &limite) != 0) qFatal("setrlimit failed");
}

LimiteTailleFichiers::~LimiteTailleFichiers()
{
    // The saved soft and hard limits are put back before the SIGXFSZ handler is restored.
    const rlimit limite{rlim_t(m_ancienne[0]), rlim_t(m_ancienne[1])};
    setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, m_ancienSignal);
}

} // namespace TestSupport
