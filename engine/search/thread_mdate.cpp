#include "engine/search/thread_mdate.h"

#include "engine/search/sources.h"
#include "l10n/localisation.h"

#include <QHash>

#include <algorithm>

namespace
{

void CopierImportants(const EvenementsImportants& imp, ResultatsRecherche& res,
                      AjoutResultats& ajout)
{
    for (qsizetype i = 0; i < imp.size(); ++i)
        ajout.ajouterToujours(imp.EvnmtImp.at(i), imp.EvDatImp.value(i), imp.EvIDpersImp.value(i));
    res.DerEltImp = imp.size() - 1;
}

// The kept events of each person: they show the file of the first card read
// with its identifier.
QHash<QString, QList<qsizetype>> GardesParPersonne(const EvenementsImportants& imp)
{
    QHash<QString, QList<qsizetype>> gardes;
    for (qsizetype i = 0; i < imp.size(); ++i) {
        const QString id = imp.EvIDpersImp.value(i);
        if (!id.isEmpty() && id != u"#") gardes[id].append(i);
    }
    return gardes;
}

void NoterFichierGardes(const Contact& c, QHash<QString, QList<qsizetype>>& gardes,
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

EntreesRecherche EntreesParDefaut(const FenetreRecherche& fenetre)
{
    EntreesRecherche e;
    e.fenetre = fenetre;
    e.reglages.txtAns = Localisation::Txt_ans();
    // Txt_an carries its own leading space, as Txt_jour does for the sliders;
    // in the age suffix the no-break space before the unit stands for it.
    e.reglages.txtAn = Localisation::Txt_an().trimmed();
    e.reglages.libellesStandard = {Localisation::Txt_LibelleAutre(), Localisation::Txt_LibelleDomicile(),
                                   Localisation::Txt_LibelleTravail(), Localisation::Txt_LibelleEcole()};
    e.locale = QLocale();
    return e;
}

void ThreadMDate_Run(const EntreesRecherche& e, ResultatsRecherche& res, const JetonArret& arret)
{
    res.vider();
    // Room for the kept events and the lines a window of that length may
    // list (a monthly event falls in any month): not for every line, since
    // the index's room is memory written at once. 16,000,000 short lines,
    // 0-day window: 256 MB less at the peak; 1,000,000 lines, -30/+60: CPU
    // 0.81 of the previous commit's, against 0.92 growing from nothing.
    const qint64 jours = e.fenetre.jourInf.daysTo(e.fenetre.jourSup) + 1;
    const qsizetype lignes = e.ThDrapDsFichText ? e.TabFich.lignesPrevues() : 0;
    const qsizetype prevus =
        e.importants.size() + qsizetype(double(lignes) * std::min(1.0, (jours + 31) / 365.0));
    res.Evenmt.reserve(prevus);
    res.EveDate.reserve(prevus);
    res.EveIDpers.reserve(prevus);
    AjoutResultats ajout(res);
    ajout.reserver(prevus);
    CopierImportants(e.importants, res, ajout);

    ContexteRun ctx{e.fenetre, e.positions, e.reglages, e.locale, {}};
    if (e.ThDrapDsFichText && !arret()) {
        TraiterLignes(e.TabFich, ctx, ajout, arret);
    }
    if (e.ThDrapDsAdrBook && e.carnet && !arret()) {
        QHash<QString, QList<qsizetype>> gardes = GardesParPersonne(e.importants);
        e.carnet->Parcourir([&](const Contact& c) {
            TraiterContact(c, ctx, ajout);
            NoterFichierGardes(c, gardes, res.fichiers);
            return !arret();
        });
    }
}
