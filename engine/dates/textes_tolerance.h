#pragma once
// The labels of the two sliders that bound the window of days.
#include <QString>

// Days back ("-3 jours"), or the last search for the slider's end.
QString texteTolerInf(int valeur);
// Days ahead ("1 jour", "2 jours").
QString texteTolerSup(int valeur);
