#include "engine/search/sources.h"

#include "common/blocs_paralleles.h"
#include "engine/search/jalons.h"
#include "engine/search/redaction.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace
{

const QString Diese = QStringLiteral("#");

// "1 an", "2 ans".
const QString& uniteAge(int age, const ReglagesContact& r)
{
    return age == 1 ? r.txtAn : r.txtAns;
}

// A line's date and the occurrence it gives.
struct DateEvenement {
    DrapeauxDate dr;
    DateLue lu;
    QDate jour;
};

DateEvenement daterLigne(QStringView propre, const ContexteRun& ctx)
{
    const FenetreRecherche& f = ctx.fenetre;
    DateEvenement de;
    de.lu = lireDateLigne(de.dr, propre, ctx.reference, ctx.positions);
    const DateLue& lu = de.lu;
    de.jour = lu.date;
    if (de.dr.drapDateOk && !de.dr.drapMois)
        de.jour = regleMensuelle(lu.date, f);
    else if (de.dr.drapMois)
        de.jour = occurrenceAnnuelle(lu.mois, lu.jourEcrit, de.dr.drapAn ? lu.annee : 0, f);
    return de;
}

// What a line's listed text adds to its cleaned text: an unreadable date's
// prefix, or the age a date with a year gives (0 for none).
struct Ajouts {
    QStringView prefixe;
    int age = 0;
};

Ajouts ajoutsLigne(const DateEvenement& de)
{
    if (!de.dr.drapDateOk) return {PrefixeDateErr, 0};
    return {{}, de.dr.drapAn ? std::max(0, de.jour.year() - de.lu.annee) : 0};
}

// The listed text of a line, from its cleaned text: readable dates keep it as
// written, with the age when the date gives a year.
QString texteLigne(QString propre, const DateEvenement& de, const ReglagesContact& r)
{
    const Ajouts a = ajoutsLigne(de);
    if (!a.prefixe.isEmpty()) return a.prefixe.toString() + propre;
    if (a.age > 0) ajouterSuffixeAge(propre, SuffixeLigne, a.age, uniteAge(a.age, r));
    return propre;
}

// A date part of up to two characters fewer than the cleaning keeps ends
// before the cut, whatever the cut.
constexpr qsizetype MaxPartie = LongueurEvenement - 2;

// The date part of a line as its cleaned text begins (the controls dropped,
// a tab become a space), copied to `partie`, when the line's first units
// settle it: it ends within MaxPartie kept characters and, for bytes, holds
// only ASCII, which UTF-8 decodes as it is, even next to invalid bytes. False
// otherwise.
template <typename Unite>
bool partieDate(const Unite* unites, qsizetype n, char16_t* partie, qsizetype& taille)
{
    taille = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = unites[i];
        if (c == u' ' || c == u':' || c == u'\t') return true;
        if (c < 0x20) continue;
        if ((sizeof(Unite) == 1 && c >= 0x80) || taille == MaxPartie) return false;
        partie[taille++] = c;
    }
    return true;
}

// The dates of the date parts that lines begin with, kept while a part is
// read: the lines of a large file share a few thousand date parts, most read
// once here (1,000,000 lines: 0.97 of the wall time, farm-bench, paired). A
// part of up to 16 ASCII characters is kept, packed, in the slot its hash
// gives, in place of the one there.
class DatesLues
{
public:
    const DateEvenement& dater(QStringView partie, const ContexteRun& ctx)
    {
        Cle cle;
        if (!empaqueter(partie, cle)) {
            m_horsTable = daterLigne(partie, ctx);
            return m_horsTable;
        }
        const std::uint64_t h = (cle.mots[0] * 0x9E3779B97F4A7C15ull) ^
                                (cle.mots[1] * 0xC2B2AE3D27D4EB4Full) ^ std::uint64_t(cle.taille);
        Case& c = m_cases[std::size_t(h >> (64 - BitsCases))];
        if (!(c.cle == cle)) c = {cle, daterLigne(partie, ctx)};
        return c.de;
    }

private:
    struct Cle {
        std::uint64_t mots[2] = {};
        qsizetype taille = -1; // no part: an empty slot
        bool operator==(const Cle&) const = default;
    };
    struct Case {
        Cle cle;
        DateEvenement de;
    };
    static constexpr int BitsCases = 10;

