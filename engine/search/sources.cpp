#include "engine/search/sources.h"

#include "common/blocs_paralleles.h"

#include <optional>
#include <vector>

namespace
{

const QString Diese = QStringLiteral("#");

// "1 an", "2 ans".
const QString& UniteAge(int age, const ReglagesContact& r)
{
    return age == 1 ? r.txtAn : r.txtAns;
}

} // namespace

EvenementLigne EvaluerLigne(const QString& ligne, const ContexteRun& ctx)
{
    EvenementLigne ev;
    const FenetreRecherche& f = ctx.fenetre;
    QString propre = PurgeEvenement(ligne);
    DrapeauxDate dr;
    const DateLue lu = LireDateLigne(dr, propre, f.aujourdhui(), ctx.positions);
    QDate d = lu.date;
    if (dr.DrapDateOk && !dr.DrapMois)
        d = RegleMensuelle(lu.date, f);
    else if (dr.DrapMois)
        d = OccurrenceAnnuelle(lu.mois, lu.jourEcrit, dr.DrapAn ? lu.annee : 0, f);
    if (!f.contient(d)) return ev;
    ev.dansFenetre = true;
    ev.jour = d;
    if (!dr.DrapDateOk) {
        ev.texte = PrefixeDateErr.toString() + propre;
    } else {
        ev.texte = std::move(propre);
        const int age = d.year() - lu.annee;
        if (dr.DrapAn && age > 0)
            AjouterSuffixeAge(ev.texte, SuffixeLigne, age, UniteAge(age, ctx.reglages));
    }
    return ev;
}

bool TraiterLignes(const QStringList& lignes, ContexteRun& ctx, AjoutResultats& ajout,
                   const std::function<bool()>& arret)
{
    // Lines are evaluated in blocks on several threads; the events are then
    // listed here in line order, where the duplicate test and the stop happen
    // exactly as if one thread had read the lines one after the other.
    struct Candidat {
        QString texte;
        QDate jour;
        std::uint64_t hache;
        qsizetype ligne;
    };
    constexpr qsizetype TailleBloc = 4096;
    const auto debut = [](qsizetype bloc) { return bloc * TailleBloc; };
    const auto fin = [&](qsizetype bloc) { return std::min(lignes.size(), debut(bloc + 1)); };
    const ContexteRun& lecture = ctx; // the evaluation only reads the context
    bool arrete = false;
    const auto evaluer = [&](qsizetype bloc) {
        std::vector<Candidat> candidats;
        for (qsizetype i = debut(bloc); i < fin(bloc); ++i) {
            EvenementLigne ev = EvaluerLigne(lignes.at(i), lecture);
            if (!ev.dansFenetre) continue;
            const std::uint64_t h = IndexTextes::Hache(ev.texte);
            candidats.push_back({std::move(ev.texte), ev.jour, h, i});
        }
        return candidats;
    };
    const auto lister = [&](qsizetype bloc, std::vector<Candidat>& candidats) {
        // The index outgrows the caches: its slots are fetched some events ahead
        // (with the rows' prefetch: about 12% less CPU on the million-line run).
        constexpr std::size_t Avance = 16;
        for (std::size_t k = 0; k < std::min(Avance, candidats.size()); ++k)
            ajout.prevoir(candidats[k].hache);
        std::size_t k = 0;
        for (qsizetype i = debut(bloc); i < fin(bloc); ++i) {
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
    Fncts::TraiterEnBlocs((lignes.size() + TailleBloc - 1) / TailleBloc, evaluer, lister);
    return arrete;
}

namespace
{

// A yearly date of `c` inside the window: its occurrence, the row's text
// without its suffix and the age (0 for none); nothing outside.
std::optional<EvenementContact> PlacerDate(const Contact& c, const DateNaissance& n,
                                           const ContexteRun& ctx, int& age)
{
    if (!n.valide()) return std::nullopt;
    const FenetreRecherche& f = ctx.fenetre;
    int annee = n.annee;
    QDate d = OccurrenceAnnuelle(n.mois, n.jour, annee, f);
    if (!d.isValid()) return std::nullopt;
    // An age above that is a placeholder year too ("0001"): a year-less date.
    constexpr int AgeMaximum = 150;
    if (d.year() - annee > AgeMaximum) {
        annee = 0;
        d = OccurrenceAnnuelle(n.mois, n.jour, 0, f);
    }
    age = annee ? d.year() - annee : 0;
    // Without a year the card has no age; 2000 lets it be 29 February.
    const QDate date = JourCoupe(annee ? annee : 2000, n.mois, n.jour);
    return EvenementContact{true, TexteContact(c, date, annee != 0, ctx.reglages, ctx.locale), d};
}

QStringView Marque(AutreDate::Genre genre)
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

} // namespace

EvenementContact EvaluerContact(const Contact& c, const ContexteRun& ctx)
{
    int age = 0;
    std::optional<EvenementContact> ev = PlacerDate(c, c.naissance, ctx, age);
    if (!ev) return {};
    if (age > 0) AjouterSuffixeAge(ev->texte, SuffixeAnniversaire, age, UniteAge(age, ctx.reglages));
    return *ev;
}

EvenementContact EvaluerAutreDate(const Contact& c, const AutreDate& a, const ContexteRun& ctx)
{
    int age = 0;
    std::optional<EvenementContact> ev = PlacerDate(c, a.date, ctx, age);
    if (!ev) return {};
    AjouterSuffixeDate(ev->texte, Marque(a.genre), a.libelle, age, UniteAge(age, ctx.reglages));
    return *ev;
}

void TraiterContact(const Contact& c, ContexteRun& ctx, AjoutResultats& ajout)
{
    EvenementContact ev = EvaluerContact(c, ctx);
    if (ev.dansFenetre) ajout.ajouterSiNouveau(ev.texte, ctx.midis.midi(ev.jour), c.uid);
    if (!ctx.reglages.AffAutresDates) return;
    for (const AutreDate& a : c.autresDates) {
        ev = EvaluerAutreDate(c, a, ctx);
        if (ev.dansFenetre) ajout.ajouterSiNouveau(ev.texte, ctx.midis.midi(ev.jour), c.uid);
    }
}
