#include "cli/run_cli.h"

#include "cli/lecture.h"
#include "cli/sortie.h"
#include "common/horloge.h"
#include "engine/search/liste_evenements.h"
#include "engine/search/thread_mdate.h"

#include <cstdio>

namespace
{

void Ecrire(std::FILE* flux, const QString& texte)
{
    const QByteArray octets = texte.toUtf8();
    std::fwrite(octets.constData(), 1, size_t(octets.size()), flux);
    std::fflush(flux);
}

ParametresFenetre Parametres(const OptionsListe& o)
{
    ParametresFenetre p;
    p.tolerSup = o.avance;
    if (o.depuis.isValid()) {
        p.tolerInf = ParametresFenetre::PositionDernierLancement;
        p.derniereDate = QDateTime(o.depuis, QTime(12, 0));
    } else {
        p.tolerInf = -o.passe;
    }
    return p;
}

} // namespace

RunCli ExecuterRecherche(const OptionsListe& o, ListeEvenements& liste)
{
    RunCli run;
    if (o.aujourdhui.isValid()) {
        const QDateTime midi(o.aujourdhui, QTime(12, 0));
        Fncts::SetSourceHeure([midi] { return midi; });
    }
    const FenetreRecherche fenetre = CalculerFenetre(Fncts::Maintenant(), Parametres(o));
    EntreesRecherche e = EntreesParDefaut(fenetre);
    if (!o.fichierEvenements.isEmpty()) {
        if (!LireEvenementsUtf8(o.fichierEvenements, e.TabFich, run.erreur)) return run;
        e.ThDrapDsFichText = true;
    }
    e.positions = DefPosJMA(o.ordreDates, true);
    ResultatsRecherche res;
    ThreadMDate_Run(e, res);
    liste.ResetListe();
    liste.Remplir(res, fenetre.LaDateThr);
    run.label = TexteFenetre(fenetre, e.locale);
    return run;
}

int MainListe(const QStringList& arguments)
{
    const AnalyseOptions a = AnalyserOptions(arguments);
    if (a.issue == AnalyseOptions::Aide) {
        Ecrire(stdout, TexteUsage());
        return 0;
    }
    if (a.issue == AnalyseOptions::Erreur) {
        Ecrire(stderr, QStringLiteral("quorisel-list: ") + a.message + u'\n' + TexteUsage());
        return 2;
    }
    ListeEvenements liste;
    const RunCli run = ExecuterRecherche(a.options, liste);
    if (!run.erreur.isEmpty()) {
        Ecrire(stderr, QStringLiteral("quorisel-list: ") + run.erreur + u'\n');
        return 2;
    }
    Ecrire(stdout, Sortie(a.options.format, run.label, liste));
    return 0;
}
