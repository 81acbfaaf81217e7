#pragma once
// The preferences file's lines and value forms.
#include <QString>
#include <QStringList>

#include <optional>

namespace Prefs
{

// The keys, in the order they are written.
enum class Cle {
    DateLaunch,
    AutoCheckUpdate,
    VolumeSonore,
    DejaEnvoyeDon,
    Police,
    PasRechercherMemeJour,
    AfficherCompagnie,
    AfficherTelephone,
    FenetreWinMain,
    FichierExport,
    FichierTexte,
    DerniereDate,
    ToleranceInf,
    ToleranceSup,
    ChercherDsAddressBook,
    ChercherDsFichierTexte,
    EncodageSource,
    FormatDate,
    EvenementsImportants,
    DatesEvenmtsImportants,
    IDpersEvenmtsImportants,
    CarnetAdresses,
    RappelAvance,
    RappelConnexion,
    AfficherAutresDates,
    JourBissextile,
    PersonnesExclues,
    NomsPersonnesExclues,
    GroupesChoisis,
    JalonsJours,
    RappelAvanceJalons,
    RappelJours,
    VoeuxSujet,
    VoeuxCorps,
    VoeuxSujetMariage,
    VoeuxCorpsMariage,
    FetesPrenoms,
    CalendrierBureau,
};
inline constexpr int NombreCles = int(Cle::CalendrierBureau) + 1;

inline constexpr QStringView Separateur = u" :@: ";

QString nomCle(Cle cle);
// The key a name stands for, letter case ignored.
std::optional<Cle> cleDeNom(QStringView nom);

struct Ligne {
    Cle cle;
    QString valeur;
};
// Key before the first separator, value after it; nothing for an unknown key
// or a line without separator (a line of a later version's key is kept
// aside by the reading and written back as it was).
std::optional<Ligne> lireLigne(const QString& ligne);

// "True" in any letter case is true; anything else false.
bool lireBooleen(QStringView valeur);
QString ecrireBooleen(bool valeur);

// The leading decimal number (optional sign, digits, optional fraction),
// cut toward zero and held within the int range; 0 when there is none.
int lireEntier(QStringView valeur);
// Held within the 16-bit range.
int versInt16(int valeur);

// Elements joined by tabs; an empty value is an empty list.
QStringList lireListe(const QString& valeur);

// A path inside the home folder `maison` (its colon-separated form, ending
// with ":") is stored from that folder's final ":" on.
QString versCheminMaison(const QString& chemin, const QString& maison);
QString depuisCheminMaison(const QString& valeur, const QString& maison);

// A value that cannot hold a line end (or, in a list, a tab): such
// characters become spaces, so the file keeps one setting per line.
QString valeurSure(QString valeur, bool dansListe);

// A text of several lines as one value: line ends as "\n", a backslash
// doubled; and back.
QString EchapperLignes(const QString& texte);
QString LireLignes(QStringView valeur);

} // namespace Prefs
