#include "cli/options.h"

#include "common/encodings/table_encodages.h"
#include "common/identite.h"

#include <QCommandLineParser>

namespace
{

const QStringList Ordres = {QStringLiteral("mdy"), QStringLiteral("dmy"), QStringLiteral("ymd"),
                            QStringLiteral("myd"), QStringLiteral("dym"), QStringLiteral("ydm")};

bool LireJour(const QCommandLineParser& p, const QString& nom, QDate& jour, QString& erreur)
{
    if (!p.isSet(nom)) return true;
    jour = QDate::fromString(p.value(nom), Qt::ISODate);
    if (!jour.isValid())
        erreur = QStringLiteral("--%1: not a date YYYY-MM-DD: %2").arg(nom, p.value(nom));
    return jour.isValid();
}

bool LireEntier(const QCommandLineParser& p, const QString& nom, int min, int max,
                std::optional<int>& valeur, QString& erreur)
{
    if (!p.isSet(nom)) return true;
    bool ok = false;
    const int v = p.value(nom).toInt(&ok);
    if (!ok || v < min || v > max) {
        erreur = QStringLiteral("--%1: expected a whole number from %2 to %3: %4")
                     .arg(nom)
                     .arg(min)
                     .arg(max)
                     .arg(p.value(nom));
        return false;
    }
    valeur = v;
    return true;
}

bool LireFormat(const QCommandLineParser& p, FormatSortie& format, QString& erreur)
{
    if (!p.isSet(QStringLiteral("format"))) return true;
    const QString v = p.value(QStringLiteral("format"));
    if (v == u"rows")
        format = FormatSortie::Rows;
    else if (v == u"tsv")
        format = FormatSortie::Tsv;
    else if (v == u"csv")
        format = FormatSortie::Csv;
    else if (v == u"table")
        format = FormatSortie::Table;
    else if (v == u"ics")
        format = FormatSortie::Ics;
    else {
        erreur = QStringLiteral("--format: expected rows, tsv, csv, table or ics: ") + v;
        return false;
    }
    return true;
}

bool LireSources(const QCommandLineParser& p, OptionsListe& o, QString& erreur)
{
    if (p.isSet(QStringLiteral("events"))) {
        o.fichierEvenements = p.value(QStringLiteral("events"));
        if (o.fichierEvenements.isEmpty()) {
            erreur = QStringLiteral("--events: empty file name");
            return false;
        }
    }
    if (p.isSet(QStringLiteral("encoding"))) {
        o.encodage = p.value(QStringLiteral("encoding"));
        if (!EstEncodageConnu(o.encodage)) {
            erreur = QStringLiteral("--encoding: not a name of the encodings menu: ") + o.encodage;
            return false;
        }
    }
    o.contacts = p.values(QStringLiteral("contacts"));
    if (o.contacts.contains(QString())) {
        erreur = QStringLiteral("--contacts: empty path");
        return false;
    }
    o.compagnie = p.isSet(QStringLiteral("company"));
    o.sansTelephone = p.isSet(QStringLiteral("no-phone"));
    o.sansPrefs = p.isSet(QStringLiteral("no-prefs"));
    o.notifier = p.isSet(QStringLiteral("notify"));
    return true;
}

bool LireBissextile(const QCommandLineParser& p, OptionsListe& o, QString& erreur)
{
    if (!p.isSet(QStringLiteral("leap-day"))) return true;
    o.bissextile = JourBissextileDeNom(p.value(QStringLiteral("leap-day")));
    if (!o.bissextile)
        erreur = QStringLiteral("--leap-day: expected feb28 or mar1: ") + p.value(QStringLiteral("leap-day"));
    return o.bissextile.has_value();
}

} // namespace

