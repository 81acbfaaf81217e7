#include "engine/search/texte_evenement.h"

#include "engine/search/fenetre.h"

namespace
{

bool EstControleFixe(char16_t c)
{
    return c <= 8 || c == 11 || c == 12 || (c >= 14 && c <= 31);
}

bool ASupprimer(QChar c, QStringView remove, bool dropLineEnds)
{
    const char16_t u = c.unicode();
    if (EstControleFixe(u)) return true;
    if (dropLineEnds && (u == u'\r' || u == u'\n')) return true;
    return remove.contains(c);
}

QString Comprimer(QString texte, QStringView squeeze, bool trim)
{
    for (QChar c : squeeze) {
        QString resultat;
        resultat.reserve(texte.size());
        for (QChar x : std::as_const(texte))
            if (x != c || resultat.isEmpty() || resultat.back() != c) resultat.append(x);
        texte = std::move(resultat);
    }
    if (trim && !squeeze.isEmpty()) {
        qsizetype debut = 0;
        qsizetype fin = texte.size();
        while (debut < fin && squeeze.contains(texte.at(debut)))
            ++debut;
        while (fin > debut && squeeze.contains(texte.at(fin - 1)))
            --fin;
        texte = texte.mid(debut, fin - debut);
    }
    return texte;
}

} // namespace

QString PurgeTexte(const QString& texte, qsizetype maximum, QStringView remove, QStringView squeeze,
                   bool trim, bool dropLineEnds)
{
    // Most texts are clean: keep the shared copy unless a character goes.
    qsizetype premier = 0;
    while (premier < texte.size() && !ASupprimer(texte.at(premier), remove, dropLineEnds))
        ++premier;
    QString resultat;
    if (premier == texte.size()) {
        resultat = texte;
    } else {
        resultat.reserve(texte.size());
        resultat.append(QStringView(texte).first(premier));
        for (qsizetype i = premier + 1; i < texte.size(); ++i)
            if (!ASupprimer(texte.at(i), remove, dropLineEnds)) resultat.append(texte.at(i));
    }
    if (!squeeze.isEmpty()) resultat = Comprimer(std::move(resultat), squeeze, trim);
    if (maximum > 0 && resultat.size() > maximum) resultat.truncate(maximum);
    return resultat;
}

QString PurgeEvenement(const QString& texte)
{
    return PurgeTexte(texte, 200, u"\t", {}, false, true);
}

QString SuffixeAge(QStringView symbole, int age, const QString& txtAns)
{
    QString s;
    s.reserve(symbole.size() + txtAns.size() + 8);
    s.append(EspaceInsec).append(symbole).append(EspaceInsec);
    s.append(QString::number(age)).append(EspaceInsec).append(txtAns);
    return s;
}

QString TexteContact(const Contact& c, QDate naissance, const ReglagesContact& r,
                     const QLocale& locale)
{
    QString texte = c.naissance.anneeConnue() ? locale.toString(naissance, QLocale::ShortFormat)
                                              : DateCourteSansAnnee(naissance, locale);
    auto ajouter = [&texte](const QString& partie) { texte.append(EspaceInsec).append(partie); };
    if (!c.prenom.isEmpty()) ajouter(c.prenom);
    if (!c.nom.isEmpty()) ajouter(c.nom);
    if (r.AffCompagny && !c.societe.isEmpty()) ajouter(c.societe);
    if (!c.emails.isEmpty()) ajouter(u'<' + c.emails.first() + u'>');
    if (r.AffTelPhone && !c.telephones.isEmpty()) ajouter(c.telephones.first());
    return PurgeEvenement(texte);
}
