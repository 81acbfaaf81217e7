#include "l10n/localisation.h"

#include "common/ressources.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Localisation
{

namespace
{
constexpr char Contexte[] = "Localisation";
constexpr char PrefixeFichier[] = "quorisel_";
} // namespace

QString Traduire(const char* cle, const QString& francais, const QString& langue)
{
    QString texte;
    if (langue.isEmpty()) {
        texte = QCoreApplication::translate(Contexte, cle);
    } else {
        QTranslator traducteur;
        const QString dossier = DossierTraductions();
        // An empty folder would make Qt look in the current folder.
        if (!dossier.isEmpty() && traducteur.load(QLatin1String(PrefixeFichier) + langue, dossier))
            texte = traducteur.translate(Contexte, cle);
    }
    // Qt answers the key itself, or nothing, when it has no translation.
    return texte.isEmpty() || texte == QLatin1String(cle) ? francais : texte;
}

#define LOC(cle, texte)                                                                            \
    QString cle(const QString& langue)                                                             \
    {                                                                                              \
        return Traduire(#cle, QStringLiteral(texte), langue);                                      \
    }
#include "l10n/localisation_textes.inc"
#undef LOC

const QList<Entree>& Table()
{
    static const QList<Entree> table = {
#define LOC(cle, texte) {QStringLiteral(#cle), QStringLiteral(texte)},
#include "l10n/localisation_textes.inc"
#undef LOC
    };
    return table;
}

QString DossierTraductions()
{
    return Fncts::CheminRessource(u"translations");
}

bool InstallerTraduction(const QLocale& locale)
{
    const QString dossier = DossierTraductions();
    if (dossier.isEmpty()) return false;
    auto* traducteur = new QTranslator(QCoreApplication::instance());
    if (!traducteur->load(locale, QLatin1String(PrefixeFichier).chopped(1), QStringLiteral("_"),
                          dossier)) {
        delete traducteur;
        return false;
    }
    QCoreApplication::installTranslator(traducteur);
    return true;
}

bool InstallerTraductionQt(const QLocale& locale)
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

void InstallerLangueSysteme()
{
    const QLocale systeme = QLocale::system();
    if (systeme.language() == QLocale::C) QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    InstallerTraduction(systeme);
    // Qt's own dialogs in the interface's language: French in the C locale.
    InstallerTraductionQt(QLocale());
}

} // namespace Localisation
