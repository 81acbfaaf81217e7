#pragma once
// The text of an event: cleaning, the age suffix, and the text of a contact.
#include "engine/list/champs_ligne.h"
#include "engine/types/contact.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// The parts of an event text are joined by no-break spaces; the export and
// the e-mail command split on them.
inline constexpr QChar EspaceInsec = u'\u00A0';
inline constexpr QStringView SuffixeAnniversaire = u"🎂";
inline constexpr QStringView SuffixeLigne = u"🎉";
// The marks of a contact's other dates: wedding anniversary, a labelled
// date (the label follows), death.
inline constexpr QStringView SuffixeMariage = u"💍";
inline constexpr QStringView SuffixeDateLibellee = u"📅";
inline constexpr QStringView SuffixeDeces = u"🕯";
// A name day's mark, followed by the wish ("Bonne fête !").
inline constexpr QStringView SuffixeFete = u"💐";
inline constexpr QStringView PrefixeDateErr = u"### !!! DateErr !!! ### ";

// Deletes the control characters 0-8, 11, 12, 14-31 and those of `remove`;
// with `dropLineEnds`, every CR and LF; squeezes runs of each character of
// `squeeze`; with `trim`, strips them from both ends; keeps at most `maximum`
// characters when it is positive, one fewer rather than half a surrogate pair.
QString purgeTexte(const QString& texte, qsizetype maximum, QStringView remove = {},
                   QStringView squeeze = {}, bool trim = false, bool dropLineEnds = false);
// The worker's cleaning of every event text: LongueurEvenement characters at
// most, no control character, no line end; a tab becomes a space.
inline constexpr qsizetype LongueurEvenement = 200;
QString purgeEvenement(const QString& texte);

// " 🎂 36 ans" with no-break spaces.
QString suffixeAge(QStringView symbole, int age, const QString& txtAns);
// Appends that suffix to `texte` with one allocation of the exact size.
void ajouterSuffixeAge(QString& texte, QStringView symbole, int age, const QString& txtAns);
// The suffix's length, and the suffix written at `p` (its end returned), for
// a text written once at its final size.
qsizetype tailleSuffixeAge(QStringView symbole, int age, const QString& txtAns);
char16_t* ecrireSuffixeAge(char16_t* p, QStringView symbole, int age, const QString& txtAns);

// " 📅 Rencontre 5 ans" with no-break spaces: the mark, the label when not
// empty, then the age when above 0.
void ajouterSuffixeDate(QString& texte, QStringView symbole, QStringView libelle, int age,
                        const QString& txtAns);

// Display settings of a contact's text.
struct ReglagesContact {
    bool afficherCompagnie = false;
    bool afficherTelephone = true;
    QString txtAns; // Txt_ans, read once on the owning thread
    QString txtAn;  // Txt_an, for an age of 1, without its leading space
    // Day-count milestones of the birthdays with a year, and their words
    // (Txt_JalonJours), read once on the owning thread.
    bool jalonsJours = false;
    QString txtJours{};
    bool afficherAutresDates = true; // wedding anniversaries and the other dates
    // The standard labels of other dates (LibelleStandard's Autre, Domicile,
    // Travail, Ecole, in that order), read once on the owning thread; an
    // absent one shows its English word.
    QStringList libellesStandard{};
    QString txtBonneFete{}; // Txt_BonneFete, the wish of a name day's row
};

// The fields of contact `c`'s row for a date of `genre`; `finContact` as above.
ChampsContact champsDe(const Contact& c, GenreDate genre, const QString& libelle,
                       qsizetype finContact, const ReglagesContact& r);

// The cleaned text of a contact without its age suffix: `naissance` in the
// locale's short form (without year unless `avecAnnee`), names, company,
// "<first e-mail>", first telephone (the first ones that are not empty).
QString texteContact(const Contact& c, QDate naissance, bool avecAnnee, const ReglagesContact& r,
                     const QLocale& locale);
