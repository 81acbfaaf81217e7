/*
 * Loads the settings from the preferences file. The file's bytes are read with type and size
 * checks, split into lines and decoded, and each line that carries a known key is parsed. Defaults
 * are set first; Lecteur then writes simple values straight into Reglages and EtatFenetre, and
 * gathers in Lu the values that need other lines or a check. prefsChargerDepuis validates what Lu
 * gathered and applies it. Lines with the separator but an unknown key go to LignesInconnues for
 * the saving to write back, and any reading failure is left in echecLecture for prefsSauver.
 */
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
QList<QByteArray> couperLignes(const QByteArray& contenu)
{
    QList<QByteArray> lignes;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < contenu.size(); ++i) {
        if (contenu[i] != '\n' && contenu[i] != '\r') continue;
        lignes.append(contenu.mid(debut, i - debut));
        // CR LF counts as one line end, so no empty line appears between its two characters.
        if (contenu[i] == '\r' && i + 1 < contenu.size() && contenu[i + 1] == '\n') ++i;
        debut = i + 1;
    }
    // A last line without a line end is kept, and a trailing line end adds no empty line:
    // "a\r\nb\n" gives "a" and "b".
    if (debut < contenu.size()) lignes.append(contenu.mid(debut));
    return lignes;
}

QString decoderLigne(const QByteArray& octets)
{
    // Stateless, so each line is decoded on its own. A line with invalid UTF-8 goes to
    // nettoyerLigneUtf8 rather than being kept with replacement characters.
    QStringDecoder decodeur(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString texte = decodeur.decode(octets);
    return decodeur.hasError() ? Prefs::nettoyerLigneUtf8(octets) : texte;
}

// What a file of this type and size cannot be: a FIFO would block the
// opening, a device give endless bytes, a huge file cost its size.
EchecPrefs::Raison raisonDuType(const struct stat& st)
{
    // Aucune must convert to false: lireOctets tests the returned reason as a truth value.
    if (S_ISDIR(st.st_mode)) return EchecPrefs::Dossier;
    if (!S_ISREG(st.st_mode)) return EchecPrefs::PasUnFichier;
    return st.st_size > TailleMaxPrefs ? EchecPrefs::TropGrand : EchecPrefs::Aucune;
}

// Appends at most TailleMaxPrefs + 1 bytes of `fd` to `contenu`: the size
// told may be wrong (/proc) or the file may grow. The error number, or 0.
int lireAuPlus(int fd, QByteArray& contenu)
{
    constexpr qsizetype Morceau = 1 << 16;
    // The loop runs until more than TailleMaxPrefs bytes are held, so the caller can tell a file
    // that is too large from one of exactly the maximum size.
    while (contenu.size() <= TailleMaxPrefs) {
        const qsizetype avant = contenu.size();
        // The array is grown by a chunk before the read and cut back afterwards to what was read;
        // a failed read of -1 cuts it back to its former size.
        contenu.resize(avant + Morceau);
        const ssize_t lus = ::read(fd, contenu.data() + avant, Morceau);
        // errno is saved at once, because the resize that follows may change it.
        const int erreur = errno;
        contenu.resize(avant + std::max<ssize_t>(lus, 0));
        if (lus == 0) return 0;
        // EINTR just retries the read; any other error ends the reading with its number.
        if (lus < 0 && erreur != EINTR) return erreur;
    }
    return 0;
}

// The file's bytes, or in `echec` why they cannot be the settings; `absent`
// when there is no file. The type is checked before the opening, and again
// on what was opened: opened without waiting, a FIFO put in the file's place
// meanwhile is refused, never waited for.
QByteArray lireOctets(const QString& chemin, EchecPrefs& echec, bool& absent)
{
    const QByteArray nom = QFile::encodeName(chemin);
    struct stat st;
    // A missing file is not a failure: absent is set and echec is left as it was. Any other stat
    // error, such as a folder on the way that refuses access, is a Systeme failure carrying its
    // errno.
    if (::stat(nom.constData(), &st) != 0) {
        const int erreur = errno;
        absent = erreur == ENOENT;
        if (!absent) echec = {EchecPrefs::Systeme, chemin, erreur};
        return {};
    }
    if (const EchecPrefs::Raison raison = raisonDuType(st)) {
        echec = {raison, chemin, 0};
        return {};
    }
    // O_NONBLOCK keeps the open from waiting for a writer, O_NOCTTY keeps a terminal from becoming
    // the controlling one, and O_CLOEXEC keeps the descriptor out of child processes.
    const int fd = ::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        echec = {EchecPrefs::Systeme, chemin, errno};
        return {};
    }
    QByteArray contenu;
    // fstat checks the object actually opened, which may differ from the one stat saw.
    int erreur = ::fstat(fd, &st) == 0 ? 0 : errno;
    EchecPrefs::Raison raison = erreur ? EchecPrefs::Systeme : raisonDuType(st);
    if (!raison) {
        erreur = lireAuPlus(fd, contenu);
        raison = erreur                            ? EchecPrefs::Systeme
                 : contenu.size() > TailleMaxPrefs ? EchecPrefs::TropGrand
                                                   : EchecPrefs::Aucune;
    }
    ::close(fd);
    // The descriptor is closed before any return. erreur is 0 for a type or size refusal and
    // carries errno only for Systeme.
    if (raison) {
        echec = {raison, chemin, erreur};
        return {};
    }
    return contenu;
}

