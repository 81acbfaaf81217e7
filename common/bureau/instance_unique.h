#pragma once
// One Quorisel per account: the first launch takes a lock and serves a local
// socket in the user's runtime folder; a later launch hands its request (its
// arguments) to that one and ends, so two copies never save over each other.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

class InstanceUnique : public QObject
{
    Q_OBJECT
public:
    // `dossier`: where the lock and the socket are, the runtime folder by
    // default; `nom`: their base name.
    explicit InstanceUnique(const QString& dossier = DossierExecution(),
                            const QString& nom = QStringLiteral("fr.sarnik.Quorisel"),
                            QObject* parent = nullptr);

    enum class Role {
        Premiere,  // this one runs: requests arrive through demandeRecue()
        Transmise, // another one runs and took `demande`: end now
        Echec      // another one holds the lock but did not answer
    };
    // `attente`: how long to wait for the running instance's answer, which
    // may still be starting.
    Role Demarrer(const QStringList& demande, int attenteMs = 5000);

    // $XDG_RUNTIME_DIR, or Qt's private fallback when it is not set.
    static QString DossierExecution();
    QString cheminSocket() const { return m_chemin + QStringLiteral(".socket"); }

Q_SIGNALS:
    // A later launch's arguments, once per launch.
    void demandeRecue(const QStringList& demande);

private:
    bool Transmettre(const QStringList& demande, int attenteMs);
    void Accueillir();

    QString m_chemin; // the lock and socket's path without extension
    QLockFile m_verrou;
    QLocalServer m_serveur;
};
