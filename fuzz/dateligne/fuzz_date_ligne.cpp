// Feeds arbitrary lines to the date-line parser and to a line's whole
// evaluation (occurrence rules, age), and checks what they give.
//   fuzz_date_ligne CORPUS fuzz/dateligne/graines
// The first byte picks the date order, the window and the 29 February rule;
// the rest is the line, in UTF-8.
#include "engine/dates/date_ligne.h"
#include "engine/dates/fenetre.h"
#include "engine/search/sources.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace
{

const QDate Aujourdhui(2026, 12, 12);

FenetreRecherche Fenetre(int inf, int sup, JourBissextile regle)
{
    ParametresFenetre p;
    p.tolerInf = inf;
    p.tolerSup = sup;
    // Since the last search: five years back, a window of several years.
    p.derniereDate = QDateTime(Aujourdhui.addYears(-5), QTime(12, 0));
    p.bissextile = regle;
    return calculerFenetre(QDateTime(Aujourdhui, QTime(9, 0)), p);
}

void verifier(bool condition)
{
    if (!condition) __builtin_trap();
}

void verifierDate(const DrapeauxDate& dr, const DateLue& lu)
{
    verifier(lu.date.isValid());
    verifier(lu.date == QDate(lu.annee, lu.mois, lu.jour));
    if (!dr.drapDateOk) {
        verifier(!dr.drapMois && !dr.drapAn && lu.date == Aujourdhui);
        return;
    }
    verifier(!dr.drapAn || dr.drapMois);
    verifier(lu.jourEcrit >= 1 && lu.jourEcrit <= 31);
    verifier(lu.jour == std::min(lu.jourEcrit, lu.date.daysInMonth()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    static const FenetreRecherche fenetres[] = {
        Fenetre(-180, 180, JourBissextile::Fevrier28), Fenetre(-188, 189, JourBissextile::Mars1),
        Fenetre(ParametresFenetre::PositionDernierLancement, 7, JourBissextile::Fevrier28),
        Fenetre(0, 0, JourBissextile::Mars1)};
    const PositionsJMA pos = defPosJMA(data[0] % 6, false);
    const FenetreRecherche& f = fenetres[(data[0] / 6) % 4];
    const QString ligne =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    DrapeauxDate dr;
    verifierDate(dr, lireDateLigne(dr, ligne, Aujourdhui, pos));

    ContexteRun ctx{
        f, pos, {false, true, QStringLiteral("ans"), QStringLiteral("an")}, QLocale::c(), {}};
    const EvenementLigne ev = evaluerLigne(ligne, ctx);
    if (ev.dansFenetre) {
        verifier(f.contient(ev.jour));
        verifier(!ev.texte.isEmpty() || ligne.isEmpty());
    }
    return 0;
}