// Reads the file; true when there was none or reading failed (`echec` says
// why). A text without one line shaped as a setting is not the settings: it
// is neither applied nor, at quit, replaced.
bool lireFichier(const QString& chemin, QStringList& lignes, EchecPrefs& echec)
{
    // Reset so that a failure from an earlier load does not linger.
    echec = {};
    bool absent = false;
    // An empty path, as given when there is no preferences folder, counts like a missing file.
    const QByteArray contenu = chemin.isEmpty() ? QByteArray() : lireOctets(chemin, echec, absent);
    if (chemin.isEmpty() || absent || echec) return true;
    for (const QByteArray& octets : couperLignes(contenu))
        lignes.append(decoderLigne(octets));
    const bool reglages = std::any_of(lignes.cbegin(), lignes.cend(), [](const QString& ligne) {
        return ligne.contains(Prefs::Separateur);
    });
    // A file that is empty or only blank lines counts as settings with no lines: defaults apply,
    // false is returned, and the next save replaces the file.
    if (reglages || contenu.trimmed().isEmpty()) return false;
    echec = {EchecPrefs::PasDesReglages, chemin, 0};
    // Dropped so that nothing from a foreign text is applied or kept as an unknown line.
    lignes.clear();
    return true;
}

// What the lines give before it is applied.
struct Lu {
    // -1 means no volume line was read; volumeValide turns it into 80.
    int volume = -1;
    // A negative left and top fail bornesVerifiees, so a file without a window line gets the
    // default bounds.
    BornesFenetre bornes{-1, -1, 0, 0};
    bool derniereDateLue = false;
    // Two tabs stand for three empty font fields when the file has no font line.
    QString police = QStringLiteral("\t\t");
    QStringList textes, dates, identifiants;
    QStringList exclus, nomsExclus;
    int avanceUnique = 1;                 // older settings' single lead
    std::optional<AvancesRappel> avances; // the leads the Preferences wrote
};

// Applies one parsed line at a time; when a key appears twice, the later line wins. It keeps
// references to the Reglages, EtatFenetre and context being loaded, so it must not outlive them.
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
    // The home folder in its colon form, for depuisCheminMaison.
    QString m_maison;
};

void Lecteur::appliquerDate(Cle cle, const QString& valeur)
{
    const QDateTime date = texteVersDate(valeur);
    // An invalid launch date leaves the default that poserDefauts set, which is today's date.
    if (cle == Cle::DateLaunch) {
        if (date.isValid()) m_r.dateDerLaunch = date;
        return;
    }
    // Remembers whether a valid date was read, so prefsChargerDepuis can fall back to a year
    // before today.
    lu.derniereDateLue = date.isValid();
    if (date.isValid()) m_r.derniereDate = date;
}

