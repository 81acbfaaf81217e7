#pragma once
// Which system table of name days the user chose, where it is installed and
// how settings and `quorisel-list --name-days` write it.
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

enum class TableFetes { Aucune, Francaise, Hongroise };

// The tables in the order the Preferences list them after "none".
inline constexpr TableFetes TablesFetes[] = {TableFetes::Francaise, TableFetes::Hongroise};

// The package that installs the tables.
inline constexpr QStringView PaquetTablesFetes = u"calendar";

// "fr", "hu", "none": the settings' and the command line's word.
QString CodeTableFetes(TableFetes t);
std::optional<TableFetes> TableFetesDuCode(QStringView code);

// Where the system's tables are installed: /usr/share/calendar.
QString RacineTablesFetes();
// The installed file of table `t` under `racine`; "" for none.
QString CheminTableFetes(TableFetes t, const QString& racine = RacineTablesFetes());

// The choice before the user made one: French in a French locale, else none.
TableFetes TableFetesParDefaut(const QLocale& locale);
// The table the settings' word `code` chooses: the default for `locale` when
// the user has not chosen (""), none for a word it does not know.
TableFetes TableFetesChoisie(QStringView code, const QLocale& locale);
