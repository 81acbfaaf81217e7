/*
 * Plays a short WAV file through QSoundEffect and lets plays overlap. jouer starts the main effect
 * with a stop timer set from the file's length, which dureeWavMs reads. When the main effect is
 * already playing, jouer makes a temporary copy named "copie" that deletes itself. defVolume
 * applies to the main effect and to every copy, which are all direct children.
 */
#include "common/gui/effet_son.h"

#include <QAudio>
#include <QFile>
#include <QSoundEffect>
#include <QtEndian>
#include <QUrl>

namespace Fncts
{

namespace
{
// Allowance for the device's start-up delay before a sound counts as over.
constexpr int MargeMs = 100;

quint32 mot32(const QByteArray& octets, qsizetype position)
{
    return qFromLittleEndian<quint32>(octets.constData() + position);
}
} // namespace

int dureeWavMs(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return 0;
    const QByteArray octets = fichier.readAll();
    // A file under 12 bytes, or one without the RIFF and WAVE marks, has no readable length and
    // gives 0.
    if (octets.size() < 12 || !octets.startsWith("RIFF") || octets.mid(8, 4) != "WAVE") return 0;
    quint32 octetsParSeconde = 0;
    for (qsizetype p = 12; p + 8 <= octets.size();) {
        const QByteArray id = octets.mid(p, 4);
        const quint32 taille = mot32(octets, p + 4);
        // The byte rate sits 16 bytes from the start of the fmt chunk, after the id, the size, the
        // format, the channel count and the sample rate. The bound keeps its 4 bytes inside the
        // file.
        if (id == "fmt " && p + 16 <= octets.size() - 4) octetsParSeconde = mot32(octets, p + 16);
        if (id == "data")
            return octetsParSeconde ? int(qint64(taille) * 1000 / octetsParSeconde) : 0;
        // Chunk bodies are padded to an even size, so an odd size skips one more byte.
        p += 8 + qsizetype(taille) + (taille & 1);
    }
    return 0;
}

EffetSon::EffetSon(const QString& chemin, QObject* parent)
    : QObject(parent), m_chemin(chemin), m_dureeMs(dureeWavMs(chemin)), m_effet(nouvelEffet())
{
    m_arret.setSingleShot(true);
    connect(&m_arret, &QTimer::timeout, m_effet, &QSoundEffect::stop);
}

QSoundEffect* EffetSon::nouvelEffet()
{
    auto* effet = new QSoundEffect(this);
    effet->setSource(QUrl::fromLocalFile(m_chemin));
    effet->setVolume(m_volume);
    return effet;
}

bool EffetSon::jouer()
{
    if (m_effet->status() == QSoundEffect::Error) return false;
    if (!m_effet->isPlaying()) {
        m_effet->play();
        // The main effect is stopped after the file's length plus MargeMs; an unreadable length of
        // 0 stops it after 100 ms.
        m_arret.start(m_dureeMs + MargeMs);
        return true;
    }
    QSoundEffect* copie = nouvelEffet();
    copie->setObjectName(QStringLiteral("copie"));
    // A copy deletes itself when it stops playing, or else when the timer below fires; either way
    // deleteLater is used.
    connect(copie, &QSoundEffect::playingChanged, copie, [copie] {
        if (!copie->isPlaying()) copie->deleteLater();
    });
    QTimer::singleShot(m_dureeMs + MargeMs, copie, [copie] { copie->deleteLater(); });
    copie->play();
    return true;
}

void EffetSon::defVolume(int volume)
{
    // The slider reads as heard: a logarithmic scale turned into the device's linear one.
    m_volume = float(QAudio::convertVolume(
        qBound(0, volume, 100) / 100.0, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale));
    // Copies are direct children too, so any copy still playing takes the new volume.
    for (QSoundEffect* effet : findChildren<QSoundEffect*>(Qt::FindDirectChildrenOnly))
        effet->setVolume(m_volume);
}

bool EffetSon::enCours() const
{
    return m_effet->isPlaying();
}

int EffetSon::copies() const
{
    // Counts the copies that are not yet destroyed, whether still playing or waiting for deletion.
    return int(
        findChildren<QSoundEffect*>(QStringLiteral("copie"), Qt::FindDirectChildrenOnly).size());
}

} // namespace Fncts