void DeclarerOptions(QCommandLineParser& p)
{
    p.setApplicationDescription(QStringLiteral(
        "Lists the events a Quorisel search would show now, in the list's order (delay\n"
        "ascending; on ties, kept events, then the event file's, then birthdays and the\n"
        "contacts' other dates, shown as the settings ask): by default\n"
        "with your Quorisel settings (window, event file with its encoding and date order,\n"
        "address book, kept events marked \u2713). The options given replace those settings.\n"
        "Changes no file. Exit status: 0, or 2 after a bad option or an event file that\n"
        "cannot be read, 1 when the output cannot be written, 3 when --notify finds no\n"
        "notification service on the session bus."));
    // Our own help and version options: Qt's would also offer --help-all, whose
    // Qt options this program does not take.
    p.addOptions({
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Print this help and exit.")},
        {{QStringLiteral("v"), QStringLiteral("version")},
         QStringLiteral("Print the version and exit.")},
        {QStringLiteral("today"), QStringLiteral("The day of the search (default: today)."),
         QStringLiteral("YYYY-MM-DD")},
        {QStringLiteral("past"), QStringLiteral("Days back, 0 to 188."), QStringLiteral("N")},
        {QStringLiteral("since"),
         QStringLiteral("Start after the last search, made that day at noon (instead of --past)."),
         QStringLiteral("YYYY-MM-DD")},
        {QStringLiteral("ahead"), QStringLiteral("Days ahead, 0 to 189 (with --notify: the lead)."),
         QStringLiteral("N")},
        {QStringLiteral("events"),
         QStringLiteral("The event text file (searched even when the "
                        "settings leave the text file out)."),
         QStringLiteral("FILE")},
        {QStringLiteral("encoding"),
         QStringLiteral("The event file's encoding, as the encoding menu names it: UTF8, "
                        "MacRoman, ISOLatin1, WindowsLatin1… (letter case ignored)."),
         QStringLiteral("NAME")},
        {QStringLiteral("order"),
         QStringLiteral("Order of the dates' fields: mdy, dmy, ymd, myd, dym or ydm."),
         QStringLiteral("ORDER")},
        {QStringLiteral("contacts"),
         QStringLiteral("Birthdays from this vCard file or folder (read with its sub-folders), "
                        "or from the desktop's address book for \"system\" (a file or folder "
                        "of that name is ./system); may be repeated. Replaces the address "
                        "book of the settings."),
         QStringLiteral("PATH")},
        {QStringLiteral("leap-day"),
         QStringLiteral("Where 29 February falls in common years, for birthdays, anniversaries "
                        "and dated lines alike: feb28 or mar1 (default: the settings', else feb28)."),
         QStringLiteral("DAY")},
        {QStringLiteral("company"), QStringLiteral("Show the company in birthday rows.")},
        {QStringLiteral("no-phone"),
         QStringLiteral("Leave the telephone number out of birthday rows.")},
        {QStringLiteral("no-prefs"),
         QStringLiteral("Ignore your settings: only the sources given by options, 7 days back "
                        "and ahead, dmy, UTF8, no kept events.")},
        {QStringLiteral("notify"),
         QStringLiteral("Print nothing: show one desktop notification of the events due today "
                        "to the lead (the setting, 1 day by default, or --ahead), none when "
                        "nothing is due.")},
        {QStringLiteral("format"),
         QStringLiteral("rows (the label, then each row's seven cells joined by tabs), tsv or "
                        "csv (the list export), table (default), or ics (an iCalendar file: "
                        "one all-day event per row)."),
         QStringLiteral("FORMAT")},
    });
}

bool LireOptions(const QCommandLineParser& p, OptionsListe& o, QString& erreur)
{
    if (!p.positionalArguments().isEmpty()) {
        erreur = QStringLiteral("unexpected argument: ") + p.positionalArguments().first();
        return false;
    }
    if (p.isSet(QStringLiteral("past")) && p.isSet(QStringLiteral("since"))) {
        erreur = QStringLiteral("--past and --since cannot be used together");
        return false;
    }
    if (!LireJour(p, QStringLiteral("today"), o.aujourdhui, erreur) ||
        !LireJour(p, QStringLiteral("since"), o.depuis, erreur) ||
        !LireEntier(p, QStringLiteral("past"), 0, 188, o.passe, erreur) ||
        !LireEntier(p, QStringLiteral("ahead"), 0, 189, o.avance, erreur) ||
        !LireFormat(p, o.format, erreur) || !LireSources(p, o, erreur) ||
        !LireBissextile(p, o, erreur))
        return false;
    if (p.isSet(QStringLiteral("order"))) {
        o.ordreDates = int(Ordres.indexOf(p.value(QStringLiteral("order"))));
        if (*o.ordreDates < 0) {
            erreur = QStringLiteral("--order: expected one of ") + Ordres.join(u", ") +
                     QStringLiteral(": ") + p.value(QStringLiteral("order"));
            return false;
        }
    }
    return true;
}

AnalyseOptions AnalyserOptions(const QStringList& arguments)
{
    AnalyseOptions a;
    QCommandLineParser p;
    DeclarerOptions(p);
    if (!p.parse(arguments)) {
        a.issue = AnalyseOptions::Erreur;
        a.message = p.errorText();
        return a;
    }
    if (p.isSet(QStringLiteral("help"))) {
        a.issue = AnalyseOptions::Aide;
        return a;
    }
    if (p.isSet(QStringLiteral("version"))) {
        a.issue = AnalyseOptions::Version;
        return a;
    }
    if (!LireOptions(p, a.options, a.message)) a.issue = AnalyseOptions::Erreur;
    return a;
}

QString TexteUsage()
{
    QCommandLineParser p;
    DeclarerOptions(p);
    QString texte = p.helpText();
    // The parser names the program by the path it was started with.
    const qsizetype finLigne = texte.indexOf(u'\n');
    return QStringLiteral("Usage: quorisel-list [options]") + texte.mid(finLigne);
}

QString TexteVersion()
{
    return QStringLiteral("quorisel-list ") + Identite::VersionCourte() + u'\n';
}
