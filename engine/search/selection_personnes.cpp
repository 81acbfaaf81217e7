/*
 * Replier folds a name by decomposing it, dropping its accents, folding its case and trimming its
 * spaces. garde tests a contact in a fixed order: the settings' exclusions, then the names and
 * UIDs left out for the run, then the groups.
 */
#include "engine/search/selection_personnes.h"

#include <algorithm>

QString Replier(QStringView texte)
{
    // Decomposition splits "É" into "E" and a combining accent, which the loop drops; case folding
    // then gives "e".
    const QString decompose = texte.toString().normalized(QString::NormalizationForm_D);
    QString replie;
    replie.reserve(decompose.size());
    for (const QChar c : decompose)
        if (c.category() != QChar::Mark_NonSpacing) replie.append(c);
    // Spaces are trimmed and collapsed, so "  Jean   Dupont " folds to "jean dupont".
    return replie.toCaseFolded().simplified();
}

QString nomAffiche(const Contact& c)
{
    const QString nom = (c.prenom + u' ' + c.nom).simplified();
    // The key is used when both names are empty after simplifying.
    return nom.isEmpty() ? c.cle : nom;
}

namespace
{

// A UID as the user sees it: the card's own, also without the desktop
// address book's prefix ("eds:source/").
bool UidEgal(const Contact& c, const QString& replie)
{
    if (Replier(c.uid) == replie || Replier(c.cle) == replie) return true;
    // For "eds:source/abc" the part after the first slash, "abc", is compared too; a slash at
    // position 0 gives no match.
    const qsizetype barre = c.uid.indexOf(u'/');
    return c.uid.startsWith(u"eds:") && barre > 0 && Replier(c.uid.mid(barre + 1)) == replie;
}

bool DansUnGroupe(const Contact& c, const QStringList& groupes)
{
    return std::any_of(c.groupes.cbegin(), c.groupes.cend(),
                       [&](const QString& g) { return groupes.contains(Replier(g)); });
}

} // namespace

bool SelectionPersonnes::garde(const Contact& c) const
{
    // Ignoring exclusions skips the card's own flag and the settings' keys, but not the per-run
    // names or the groups.
    if (!exclusionsIgnorees && (c.exclu || cles.contains(c.cle))) return false;
    if (!nomsOuUid.isEmpty()) {
        const QString nom = Replier(nomAffiche(c));
        for (const QString& n : nomsOuUid)
            if (n == nom || UidEgal(c, n)) return false;
    }
    // The card's group names are folded on each call; the entries of `groupes` must already be
    // folded.
    return groupes.isEmpty() || DansUnGroupe(c, groupes);
}

bool SelectionPersonnes::gardeId(const QString& id) const
{
    return exclusionsIgnorees || !cles.contains(id);
}