void Lecteur::appliquerEncodage(const QString& valeur)
{
    // A row out of the table would pick whatever encoding ends it: the default
    // one, and a warning naming the value.
    const int ligne = Prefs::lireEntier(valeur);
    // The context's last encoding row wins when it is given; otherwise the table's own last row is
    // used.
    const int derniere = m_c.derniereEncodage.value_or(Prefs::derniereLigneEncodages());
    if (ligne >= 0 && ligne <= derniere) {
        m_f.popupEncodSrc = ligne;
        // A valid row clears any rejection noted by an earlier EncodageSource line.
        m_r.encodageRejete.reset();
    } else {
        m_f.popupEncodSrc = 0;
        m_r.encodageRejete = valeur;
    }
}

void Lecteur::appliquerBornes(const QString& valeur)
{
    const QStringList champs = valeur.split(u',');
    // A missing field is 0, and each field is held to 16 bits. "10,60,800" gives 10, 60, 800, 0,
    // which bornesVerifiees refuses whenever the minimum height is above 0.
    const auto champ = [&](int i) {
        return i < champs.size() ? Prefs::versInt16(Prefs::lireEntier(champs[i])) : 0;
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
        m_r.autoCheckUpdt = Prefs::lireBooleen(v);
        break;
    case Cle::VolumeSonore:
        // Only held to 16 bits here; the 0 … 100 check waits for volumeValide.
        lu.volume = Prefs::versInt16(Prefs::lireEntier(v));
        break;
    case Cle::DejaEnvoyeDon:
        m_r.dejaDonne = Prefs::lireBooleen(v);
        break;
    case Cle::Police:
        lu.police = v;
        break;
    case Cle::PasRechercherMemeJour:
        m_r.pasRechMemeJ = Prefs::lireBooleen(v);
        break;
    case Cle::AfficherCompagnie:
        m_r.afficherCompagnie = Prefs::lireBooleen(v);
        break;
    case Cle::AfficherTelephone:
        m_r.afficherTelephone = Prefs::lireBooleen(v);
        break;
    case Cle::FenetreWinMain:
        appliquerBornes(v);
        break;
    case Cle::FichierExport:
        m_r.fichExpPath = Prefs::depuisCheminMaison(v, m_maison);
        break;
    case Cle::FichierTexte:
        m_r.fichTxtPath = Prefs::depuisCheminMaison(v, m_maison);
        break;
    case Cle::ToleranceInf:
        m_f.sliderTolerInf = std::clamp(Prefs::lireEntier(v), ToleranceInfMin, ToleranceInfMax);
        break;
    case Cle::ToleranceSup:
        m_f.sliderTolerSup = std::clamp(Prefs::lireEntier(v), ToleranceSupMin, ToleranceSupMax);
        break;
    case Cle::ChercherDsAddressBook:
        m_f.checkBoxDsAdrBook = Prefs::lireBooleen(v);
        break;
    case Cle::ChercherDsFichierTexte:
        m_f.checkBoxDsFichText = Prefs::lireBooleen(v);
        break;
    case Cle::EncodageSource:
        appliquerEncodage(v);
        break;
    case Cle::FormatDate:
        // Clamped to an existing format index, 0 … nombreFormatsDate() - 1.
        m_f.popupFDate =
            std::max(0, std::min(Prefs::lireEntier(v), Prefs::nombreFormatsDate() - 1));
        break;
    case Cle::EvenementsImportants:
        lu.textes = Prefs::lireListe(v);
        break;
    case Cle::DatesEvenmtsImportants:
        lu.dates = Prefs::lireListe(v);
        break;
    case Cle::IDpersEvenmtsImportants:
        lu.identifiants = Prefs::lireListe(v);
        break;
    case Cle::RappelAvance:
        // The single lead of older files, used only when no readable RappelJours line was found.
        lu.avanceUnique = std::clamp(Prefs::lireEntier(v), 0, RappelAvanceMax);
        break;
    case Cle::RappelJours:
        // A text LireAvances refuses leaves avances empty, even when an earlier RappelJours line
        // was valid, so the single lead comes back.
        lu.avances = LireAvances(v);
        break;
    case Cle::VoeuxSujet:
        m_r.VoeuxSujet = Prefs::LireLignes(v);
        break;
    case Cle::VoeuxCorps:
        m_r.VoeuxCorps = Prefs::LireLignes(v);
        break;
    case Cle::VoeuxSujetMariage:
        m_r.VoeuxSujetMariage = Prefs::LireLignes(v);
        break;
    case Cle::VoeuxCorpsMariage:
        m_r.VoeuxCorpsMariage = Prefs::LireLignes(v);
        break;
    case Cle::RappelConnexion:
        m_r.rappelConnexion = Prefs::lireBooleen(v);
        break;
    case Cle::CalendrierBureau:
        m_r.CalendrierBureau = Prefs::lireBooleen(v);
        break;
    case Cle::AfficherAutresDates:
        m_r.afficherAutresDates = Prefs::lireBooleen(v);
        break;
    case Cle::FetesPrenoms:
        m_r.FetesPrenoms = v.trimmed();
        break;
    case Cle::JourBissextile:
        // An unknown name falls back to February 28, the same as the default.
        m_r.bissextile = jourBissextileDeNom(v.trimmed()).value_or(JourBissextile::Fevrier28);
        break;
    case Cle::PersonnesExclues:
        lu.exclus = Prefs::lireListe(v);
        break;
    case Cle::NomsPersonnesExclues:
        lu.nomsExclus = Prefs::lireListe(v);
        break;
    case Cle::GroupesChoisis:
        m_r.Groupes = Prefs::lireListe(v);
        // Removes the empty names left by a doubled or trailing tab.
        m_r.Groupes.removeAll(QString());
        break;
    case Cle::JalonsJours:
        m_r.JalonsJours = Prefs::lireBooleen(v);
        break;
    case Cle::RappelAvanceJalons:
        m_r.RappelAvanceJalons = std::clamp(Prefs::lireEntier(v), 0, RappelAvanceMax);
        break;
    case Cle::CarnetAdresses:
        // Cleared so that a second CarnetAdresses line replaces the list instead of adding to it.
        m_r.carnetAdresses.clear();
        for (const QString& chemin : Prefs::lireListe(v))
            m_r.carnetAdresses.append(Prefs::depuisCheminMaison(chemin, m_maison));
        break;
    }
}

