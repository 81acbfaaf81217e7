#include "common/alerte.h"
#include "common/files/chemins.h"
#include "common/files/dossiers.h"
#include "common/horloge.h"
#include "engine/types/date_texte.h"
#include "prefs/settings/dossier_pref.h"
#include "prefs/settings/evenements_gardes.h"
#include "prefs/settings/format_prefs.h"
#include "prefs/settings/reglages.h"
#include "prefs/settings/reglages_dependances.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

using Prefs::Cle;

namespace
{

// The lines of the file, split at LF, CR LF or CR. `complet` false when
// reading failed part-way: the lines before the failure are still given.
struct LecturePrefs {
    QList<QByteArray> lignes;
    bool complet = true;
};

LecturePrefs LireLignes(QFile& fichier)
{
    LecturePrefs lecture;
    QByteArray contenu;
    for (;;) {
        const QByteArray morceau = fichier.read(1 << 16);
        if (morceau.isEmpty()) {
            lecture.complet = fichier.error() == QFileDevice::NoError;
            break;
        }
        contenu += morceau;
    }
    qsizetype debut = 0;
    for (qsizetype i = 0; i < contenu.size(); ++i) {
        if (contenu[i] != '\n' && contenu[i] != '\r') continue;
        lecture.lignes.append(contenu.mid(debut, i - debut));
        if (contenu[i] == '\r' && i + 1 < contenu.size() && contenu[i + 1] == '\n') ++i;
        debut = i + 1;
    }
    if (debut < contenu.size() && lecture.complet) lecture.lignes.append(contenu.mid(debut));
    return lecture;
}

QString DecoderLigne(const QByteArray& octets)
{
    QStringDecoder decodeur(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString texte = decodeur.decode(octets);
    return decodeur.hasError() ? Prefs::NettoyerLigneUtf8(octets) : texte;
}

// Why `chemin` cannot be read as a file, from its type: a FIFO would block
// the opening, a device give endless bytes. Nothing when absent (`absent`) or
// a regular file.
EchecPrefs Examiner(const QString& chemin, bool& absent)
{
    absent = false;
    struct stat st;
    if (::stat(QFile::encodeName(chemin).constData(), &st) != 0) {
        absent = errno == ENOENT;
        if (absent) return {};
        return {EchecPrefs::Systeme, chemin, QString::fromLocal8Bit(std::strerror(errno))};
    }
    if (S_ISDIR(st.st_mode)) return {EchecPrefs::Dossier, chemin, {}};
    if (!S_ISREG(st.st_mode)) return {EchecPrefs::PasUnFichier, chemin, {}};
    return {};
}

// Reads the file; true when there was none or reading failed (`echec` says why).
bool LireFichier(const QString& chemin, QStringList& lignes, EchecPrefs& echec)
{
    bool absent = false;
    echec = chemin.isEmpty() ? EchecPrefs{} : Examiner(chemin, absent);
    if (chemin.isEmpty() || absent || echec) return true;
    QFile fichier(chemin);
    LecturePrefs lecture;
    if (fichier.open(QIODevice::ReadOnly))
        lecture = LireLignes(fichier);
    else
        lecture.complet = false;
    if (!lecture.complet) {
        echec = {EchecPrefs::Systeme, chemin, fichier.errorString()};
        return true;
    }
    for (const QByteArray& octets : lecture.lignes)
        lignes.append(DecoderLigne(octets));
    return false;
}

// What the lines give before it is applied.
struct Lu {
    int volume = -1;
    BornesFenetre bornes{-1, -1, 0, 0};
    bool derniereDateLue = false;
    QString police = QStringLiteral("\t\t");
    QStringList textes, dates, identifiants;
};

class Lecteur
{
public:
    Lecteur(Reglages& r, EtatFenetre& f, const ContextePrefs& c, const QString& maison)
        : m_r(r), m_f(f), m_c(c), m_maison(maison)
    {
    }
    Lu lu;

    void appliquer(const Prefs::Ligne& ligne);

private:
    void appliquerDate(Cle cle, const QString& valeur);
    void appliquerBornes(const QString& valeur);
    void appliquerEncodage(const QString& valeur);

    Reglages& m_r;
    EtatFenetre& m_f;
    const ContextePrefs& m_c;
    QString m_maison;
};

void Lecteur::appliquerDate(Cle cle, const QString& valeur)
{
    const QDateTime date = TexteVersDate(valeur);
    if (cle == Cle::DateLaunch) {
        if (date.isValid()) m_r.DateDerLaunch = date;
        return;
    }
    lu.derniereDateLue = date.isValid();
    if (date.isValid()) m_r.DerniereDate = date;
}

void Lecteur::appliquerEncodage(const QString& valeur)
{
    // A row out of the table would pick whatever encoding ends it: the default
    // one, and a warning naming the value.
    const int ligne = Prefs::LireEntier(valeur);
    const int derniere = m_c.derniereEncodage.value_or(Prefs::DerniereLigneEncodages());
    if (ligne >= 0 && ligne <= derniere) {
        m_f.PopupEncodSrc = ligne;
        m_r.EncodageRejete.reset();
    } else {
        m_f.PopupEncodSrc = 0;
        m_r.EncodageRejete = valeur;
    }
}

void Lecteur::appliquerBornes(const QString& valeur)
{
    const QStringList champs = valeur.split(u',');
    const auto champ = [&](int i) {
        return i < champs.size() ? Prefs::VersInt16(Prefs::LireEntier(champs[i])) : 0;
    };
    lu.bornes = {champ(0), champ(1), champ(2), champ(3)};
}

void Lecteur::appliquer(const Prefs::Ligne& ligne)
{
    const QString& v = ligne.valeur;
    switch (ligne.cle) {
    case Cle::DateLaunch:
    case Cle::DerniereDate:
        appliquerDate(ligne.cle, v);
        break;
    case Cle::AutoCheckUpdate:
        m_r.AutoCheckUpdt = Prefs::LireBooleen(v);
        break;
    case Cle::VolumeSonore:
        lu.volume = Prefs::VersInt16(Prefs::LireEntier(v));
        break;
    case Cle::DejaEnvoyeDon:
        m_r.DejaDonne = Prefs::LireBooleen(v);
        break;
    case Cle::Police:
        lu.police = v;
        break;
    case Cle::PasRechercherMemeJour:
        m_r.PasRechMemeJ = Prefs::LireBooleen(v);
        break;
    case Cle::AfficherCompagnie:
        m_r.AffCompagny = Prefs::LireBooleen(v);
        break;
    case Cle::AfficherTelephone:
        m_r.AffTelPhone = Prefs::LireBooleen(v);
        break;
    case Cle::FenetreWinMain:
        appliquerBornes(v);
        break;
    case Cle::FichierExport:
        m_r.FichExpPath = Prefs::DepuisCheminMaison(v, m_maison);
        break;
    case Cle::FichierTexte:
        m_r.FichTxtPath = Prefs::DepuisCheminMaison(v, m_maison);
        break;
    case Cle::ToleranceInf:
        m_f.SliderTolerInf = std::clamp(Prefs::LireEntier(v), ToleranceInfMin, ToleranceInfMax);
        break;
    case Cle::ToleranceSup:
        m_f.SliderTolerSup = std::clamp(Prefs::LireEntier(v), ToleranceSupMin, ToleranceSupMax);
        break;
    case Cle::ChercherDsAddressBook:
        m_f.CheckBoxDsAdrBook = Prefs::LireBooleen(v);
        break;
    case Cle::ChercherDsFichierTexte:
        m_f.CheckBoxDsFichText = Prefs::LireBooleen(v);
        break;
    case Cle::EncodageSource:
        appliquerEncodage(v);
        break;
    case Cle::FormatDate:
        m_f.PopupFDate =
            std::max(0, std::min(Prefs::LireEntier(v), Prefs::NombreFormatsDate() - 1));
        break;
    case Cle::EvenementsImportants:
        lu.textes = Prefs::LireListe(v);
        break;
    case Cle::DatesEvenmtsImportants:
        lu.dates = Prefs::LireListe(v);
        break;
    case Cle::IDpersEvenmtsImportants:
        lu.identifiants = Prefs::LireListe(v);
        break;
    case Cle::RappelAvance:
        m_r.RappelAvance = std::clamp(Prefs::LireEntier(v), 0, RappelAvanceMax);
        break;
    case Cle::RappelConnexion:
        m_r.RappelConnexion = Prefs::LireBooleen(v);
        break;
    case Cle::AfficherAutresDates:
        m_r.AffAutresDates = Prefs::LireBooleen(v);
        break;
    case Cle::JourBissextile:
        m_r.Bissextile = JourBissextileDeNom(v.trimmed()).value_or(JourBissextile::Fevrier28);
        break;
    case Cle::CarnetAdresses:
        m_r.CarnetAdresses.clear();
        for (const QString& chemin : Prefs::LireListe(v))
            m_r.CarnetAdresses.append(Prefs::DepuisCheminMaison(chemin, m_maison));
        break;
    }
}

void PoserDefauts(Reglages& r, EtatFenetre& f)
{
    r.DateDerLaunch = r.DateDuJour;
    r.AutoCheckUpdt = false;
    r.DejaDonne = false;
    r.PasRechMemeJ = false;
    r.AffCompagny = false;
    r.AffTelPhone = true;
    r.AffAutresDates = true;
    r.Bissextile = JourBissextile::Fevrier28;
    r.FichTxtPath.clear();
    r.FichExpPath.clear();
    r.CarnetAdresses.clear();
    r.RappelAvance = 1;
    r.RappelConnexion = false;
    f.PopupEncodSrc = 0;
    f.PopupFDate = Prefs::FormatDateParDefaut();
}

// The bounds, or the default ones when they are off the display or below the
// window's minimum size. The sums are taken in full range: a 16-bit sum
// could wrap and let a window off the display through.
BornesFenetre BornesVerifiees(const BornesFenetre& b, const ContextePrefs& c)
{
    const bool rejetees = b.gauche < 0 || b.haut < 48 || b.largeur < c.tailleMin.width() ||
                          b.hauteur < c.tailleMin.height() ||
                          c.ecran.width() < b.gauche + b.largeur ||
                          c.ecran.height() < b.haut + b.hauteur;
    return rejetees ? BornesFenetre{} : b;
}

// The sound volume as the volume keeper sets it: out of 0 … 100 means 80.
int VolumeValide(int volume)
{
    return (volume < 0 || volume > 100) ? 80 : volume;
}

void AppliquerPolice(Reglages& r, EtatFenetre& f, const QString& police, const ContextePrefs& c)
{
    QStringList champs = police.split(u'\t');
    while (champs.size() < 3)
        champs.append(QString());
    f.PoliceTextes = champs.mid(0, 3);
    r.IndLstBxFont = c.indexPolice ? c.indexPolice(f.PoliceTextes) : std::array<qint16, 3>{0, 0, 0};
}

} // namespace

bool Reglages::PrefsCharger(EtatFenetre& fenetre, EvenementsImportants& gardes,
                            const ContextePrefs& contexte)
{
    return PrefsChargerDepuis(Fncts::CheminFichierPrefs(contexte.dossier), fenetre, gardes, contexte);
}

bool Reglages::PrefsChargerDepuis(const QString& chemin, EtatFenetre& fenetre,
                                  EvenementsImportants& gardes, const ContextePrefs& contexte)
{
    QStringList lignes;
    EncodageRejete.reset();
    const bool resultat = LireFichier(chemin, lignes, EchecLecture);
    if (!DateDuJour.isValid()) DateDuJour = Fncts::Maintenant();
    PoserDefauts(*this, fenetre);
    Lecteur lecteur(*this, fenetre, contexte, Fncts::AbsPath_f(Fncts::DossierMaison(), true));
    for (const QString& ligne : lignes)
        if (const std::optional<Prefs::Ligne> lue = Prefs::LireLigne(ligne))
            lecteur.appliquer(*lue);
    const Lu& lu = lecteur.lu;
    fenetre.Bornes = BornesVerifiees(lu.bornes, contexte);
    if (!lu.derniereDateLue) DerniereDate = DateDuJour.addYears(-1);
    VerifImportant(gardes, lu.textes, lu.dates, lu.identifiants);
    fenetre.Volume = VolumeValide(lu.volume);
    AppliquerPolice(*this, fenetre, lu.police, contexte);
    return resultat;
}
