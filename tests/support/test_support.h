#pragma once
// Fixtures shared by the tests: a private HOME with its XDG folders, a pinned
// clock, and recorders for the alert and dialog seams.
#include "common/alerte.h"
#include "common/blocs_paralleles.h"
#include "common/horloge.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace TestSupport
{

// Points HOME and the XDG folders into a fresh temporary folder for the
// fixture's lifetime, and restores them afterwards.
class TempHome
{
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString home() const { return m_dir.path(); }
    QString dataHome() const;   // $XDG_DATA_HOME
    QString configHome() const; // $XDG_CONFIG_HOME
    // Writes `contenu` to `relatif` under home, creating folders; returns the path.
    QString ecrire(const QString& relatif, const QByteArray& contenu) const;

private:
    QTemporaryDir m_dir;
    QList<std::pair<QByteArray, std::optional<QByteArray>>> m_anciens;
};

// Pins "now" for the fixture's lifetime.
class FixedClock
{
public:
    explicit FixedClock(const QDateTime& maintenant);
    ~FixedClock();
    void set(const QDateTime& maintenant) { m_maintenant = maintenant; }

private:
    QDateTime m_maintenant;
    Fncts::SourceHeure m_ancienne;
};

// Pins the tick counter for the fixture's lifetime; tests move it by hand.
class FixedTicks
{
public:
    explicit FixedTicks(qint64 ticks);
    ~FixedTicks();
    FixedTicks(const FixedTicks&) = delete;
    FixedTicks& operator=(const FixedTicks&) = delete;
    void set(qint64 ticks) { m_ticks = ticks; }
    void avancer(qint64 ticks) { m_ticks += ticks; }
    qint64 ticks() const { return m_ticks; }

private:
    qint64 m_ticks;
    Fncts::SourceTicks m_ancienne;
};

// Sets how many helper threads long work uses, for the fixture's lifetime:
// parallel paths are then exercised on any machine.
class FixedThreads
{
public:
    explicit FixedThreads(int renforts) { Fncts::imposerFilsDeRenfort(renforts); }
    ~FixedThreads() { Fncts::imposerFilsDeRenfort(-1); }
    FixedThreads(const FixedThreads&) = delete;
    FixedThreads& operator=(const FixedThreads&) = delete;
};

// Records the plain alerts instead of showing them.
class AlertRecorder
{
public:
    AlertRecorder();
    ~AlertRecorder();
    QStringList alertes;

private:
    Fncts::AlerteHandler m_ancien;
};

// Records the message dialogs and answers them with `reponse`.
class DialogRecorder
{
public:
    explicit DialogRecorder(Fncts::ReponseDialogue reponse = Fncts::ReponseDialogue::Action);
    ~DialogRecorder();
    QList<Fncts::DemandeDialogue> dialogues;
    Fncts::ReponseDialogue reponse;

private:
    Fncts::DialogueHandler m_ancien;
};

// Counts the beeps instead of sounding them.
class BeepRecorder
{
public:
    BeepRecorder();
    ~BeepRecorder();
    int beeps = 0;

private:
    Fncts::BeepHandler m_ancien;
};

// Limits the size of the files this process writes, for the fixture's
// lifetime: a write past `octets` fails half-way, as on a full disk.
class LimiteTailleFichiers
{
public:
    explicit LimiteTailleFichiers(qint64 octets);
    ~LimiteTailleFichiers();
    LimiteTailleFichiers(const LimiteTailleFichiers&) = delete;
    LimiteTailleFichiers& operator=(const LimiteTailleFichiers&) = delete;

private:
    qint64 m_ancienne[2];
    void (*m_ancienSignal)(int);
};

// Sets an environment variable for the fixture's lifetime.
class ScopedEnv
{
public:
    ScopedEnv(const char* nom, const QByteArray& valeur);
    ~ScopedEnv();

private:
    QByteArray m_nom;
    std::optional<QByteArray> m_ancienne;
};

// A folder put first on PATH for the fixture's lifetime, for fake programs
// that stand in for the desktop's.
class FauxProgrammes
{
public:
    FauxProgrammes();
    FauxProgrammes(const FauxProgrammes&) = delete;
    FauxProgrammes& operator=(const FauxProgrammes&) = delete;

    QString dossier() const { return m_dossier.path(); }
    // Writes the program `nom`, a sh script of `corps`; returns its path.
    QString ecrire(const QString& nom, const QByteArray& corps) const;
    // Writes the program `nom`, which records its arguments for argv().
    QString enregistreur(const QString& nom) const { return ecrire(nom, EnregistrerArgv); }
    // The arguments the program `nom` recorded; none before it has.
    std::optional<QStringList> argv(const QString& nom) const;
    // Leaves this folder alone on PATH, with links to the real `gardes`:
    // no program of the machine stands in for a missing fake.
    void seuls(const QStringList& gardes) const;

    // The sh lines that record the script's arguments, all at once, for argv().
    static constexpr char EnregistrerArgv[] =
        "printf '%s\\0' \"$@\" >\"$0.argv.part\" && mv -f \"$0.argv.part\" \"$0.argv\"\n";

private:
    QTemporaryDir m_dossier;
    ScopedEnv m_path;
};

} // namespace TestSupport