void poserDefauts(Reglages& r, EtatFenetre& f)
{
    // dateDuJour must already be valid; prefsChargerDepuis sets it before this call.
    r.dateDerLaunch = r.dateDuJour;
    r.autoCheckUpdt = false;
    r.dejaDonne = false;
    r.pasRechMemeJ = false;
    r.afficherCompagnie = false;
    r.afficherTelephone = true;
    r.afficherAutresDates = true;
    r.bissextile = JourBissextile::Fevrier28;
    r.FetesPrenoms.clear();
    r.fichTxtPath.clear();
    r.fichExpPath.clear();
    r.carnetAdresses.clear();
    r.RappelAvances = AvancesJusqua(1);
    r.rappelConnexion = false;
    r.Exclus = {};
    r.Groupes.clear();
    // Cleared so that loading twice does not duplicate the unknown lines.
    r.LignesInconnues.clear();
    r.JalonsJours = false;
    r.RappelAvanceJalons = RappelAvanceJalonsDefaut;
    r.VoeuxSujet.clear();
    r.VoeuxCorps.clear();
    r.VoeuxSujetMariage.clear();
    r.VoeuxCorpsMariage.clear();
    r.CalendrierBureau = false;
    f.popupEncodSrc = 0;
    f.popupFDate = Prefs::formatDateParDefaut();
}

