/*
 * Labels of the window's tolerance sliders: the number followed by the singular or plural word for
 * days.
 */
#include "engine/search/textes_tolerance.h"

#include "engine/search/fenetre.h"
#include "resources/localisation.h"

QString TexteTolerInf(int valeur)
{
    // The lower bound counts down, so only values below -1 take the plural. The last-launch
    // position shows its own text instead.
    if (valeur == ParametresFenetre::PositionDernierLancement)
        return Localisation::Txt_DerLancemt();
    return QString::number(valeur) +
           (valeur < -1 ? Localisation::Txt_jours() : Localisation::Txt_jour());
}

QString TexteTolerSup(int valeur)
{
    return QString::number(valeur) +
           (valeur > 1 ? Localisation::Txt_jours() : Localisation::Txt_jour());
}
