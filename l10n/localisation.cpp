/*
 * Gives the interface's texts in the user's language: each text is a function, made from
 * localisation_textes.inc by the LOC macro, that looks its key up in a Qt translation and falls
 * back to its French text. traduire reads the installed translators when no language is given, or
 * loads the named language's file from the translations folder for that one call.
 * installerLangueSysteme installs the program's and Qt's translators at start, and raisonSysteme
 * names an errno value through the same texts.
 */
#include "l10n/localisation.h"

#include "common/ressources.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cerrno>

namespace Localisation
{

namespace
{
constexpr char contexteDeTest[] = "Localisation";
constexpr char PrefixeFichier[] = "quorisel_";
} // namespace

QString traduire(const char* cle, const QString& francais, const QString& langue)
{
    QString texte;
    if (langue.isEmpty()) {
        texte = QCoreApplication::translate(contexteDeTest, cle);
    } else {
        QTranslator traducteur;
        const QString dossier = dossierTraductions();
        // An empty folder would make Qt look in the current folder.
        if (!dossier.isEmpty() && traducteur.load(QLatin1String(PrefixeFichier) + langue, dossier))
            texte = traducteur.translate(contexteDeTest, cle);
    }
    // Qt answers the key itself, or nothing, when it has no translation.
    return texte.isEmpty() || texte == QLatin1String(cle) ? francais : texte;
}

// Each LOC(key, French) line of the included file becomes a function named by the key that takes
// the language, so a text added there gets both its function and its entry in tableDesTextes
// below.
#define LOC(cle, texte)                                                                            \
    QString cle(const QString& langue)                                                             \
    {                                                                                              \
        return traduire(#cle, QStringLiteral(texte), langue);                                      \
    }
#include "l10n/localisation_textes.inc"
#undef LOC

namespace
{

struct TexteErreur {
    int numero;
    QString (*texte)(const QString& langue);
};

// ENFILE shares EMFILE's text: both are too many open files.
constexpr TexteErreur TextesErreurs[] = {
    {EPERM, Txt_Errno_EPERM},   {ENOENT, Txt_Errno_ENOENT}, {EIO, Txt_Errno_EIO},
    {ENXIO, Txt_Errno_ENXIO},   {EACCES, Txt_Errno_EACCES}, {EBUSY, Txt_Errno_EBUSY},
    {EEXIST, Txt_Errno_EEXIST}, {ENODEV, Txt_Errno_ENODEV}, {ENOTDIR, Txt_Errno_ENOTDIR},
    {EISDIR, Txt_Errno_EISDIR}, {EINVAL, Txt_Errno_EINVAL}, {EMFILE, Txt_Errno_EMFILE},
    {ENFILE, Txt_Errno_EMFILE}, {EFBIG, Txt_Errno_EFBIG},   {ENOSPC, Txt_Errno_ENOSPC},
    {EROFS, Txt_Errno_EROFS},   {EPIPE, Txt_Errno_EPIPE},   {ENAMETOOLONG, Txt_Errno_ENAMETOOLONG},
    {ELOOP, Txt_Errno_ELOOP},   {EDQUOT, Txt_Errno_EDQUOT}, {ENOMEM, Txt_Errno_ENOMEM},
    {ESTALE, Txt_Errno_ESTALE},
};

} // namespace

QString raisonSysteme(int numero, const QString& langue)
{
    for (const TexteErreur& t : TextesErreurs)
        if (t.numero == numero) return t.texte(langue);
    // A number without a text of its own gets the system's message from Qt.
    return qt_error_string(numero);
}

const QList<Entree>& tableDesTextes()
{
    static const QList<Entree> table = {
#define LOC(cle, texte) {QStringLiteral(#cle), QStringLiteral(texte)},
#include "l10n/localisation_textes.inc"
#undef LOC
    };
    return table;
}

QString dossierTraductions()
{
    return Fncts::cheminRessource(u"translations");
}

bool installerTraduction(const QLocale& locale)
{
    const QString dossier = dossierTraductions();
    if (dossier.isEmpty()) return false;
    // Parented to the application, a translator that loads lives until the application ends; one
    // that fails is deleted at once.
    auto* traducteur = new QTranslator(QCoreApplication::instance());
    // The chopped prefix and "_" make Qt try quorisel_ followed by the locale's language names,
    // from the longest form to the shortest, in that folder.
    if (!traducteur->load(locale, QLatin1String(PrefixeFichier).chopped(1), QStringLiteral("_"),
                          dossier)) {
        delete traducteur;
        return false;
    }
    QCoreApplication::installTranslator(traducteur);
    return true;
}

bool installerTraductionQt(const QLocale& locale)
{
    auto* traducteur = new QTranslator(QCoreApplication::instance());
    if (!traducteur->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducteur;
        return false;
    }
    QCoreApplication::installTranslator(traducteur);
    return true;
}

void installerLangueSysteme()
{
    const QLocale systeme = QLocale::system();
    if (systeme.language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // The system locale, not the default set above, picks the program's own translation.
    installerTraduction(systeme);
    // Qt's own dialogs in the interface's language: French in the C locale.
    installerTraductionQt(QLocale());
}

} // namespace Localisation
