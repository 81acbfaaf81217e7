#pragma once
// The window walk for the encodings other than UTF-8, without a converter
// call per byte. What the converter answers to a byte depends only on the
// bytes it holds of an unfinished character, as long as it has no shift
// state; those answers are learnt once, as bytes come, into a table that the
// walk then follows. Where a byte puts the converter in a state the table
// cannot describe (an escape sequence, a byte-order mark), the rest of that
// window is read by the converter itself, fed in long runs.
#include "common/encodings/decodeur_suivi.h"
#include "common/encodings/encodage.h"
#include "common/encodings/fenetres_valides.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QMutex>

#include <array>
#include <vector>

class ModeleEncodage
{
public:
    // The model of this encoding's character set, made on first use and kept.
    static ModeleEncodage& pour(const Encodage& encodage);

    explicit ModeleEncodage(const Encodage& encodage);
    void parcourir(QByteArrayView texte, const Encodage& encodage, FenetresGardees& sortie);
    // `octets` decoded from the initial state, as Encodage::decoder does.
    QString decoder(QByteArrayView octets);

private:
    // A table entry: the state that follows a byte (1… for the unfinished
    // characters), or one of these.
    enum : qint32 { Inconnu = -1, Invalide = -2, Complet = -3, Incertain = -4 };

    qint32 transition(int etat, uchar octet)
    {
        const qint32 t = m_transitions[size_t(etat)][octet];
        return t != Inconnu ? t : sonder(etat, octet);
    }
    qint32 sonder(int etat, uchar octet);
    qint32 etatPour(const QByteArray& enCours);

    void parcourirTable(QByteArrayView texte, const Encodage& encodage, FenetresGardees& sortie);
    qsizetype finirAuDecodeur(QByteArrayView texte, const Encodage& encodage, qsizetype debut,
                              qsizetype i, qsizetype complet, FenetresGardees& sortie);
    qsizetype finDernierCaractere(QByteArrayView texte, qsizetype debut, qsizetype de, qsizetype a);

    QMutex m_verrou;
    // Qt's own UTF-16 and UTF-32 decoders reject nothing: the table would only
    // learn byte pairs and quadruples.
    bool m_sansTable = false;
    bool m_toutOctetValide = false;
    DecodeurSuivi m_decodeur;
    DecodeurSuivi m_verificateur; // stateless
    DecodeurSuivi m_lecteur;      // for the windows' texts
    std::vector<std::array<qint32, 256>> m_transitions;
    std::vector<QByteArray> m_enCours; // the bytes each state holds
    QHash<QByteArray, qint32> m_etats;
};
