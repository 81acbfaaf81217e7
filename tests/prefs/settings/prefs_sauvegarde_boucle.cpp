// Saves the preferences over and over, each time with a different generation
// of kept events, until it is killed. Prints a line after each save, so the
// test knows which generation is whole on disk. HOME and the XDG folders come
// from the environment.
#include "prefs/settings/dossier_pref.h"
#include "prefs/settings/reglages.h"

#include <QCoreApplication>

#include <cstdio>

namespace
{

// A large file, so that a kill often lands in the middle of writing it.
constexpr int NombreGardes = 3000;

EvenementsImportants generation(int n)
{
    EvenementsImportants g;
    const QString texte = QStringLiteral("Génération\u00A0%1\u00A0🎂 ").arg(n).repeated(4);
    for (int i = 0; i < NombreGardes; ++i) {
        g.evnmtImp.append(texte);
        g.evDatImp.append(QDateTime(QDate(2027, 2, 14), QTime(12, 0)));
        g.evIDpersImp.append(QStringLiteral("#"));
    }
    return g;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ContextePrefs contexte;
    contexte.dossier = Fncts::defDossAppDataPref();
    if (contexte.dossier.isEmpty()) return 1;
    Reglages r;
    r.dateDuJour = r.derniereDate = QDateTime(QDate(2027, 2, 14), QTime(10, 30));
    const EvenementsImportants generations[2] = {generation(1), generation(2)};
    for (int n = 0;; ++n) {
        if (!r.prefsSauver(EtatFenetre(), generations[n % 2], contexte)) return 2;
        std::puts("sauve");
        std::fflush(stdout);
    }
}
