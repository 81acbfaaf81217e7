#pragma once
// Every text shown to the user, looked up by key in the installed
// translations, with the French text as the default.
#include <QList>
#include <QLocale>
#include <QString>

namespace Localisation
{

// One accessor per key. An empty language code means the user's language;
// any other code reads that language's translation file directly.
#define LOC(cle, texte) QString cle(const QString& langue = {});
#include "l10n/localisation_textes.inc"
#undef LOC

struct Entree {
    QString cle;
    QString francais;
};
// Every key with its French default, in table order.
const QList<Entree>& tableDesTextes();

// Looks `cle` up in the translations; `francais` when there is none.
QString traduire(const char* cle, const QString& francais, const QString& langue = {});

// Why a system call failed, from its error number (errno): our own words for
// the common ones, in `langue` as the accessors take it, else the system's.
QString raisonSysteme(int numero, const QString& langue = {});

// Where the compiled translations (.qm) are: the resource "translations"
// (common/ressources.h); "" when there is none.
QString dossierTraductions();
// Installs the program's translation for `locale`; French (none) when there is
// no file for it. Returns whether a translation was installed.
bool installerTraduction(const QLocale& locale);
// Installs Qt's own translation (its dialogs and buttons) for `locale`, from
// Qt's translations folder; false when there is none (English).
bool installerTraductionQt(const QLocale& locale);
// At start-up: the translation for the system's locale. Without a locale (the
// "C" one), dates are written the French way, like the interface.
void installerLangueSysteme();

} // namespace Localisation
