/*
 * Tests file items and builds paths from them over QFileInfo. existeElement counts a symbolic link
 * as existing whether or not it resolves, and the other functions build on it. cheminEnfant lists
 * the folder to find a name stored in another normalisation form. dateModification gives a cleaned
 * absolute path or, when resolving, a link's existing canonical target.
 */
#include "common/files/element.h"

#include <QDir>
#include <QFileInfo>

namespace Fncts
{

bool existeElement(const QString& element)
{
    if (element.isEmpty()) return false;
    const QFileInfo info(element);
    // exists() follows the link, so without isSymLink a dangling link would count as missing.
    return info.exists() || info.isSymLink();
}

bool estAlias(const QString& element)
{
    return !element.isEmpty() && QFileInfo(element).isSymLink();
}

QString cheminEnfant(const QString& dossier, const QString& nom)
{
    if (dossier.isEmpty() || nom.isEmpty() || nom == u"." || nom == u".." || nom.contains(u'/'))
        return {};
    const QString chemin = dossier.endsWith(u'/') ? dossier + nom : dossier + u'/' + nom;
    // The exact name is tried first, so the folder is listed only when that name is not there.
    if (existeElement(chemin)) return chemin;
    const QString cherche = nom.normalized(QString::NormalizationForm_C);
    // When a name's NFC and NFD forms are equal, no entry can match it in another of these forms.
    if (cherche == nom.normalized(QString::NormalizationForm_D))
        return chemin; // the name has no other form to look for
    const QStringList entrees = QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entree : entrees)
        if (entree.normalized(QString::NormalizationForm_C) == cherche)
            return chemin.left(chemin.size() - nom.size()) + entree;
    // With no match, the path is still returned, so the caller has to test whether it exists.
    return chemin;
}

QString extension(const QString& element)
{
    const QString nom = QFileInfo(element).fileName();
    const qsizetype point = nom.lastIndexOf(u'.');
    if (point < 0 || (point == 0 && nom.count(u'.') == 1)) return {};
    return nom.mid(point);
}

bool existe(const QString& element, bool resoudre)
{
    if (!existeElement(element)) return false;
    // An alias that does not resolve counts as not existing.
    if (resoudre && estAlias(element)) return !dateModification(element, true).isEmpty();
    return true;
}

QString dateModification(const QString& element, bool resoudre)
{
    if (element.isEmpty()) return {};
    const QString chemin = QDir::cleanPath(QFileInfo(element).absoluteFilePath());
    if (!resoudre || !estAlias(chemin)) {
        if (chemin == u"/" && !existeElement(chemin)) return {};
        return chemin;
    }
    // A dangling link has no canonical path; a loop may get one that does
    // not exist.
    const QString cible = QFileInfo(chemin).canonicalFilePath();
    // canonicalFilePath follows every link in a chain, so the target is the final one.
    return !cible.isEmpty() && QFileInfo::exists(cible) ? cible : QString();
}

} // namespace Fncts
