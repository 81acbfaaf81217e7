#include "engine/outputs/calendrier.h"

#include "common/blocs_paralleles.h"
#include "common/identite.h"
#include "engine/outputs/champs_sortie.h"
#include "engine/search/redaction.h"
#include "engine/search/texte_evenement.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace
{

constexpr qsizetype LargeurMax = 75; // octets of a content line, CRLF excluded
// The days a calendar's four-digit years can write.
const QDate premierJour(1, 1, 1);
const QDate dernierJour(9999, 12, 31);

using Valeurs = ListeEvenements::ValeursLigne;

bool estLigne(const Valeurs& v)
{
    return v.idPers == u"#";
}

// Whether the calendar holds the row: not an event line whose date could not
// be read (the list dates it the day of the run), nor a day it cannot write.
bool auCalendrier(const Valeurs& v)
{
    const QDate jour = v.date.date();
    if (!jour.isValid() || jour < premierJour || jour > dernierJour) return false;
    return !(estLigne(v) && v.texte.startsWith(PrefixeDateErr));
}

// A line's text without the age the run adds: the same line every year.
QStringView sansAgeEnFin(QStringView texte)
{
    const QString marque = EspaceInsec + SuffixeLigne.toString() + EspaceInsec;
    const qsizetype i = texte.lastIndexOf(marque);
    return i < 0 ? texte : texte.first(i);
}

// What the event is, whatever the row shows: the contact and its kind of date
// (with a label's own text); a line without its date and age; a kept row
// whose contact gave no event of the same text in the run, by its person and
// its text. Then the occurrence's day.
QByteArray cleEvenement(const Valeurs& v)
{
    QString cle;
    if (v.champs) {
        cle = QStringLiteral("contact\n%1\n").arg(int(v.champs->genre));
        cle.append(v.idPers).append(u'\n').append(v.champs->libelle);
    } else if (estLigne(v)) {
        cle = QStringLiteral("ligne\n");
        cle.append(sansAgeEnFin(sansDateEnTete(v.texte, false)));
    } else {
        cle = QStringLiteral("garde\n");
        cle.append(v.idPers).append(u'\n').append(sansDateEnTete(v.texte, true));
    }
    return cle.append(u'\n').append(v.date.date().toString(Qt::ISODate)).toUtf8();
}

// The UIDs of a list's events, unique in the file: an event with the same
// identity as an earlier one (two kept copies, "10/02 Fête" and "10/2 Fête")
// takes "-2", "-3"… in the order of the rows' numbers, so that a sort of the
// list changes none.
class Uids
{
public:
    explicit Uids(const ListeEvenements& liste);
    // The UID of the row numbered `numero`, "" for a row left out.
    QString uid(qint64 numero) const;

private:
    using Empreinte = std::array<char, 20>; // SHA-1
    std::vector<Empreinte> m_empreintes;    // by row number
    std::vector<qint32> m_rangs;            // -1: left out; 0: the first of its identity
};

Uids::Uids(const ListeEvenements& liste)
    : m_empreintes(std::size_t(liste.rowCount())), m_rangs(m_empreintes.size(), -1)
{
    const qsizetype n = liste.rowCount();
    Fncts::traiterEnBlocs(
        (n + LignesParBloc - 1) / LignesParBloc,
        [&](qsizetype bloc) {
            for (qsizetype r = bloc * LignesParBloc; r < std::min(n, (bloc + 1) * LignesParBloc);
                 ++r) {
                const Valeurs v = liste.valeurs(int(r));
                if (v.numero < 0 || v.numero >= n || !auCalendrier(v)) continue;
                const QByteArray h =
                    QCryptographicHash::hash(cleEvenement(v), QCryptographicHash::Sha1);
                std::copy_n(h.constData(), 20, m_empreintes[std::size_t(v.numero)].begin());
                m_rangs[std::size_t(v.numero)] = 0;
            }
            return true;
        },
        [](qsizetype, bool) { return true; });
    std::vector<quint32> ordre;
    for (std::size_t i = 0; i < m_rangs.size(); ++i)
        if (m_rangs[i] == 0) ordre.push_back(quint32(i));
    std::stable_sort(ordre.begin(), ordre.end(),
                     [this](quint32 a, quint32 b) { return m_empreintes[a] < m_empreintes[b]; });
    for (std::size_t k = 1; k < ordre.size(); ++k)
        if (m_empreintes[ordre[k]] == m_empreintes[ordre[k - 1]])
            m_rangs[ordre[k]] = m_rangs[ordre[k - 1]] + 1;
}

QString Uids::uid(qint64 numero) const
{
    if (numero < 0 || std::size_t(numero) >= m_rangs.size() || m_rangs[std::size_t(numero)] < 0)
        return {};
    const Empreinte& e = m_empreintes[std::size_t(numero)];
    QString uid = QString::fromLatin1(QByteArray(e.data(), qsizetype(e.size())).toHex());
    if (const qint32 rang = m_rangs[std::size_t(numero)]; rang > 0)
        uid += u'-' + QString::number(rang + 1);
    return uid + QStringLiteral("@quorisel.sarnik.fr");
}

// The name, the symbol, the label and the age: a contact's name from its
// card, then what the row shows after the contact's parts. A row without
// fields: its text without its date.
QString resume(const Valeurs& v)
{
    if (!v.champs) return sansDateEnTete(v.texte, !estLigne(v)).toString();
    const ChampsContact& c = *v.champs;
    QString nom = c.nom;
    for (const QString* autre : {&c.societe, &c.adresse, &c.telephone})
        if (nom.isEmpty()) nom = *autre;
    return nom.append(v.texte.sliced(std::min(c.finContact, v.texte.size())));
}

QString description(const Valeurs& v)
{
    if (!v.champs) return {};
    QStringList parties;
    for (const QString& p : {v.champs->societe, v.champs->adresse, v.champs->telephone})
        if (!p.isEmpty()) parties << p;
    return parties.join(u'\n');
}

QString dateIcs(QDate jour)
{
    return jour.toString(u"yyyyMMdd");
}

// DTSTAMP in UTC, within the years a calendar writes.
QString horodatageIcs(const QDateTime& t)
{
    const QDateTime debut(premierJour, QTime(0, 0), Qt::UTC);
    const QDateTime fin(dernierJour, QTime(23, 59, 59), Qt::UTC);
    return std::clamp(t.toUTC(), debut, fin).toString(u"yyyyMMdd'T'HHmmss'Z'");
}

QString evenement(const Valeurs& v, const QString& horodatage, const QString& uid)
{
    const QDate jour = v.date.date();
    QString e = QStringLiteral("BEGIN:VEVENT\r\nUID:") + uid + QStringLiteral("\r\nDTSTAMP:") +
                horodatage + QStringLiteral("\r\nDTSTART;VALUE=DATE:") + dateIcs(jour) +
                QStringLiteral("\r\n");
    // An all-day event without an end lasts its day (RFC 5545, 3.6.1): the
    // day after 9999-12-31 has no four-digit year.
    if (jour < dernierJour)
        e +=
            QStringLiteral("DTEND;VALUE=DATE:") + dateIcs(jour.addDays(1)) + QStringLiteral("\r\n");
    e += QStringLiteral("SUMMARY:") + echapperTexte(resume(v).trimmed()) + QStringLiteral("\r\n");
    if (const QString d = description(v); !d.isEmpty())
        e += QStringLiteral("DESCRIPTION:") + echapperTexte(d) + QStringLiteral("\r\n");
    return e + QStringLiteral("TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n");
}

// The length of the longest start of `ligne` of at most `max` octets that
// ends between two UTF-8 sequences.
qsizetype coupure(QByteArrayView ligne, qsizetype max)
{
    if (ligne.size() <= max) return ligne.size();
    qsizetype n = max;
    while (n > 0 && (uchar(ligne[n]) & 0xC0) == 0x80) // a continuation octet
        --n;
    return n;
}

void plierLigne(QByteArrayView ligne, QByteArray& sortie)
{
    qsizetype n = coupure(ligne, LargeurMax);
    sortie.append(ligne.first(n));
    ligne = ligne.sliced(n);
    while (!ligne.isEmpty()) {
        n = coupure(ligne, LargeurMax - 1);
        sortie.append("\r\n ").append(ligne.first(n));
        ligne = ligne.sliced(n);
    }
    sortie.append("\r\n");
}

} // namespace

