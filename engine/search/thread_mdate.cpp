#include "engine/search/thread_mdate.h"

#include "engine/search/sources.h"
#include "resources/localisation.h"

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

} // namespace

EntreesRecherche EntreesParDefaut(const FenetreRecherche& fenetre)
{
    EntreesRecherche e;
    e.fenetre = fenetre;
    e.reglages.txtAns = Localisation::Txt_ans();
    // Txt_an carries its own leading space, as Txt_jour does for the sliders;
    // in the age suffix the no-break space before the unit stands for it.
    e.reglages.txtAn = Localisation::Txt_an().trimmed();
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
    const qsizetype lignes = e.ThDrapDsFichText ? e.TabFich.size() : 0;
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
        e.carnet->Parcourir([&](const Contact& c) {
            TraiterContact(c, ctx, ajout);
            return !arret();
        });
    }
}