    static bool empaqueter(QStringView partie, Cle& cle)
    {
        if (partie.size() > 16) return false;
        for (qsizetype i = 0; i < partie.size(); ++i) {
            const char16_t c = partie.utf16()[i];
            if (c >= 0x80) return false;
            cle.mots[i / 8] |= std::uint64_t(c) << (8 * (i % 8));
        }
        cle.taille = partie.size();
        return true;
    }

    std::array<Case, std::size_t(1) << BitsCases> m_cases;
    DateEvenement m_horsTable;
};

// The date of a line as its cleaned text will begin, when its first units
// settle it.
std::optional<DateEvenement> daterLigneBrute(TexteEvenements::Lecteur& lecteur, qsizetype i,
                                             const ContexteRun& ctx, DatesLues& dates)
{
    char16_t partie[MaxPartie];
    qsizetype taille = 0;
    const bool sure =
        lecteur.brut()
            ? partieDate(reinterpret_cast<const uchar*>(lecteur.octets(i).data()),
                         lecteur.octets(i).size(), partie, taille)
            : partieDate(lecteur.texte(i).utf16(), lecteur.texte(i).size(), partie, taille);
    if (!sure) return std::nullopt;
    return dates.dater(QStringView(partie, taille), ctx);
}

// Whether a byte below 0x20 is among `octets`, eight at a time: in a word,
// x - 0x20 borrows into bit 7 of a byte only from one below 0x20.
bool contientControle(QByteArrayView octets)
{
    constexpr std::uint64_t Un = 0x0101010101010101ull;
    qsizetype i = 0;
    for (; i + 8 <= octets.size(); i += 8) {
        std::uint64_t x;
        std::memcpy(&x, octets.data() + i, sizeof x);
        if ((x - 0x20 * Un) & ~x & 0x80 * Un) return true;
    }
    for (; i < octets.size(); ++i)
        if (quint8(octets[i]) < 0x20) return true;
    return false;
}

// The listed text of a line in bytes that the cleaning leaves as it is (no
// control, no more bytes than the cut keeps characters) and that decodes as
// it stands: decoded straight into a string of its final size, the prefix or
// the age suffix included, with no copy made to clean it (200,000 lines,
// -30/+60: the run in 0.93 of the instructions, callgrind). Nothing for
// another line.
std::optional<QString> texteLigneDirect(TexteEvenements::Lecteur& lecteur, qsizetype i,
                                        const DateEvenement& de, const ReglagesContact& r)
{
    if (!lecteur.brut()) return std::nullopt;
    const QByteArrayView octets = lecteur.octets(i);
    if (octets.size() > LongueurEvenement || contientControle(octets)) return std::nullopt;
    const Ajouts a = ajoutsLigne(de);
    const QString& unite = uniteAge(a.age, r);
    const qsizetype suffixe = a.age > 0 ? tailleSuffixeAge(SuffixeLigne, a.age, unite) : 0;
    // The decoder asks room for one unit more than the bytes.
    QString texte(a.prefixe.size() + octets.size() + 1 + suffixe, Qt::Uninitialized);
    char16_t* const debut = reinterpret_cast<char16_t*>(texte.data());
    char16_t* p = lecteur.decoderTelle(i, ecrireTexte(debut, a.prefixe));
    if (!p) return std::nullopt;
    if (a.age > 0) p = ecrireSuffixeAge(p, SuffixeLigne, a.age, unite);
    texte.truncate(p - debut);
    return texte;
}

