#include "engine/search/thread_mdate.h"

#include "engine/search/sources.h"
#include "engine/search/sources_ics.h"
#include "l10n/localisation.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace
{

void copierImportants(const EvenementsImportants& imp, const SelectionPersonnes& selection,
                      ResultatsRecherche& res, AjoutResultats& ajout)
{
    for (qsizetype i = 0; i < imp.size(); ++i) {
        const QString id = imp.evIDpersImp.value(i);
        if (selection.gardeId(id))
            ajout.ajouterToujours(imp.evnmtImp.at(i), imp.evDatImp.value(i), id);
    }
    res.derEltImp = res.size() - 1;
}

// The groups read and the cards left out by their own wish, for the Preferences.
class Releve
{
public:
    void noter(const Contact& c, const SelectionPersonnes& selection, ResultatsRecherche& res)
    {
        for (const QString& g : c.groupes)
            m_groupes.insert(g);
        if (c.exclu && !selection.exclusionsIgnorees && !m_exclus.contains(c.cle)) {
            m_exclus.insert(c.cle);
            res.exclusParCarte.append({c.cle, nomAffiche(c)});
        }
    }
    void terminer(ResultatsRecherche& res) const
    {
        res.groupes = QStringList(m_groupes.cbegin(), m_groupes.cend());
        std::sort(res.groupes.begin(), res.groupes.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
    }

private:
    QSet<QString> m_groupes;
    QSet<QString> m_exclus;
};

// The kept events of each person: they show the file of the first card read
// with its identifier.
QHash<QString, QList<qsizetype>> gardesParPersonne(const ResultatsRecherche& res)
{
    QHash<QString, QList<qsizetype>> gardes;
    for (qsizetype i = 0; i <= res.derEltImp; ++i) {
        const QString& id = res.eveIDpers.at(i);
        if (!id.isEmpty() && id != u"#") gardes[id].append(i);
    }
    return gardes;
}

void noterFichierGardes(const Contact& c, QHash<QString, QList<qsizetype>>& gardes,
                        FichiersCartes& fichiers)
{
    if (gardes.isEmpty() || c.fichier.isEmpty()) return;
    const auto it = gardes.constFind(c.uid);
    if (it == gardes.cend()) return;
    for (const qsizetype i : *it)
        fichiers.noter(i, c.fichier);
    gardes.erase(it);
}

} // namespace

EntreesRecherche entreesParDefaut(const FenetreRecherche& fenetre)
{
    EntreesRecherche e;
    e.fenetre = fenetre;
    e.reglages.txtAns = Localisation::Txt_ans();
    // Txt_an carries its own leading space, as Txt_jour does for the sliders;
    // in the age suffix the no-break space before the unit stands for it.
    e.reglages.txtAn = Localisation::Txt_an().trimmed();
    e.reglages.txtJours = Localisation::Txt_JalonJours();
    e.reglages.libellesStandard = {
        Localisation::Txt_LibelleAutre(), Localisation::Txt_LibelleDomicile(),
        Localisation::Txt_LibelleTravail(), Localisation::Txt_LibelleEcole()};
    e.reglages.txtBonneFete = Localisation::Txt_BonneFete();
    e.locale = QLocale();
    return e;
}

void chercherEvenements(const EntreesRecherche& e, ResultatsRecherche& res, const JetonArret& arret)
{
    res.vider();
    // Room for the kept events and the lines a window of that length may
    // list (a monthly event falls in any month): not for every line, since
    // the index's room is memory written at once. 16,000,000 short lines,
    // 0-day window: 256 MB less at the peak; 1,000,000 lines, -30/+60: CPU
    // 0.81 of the previous commit's, against 0.92 growing from nothing.
    const qint64 jours = e.fenetre.jourInf.daysTo(e.fenetre.jourSup) + 1;
    const qsizetype lignes = e.thDrapDsFichText ? e.tabFich.lignesPrevues() : 0;
    const qsizetype prevus =
        e.importants.size() + qsizetype(double(lignes) * std::min(1.0, (jours + 31) / 365.0));
    res.evenmt.reserve(prevus);
    res.eveDate.reserve(prevus);
    res.eveIDpers.reserve(prevus);
    AjoutResultats ajout(res);
    ajout.reserver(prevus);
    copierImportants(e.importants, e.selection, res, ajout);

    ContexteRun ctx{e.fenetre, e.positions, e.reglages, e.locale, {}};
    ctx.fetes = e.fetes.get();
    if (e.thDrapDsFichText && !arret()) {
        traiterLignes(e.tabFich, ctx, ajout, arret);
    }
    AnniversairesVus vus;
    if (e.thDrapDsAdrBook && e.carnet && !arret()) {
        QHash<QString, QList<qsizetype>> gardes = gardesParPersonne(res);
        Releve releve;
        e.carnet->parcourirContacts([&](const Contact& c) {
            releve.noter(c, e.selection, res);
            if (e.selection.garde(c)) {
                traiterContact(c, ctx, ajout);
                noterFichierGardes(c, gardes, res.fichiers);
                if (!e.ics.isEmpty()) vus.noter(c);
            }
            return !arret();
        });
        releve.terminer(res);
    }
    if (!e.ics.isEmpty() && !arret()) TraiterIcs(e.ics, ctx, ajout, vus, arret);
}
