#pragma once
// One text encoding of the encodings table: the name the user sees, the
// character-set name asked of the converters, and what the converters make of it.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringConverter>
#include <QStringView>

class Encodage
{
public:
    // The Unicode forms, told apart because their line ends and byte-order
    // marks are not single bytes.
    enum class Famille { Autre, Utf8, Utf16, Utf16LE, Utf16BE, Utf32, Utf32LE, Utf32BE };

    Encodage() = default; // unsupported, matches nothing
    Encodage(const QString& nomAffiche, const QByteArray& nomCharset);
    // An encoding known by its character-set name only.
    static Encodage duCharset(const QByteArray& nomCharset);

    const QString& nomAffiche() const { return m_nomAffiche; }
    const QByteArray& nomCharset() const { return m_nomCharset; }
    // The converter's standard name for the set; empty when it cannot convert it.
    const QString& nomStandard() const { return m_nomStandard; }
    bool estSupporte() const { return !m_nomStandard.isEmpty(); }
    // Equal exactly when two encodings convert with the same character set;
    // -1 when unsupported.
    int code() const { return m_code; }
    Famille famille() const { return m_famille; }
    // Bytes per code unit: 2 for UTF-16, 4 for UTF-32, 1 otherwise.
    int largeurUnite() const;

    // Whether `octets` is complete, valid data in this encoding (an empty
    // text is valid; a text ending inside a character is not).
    bool estValide(QByteArrayView octets) const;
    // Decodes `octets`; a byte-order mark at its start is kept as a character,
    // since the caller has already dealt with the file's own.
    QString decoder(QByteArrayView octets) const;
    // Characters the set cannot hold become its substitute; never crashes,
    // whatever the text.
    QByteArray encoder(QStringView texte) const;
    // Room beyond Qt's estimate for a stateful encoder's header (ESC $ ) C).
    static constexpr qsizetype MargeEntete = 16;

private:
    QString m_nomAffiche;
    QByteArray m_nomCharset;
    QString m_nomStandard;
    int m_code = -1;
    Famille m_famille = Famille::Autre;
};
