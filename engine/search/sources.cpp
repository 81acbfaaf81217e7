#include "engine/search/sources.h"

namespace
{

const QString Diese = QStringLiteral("#");

// A card's day and month in `annee`, the day cut to the month's end.
QDate JourDansAnnee(int annee, int mois, int jour)
{
    const QDate premier(annee, mois, 1);
    if (!premier.isValid()) return {};
    return QDate(annee, mois, std::min(jour, premier.daysInMonth()));
}

} // namespace

EvenementLigne EvaluerLigne(const QString& ligne, const ContexteRun& ctx)
{
    EvenementLigne ev;
    const FenetreRecherche& f = ctx.fenetre;
    const QString propre = PurgeEvenement(ligne);
    DrapeauxDate dr;
    QDate d = DateLigne(dr, propre, f.aujourdhui(), ctx.positions);
    const int anneeLue = d.year();
    d = (dr.DrapDateOk && !dr.DrapMois) ? RegleMensuelle(d, f) : RegleAnnuelle(d, f);
    if (!f.contient(d)) return ev;
    ev.dansFenetre = true;
    ev.jour = d;
    if (!dr.DrapDateOk) {
        ev.texte = PrefixeDateErr.toString() + propre;
    } else {
        ev.texte = propre;
        const int age = d.year() - anneeLue;
        if (dr.DrapAn && age > 0) ev.texte += SuffixeAge(SuffixeLigne, age, ctx.reglages.txtAns);
    }
    return ev;
}

void TraiterLigne(const QString& ligne, ContexteRun& ctx, AjoutResultats& ajout)
{
    EvenementLigne ev = EvaluerLigne(ligne, ctx);
    if (ev.dansFenetre) ajout.ajouterSiNouveau(ev.texte, ctx.midis.midi(ev.jour), Diese);
}

EvenementContact EvaluerContact(const Contact& c, const ContexteRun& ctx)
{
    EvenementContact ev;
    const DateNaissance& n = c.naissance;
    if (!n.valide()) return ev;
    const FenetreRecherche& f = ctx.fenetre;
    // Without a year the card is placed from the reference year and has no age.
    const QDate naissance = n.anneeConnue() ? JourDansAnnee(n.annee, n.mois, n.jour)
                                            : JourDansAnnee(2000, n.mois, n.jour);
    const QDate premiere =
        n.anneeConnue() ? naissance : JourDansAnnee(f.aujourdhui().year(), n.mois, n.jour);
    if (!naissance.isValid() || !premiere.isValid()) return ev;
    const QDate d = RegleAnnuelle(premiere, f);
    if (!f.contient(d)) return ev;
    ev.dansFenetre = true;
    ev.jour = d;
    ev.texte = TexteContact(c, naissance, ctx.reglages, ctx.locale);
    const int age = d.year() - n.annee;
    if (n.anneeConnue() && age > 0)
        ev.texte += SuffixeAge(SuffixeAnniversaire, age, ctx.reglages.txtAns);
    return ev;
}

void TraiterContact(const Contact& c, ContexteRun& ctx, AjoutResultats& ajout)
{
    EvenementContact ev = EvaluerContact(c, ctx);
    if (ev.dansFenetre) ajout.ajouterSiNouveau(ev.texte, ctx.midis.midi(ev.jour), c.uid);
}
