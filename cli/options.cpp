/*
 * Declares quorisel-list's options on Qt's QCommandLineParser from one table, then checks and
 * converts their values into OptionsListe. analyserOptions parses, returns early for help or
 * version, and otherwise runs lireOptions, whose readers stop at the first fault and leave a
 * localized message in erreur. When Qt's parser refuses the arguments, erreurAnalyse rebuilds the
 * fault in the user's language where it can. The same table drives texteUsage, which lays out the
 * names and the localized help in two wrapped columns of at most 79 characters.
 */
#include "cli/options.h"

#include "common/encodings/table_encodages.h"
#include "common/fncts_text.h"
#include "common/identite.h"
#include "l10n/localisation.h"

#include <QCommandLineParser>

namespace
{

using Fncts::avecValeurs;
using TexteLocalise = QString (*)(const QString& langue);

// An option: its names, whether it takes a value, and its help in the user's
// language: the value's name, a tab, then what it does. The parsing never
// depends on the language.
struct Option {
    // One-letter names are typed with one dash, the others with two (see tiret).
    QStringList noms;
    // Declared to Qt with the value name "value"; in the help it adds "<name>" taken from the text
    // before the tab.
    bool valeur;
    // A function, not a string, so the help is fetched in the current language each time the usage
    // is built.
    TexteLocalise aide;
};

const QList<Option>& definitionsOptions()
{
    namespace L = Localisation;
    // Built once on first use; its order is the order of the help listing.
    static const QList<Option> options = {
        {{QStringLiteral("h"), QStringLiteral("help")}, false, L::Cli_OptAide},
        {{QStringLiteral("v"), QStringLiteral("version")}, false, L::Cli_OptVersion},
        {{QStringLiteral("today")}, true, L::Cli_OptToday},
        {{QStringLiteral("past")}, true, L::Cli_OptPast},
        {{QStringLiteral("since")}, true, L::Cli_OptSince},
        {{QStringLiteral("ahead")}, true, L::Cli_OptAhead},
        {{QStringLiteral("events")}, true, L::Cli_OptEvents},
        {{QStringLiteral("encoding")}, true, L::Cli_OptEncoding},
        {{QStringLiteral("order")}, true, L::Cli_OptOrder},
        {{QStringLiteral("contacts")}, true, L::Cli_OptContacts},
        {{QStringLiteral("leap-day")}, true, L::Cli_OptLeapDay},
        {{QStringLiteral("name-days")}, true, L::Cli_OptNameDays},
        {{QStringLiteral("company")}, false, L::Cli_OptCompany},
        {{QStringLiteral("no-phone")}, false, L::Cli_OptNoPhone},
        {{QStringLiteral("exclude")}, true, L::Cli_OptExclude},
        {{QStringLiteral("include-excluded")}, false, L::Cli_OptIncludeExcluded},
        {{QStringLiteral("group")}, true, L::Cli_OptGroup},
        {{QStringLiteral("day-milestones")}, false, L::Cli_OptDayMilestones},
        {{QStringLiteral("no-prefs")}, false, L::Cli_OptNoPrefs},
        {{QStringLiteral("notify")}, false, L::Cli_OptNotify},
        {{QStringLiteral("format")}, true, L::Cli_OptFormat},
    };
    return options;
}

const Option* trouver(QStringView nom)
{
    // The returned pointer refers to the static table and stays valid; nullptr for a name no
    // option has.
    for (const Option& o : definitionsOptions())
        if (o.noms.contains(nom)) return &o;
    return nullptr;
}

// The option as it is typed: "-h", "--today".
QString tiret(const QString& nom)
{
    // Example: "h" gives "-h", "today" gives "--today".
    return (nom.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nom;
}

// The accepted values of --order; the index stored in ordreDates is the position here, "mdy" 0 to
// "ydm" 5.
const QStringList Ordres = {QStringLiteral("mdy"), QStringLiteral("dmy"), QStringLiteral("ymd"),
                            QStringLiteral("myd"), QStringLiteral("dym"), QStringLiteral("ydm")};

// The fault in what Qt's parser refused, in the user's language; its own
// words only for a fault it does not tell apart.
QString erreurAnalyse(const QCommandLineParser& p, const QStringList& arguments)
{
    if (!p.unknownOptionNames().isEmpty())
        return avecValeurs(Localisation::Cli_OptionInconnue(),
                           {tiret(p.unknownOptionNames().first())});
    // The arguments before "--", after which none is an option.
    const qsizetype fin = arguments.indexOf(QStringLiteral("--"));
    // Argument 0 is the program. Example: {prog, --today, x, --, y} gives fin 3 and mid(1, 2) =
    // {--today, x}; without "--" all the rest is taken.
    const QStringList options = arguments.mid(1, fin < 0 ? -1 : fin - 1);
    for (const QString& a : options) {
        const QString nom = a.mid(2).section(u'=', 0, 0);
        const Option* o = a.startsWith(u"--") && a.contains(u'=') ? trouver(nom) : nullptr;
        // Example: "--company=yes" names an option without a value, so the fault is a value too
        // many.
        if (o && !o->valeur) return avecValeurs(Localisation::Cli_ValeurEnTrop(), {tiret(nom)});
    }
    // Any other argument would have been taken as the value.
    const QString derniere = options.value(options.size() - 1);
    const Option* o = trouver(derniere.mid(derniere.startsWith(u"--") ? 2 : 1));
    // Example: a trailing "--today" is a value option with nothing after it, hence a missing
    // value.
    if (derniere.startsWith(u'-') && o && o->valeur)
        return avecValeurs(Localisation::Cli_ValeurManquante(), {derniere});
    return p.errorText();
}

bool lireJour(const QCommandLineParser& p, const QString& nom, QDate& jour, QString& erreur)
{
    // An unset option leaves jour unchanged and succeeds.
    if (!p.isSet(nom)) return true;
    // Only YYYY-MM-DD is accepted; an impossible day such as 2027-02-30 gives an invalid date and
    // a fault.
    jour = QDate::fromString(p.value(nom), Qt::ISODate);
    if (!jour.isValid())
        erreur = avecValeurs(Localisation::Cli_PasUneDate(), {tiret(nom), p.value(nom)});
    return jour.isValid();
}

bool lireEntier(const QCommandLineParser& p, const QString& nom, int min, int max,
                std::optional<int>& valeur, QString& erreur)
{
    if (!p.isSet(nom)) return true;
    bool ok = false;
    const int v = p.value(nom).toInt(&ok);
    // Bounds are inclusive; "abc", or 189 for a 0..188 option, fails with the range named.
    if (!ok || v < min || v > max) {
        erreur = avecValeurs(Localisation::Cli_PasUnEntier(), {tiret(nom), QString::number(min),
                                                               QString::number(max), p.value(nom)});
        return false;
    }
    valeur = v;
    return true;
}

// The row of `nom`'s value among `valeurs`; -1 with `erreur` set when it is none.
int lireChoix(const QCommandLineParser& p, const QString& nom, const QStringList& valeurs,
              QString& erreur)
{
    // Exact, case-sensitive match against the list.
    const int i = int(valeurs.indexOf(p.value(nom)));
    if (i < 0)
        erreur = avecValeurs(Localisation::Cli_ValeurHorsListe(),
                             {tiret(nom), valeurs.join(QStringLiteral(", ")), p.value(nom)});
    return i;
}

bool lireFormat(const QCommandLineParser& p, FormatSortie& format, QString& erreur)
{
    if (!p.isSet(QStringLiteral("format"))) return true;
    static const QStringList noms = {QStringLiteral("rows"), QStringLiteral("tsv"),
                                     QStringLiteral("csv"), QStringLiteral("table"),
                                     QStringLiteral("ics")};
    // Same index as noms: "csv" is 2 and maps to FormatSortie::Csv.
    static constexpr FormatSortie formats[] = {FormatSortie::Rows, FormatSortie::Tsv,
                                               FormatSortie::Csv, FormatSortie::Table,
                                               FormatSortie::Ics};
    const int i = lireChoix(p, QStringLiteral("format"), noms, erreur);
    if (i >= 0) format = formats[i];
    return i >= 0;
}

bool lireNonVide(const QCommandLineParser& p, const QString& nom, QString& erreur)
{
    // Any empty value given, as in "--events=", is a fault, even among repeated non-empty values.
    if (!p.values(nom).contains(QString())) return true;
    erreur = avecValeurs(Localisation::Cli_ValeurVide(), {tiret(nom)});
    return false;
}

bool lireSources(const QCommandLineParser& p, OptionsListe& o, QString& erreur)
{
    // Checked before anything is stored, so a fault leaves o's sources untouched.
    for (const QString& nom : {QStringLiteral("events"), QStringLiteral("contacts"),
                               QStringLiteral("exclude"), QStringLiteral("group")})
        if (!lireNonVide(p, nom, erreur)) return false;
    o.fichierEvenements = p.value(QStringLiteral("events"));
    // Without --encoding, o.encodage keeps its prior value; with one, only names estEncodageConnu
    // accepts pass.
    if (p.isSet(QStringLiteral("encoding"))) {
        o.encodage = p.value(QStringLiteral("encoding"));
        if (!estEncodageConnu(o.encodage)) {
            erreur = avecValeurs(Localisation::Cli_EncodageInconnu(),
                                 {QStringLiteral("--encoding"), o.encodage});
            return false;
        }
    }
    // Repeatable options gather every value given, in order.
    o.contacts = p.values(QStringLiteral("contacts"));
    o.compagnie = p.isSet(QStringLiteral("company"));
    o.sansTelephone = p.isSet(QStringLiteral("no-phone"));
    o.jalonsJours = p.isSet(QStringLiteral("day-milestones"));
    o.sansPrefs = p.isSet(QStringLiteral("no-prefs"));
    o.notifier = p.isSet(QStringLiteral("notify"));
    o.exclure = p.values(QStringLiteral("exclude"));
    o.inclureExclus = p.isSet(QStringLiteral("include-excluded"));
    o.groupes = p.values(QStringLiteral("group"));
    return true;
}

bool lireBissextile(const QCommandLineParser& p, OptionsListe& o, QString& erreur)
{
    if (!p.isSet(QStringLiteral("leap-day"))) return true;
    // The accepted spellings come from nomJourBissextile, and the chosen one maps back through
    // jourBissextileDeNom.
    const QStringList noms = {nomJourBissextile(JourBissextile::Fevrier28).toString(),
                              nomJourBissextile(JourBissextile::Mars1).toString()};
    const int i = lireChoix(p, QStringLiteral("leap-day"), noms, erreur);
    if (i >= 0) o.bissextile = jourBissextileDeNom(noms[i]);
    return i >= 0;
}

bool LireFetes(const QCommandLineParser& p, OptionsListe& o, QString& erreur)
{
    if (!p.isSet(QStringLiteral("name-days"))) return true;
    // The first accepted code means no table, then one code per entry of TablesFetes in its order.
    QStringList noms{CodeTableFetes(TableFetes::Aucune)};
    for (const TableFetes t : TablesFetes)
        noms.append(CodeTableFetes(t));
    const int i = lireChoix(p, QStringLiteral("name-days"), noms, erreur);
    if (i >= 0) o.fetes = TableFetesDuCode(noms[i]);
    return i >= 0;
}

// `texte` in lines of at most `largeur` characters, cut at its spaces; a
// lone sign (":" after a French space) stays with the word before it.
QStringList envelopper(const QString& texte, qsizetype largeur)
{
    QStringList mots;
    for (const QString& mot : texte.split(u' ', Qt::SkipEmptyParts)) {
        // A one-character sign among :;!?» joins the previous word with its space, so it never
        // begins a line; e.g. "Date :" stays together.
        const bool signe = mot.size() == 1 && QStringView(u":;!?»").contains(mot[0]);
        if (signe && !mots.isEmpty())
            mots.last() += u' ' + mot;
        else
            mots.append(mot);
    }
    QStringList lignes;
    for (const QString& mot : std::as_const(mots)) {
        // A word joins the current line only if line, space and word fit; a word longer than
        // largeur stands alone and overflows.
        if (!lignes.isEmpty() && lignes.last().size() + 1 + mot.size() <= largeur)
            lignes.last() += u' ' + mot;
        else
            lignes.append(mot);
    }
    return lignes;
}

} // namespace

// Descriptions stay empty because the help text is built by texteUsage, not by Qt.
void declarerOptions(QCommandLineParser& p)
{
    // Our own help and version options: Qt's would also offer --help-all, whose
    // Qt options this program does not take.
    for (const Option& o : definitionsOptions())
        p.addOption(
            QCommandLineOption(o.noms, QString(), o.valeur ? QStringLiteral("value") : QString()));
}

bool lireOptions(const QCommandLineParser& p, OptionsListe& o, QString& erreur)
{
    // No positional argument is taken; the first one is named in the fault.
    if (!p.positionalArguments().isEmpty()) {
        erreur =
            avecValeurs(Localisation::Cli_ArgumentInattendu(), {p.positionalArguments().first()});
        return false;
    }
    // --past and --since both set the window's start, so only one is allowed.
    if (p.isSet(QStringLiteral("past")) && p.isSet(QStringLiteral("since"))) {
        erreur = avecValeurs(Localisation::Cli_OptionsExclusives(),
                             {QStringLiteral("--past"), QStringLiteral("--since")});
        return false;
    }
    // The first failing reader stops the chain, so erreur holds a single fault and later options
    // are not read; --past allows 0 to 188 days, --ahead 0 to 189.
    if (!lireJour(p, QStringLiteral("today"), o.aujourdhui, erreur) ||
        !lireJour(p, QStringLiteral("since"), o.depuis, erreur) ||
        !lireEntier(p, QStringLiteral("past"), 0, 188, o.passe, erreur) ||
        !lireEntier(p, QStringLiteral("ahead"), 0, 189, o.avance, erreur) ||
        !lireFormat(p, o.format, erreur) || !lireSources(p, o, erreur) ||
        !lireBissextile(p, o, erreur) || !LireFetes(p, o, erreur))
        return false;
    if (p.isSet(QStringLiteral("order"))) {
        // A value outside Ordres stores -1, which is then caught.
        o.ordreDates = lireChoix(p, QStringLiteral("order"), Ordres, erreur);
        if (*o.ordreDates < 0) return false;
    }
    return true;
}

AnalyseOptions analyserOptions(const QStringList& arguments)
{
    AnalyseOptions a;
    QCommandLineParser p;
    declarerOptions(p);
    // On a refused parse, the help and version options are not looked at.
    if (!p.parse(arguments)) {
        a.issue = AnalyseOptions::Erreur;
        a.message = erreurAnalyse(p, arguments);
        return a;
    }
    // Help wins over version, and both win over bad values because lireOptions is not run.
    if (p.isSet(QStringLiteral("help"))) {
        a.issue = AnalyseOptions::Aide;
        return a;
    }
    if (p.isSet(QStringLiteral("version"))) {
        a.issue = AnalyseOptions::Version;
        return a;
    }
    if (!lireOptions(p, a.options, a.message)) a.issue = AnalyseOptions::Erreur;
    return a;
}

QString texteUsage()
{
    // Total width of each usage line.
    constexpr qsizetype Largeur = 79;
    QString texte = Localisation::Cli_Usage() + QStringLiteral("\n\n");
    for (const QString& paragraphe : Localisation::Cli_Description().split(u'\n'))
        texte += envelopper(paragraphe, Largeur).join(u'\n') + u'\n';
    texte += u'\n' + Localisation::Cli_TitreOptions() + u'\n';
    // The names and value, then what the option does in a column beside them.
    QList<std::pair<QString, QString>> lignes;
    qsizetype colonne = 0;
    for (const Option& o : definitionsOptions()) {
        const QString aide = o.aide({});
        // With no tab, tab is -1: the value name is empty and mid(0) gives the whole text as
        // description.
        const qsizetype tab = aide.indexOf(u'\t');
        QStringList noms;
        for (const QString& nom : o.noms)
            noms.append(tiret(nom));
        QString gauche = QStringLiteral("  ") + noms.join(QStringLiteral(", "));
        if (o.valeur)
            gauche += QStringLiteral(" <") + aide.left(std::max<qsizetype>(tab, 0)) + u'>';
        // The description column starts two spaces past the widest left part; "  -h, --help" is 12
        // characters, giving 14.
        colonne = std::max(colonne, gauche.size() + 2);
        lignes.append({gauche, aide.mid(tab + 1)});
    }
    for (const auto& [gauche, description] : std::as_const(lignes)) {
        // Only the first wrapped line carries the names; the next ones are indented to the column.
        QString debut = gauche.leftJustified(colonne);
        for (const QString& ligne : envelopper(description, Largeur - colonne)) {
            texte += debut + ligne + u'\n';
            debut = QString(colonne, u' ');
        }
    }
    return texte;
}

QString texteVersion()
{
    // The short version from Identite, one line ending in a newline.
    return QStringLiteral("quorisel-list ") + Identite::versionCourte() + u'\n';
}
