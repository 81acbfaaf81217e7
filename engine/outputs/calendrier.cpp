#include "engine/outputs/calendrier.h"

#include "common/identite.h"
#include "engine/outputs/champs_ligne.h"
#include "engine/search/redaction.h"

#include <QCryptographicHash>

namespace
{

constexpr qsizetype LargeurMax = 75; // octets of a content line, CRLF excluded

// The same row, text and day give the same UID in every run.
QString Uid(const ListeEvenements::ValeursLigne& v, QDate jour)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(v.idPers.toUtf8());
    h.addData("\n");
    h.addData(v.texte.toUtf8());
    h.addData("\n");
    h.addData(jour.toString(Qt::ISODate).toUtf8());
    return QString::fromLatin1(h.result().toHex()) + QStringLiteral("@quorisel.sarnik.fr");
}

QString Description(const ListeEvenements::ValeursLigne& v)
{
    if (v.idPers == u"#") return {}; // an event of the text file has no contact
    const ChampsContact c = LireChampsContact(v.texte);
    QStringList parties;
    if (!c.adresse.isEmpty()) parties << c.adresse;
    if (!c.telephone.isEmpty()) parties << c.telephone;
    return parties.join(u'\n');
}

QString Evenement(const ListeEvenements::ValeursLigne& v, const QString& horodatage)
{
    const QDate jour = v.date.date();
    QString e = QStringLiteral("BEGIN:VEVENT\r\nUID:") + Uid(v, jour) +
                QStringLiteral("\r\nDTSTAMP:") + horodatage +
                QStringLiteral("\r\nDTSTART;VALUE=DATE:") + jour.toString(u"yyyyMMdd") +
                QStringLiteral("\r\nDTEND;VALUE=DATE:") + jour.addDays(1).toString(u"yyyyMMdd") +
                QStringLiteral("\r\nSUMMARY:") + EchapperTexte(SansDateEnTete(v.texte, v.idPers != u"#")) +
                QStringLiteral("\r\n");
    if (const QString d = Description(v); !d.isEmpty())
        e += QStringLiteral("DESCRIPTION:") + EchapperTexte(d) + QStringLiteral("\r\n");
    return e + QStringLiteral("TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n");
}

// The length of the longest start of `ligne` of at most `max` octets that
// ends between two UTF-8 sequences.
qsizetype Coupure(QByteArrayView ligne, qsizetype max)
{
    if (ligne.size() <= max) return ligne.size();
    qsizetype n = max;
    while (n > 0 && (uchar(ligne[n]) & 0xC0) == 0x80) // a continuation octet
        --n;
    return n;
}

void PlierLigne(QByteArrayView ligne, QByteArray& sortie)
{
    qsizetype n = Coupure(ligne, LargeurMax);
    sortie.append(ligne.first(n));
    ligne = ligne.sliced(n);
    while (!ligne.isEmpty()) {
        n = Coupure(ligne, LargeurMax - 1);
        sortie.append("\r\n ").append(ligne.first(n));
        ligne = ligne.sliced(n);
    }
    sortie.append("\r\n");
}

} // namespace

QString EchapperTexte(QStringView texte)
{
    QString e;
    e.reserve(texte.size() + 8);
    for (const QChar c : texte) {
        if (c == u'\\' || c == u';' || c == u',')
            e.append(u'\\').append(c);
        else if (c == u'\n')
            e.append(QStringLiteral("\\n"));
        else if (c != u'\r')
            e.append(c);
    }
    return e;
}

QByteArray PlierLignes(QByteArrayView lignes)
{
    QByteArray sortie;
    sortie.reserve(lignes.size() + lignes.size() / 32);
    while (!lignes.isEmpty()) {
        const qsizetype fin = lignes.indexOf("\r\n");
        const qsizetype n = fin < 0 ? lignes.size() : fin;
        PlierLigne(lignes.first(n), sortie);
        lignes = lignes.sliced(std::min(lignes.size(), n + 2));
    }
    return sortie;
}

void EcrireCalendrier(const ListeEvenements& liste, const QDateTime& horodatage,
                      const PuitsIcs& puits)
{
    const QString debut = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Sarnik//Quorisel ") +
                          Identite::VersionCourte() +
                          QStringLiteral("//FR\r\nCALSCALE:GREGORIAN\r\n");
    puits(PlierLignes(debut.toUtf8()));
    const QString stamp = horodatage.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'");
    RedigerLignes(
        liste,
        [&stamp](RedacteurTexte& t, const ListeEvenements::ValeursLigne& v, TexteDateSuivie&) {
            const QString e = Evenement(v, stamp);
            t.avancer(EcrireTexte(t.place(e.size()), e));
        },
        [](QString& bloc) { return PlierLignes(bloc.toUtf8()); },
        [&puits](const QByteArray& morceau) { puits(morceau); });
    puits("END:VCALENDAR\r\n");
}

QByteArray TexteCalendrier(const ListeEvenements& liste, const QDateTime& horodatage)
{
    QByteArray texte;
    EcrireCalendrier(liste, horodatage, [&texte](QByteArrayView m) { texte.append(m); });
    return texte;
}
