/*
 * Keeps the left-out people as one ordered list of key and name pairs, unique by key. DesListes
 * builds it from the settings' two parallel lists through ajouter, which drops an empty or
 * repeated key, and cles() and noms() give the two lists back in the same order, one entry per
 * person.
 */
#include "engine/types/personnes_exclues.h"

#include <algorithm>

PersonnesExclues PersonnesExclues::DesListes(const QStringList& cles, const QStringList& noms)
{
    PersonnesExclues p;
    for (qsizetype i = 0; i < cles.size(); ++i) {
        // value() gives an empty name when noms is shorter than cles, so the key is then shown as
        // the name.
        const QString nom = noms.value(i);
        p.ajouter(cles.at(i), nom.isEmpty() ? cles.at(i) : nom);
    }
    return p;
}

QStringList PersonnesExclues::cles() const
{
    QStringList l;
    for (const PersonneExclue& p : m_personnes)
        l.append(p.cle);
    return l;
}

QStringList PersonnesExclues::noms() const
{
    QStringList l;
    for (const PersonneExclue& p : m_personnes)
        l.append(p.nom);
    return l;
}

bool PersonnesExclues::ajouter(const QString& cle, const QString& nom)
{
    if (cle.isEmpty() || contient(cle)) return false;
    m_personnes.append({cle, nom});
    return true;
}

bool PersonnesExclues::retirer(const QString& cle)
{
    return m_personnes.removeIf([&](const PersonneExclue& p) { return p.cle == cle; }) > 0;
}

bool PersonnesExclues::contient(const QString& cle) const
{
    return std::any_of(m_personnes.cbegin(), m_personnes.cend(),
                       [&](const PersonneExclue& p) { return p.cle == cle; });
}
