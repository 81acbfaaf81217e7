#pragma once
// The options of quorisel-list, parsed into one record. To add an option:
// a field here, its declaration in DeclarerOptions, its reading in LireOptions.
#include <QDate>
#include <QString>
#include <QStringList>

class QCommandLineParser;

enum class FormatSortie { Rows, Tsv, Csv, Table };

struct OptionsListe {
    QDate aujourdhui;          // invalid: the real today
    int passe = 7;             // days back, 0..188
    QDate depuis;              // valid: since the last search, that day at noon
    int avance = 7;            // days ahead, 0..189
    QString fichierEvenements; // empty: no event file
    int ordreDates = 1;        // row of the date-order menu (dmy)
    FormatSortie format = FormatSortie::Table;
};

struct AnalyseOptions {
    enum Issue { Ok, Aide, Erreur } issue = Ok;
    QString message; // the fault, for Erreur
    OptionsListe options;
};

// `arguments` includes the program name first, as argv gives it.
AnalyseOptions AnalyserOptions(const QStringList& arguments);
// The usage text printed by --help and after a bad option.
QString TexteUsage();

void DeclarerOptions(QCommandLineParser& parser);
// False with `erreur` set when a value is not acceptable.
bool LireOptions(const QCommandLineParser& parser, OptionsListe& o, QString& erreur);
