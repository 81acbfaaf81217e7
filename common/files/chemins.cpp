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
QString Descendre(const QString& racine, const QStringList& noms)
{
    QString dossier = racine;
    for (const QString& nom : noms) {
        dossier = Enfant(dossier, nom);
        if (dossier.isEmpty() || !QFileInfo(dossier).isDir()) return {};
    }
    return dossier;
}

QStringList Composants(QString chemin)
{
    if (chemin.endsWith(u':')) chemin.chop(1);
    QStringList composants =
        chemin.normalized(QString::NormalizationForm_C).split(u':', Qt::KeepEmptyParts);
    for (QString& nom : composants)
        nom = Naff(nom, false, false);
    return composants;
}

QList<Volume> VolumesNommes(const QString& nom)
{
    QList<Volume> trouves;
    for (const Volume& v : ListeVolumes())
        if (v.nom.normalized(QString::NormalizationForm_C).compare(nom, Qt::CaseInsensitive) == 0)
            trouves.append(v);
    return trouves;
}

// The deepest folder of the path on the best volume, or "".
QString DossierDuDernier(const QList<Volume>& volumes, const QStringList& intermediaires,
                         const QString& dernier)
{
    QString premierComplet;
    for (const Volume& v : volumes) {
        const QString dossier = Descendre(v.racine, intermediaires);
        if (dossier.isEmpty()) continue;
        if (ExisteElement(Enfant(dossier, dernier))) return dossier;
        if (premierComplet.isEmpty()) premierComplet = dossier;
    }
    return premierComplet;
}

} // namespace

QString Naff(const QString& nom, bool versAffiche, bool normaliser)
{
    QString resultat = nom;
    if (!versAffiche) return resultat.replace(u'/', u':');
    resultat.replace(u':', u'/');
    return normaliser ? resultat.normalized(QString::NormalizationForm_C) : resultat;
}

QString AbsPath_f(const QString& element, bool marqueDossier)
{
    if (element.isEmpty()) return {};
    const QString chemin = QDir::cleanPath(QFileInfo(element).absoluteFilePath());
    const Volume volume = VolumeDe(chemin);
    const QString relatif = chemin.mid(volume.racine == u"/" ? 1 : volume.racine.size() + 1);
    QStringList composants{Naff(volume.nom, true, true)};
    for (const QString& nom : relatif.split(u'/', Qt::SkipEmptyParts))
        composants.append(Naff(nom, true, true));
    QString resultat = composants.join(u':');
    if (marqueDossier && QFileInfo(chemin).isDir()) resultat += u':';
    return resultat;
}

QString GetFitemAbsPath(const QString& chemin, bool resoudreDernier)
{
    const QStringList composants = Composants(chemin);
    if (composants.first().isEmpty()) return {};
    const QList<Volume> volumes = VolumesNommes(composants.first());
    if (composants.size() == 1) {
        for (const Volume& v : volumes)
            if (ExisteElement(v.racine)) return v.racine;
        return {};
    }
    const QString dernier = composants.last();
    const QString dossier =
        DossierDuDernier(volumes, composants.mid(1, composants.size() - 2), dernier);
    const QString enfant = dossier.isEmpty() ? QString() : Enfant(dossier, dernier);
    if (enfant.isEmpty() || !resoudreDernier || !EstAlias(enfant)) return enfant;
    const QString cible = GetItemMoT_f(enfant, true);
    return cible.isEmpty() ? enfant : cible;
}

QString CheminAffiche(const QString& chemin)
{
    QStringList composants = Composants(chemin);
    const QList<Volume> volumes = VolumesNommes(composants.first());
    if (!volumes.isEmpty()) composants.first() = volumes.first().racine == u"/" ? QString() : volumes.first().racine;
    if (composants.size() == 1 && composants.first().isEmpty()) return QStringLiteral("/");
    return composants.join(u'/');
}

} // namespace Fncts
