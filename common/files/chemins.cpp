/*
 * Converts between absolute paths and colon-separated paths that start with a volume name.
 * cheminAbsolu finds the volume that holds the path and joins its name and each folder name with
 * ":". Going the other way, composantsDe splits a stored path into names, volumesNommes finds
 * every mounted volume with the first name, and dossierDuDernier walks the folders on each of them
 * through cheminEnfant. cheminAffiche only swaps the volume name for its root and reads no
 * folders.
 */
#include "common/files/chemins.h"

#include "common/files/element.h"
#include "common/files/volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace Fncts
{

namespace
{

// Follows `noms` down from `racine`; "" when one is empty, missing or not a
// folder.
QString descendre(const QString& racine, const QStringList& noms)
{
    QString dossier = racine;
    for (const QString& nom : noms) {
        // cheminEnfant gives "" for an empty name, "." or "..", or a name containing "/", so any
        // of these ends the walk with "".
        dossier = cheminEnfant(dossier, nom);
        if (dossier.isEmpty() || !QFileInfo(dossier).isDir()) return {};
    }
    return dossier;
}

QStringList composantsDe(QString chemin)
{
    // A trailing ":" marks a folder; dropping it keeps it from adding an empty last component:
    // "Data:b:" gives "Data", "b".
    if (chemin.endsWith(u':')) chemin.chop(1);
    // KeepEmptyParts keeps "Data::b" as three names, and the empty one then fails in descendre. A
    // leading ":" leaves the first name empty, which getFitemAbsPath rejects.
    QStringList composants =
        chemin.normalized(QString::NormalizationForm_C).split(u':', Qt::KeepEmptyParts);
    for (QString& nom : composants)
        nom = naff(nom, false, false);
    return composants;
}

QList<Volume> volumesNommes(const QString& nom)
{
    QList<Volume> trouves;
    for (const Volume& v : listeVolumes())
        if (v.nom.normalized(QString::NormalizationForm_C).compare(nom, Qt::CaseInsensitive) == 0)
            trouves.append(v);
    return trouves;
}

// The deepest folder of the path on the best volume, or "".
QString dossierDuDernier(const QList<Volume>& volumes, const QStringList& intermediaires,
                         const QString& dernier)
{
    // The first volume whose folders all exist, kept in case no volume holds the last item.
    QString premierComplet;
    for (const Volume& v : volumes) {
        const QString dossier = descendre(v.racine, intermediaires);
        if (dossier.isEmpty()) continue;
        if (existeElement(cheminEnfant(dossier, dernier))) return dossier;
        if (premierComplet.isEmpty()) premierComplet = dossier;
    }
    return premierComplet;
}

} // namespace

QString naff(const QString& nom, bool versAffiche, bool normaliser)
{
    QString resultat = nom;
    // Back to the stored form: only "/" becomes ":", and no normalisation is applied.
    if (!versAffiche) return resultat.replace(u'/', u':');
    resultat.replace(u':', u'/');
    return normaliser ? resultat.normalized(QString::NormalizationForm_C) : resultat;
}

QString cheminAbsolu(const QString& element, bool marqueDossier)
{
    if (element.isEmpty()) return {};
    // cleanPath removes ".", ".." and doubled slashes, so cutting off the volume root below lines
    // up with the real prefix.
    const QString chemin = QDir::cleanPath(QFileInfo(element).absoluteFilePath());
    const Volume volume = volumeDe(chemin);
    // Skips the root and the slash after it, or only the leading slash for "/". Example:
    // /media/anna/Data/b.txt on root /media/anna/Data leaves "b.txt", giving "Data:b.txt".
    const QString relatif = chemin.mid(volume.racine == u"/" ? 1 : volume.racine.size() + 1);
    QStringList composants{naff(volume.nom, true, true)};
    for (const QString& nom : relatif.split(u'/', Qt::SkipEmptyParts))
        composants.append(naff(nom, true, true));
    QString resultat = composants.join(u':');
    // isDir is false for a missing item, so only an existing folder gets the trailing ":".
    if (marqueDossier && QFileInfo(chemin).isDir()) resultat += u':';
    return resultat;
}

QString getFitemAbsPath(const QString& chemin, bool resoudreDernier)
{
    const QStringList composants = composantsDe(chemin);
    // True for an empty path and for one that starts with ":".
    if (composants.first().isEmpty()) return {};
    const QList<Volume> volumes = volumesNommes(composants.first());
    // A volume name alone names that volume's root: the first volume of that name whose root
    // exists.
    if (composants.size() == 1) {
        for (const Volume& v : volumes)
            if (existeElement(v.racine)) return v.racine;
        return {};
    }
    const QString dernier = composants.last();
    // The folders between the volume name and the last name; an empty list when there are only two
    // components.
    const QString dossier =
        dossierDuDernier(volumes, composants.mid(1, composants.size() - 2), dernier);
    const QString enfant = dossier.isEmpty() ? QString() : cheminEnfant(dossier, dernier);
    // A link that does not resolve gives an empty target, and the link itself is then returned.
    if (enfant.isEmpty() || !resoudreDernier || !estAlias(enfant)) return enfant;
    const QString cible = dateModification(enfant, true);
    return cible.isEmpty() ? enfant : cible;
}

QString cheminAffiche(const QString& chemin)
{
    QStringList composants = composantsDe(chemin);
    const QList<Volume> volumes = volumesNommes(composants.first());
    if (!volumes.isEmpty())
        composants.first() = volumes.first().racine == u"/" ? QString() : volumes.first().racine;
    // A path of the root volume alone would join to "", so it is given as "/".
    if (composants.size() == 1 && composants.first().isEmpty()) return QStringLiteral("/");
    return composants.join(u'/');
}

} // namespace Fncts
