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
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Prefs::Cle;

namespace
{

// The lines of `contenu`, split at LF, CR LF or CR.
QList<QByteArray> CouperLignes(const QByteArray& contenu)
{
    QList<QByteArray> lignes;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < contenu.size(); ++i) {
        if (contenu[i] != '\n' && contenu[i] != '\r') continue;
        lignes.append(contenu.mid(debut, i - debut));
        if (contenu[i] == '\r' && i + 1 < contenu.size() && contenu[i + 1] == '\n') ++i;
        debut = i + 1;
    }
    if (debut < contenu.size()) lignes.append(contenu.mid(debut));
    return lignes;
}

QString DecoderLigne(const QByteArray& octets)
{
    QStringDecoder decodeur(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString texte = decodeur.decode(octets);
    return decodeur.hasError() ? Prefs::NettoyerLigneUtf8(octets) : texte;
}

// What a file of this type and size cannot be: a FIFO would block the
// opening, a device give endless bytes, a huge file cost its size.
EchecPrefs::Raison RaisonDuType(const struct stat& st)
{
    if (S_ISDIR(st.st_mode)) return EchecPrefs::Dossier;
    if (!S_ISREG(st.st_mode)) return EchecPrefs::PasUnFichier;
    return st.st_size > TailleMaxPrefs ? EchecPrefs::TropGrand : EchecPrefs::Aucune;
}

// Appends at most TailleMaxPrefs + 1 bytes of `fd` to `contenu`: the size
// told may be wrong (/proc) or the file may grow. The error number, or 0.
int LireAuPlus(int fd, QByteArray& contenu)
{
    constexpr qsizetype Morceau = 1 << 16;
    while (contenu.size() <= TailleMaxPrefs) {
        const qsizetype avant = contenu.size();
        contenu.resize(avant + Morceau);
        const ssize_t lus = ::read(fd, contenu.data() + avant, Morceau);
        const int erreur = errno;
        contenu.resize(avant + std::max<ssize_t>(lus, 0));
        if (lus == 0) return 0;
        if (lus < 0 && erreur != EINTR) return erreur;
    }
    return 0;
}

// The file's bytes, or in `echec` why they cannot be the settings; `absent`
// when there is no file. The type is checked before the opening, and again
// on what was opened: opened without waiting, a FIFO put in the file's place
// meanwhile is refused, never waited for.
QByteArray LireOctets(const QString& chemin, EchecPrefs& echec, bool& absent)
{
    const QByteArray nom = QFile::encodeName(chemin);
    struct stat st;
    if (::stat(nom.constData(), &st) != 0) {
        const int erreur = errno;
        absent = erreur == ENOENT;
        if (!absent) echec = {EchecPrefs::Systeme, chemin, erreur};
        return {};
    }
    if (const EchecPrefs::Raison raison = RaisonDuType(st)) {
        echec = {raison, chemin, 0};
        return {};
    }
    const int fd = ::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        echec = {EchecPrefs::Systeme, chemin, errno};
        return {};
    }
    QByteArray contenu;
    int erreur = ::fstat(fd, &st) == 0 ? 0 : errno;
    EchecPrefs::Raison raison = erreur ? EchecPrefs::Systeme : RaisonDuType(st);
    if (!raison) {
        erreur = LireAuPlus(fd, contenu);
        raison = erreur                          ? EchecPrefs::Systeme
                 : contenu.size() > TailleMaxPrefs ? EchecPrefs::TropGrand
                                                   : EchecPrefs::Aucune;
    }
    ::close(fd);
    if (raison) {
        echec = {raison, chemin, erreur};
        return {};
    }
    return contenu;
}

// Reads the file; true when there was none or reading failed (`echec` says
// why). A text without one line shaped as a setting is not the settings: it
// is neither applied nor, at quit, replaced.
bool LireFichier(const QString& chemin, QStringList& lignes, EchecPrefs& echec)
{
    echec = {};
    bool absent = false;
    const QByteArray contenu = chemin.isEmpty() ? QByteArray() : LireOctets(chemin, echec, absent);
    if (chemin.isEmpty() || absent || echec) return true;
    for (const QByteArray& octets : CouperLignes(contenu))
        lignes.append(DecoderLigne(octets));
    const bool reglages = std::any_of(lignes.cbegin(), lignes.cend(), [](const QString& ligne) {
        return ligne.contains(Prefs::Separateur);
    });
    if (reglages || contenu.trimmed().isEmpty()) return false;
    echec = {EchecPrefs::PasDesReglages, chemin, 0};
    lignes.clear();
    return true;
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
