/*
 * Turns a calendar's events into result rows and keeps a contact's birthday from being listed
 * twice. For each kept contact, AnniversairesVus::noter records its folded name under its
 * birthday's key. TraiterIcs then asks contient about each yearly event, so every contact must be
 * noted before TraiterIcs runs. EvaluerIcs builds each event's text and its day in the window.
 */
#include "engine/search/sources_ics.h"

#include "engine/namedays/fetes_prenoms.h"

namespace
{

int Cle(QDate jour)
{
    // Every month and day gets its own key, since a day never exceeds 31: 3 March gives 3 * 32 + 3
    // = 99. noter computes the same formula inline, and the two must stay equal.
    return jour.month() * 32 + jour.day();
}

bool EstLettre(QStringView texte, qsizetype i)
{
    return i >= 0 && i < texte.size() && texte.at(i).isLetterOrNumber();
}

// Whether `nom` is in `texte` as whole words.
bool ContientMots(QStringView texte, QStringView nom)
{
    // Each occurrence is tried in turn, so "Ann" inside "Anne" is skipped but a later "Ann" in the
    // text still matches.
    for (qsizetype i = texte.indexOf(nom); i >= 0; i = texte.indexOf(nom, i + 1))
        if (!EstLettre(texte, i - 1) && !EstLettre(texte, i + nom.size())) return true;
    return false;
}

// The same as the contacts' age: an age beyond it comes of a placeholder year.
constexpr int AgeMaximum = 150;

} // namespace

void AnniversairesVus::noter(const Contact& c)
{
    if (!c.naissance.valide()) return;
    const QString nom = (c.prenom + u' ' + c.nom).simplified();
    if (nom.isEmpty()) return;
    m_noms.insert(c.naissance.mois * 32 + c.naissance.jour, PlierPrenom(nom));
}

bool AnniversairesVus::contient(QDate jour, const QString& resume) const
{
    const auto [debut, fin] = m_noms.equal_range(Cle(jour));
    if (debut == fin) return false;
    // The summary is folded as the names were, which makes the comparison blind to case and
    // accents.
    const QString plie = PlierPrenom(resume.simplified());
    for (auto it = debut; it != fin; ++it)
        if (ContientMots(plie, *it)) return true;
    return false;
}

EvenementLigne EvaluerIcs(const EvenementIcs& ev, const ContexteRun& ctx)
{
    const FenetreRecherche& f = ctx.fenetre;
    if (!ev.annuel) {
        if (!f.contient(ev.jour)) return {};
        QString texte = ctx.locale.toString(ev.jour, QLocale::ShortFormat);
        if (ev.debut.isValid())
            texte += u' ' + ctx.locale.toString(ev.debut.time(), QLocale::ShortFormat);
        return {true, purgeEvenement(texte + u' ' + ev.resume), ev.jour};
    }
    int annee = ev.anneeReelle ? ev.jour.year() : 0;
    QDate jour = occurrenceAnnuelle(ev.jour.month(), ev.jour.day(), annee, f);
    // A year giving an age above 150 is dropped: the day is found again with no year, so the row
    // shows no year and no age.
    if (jour.isValid() && annee && jour.year() - annee > AgeMaximum) {
        annee = 0;
        jour = occurrenceAnnuelle(ev.jour.month(), ev.jour.day(), 0, f);
    }
    if (!jour.isValid()) return {};
    const QString date =
        annee ? ctx.locale.toString(ev.jour, QLocale::ShortFormat)
              : dateCourteSansAnnee(jourCoupe(2000, ev.jour.month(), ev.jour.day()), ctx.locale);
    QString texte = purgeEvenement(date + u' ' + ev.resume);
    const int age = annee ? jour.year() - annee : 0;
    // The first year itself (age 0) gets no suffix. An age of 1 takes the singular word.
    if (age > 0)
        ajouterSuffixeAge(texte, SuffixeLigne, age,
                          age == 1 ? ctx.reglages.txtAn : ctx.reglages.txtAns);
    return {true, std::move(texte), jour};
}

bool TraiterIcs(const QList<EvenementIcs>& evenements, ContexteRun& ctx, AjoutResultats& ajout,
                const AnniversairesVus& vus, const std::function<bool()>& arret)
{
    static const QString Diese = QStringLiteral("#");
    for (const EvenementIcs& ev : evenements) {
        EvenementLigne ligne = EvaluerIcs(ev, ctx);
        // Only yearly events are checked against the contacts' birthdays, so one-off events are
        // never dropped as duplicates.
        if (ligne.dansFenetre && !(ev.annuel && vus.contient(ev.jour, ev.resume)))
            ajout.ajouterSiNouveau(ligne.texte, ctx.midis.midi(ligne.jour), Diese);
        if (arret()) return true;
    }
    return false;
}
