#pragma once
// A contact row's fields as the outputs write them: the text a calendar shows
// without its date, the address of an e-mail of wishes.
#include "engine/list/champs_ligne.h"

#include <QStringView>
#include <QUrl>

// The text without the date it starts with, for a calendar that shows the
// date itself: a contact row's date is its first part, in the locale's
// form; a line of the event file starts with digits and separators (the
// text itself when it starts otherwise).
QStringView sansDateEnTete(QStringView texte, bool contact);

// The "mailto:" of an e-mail of wishes to a contact, or an empty URL when it
// has no usable address.
QUrl adresseVoeux(const ChampsContact& c);