// The bounds, or the default ones when they are off the display or below the
// window's minimum size. The sums are taken in full range: a 16-bit sum
// could wrap and let a window off the display through.
BornesFenetre bornesVerifiees(const BornesFenetre& b, const ContextePrefs& c)
{
    // A window whose top is below 48 is refused. With a 1440×900 screen and a 400×300 minimum,
    // 100,60,800,600 passes (900 ≤ 1440, 660 ≤ 900), while 700,60,800,600 fails because 1500
    // exceeds 1440.
    const bool rejetees = b.gauche < 0 || b.haut < 48 || b.largeur < c.tailleMin.width() ||
                          b.hauteur < c.tailleMin.height() ||
                          c.ecran.width() < b.gauche + b.largeur ||
                          c.ecran.height() < b.haut + b.hauteur;
    return rejetees ? BornesFenetre{} : b;
}

// The sound volume as the volume keeper sets it: out of 0 … 100 means 80.
int volumeValide(int volume)
{
    return (volume < 0 || volume > 100) ? 80 : volume;
}

void appliquerPolice(Reglages& r, EtatFenetre& f, const QString& police, const ContextePrefs& c)
{
    // Missing font fields are padded to three and extra ones dropped. Without an indexPolice
    // callback, every index is 0.
    QStringList champs = police.split(u'\t');
    while (champs.size() < 3)
        champs.append(QString());
    f.policeTextes = champs.mid(0, 3);
    r.indLstBxFont = c.indexPolice ? c.indexPolice(f.policeTextes) : std::array<qint16, 3>{0, 0, 0};
}

} // namespace

bool Reglages::prefsCharger(EtatFenetre& fenetre, EvenementsImportants& gardes,
                            const ContextePrefs& contexte)
{
    // An empty contexte.dossier gives an empty path, which loads as if there were no file.
    return prefsChargerDepuis(Fncts::cheminFichierPrefs(contexte.dossier), fenetre, gardes,
                              contexte);
}

bool Reglages::prefsChargerDepuis(const QString& chemin, EtatFenetre& fenetre,
                                  EvenementsImportants& gardes, const ContextePrefs& contexte)
{
    QStringList lignes;
    // Reset first, so that a rejection from a previous load is not reported again.
    encodageRejete.reset();
    // echecLecture is filled here and checked by prefsSauver before it writes anything.
    const bool resultat = lireFichier(chemin, lignes, echecLecture);
    // Kept when already set. The defaults and the DerniereDate fallback are both derived from it.
    if (!dateDuJour.isValid()) dateDuJour = Fncts::maintenant();
    // Defaults go in before any line, so keys absent from the file keep them; this also happens
    // when reading failed.
    poserDefauts(*this, fenetre);
    Lecteur lecteur(*this, fenetre, contexte, Fncts::cheminAbsolu(Fncts::dossierMaison(), true));
    // Lines without the separator are dropped; lines with it but an unknown key are kept exactly
    // as read.
    for (const QString& ligne : lignes) {
        if (const std::optional<Prefs::Ligne> lue = Prefs::lireLigne(ligne))
            lecteur.appliquer(*lue);
        else if (ligne.contains(Prefs::Separateur))
            LignesInconnues.append(ligne);
    }
    const Lu& lu = lecteur.lu;
    // Built only after all lines are read, because the keys and the names come from two lines that
    // may appear in either order.
    Exclus = PersonnesExclues::DesListes(lu.exclus, lu.nomsExclus);
    fenetre.bornes = bornesVerifiees(lu.bornes, contexte);
    if (!lu.derniereDateLue) derniereDate = dateDuJour.addYears(-1);
    verifImportant(gardes, lu.textes, lu.dates, lu.identifiants);
    fenetre.volume = volumeValide(lu.volume);
    // Only the Preferences' list is a list of separate days.
    RappelAvances = lu.avances.value_or(AvancesJusqua(lu.avanceUnique));
    appliquerPolice(*this, fenetre, lu.police, contexte);
    // This reports how the reading went, not whether any setting was found: it is true for a
    // missing file or a failure.
    return resultat;
}
