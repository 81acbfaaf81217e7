#pragma once
// A converter fed piece by piece, telling after each piece whether it met an
// invalid sequence and how many characters it gave.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringView>

#include <vector>

class DecodeurSuivi : private QStringDecoder
{
public:
    // A stateful decoder keeps an unfinished character for the next piece; a
    // stateless one counts it as invalid.
    DecodeurSuivi(const QByteArray& charset, bool sansEtat);

    struct Bilan {
        bool erreur = false;
        qsizetype caracteres = 0; // UTF-16 units given for this piece
    };
    Bilan ajouter(QByteArrayView octets);
    // Back to the initial state. The error count is read as a difference
    // because Qt does not clear it when an ICU-backed decoder is reset.
    void recommencer() { resetState(); }
    // Whole `octets` from the initial state.
    bool valide(QByteArrayView octets);
    QString decoder(QByteArrayView octets);

private:
    std::vector<QChar> m_tampon;
};
