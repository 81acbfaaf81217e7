#include "engine/types/date_texte.h"

#include "engine/types/entiers_texte.h"

#include <algorithm>
#include <iterator>

namespace
{

// The value of `n` ASCII digits at `debut`, or -1.
int lireChiffres(QStringView t, qsizetype debut, int n)
{
    int v = 0;
    for (qsizetype i = debut; i < debut + n; ++i) {
        const QChar c = t.at(i);
        if (c < u'0' || c > u'9') return -1;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

} // namespace

void ajouterDateTexte(QString& dest, const QDateTime& date)
{
    if (!date.isValid()) return;
    // Converting an already local date-time would cost two zone look-ups. One
    // at a fixed offset is noon of a day the local zone skips: written as is.
    const bool tel = date.timeSpec() == Qt::LocalTime || date.timeSpec() == Qt::OffsetFromUTC;
    const QDateTime local = tel ? date : date.toLocalTime();
    int annee = 0;
    int mois = 0;
    int jour = 0;
    local.date().getDate(&annee, &mois, &jour);
    const QTime t = local.time();
    if (annee < 0 || annee > 9999) {
        dest.append(local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        return;
    }
    // Written by hand: this runs once per listed row.
    char16_t tampon[19];
    char16_t* p = tampon;
    p = ecrireNombre(p, annee, 4);
    *p++ = u'-';
    p = ecrireNombre(p, mois, 2);
    *p++ = u'-';
    p = ecrireNombre(p, jour, 2);
    *p++ = u' ';
    p = ecrireNombre(p, t.hour(), 2);
    *p++ = u':';
    p = ecrireNombre(p, t.minute(), 2);
    *p++ = u':';
    p = ecrireNombre(p, t.second(), 2);
    dest.append(QStringView(tampon, p - tampon));
}

QString dateVersTexte(const QDateTime& date)
{
    QString s;
    ajouterDateTexte(s, date);
    return s;
}

QDateTime texteVersDate(const QString& texte)
{
    const QStringView t(texte);
    if (t.size() != 19 || t.at(4) != u'-' || t.at(7) != u'-' || t.at(10) != u' ' ||
        t.at(13) != u':' || t.at(16) != u':')
        return {};
    const int v[6] = {lireChiffres(t, 0, 4),  lireChiffres(t, 5, 2),  lireChiffres(t, 8, 2),
                      lireChiffres(t, 11, 2), lireChiffres(t, 14, 2), lireChiffres(t, 17, 2)};
    if (std::any_of(std::begin(v), std::end(v), [](int x) { return x < 0; })) return {};
    const QDate d(v[0], v[1], v[2]);
    const QTime h(v[3], v[4], v[5]);
    if (!d.isValid() || !h.isValid()) return {};
    const QDateTime resultat(d, h);
    return resultat.isValid() ? resultat : QDateTime();
}