// Line `i` of a part. Its date is read from its first units when they settle
// it, and the line is decoded only when its event is in the window: most of a
// large file is never decoded (1,000,000 lines, 0-day window: CPU 0.47 and
// peak memory 0.49 of the previous commit's, whole process, paired).
EvenementLigne evaluerLigneLue(TexteEvenements::Lecteur& lecteur, qsizetype i,
                               const ContexteRun& ctx, DatesLues& dates)
{
    const bool brut = lecteur.brut();
    const std::optional<DateEvenement> de = daterLigneBrute(lecteur, i, ctx, dates);
    // The cleaning keeps LongueurEvenement units and looks at the next one.
    if (!de) {
        const QString ligne = lecteur.debutLigne(i, LongueurEvenement);
        if (brut && !estLigneUtilisable(ligne)) return {};
        return evaluerLigne(ligne, ctx);
    }
    if (!ctx.fenetre.contient(de->jour)) return {};
    if (std::optional<QString> texte = texteLigneDirect(lecteur, i, *de, ctx.reglages))
        return {true, std::move(*texte), de->jour};
    const QString ligne = lecteur.debutLigne(i, LongueurEvenement);
    // Bytes that decode to nothing usable were left in with the lines.
    if (brut && !estLigneUtilisable(ligne)) return {};
    return {true, texteLigne(purgeEvenement(ligne), *de, ctx.reglages), de->jour};
}

} // namespace

EvenementLigne evaluerLigne(const QString& ligne, const ContexteRun& ctx)
{
    QString propre = purgeEvenement(ligne);
    const DateEvenement de = daterLigne(propre, ctx);
    if (!ctx.fenetre.contient(de.jour)) return {};
    return {true, texteLigne(std::move(propre), de, ctx.reglages), de.jour};
}

bool traiterLignes(const TexteEvenements& lignes, ContexteRun& ctx, AjoutResultats& ajout,
                   const std::function<bool()>& arret)
{
    // The parts of the text are evaluated on several threads; the events are
    // then listed here in line order, where the duplicate test and the stop
    // happen exactly as if one thread had read the lines one after the other.
    struct Candidat {
        QString texte;
        QDate jour;
        std::uint64_t hache;
        qsizetype ligne;
    };
    // A part's events, how many lines it has and how many were not UTF-8.
    struct Evalues {
        std::vector<Candidat> candidats;
        qsizetype lignes = 0;
        qsizetype nonUtf8 = 0;
    };
    const ContexteRun& lecture = ctx; // the evaluation only reads the context
    bool arrete = false;
    const auto evaluer = [&](qsizetype part) {
        TexteEvenements::Lecteur lecteur(lignes, part);
        const auto dates = std::make_unique<DatesLues>();
        Evalues evalues{{}, lecteur.size()};
        for (qsizetype i = 0; i < lecteur.size(); ++i) {
            EvenementLigne ev = evaluerLigneLue(lecteur, i, lecture, *dates);
            if (!ev.dansFenetre) continue;
            const std::uint64_t h = IndexTextes::hacher(ev.texte);
            evalues.candidats.push_back({std::move(ev.texte), ev.jour, h, i});
        }
        evalues.nonUtf8 = lecteur.lignesNonUtf8();
        return evalues;
    };
    const auto lister = [&](qsizetype, Evalues& evalues) {
        ajout.noterLignesNonUtf8(evalues.nonUtf8);
        std::vector<Candidat>& candidats = evalues.candidats;
        // The index outgrows the caches: its slots are fetched some events ahead
        // (with the rows' prefetch: about 12% less CPU on the million-line run).
        constexpr std::size_t Avance = 16;
        for (std::size_t k = 0; k < std::min(Avance, candidats.size()); ++k)
            ajout.prevoir(candidats[k].hache);
        std::size_t k = 0;
        for (qsizetype i = 0; i < evalues.lignes; ++i) {
            if (k < candidats.size() && candidats[k].ligne == i) {
                if (k + Avance < candidats.size()) ajout.prevoir(candidats[k + Avance].hache);
                Candidat& c = candidats[k++];
                ajout.ajouterSiNouveau(std::move(c.texte), c.hache, ctx.midis.midi(c.jour), Diese);
            }
            if (arret()) {
                arrete = true;
                return false;
            }
        }
        return true;
    };
    Fncts::traiterEnBlocs(lignes.nombreParts(), evaluer, lister);
    return arrete;
}

