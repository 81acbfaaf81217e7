/*
 * Maps the name-day table choice to its settings word and to its installed file, and picks a
 * default from the locale. The settings word round-trips through CodeTableFetes and
 * TableFetesDuCode. TableFetesChoisie combines them with the default.
 */
#include "engine/namedays/table_fetes.h"

QString RacineTablesFetes()
{
    return QStringLiteral("/usr/share/calendar");
}

QString CodeTableFetes(TableFetes t)
{
    // Aucune falls through to "none" after the switch.
    switch (t) {
    case TableFetes::Francaise:
        return QStringLiteral("fr");
    case TableFetes::Hongroise:
        return QStringLiteral("hu");
    case TableFetes::Aucune:
        break;
    }
    return QStringLiteral("none");
}

std::optional<TableFetes> TableFetesDuCode(QStringView code)
{
    // The loop compares against the words CodeTableFetes gives, so the two mappings cannot
    // disagree. "FR" also matches.
    for (const TableFetes t : {TableFetes::Aucune, TableFetes::Francaise, TableFetes::Hongroise})
        if (code.compare(CodeTableFetes(t), Qt::CaseInsensitive) == 0) return t;
    return std::nullopt;
}

QString CheminTableFetes(TableFetes t, const QString& racine)
{
    switch (t) {
    case TableFetes::Francaise:
        return racine + QStringLiteral("/fr_FR/calendar.fetes");
    case TableFetes::Hongroise:
        return racine + QStringLiteral("/hu_HU/calendar.nevnapok");
    case TableFetes::Aucune:
        break;
    }
    return {};
}

TableFetes TableFetesChoisie(QStringView code, const QLocale& locale)
{
    if (code.trimmed().isEmpty()) return TableFetesParDefaut(locale);
    // A word that does not match, such as "de", gives no table rather than the locale default.
    return TableFetesDuCode(code.trimmed()).value_or(TableFetes::Aucune);
}

TableFetes TableFetesParDefaut(const QLocale& locale)
{
    return locale.language() == QLocale::French ? TableFetes::Francaise : TableFetes::Aucune;
}