QString echapperTexte(QStringView texte)
{
    QString e;
    e.reserve(texte.size() + 8);
    for (const QChar c : texte) {
        if (c == u'\\' || c == u';' || c == u',')
            e.append(u'\\').append(c);
        else if (c == u'\n')
            e.append(QStringLiteral("\\n"));
        else if (c == u'\u00A0' || c == u'\u2007' || c == u'\u202F') // the no-break spaces
            e.append(u' ');
        else if (c.category() != QChar::Other_Control) // C0, DEL and C1
            e.append(c);
    }
    return e;
}

QByteArray plierLignes(QByteArrayView lignes)
{
    QByteArray sortie;
    sortie.reserve(lignes.size() + lignes.size() / 32);
    while (!lignes.isEmpty()) {
        const qsizetype fin = lignes.indexOf("\r\n");
        const qsizetype n = fin < 0 ? lignes.size() : fin;
        plierLigne(lignes.first(n), sortie);
        lignes = lignes.sliced(std::min(lignes.size(), n + 2));
    }
    return sortie;
}

void ecrireCalendrier(const ListeEvenements& liste, const QDateTime& horodatage,
                      const PuitsIcs& puits)
{
    const QString debut =
        QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Sarnik//Quorisel ") +
        Identite::versionCourte() + QStringLiteral("//FR\r\nCALSCALE:GREGORIAN\r\n");
    puits(plierLignes(debut.toUtf8()));
    const QString stamp = horodatageIcs(horodatage);
    const Uids uids(liste);
    redigerLignes(
        liste,
        [&stamp, &uids](RedacteurTexte& t, const Valeurs& v, TexteDateSuivie&) {
            const QString uid = uids.uid(v.numero);
            if (uid.isEmpty()) return;
            const QString e = evenement(v, stamp, uid);
            t.avancer(ecrireTexte(t.place(e.size()), e));
        },
        [](QString& bloc) { return plierLignes(bloc.toUtf8()); },
        [&puits](const QByteArray& morceau) { puits(morceau); });
    puits("END:VCALENDAR\r\n");
}

QByteArray texteCalendrier(const ListeEvenements& liste, const QDateTime& horodatage)
{
    QByteArray texte;
    ecrireCalendrier(liste, horodatage, [&texte](QByteArrayView m) { texte.append(m); });
    return texte;
}
