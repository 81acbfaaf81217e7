#pragma once
// One sound effect, loaded once from a WAV file. Played again while it still
// plays, it starts an overlapping copy. The effect and every copy are stopped
// after the sound's own length at the latest: with no audio device they
// report playing forever.
#include <QObject>
#include <QString>
#include <QTimer>

class QSoundEffect;

namespace Fncts
{

class EffetSon : public QObject
{
public:
    explicit EffetSon(const QString& chemin, QObject* parent = nullptr);

    // Starts the effect, or a copy of it; false when the file could not be read.
    bool jouer();
    void defVolume(int volume); // 0 to 100
    bool enCours() const;       // the effect itself, as the device reports it
    int copies() const;         // copies started and not yet stopped
    int dureeMs() const { return m_dureeMs; }

private:
    QSoundEffect* nouvelEffet();

    QString m_chemin;
    int m_dureeMs;
    float m_volume = 0.8f;
    QSoundEffect* m_effet;
    QTimer m_arret;
};

// The length of a PCM WAV file from its header; 0 when it cannot be read.
int dureeWavMs(const QString& chemin);

} // namespace Fncts
