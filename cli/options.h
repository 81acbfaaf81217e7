#pragma once
// The options of quorisel-list, parsed into one record. To add an option:
// a field here, its declaration in DeclarerOptions, its reading in LireOptions.
// An option left out is empty here: the user's settings, or the defaults with
// --no-prefs, give its value (see cli/parametres.h).
#include "engine/namedays/table_fetes.h"
#include "engine/types/jour_bissextile.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

enum class FormatSortie { Rows, Tsv, Csv, Table, Ics };

struct OptionsListe {
    QDate aujourdhui;              // invalid: the real today
    std::optional<int> passe;      // days back, 0..188
    QDate depuis;                  // valid: since the last search, that day at noon
    std::optional<int> avance;     // days ahead, 0..189
    QString fichierEvenements;     // empty: the settings' file, if any
    std::optional<int> ordreDates; // row of the date-order menu
    QString encodage;              // display name of the encodings table, or ""
    QStringList contacts;          // address-book locations; replace the settings'
    bool compagnie = false;        // --company: AffCompagny on
    bool sansTelephone = false;    // --no-phone: AffTelPhone off
    bool jalonsJours = false;      // --day-milestones: the day counts marked too
    bool sansPrefs = false;        // --no-prefs: ignore the user's settings
    bool notifier = false;         // --notify: --ahead is the lead, a notification instead of rows
    std::optional<JourBissextile> bissextile; // --leap-day
    QStringList exclure;                      // --exclude: names or UIDs left out for this run
    bool inclureExclus = false; // --include-excluded: the saved and the cards' exclusions ignored
    QStringList groupes; // --group: only these groups' contacts; replace the settings' choice
    std::optional<TableFetes> fetes; // --name-days
    FormatSortie format = FormatSortie::Table;
};

struct AnalyseOptions {
    enum Issue { Ok, Aide, Version, Erreur } issue = Ok;
    QString message; // the fault, for Erreur
    OptionsListe options;
};

// `arguments` includes the program name first, as argv gives it.
AnalyseOptions analyserOptions(const QStringList& arguments);
// The usage text printed by --help and after a bad option.
QString texteUsage();
// The line printed by --version.
QString texteVersion();

void declarerOptions(QCommandLineParser& parser);
// False with `erreur` set when a value is not acceptable.
bool lireOptions(const QCommandLineParser& parser, OptionsListe& o, QString& erreur);
