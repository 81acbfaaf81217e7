#include "cli/run_cli.h"

#include "cli/lecture.h"
#include "cli/sortie.h"
#include "common/horloge.h"
#include "engine/search/liste_evenements.h"
#include "engine/search/thread_mdate.h"

#include <QStringEncoder>

#include <cstdio>

namespace
{

bool Ecrire(std::FILE* flux, QStringView texte)
{
    // One buffer for all the pieces of a long output.
    static QByteArray octets;
    QStringEncoder utf8(QStringEncoder::Utf8);
    octets.resize(utf8.requiredSpace(texte.size()));
    const char* fin = utf8.appendToBuffer(octets.data(), texte);
    const size_t n = size_t(fin - octets.constData());
    return std::fwrite(octets.constData(), 1, n, flux) == n;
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
        return std::fflush(stdout) == 0 ? 0 : 1;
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
    bool ecrit = true;
    Sortie(a.options.format, run.label, liste,
           [&ecrit](QString& morceau) { ecrit = Ecrire(stdout, morceau) && ecrit; });

    // A full disk or a closed pipe is not a success.
    if (std::fflush(stdout) != 0 || !ecrit) {
        Ecrire(stderr, QStringLiteral("quorisel-list: cannot write the output\n"));
        return 1;
    }
    return 0;
}
