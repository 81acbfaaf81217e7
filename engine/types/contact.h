#pragma once
// A contact as the birthday scan reads it, and the address book that lists them.
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

struct DateNaissance {
    int jour = 0;
    int mois = 0;
    int annee = 0; // 0: the card gives no year
    bool valide() const { return jour > 0 && mois > 0; }
    bool anneeConnue() const { return annee != 0; }
};

// The labels that address books write in a form of their own
// ("_$!<Other>!$_", TYPE=OTHER), for the user's language to name.
enum class LibelleStandard { Aucun, Autre, Domicile, Travail, Ecole };

// A contact's date other than its birthday: a wedding anniversary, a date
// with a label of its own, or the date of death.
struct AutreDate {
    enum Genre { Mariage, Libelle, Deces };
    Genre genre = Mariage;
    DateNaissance date;
    QString libelle; // for Libelle: the label as the card gives it
    // A standard label: `libelle` then holds its English word ("Other").
    LibelleStandard standard = LibelleStandard::Aucun;
};

struct Contact {
    QString uid;                  // stable unique identifier
    QString prenom;               // first name
    QString nom;                  // last name
    QString societe;              // first company component
    QStringList emails;           // in the card's order
    QStringList telephones;       // in the card's order
    DateNaissance naissance;      // invalid when the contact has no birthday
    QList<AutreDate> autresDates; // valid dates only, in the card's order
    QString fichier;              // the vCard file it was read from; "" for other address books
    // The key the person is left out by: the card's own UID (or the desktop
    // address book's identifier), which a renamed file or a changed name
    // keeps; without one, the card's file and name (see CleSansUid).
    QString cle;
    // The card asks to be left out of birthday reminders
    // (X-NC-EXCLUDE-FROM-BIRTHDAY-CALENDAR).
    bool exclu = false;
    QStringList groupes; // CATEGORIES, in the card's order
};

// The key of a card without a usable UID: its file and the name it shows.
inline QString CleSansUid(const QString& fichier, const QString& prenom, const QString& nom)
{
    return fichier + u'#' + prenom + u' ' + nom;
}

// The word that names the system address book among the settings' address
// book locations (no stored path lacks a ":") and in `--contacts`.
inline constexpr QStringView MotCarnetSysteme = u"system";

// The user's address book. Opened by the worker at its start and read once,
// in the address book's own order.
class CarnetAdresses
{
public:
    virtual ~CarnetAdresses() = default;
    // Calls `visiter` for each contact in order, until it returns false.
    virtual void parcourirContacts(const std::function<bool(const Contact&)>& visiter) const = 0;
};
