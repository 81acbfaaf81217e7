#pragma once
// One Quorisel per account: the first launch takes a lock and serves a local
// socket in the user's runtime folder; a later launch hands its request (its
// arguments) to that one and ends, so two copies never save over each other.
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

class InstanceUnique : public QObject
{
    Q_OBJECT
public:
    // The longest request taken: a peer that sends more without a line end
    // is dropped.
    static constexpr qint64 TailleMaxDemande = 64 * 1024;

    // `dossier`: where the lock and the socket are, the runtime folder by
    // default; `nom`: their base name.
    explicit InstanceUnique(const QString& dossier = dossierExecution(),
                            const QString& nom = QStringLiteral("fr.sarnik.Quorisel"),
                            QObject* parent = nullptr);
    ~InstanceUnique() override;

    enum class Role {
        Premiere,  // this one runs: requests arrive through demandeRecue()
        Transmise, // another one runs and took `demande`: end now
        Echec      // another one holds the lock but did not answer
    };
    // `attente`: how long to wait for the running instance's answer, which
    // may still be starting.
    Role demarrer(const QStringList& demande, int attenteMs = 5000);

    // $XDG_RUNTIME_DIR, or Qt's private fallback when it is not set.
    static QString dossierExecution();
    // The socket in the folder, as messages name it.
    QString cheminSocket() const { return m_chemin + QStringLiteral(".socket"); }

Q_SIGNALS:
    // A later launch's arguments, once per launch.
    void demandeRecue(const QStringList& demande);

private:
    // Takes the lock whatever the file holds: only a live holder keeps it.
    bool verrouiller();
    // Where the socket is bound and reached: its path, or, when that is too
    // long for a local socket, the same file through this process's own
    // handle on the folder (/proc/self/fd/N/…).
    QString adresseSocket() const;
    bool transmettre(const QStringList& demande, int attenteMs);
    void accueillir();

    QString m_nom;
    QString m_chemin;   // the lock and socket's path without extension
    int m_verrou = -1;  // the lock file, locked while open
    int m_dossier = -1; // the folder, for a socket path too long
    QLocalServer m_serveur;
};