namespace
{

// An age above that is a card's placeholder year, not a person's.
constexpr int AgeMaximum = 150;

// A yearly date of `c` inside the window: its occurrence, the row's text
// without its suffix and the age (0 for none); nothing outside.
std::optional<EvenementContact> placerDate(const Contact& c, const DateNaissance& n,
                                           const ContexteRun& ctx, int& age)
{
    if (!n.valide()) return std::nullopt;
    const FenetreRecherche& f = ctx.fenetre;
    int annee = n.annee;
    QDate d = occurrenceAnnuelle(n.mois, n.jour, annee, f);
    if (!d.isValid()) return std::nullopt;
    // An age above AgeMaximum is a placeholder year too ("0001"): a year-less date.
    if (d.year() - annee > AgeMaximum) {
        annee = 0;
        d = occurrenceAnnuelle(n.mois, n.jour, 0, f);
    }
    age = annee ? d.year() - annee : 0;
    // Without a year the card has no age; 2000 lets it be 29 February.
    const QDate date = jourCoupe(annee ? annee : 2000, n.mois, n.jour);
    QString texte = texteContact(c, date, annee != 0, ctx.reglages, ctx.locale);
    const qsizetype finContact = texte.size();
    return EvenementContact{true, std::move(texte), d, finContact};
}

// Whether an age is counted on `jour`: not past the person's death, and not
// at all when the death's year is unknown.
bool ageCompte(const Contact& c, QDate jour)
{
    for (const AutreDate& a : c.autresDates) {
        if (a.genre != AutreDate::Deces) continue;
        if (!a.date.anneeConnue() || jour > jourCoupe(a.date.annee, a.date.mois, a.date.jour))
            return false;
    }
    return true;
}

// A label in the user's language when it is a standard one.
QStringView Libelle(const AutreDate& a, const ReglagesContact& r)
{
    const qsizetype i = qsizetype(a.standard) - 1;
    if (i >= 0 && i < r.libellesStandard.size() && !r.libellesStandard.at(i).isEmpty())
        return r.libellesStandard.at(i);
    return a.libelle;
}

QStringView marqueDe(AutreDate::Genre genre)
{
    switch (genre) {
    case AutreDate::Mariage:
        return SuffixeMariage;
    case AutreDate::Libelle:
        return SuffixeDateLibellee;
    case AutreDate::Deces:
        break;
    }
    return SuffixeDeces;
}

GenreDate genreDe(AutreDate::Genre genre)
{
    switch (genre) {
    case AutreDate::Mariage:
        return GenreDate::Mariage;
    case AutreDate::Libelle:
        return GenreDate::Libelle;
    case AutreDate::Deces:
        break;
    }
    return GenreDate::Deces;
}

void MarquerJalon(EvenementContact& ev, bool jalon)
{
    ev.jalon = jalon;
    if (jalon) ev.texte.append(EspaceInsec).append(MarqueJalon);
}

} // namespace

