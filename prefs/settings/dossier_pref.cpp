#include "prefs/settings/dossier_pref.h"

#include "common/alerte.h"
#include "common/files/dossiers.h"
#include "common/files/element.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>

namespace Fncts
{

namespace
{

// Personal data (kept events name people): the folders are the user's only.
constexpr QFile::Permissions PermissionsDossier =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

bool creerDossier(const QString& chemin)
{
    return QDir().mkdir(chemin, PermissionsDossier) || QFileInfo(chemin).isDir();
}

// The application-data folder may not exist yet on a fresh account.
QString donneesAppliUtilisable()
{
    const QString donnees = dossierDonneesAppli();
    if (donnees.isEmpty()) return {};
    if (!existeElement(donnees)) QDir().mkpath(donnees);
    return existe(donnees, true) ? donnees : QString();
}

// Brings the former data folder or file over into `dossier`; false when a
// file operation failed.
bool reprendreAnciennesDonnees(const QString& donnees, const QString& dossier)
{
    const QString prefs = dossierPrefsUtilisateur();
    if (!existe(prefs, true)) return creerDossier(dossier);
    const QString ancien = cheminEnfant(prefs, NomAncienDossier.toString());
    if (QFileInfo(ancien).isDir() && !QFileInfo(ancien).isSymLink()) {
        const QString deplace = cheminEnfant(donnees, NomAncienDossier.toString());
        if (!QDir().rename(ancien, deplace)) return false;
        if (existeElement(deplace) && !QDir().rename(deplace, dossier)) return false;
        return existeElement(dossier) || creerDossier(dossier);
    }
    if (!creerDossier(dossier)) return false;
    const QString ancienFichier = cheminEnfant(prefs, NomFichierPrefs.toString());
    if (QFileInfo(ancienFichier).isFile())
        return QFile::rename(ancienFichier, cheminEnfant(dossier, NomFichierPrefs.toString()));
    return true;
}

// Whether anything is at `chemin`, or may be while a folder on the way
// refuses to tell: only "no such file" is absence, so that a file that cannot
// be read is reported rather than taken for a first launch.
bool occupe(const QString& chemin)
{
    struct stat st;
    return ::lstat(QFile::encodeName(chemin).constData(), &st) == 0 || errno != ENOENT;
}

} // namespace

QString defDossAppDataPref()
{
    const QString donnees = donneesAppliUtilisable();
    if (donnees.isEmpty()) return {};
    const QString dossier = cheminEnfant(donnees, NomDossierPref.toString());
    if (!existeElement(dossier) && !reprendreAnciennesDonnees(donnees, dossier)) {
        beepNbT(3);
        alerteErreur(
            QStringLiteral("DefDossAppDataPref, problem while creating Preferences folder!"));
        return {};
    }
    return existe(dossier, true) ? dossier : QString();
}

QString CheminCalendrierAbonne()
{
    const QString donnees = dossierDonneesAppli();
    if (donnees.isEmpty()) return {};
    return cheminEnfant(cheminEnfant(donnees, NomDossierPref.toString()),
                        QStringLiteral("Quorisel.ics"));
}

QString cheminFichierPrefs(const QString& dossier)
{
    return dossier.isEmpty() ? QString() : cheminEnfant(dossier, NomFichierPrefs.toString());
}

QString cheminFichierPrefsLectureSeule()
{
    const QString fichier = NomFichierPrefs.toString();
    const QString dossier = cheminEnfant(dossierDonneesAppli(), NomDossierPref.toString());
    if (existeElement(dossier))
        return occupe(cheminEnfant(dossier, fichier)) ? cheminEnfant(dossier, fichier) : QString();
    const QString prefs = dossierPrefsUtilisateur();
    const QString ancien = cheminEnfant(prefs, NomAncienDossier.toString());
    const QString candidat =
        QFileInfo(ancien).isDir() ? cheminEnfant(ancien, fichier) : cheminEnfant(prefs, fichier);
    return occupe(candidat) ? candidat : QString();
}

} // namespace Fncts
