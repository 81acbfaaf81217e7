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

bool CreerDossier(const QString& chemin)
{
    return QDir().mkdir(chemin, PermissionsDossier) || QFileInfo(chemin).isDir();
}

// The application-data folder may not exist yet on a fresh account.
QString DonneesAppliUtilisable()
{
    const QString donnees = DossierDonneesAppli();
    if (donnees.isEmpty()) return {};
    if (!ExisteElement(donnees)) QDir().mkpath(donnees);
    return PasNil_Existe_Alias(donnees, true) ? donnees : QString();
}

// Brings the former data folder or file over into `dossier`; false when a
// file operation failed.
bool ReprendreAnciennesDonnees(const QString& donnees, const QString& dossier)
{
    const QString prefs = DossierPrefsUtilisateur();
    if (!PasNil_Existe_Alias(prefs, true)) return CreerDossier(dossier);
    const QString ancien = Enfant(prefs, NomAncienDossier.toString());
    if (QFileInfo(ancien).isDir() && !QFileInfo(ancien).isSymLink()) {
        const QString deplace = Enfant(donnees, NomAncienDossier.toString());
        if (!QDir().rename(ancien, deplace)) return false;
        if (ExisteElement(deplace) && !QDir().rename(deplace, dossier)) return false;
        return ExisteElement(dossier) || CreerDossier(dossier);
    }
    if (!CreerDossier(dossier)) return false;
    const QString ancienFichier = Enfant(prefs, NomFichierPrefs.toString());
    if (QFileInfo(ancienFichier).isFile())
        return QFile::rename(ancienFichier, Enfant(dossier, NomFichierPrefs.toString()));
    return true;
}

// Whether anything is at `chemin`, or may be while a folder on the way
// refuses to tell: only "no such file" is absence, so that a file that cannot
// be read is reported rather than taken for a first launch.
bool Occupe(const QString& chemin)
{
    struct stat st;
    return ::lstat(QFile::encodeName(chemin).constData(), &st) == 0 || errno != ENOENT;
}

} // namespace

QString DefDossAppDataPref()
{
    const QString donnees = DonneesAppliUtilisable();
    if (donnees.isEmpty()) return {};
    const QString dossier = Enfant(donnees, NomDossierPref.toString());
    if (!ExisteElement(dossier) && !ReprendreAnciennesDonnees(donnees, dossier)) {
        BeepNbT(3);
        AlerteErreur(
            QStringLiteral("DefDossAppDataPref, problem while creating Preferences folder!"));
        return {};
    }
    return PasNil_Existe_Alias(dossier, true) ? dossier : QString();
}

QString CheminFichierPrefs(const QString& dossier)
{
    return dossier.isEmpty() ? QString() : Enfant(dossier, NomFichierPrefs.toString());
}

QString CheminFichierPrefsLectureSeule()
{
    const QString fichier = NomFichierPrefs.toString();
    const QString dossier = Enfant(DossierDonneesAppli(), NomDossierPref.toString());
    if (ExisteElement(dossier)) return Occupe(Enfant(dossier, fichier)) ? Enfant(dossier, fichier) : QString();
    const QString prefs = DossierPrefsUtilisateur();
    const QString ancien = Enfant(prefs, NomAncienDossier.toString());
    const QString candidat =
        QFileInfo(ancien).isDir() ? Enfant(ancien, fichier) : Enfant(prefs, fichier);
    return Occupe(candidat) ? candidat : QString();
}

} // namespace Fncts
