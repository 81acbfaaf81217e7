#pragma once
// Generated vCards for the benchmarks: three kinds of cards (desktop
// application 3.0, phone 2.1 quoted-printable, mail client 4.0), each with a
// photo of about 4,800 base64 characters, so 10,000 cards make about 50 MB.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace BancCartes
{

// A pseudo-random base64 photo of about `taille` characters, folded as
// contacts applications write it.
inline QByteArray photoGeneree(quint32& graine, int taille, const QByteArray& repli)
{
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray photo;
    photo.reserve(taille + taille / 70 * 3);
    for (int i = 0; i < taille; ++i) {
        graine = graine * 1664525u + 1013904223u;
        photo.append(alphabet[(graine >> 24) & 63]);
        if (i % 74 == 73) photo.append(repli);
    }
    return photo;
}

inline QByteArray Carte(int i, quint32& graine)
{
    const QByteArray n = QByteArray::number(i);
    switch (i % 3) {
    case 0: // desktop application, 3.0
        return "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Nom" + n + ";Pr\xC3\xA9nom" + n +
               ";;;\r\nFN:Pr\xC3\xA9nom" + n + " Nom" + n + "\r\nORG:Soci\xC3\xA9t\xC3\xA9 " + n +
               ";\r\nitem1.EMAIL;type=INTERNET;type=pref:p" + n +
               "@example.fr\r\nTEL;type=CELL:+33 6 00 00 " + n +
               "\r\nBDAY:1970-05-24\r\nPHOTO;ENCODING=b;TYPE=JPEG:" +
               photoGeneree(graine, 4800, "\r\n ") + "\r\nUID:uid-" + n + "\r\nEND:VCARD\r\n";
    case 1: // phone, 2.1 quoted-printable
        return "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Nom" + n +
               ";Pr=C3=A9nom" + n + ";;;\r\nTEL;CELL:06" + n + "\r\nEMAIL;HOME:t" + n +
               "@example.org\r\nBDAY:--05-24\r\nPHOTO;ENCODING=BASE64;JPEG:" +
               photoGeneree(graine, 4800, "\r\n  ") + "\r\n\r\nEND:VCARD\r\n";
    default: // mail client, 4.0
        return "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Nom" + n + ";Pr\xC3\xA9nom" + n + ";;;\r\nFN:x" +
               n + "\r\nEMAIL;PREF=1:q" + n + "@example.de\r\nBDAY;VALUE=date:19800229\r\n" +
               "PHOTO:data:image/jpeg;base64," + photoGeneree(graine, 4800, "\r\n ") +
               "\r\nUID:urn:uuid:" + n + "\r\nEND:VCARD\r\n";
    }
}

// `nombre` cards, one per file in ten sub-folders of `dossier` as sync tools
// keep them, and all of them into `aussi` when given (one exported file).
// The total of their bytes, or -1 when a file cannot be written.
inline qint64 ecrireDossier(const QString& dossier, int nombre, QIODevice* aussi = nullptr)
{
    quint32 graine = 12345;
    qint64 octets = 0;
    for (int i = 0; i < nombre; ++i) {
        const QString sous = dossier + QStringLiteral("/carnet%1").arg(i % 10);
        QDir().mkpath(sous);
        QFile f(sous + QStringLiteral("/%1.vcf").arg(i, 6, 10, QLatin1Char('0')));
        const QByteArray carte = Carte(i, graine);
        if (!f.open(QIODevice::WriteOnly) || f.write(carte) != carte.size()) return -1;
        if (aussi && aussi->write(carte) != carte.size()) return -1;
        octets += carte.size();
    }
    return octets;
}

} // namespace BancCartes