std::vector<EvenementContact> JalonsJoursContact(const Contact& c, const ContexteRun& ctx)
{
    std::vector<EvenementContact> evenements;
    const DateNaissance& n = c.naissance;
    const FenetreRecherche& f = ctx.fenetre;
    // A placeholder year ("0001", "1604") gives no count of days.
    if (!n.valide() || !n.anneeConnue() || f.jourSup.year() - n.annee > AgeMaximum)
        return evenements;
    const QDate naissance(n.annee, n.mois, n.jour);
    for (const JalonJours& j : JalonsJours(naissance, f.jourInf, f.jourSup)) {
        if (!ageCompte(c, j.jour)) break;
        EvenementContact ev{true, texteContact(c, naissance, true, ctx.reglages, ctx.locale),
                            j.jour};
        ev.finContact = ev.texte.size();
        ev.texte.append(EspaceInsec).append(SuffixeAnniversaire).append(EspaceInsec);
        ev.texte.append(TexteJours(j.jours, ctx.reglages.txtJours));
        MarquerJalon(ev, true);
        evenements.push_back(std::move(ev));
    }
    return evenements;
}

EvenementContact evaluerContact(const Contact& c, const ContexteRun& ctx)
{
    int age = 0;
    std::optional<EvenementContact> ev = placerDate(c, c.naissance, ctx, age);
    if (!ev) return {};
    if (!ageCompte(c, ev->jour)) age = 0;
    ajouterSuffixeDate(ev->texte, SuffixeAnniversaire, {}, age, uniteAge(age, ctx.reglages));
    MarquerJalon(*ev, EstJalon(GenreDate::Anniversaire, age));
    ev->age = age;
    return *ev;
}

EvenementContact evaluerAutreDate(const Contact& c, const AutreDate& a, const ContexteRun& ctx)
{
    int age = 0;
    std::optional<EvenementContact> ev = placerDate(c, a.date, ctx, age);
    if (!ev) return {};
    if (a.genre != AutreDate::Deces && !ageCompte(c, ev->jour)) age = 0;
    ajouterSuffixeDate(ev->texte, marqueDe(a.genre), Libelle(a, ctx.reglages), age,
                       uniteAge(age, ctx.reglages));
    MarquerJalon(*ev, EstJalon(genreDe(a.genre), age));
    ev->age = age;
    return *ev;
}

QList<EvenementContact> EvaluerFetes(const Contact& c, const ContexteRun& ctx)
{
    QList<EvenementContact> fetes;
    if (!ctx.fetes) return fetes;
    for (const AutreDate& a : c.autresDates)
        if (a.genre == AutreDate::Deces) return fetes;
    for (const JourFete& j : ctx.fetes->jours(PrenomFete(c))) {
        int age = 0;
        std::optional<EvenementContact> ev = placerDate(c, {j.jour, j.mois, 0}, ctx, age);
        if (!ev) continue;
        ajouterSuffixeDate(ev->texte, SuffixeFete, ctx.reglages.txtBonneFete, 0, {});
        fetes.append(std::move(*ev));
    }
    return fetes;
}

void traiterContact(const Contact& c, ContexteRun& ctx, AjoutResultats& ajout)
{
    const auto lister = [&](const EvenementContact& ev, GenreDate genre, const QString& libelle) {
        if (!ev.dansFenetre) return;
        const bool nouveau = ajout.ajouterSiNouveau(ev.texte, ctx.midis.midi(ev.jour), c.uid);
        if (nouveau) ajout.noterFichier(c.fichier);
        ChampsContact champs = champsDe(c, genre, libelle, ev.finContact, ctx.reglages);
        champs.jalon = ev.jalon;
        champs.age = ev.age;
        ajout.noterChamps(ev.texte, c.uid, std::move(champs), nouveau);
    };
    lister(evaluerContact(c, ctx), GenreDate::Anniversaire, {});
    if (ctx.reglages.jalonsJours)
        for (const EvenementContact& ev : JalonsJoursContact(c, ctx))
            lister(ev, GenreDate::Anniversaire, {});
    if (ctx.reglages.afficherAutresDates)
        for (const AutreDate& a : c.autresDates)
            lister(evaluerAutreDate(c, a, ctx), genreDe(a.genre), a.libelle);
    for (const EvenementContact& ev : EvaluerFetes(c, ctx))
        lister(ev, GenreDate::Fete, {});
}
