/*
 * Labels of the window's two sliders: a count of days with the singular or plural word for day, or
 * the last-search text.
 */
#include "engine/dates/textes_tolerance.h"

#include "engine/dates/fenetre.h"
#include "l10n/localisation.h"

QString texteTolerInf(int valeur)
{
    if (valeur == ParametresFenetre::PositionDernierLancement)
        return Localisation::Txt_DerLancemt();
    // Both 0 and -1 take the singular.
    return QString::number(valeur) +
           (valeur < -1 ? Localisation::Txt_jours() : Localisation::Txt_jour());
}

QString texteTolerSup(int valeur)
{
    return QString::number(valeur) +
           (valeur > 1 ? Localisation::Txt_jours() : Localisation::Txt_jour());
}
