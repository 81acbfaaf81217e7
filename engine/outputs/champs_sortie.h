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

// The e-mail of wishes as the user wrote it, for a birthday and for a
// wedding anniversary; "": the program's own text in the user's language.
struct TextesVoeux {
    QString sujet;
    QString corps;
    QString sujetMariage;
    QString corpsMariage;
};

// The placeholders of a wish, as the user writes them.
inline constexpr QStringView MarquePrenom = u"{prénom}";
inline constexpr QStringView MarqueNom = u"{nom}";
inline constexpr QStringView MarqueAge = u"{âge}";
inline constexpr QStringView MarqueAnnees = u"{années}";

// `modele` with its placeholders put in for contact `c`: {prénom}, {nom},
// {âge} and {années} (both the years the row shows: the age, the years of
// marriage); also written without accents. Any other "{…}" stays as
// written. An empty value takes one space beside it with it, so that
// "Bonne fête {prénom} !" without a first name reads "Bonne fête !".
QString RemplirVoeux(QStringView modele, const ChampsContact& c);

// The "mailto:" of an e-mail of wishes to a contact, or an empty URL when it
// has no usable address: the subject and body of `textes`, those of a
// wedding anniversary for a 💍 row; a name day's wish is the program's own.
QUrl adresseVoeux(const ChampsContact& c, const TextesVoeux& textes = {});
