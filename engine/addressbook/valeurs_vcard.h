#pragma once
// Decoding of vCard property values: parameters, quoted-printable, character
// sets, backslash escapes, structured values and birthdays.
#include "engine/types/contact.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <memory>

namespace VCard
{

// A property line cut into its parts; every view points into the line.
struct Propriete {
    QByteArrayView nom;        // without its group ("item1.EMAIL" gives "EMAIL")
    QByteArrayView groupe;     // "item1" there; empty without one
    QByteArrayView parametres; // between the name and the value, without the first ';'
    QByteArrayView valeur;
};

// Cuts a logical line; false when it has no value (no ':' outside quotes).
bool decouper(QByteArrayView ligne, Propriete& propriete);

// The parameters that change how a value is read.
struct Parametres {
    bool quotedPrintable = false;
    bool base64 = false;
    bool valeurTexte = false;  // VALUE=text: a birthday given as free text
    bool omettreAnnee = false; // X-APPLE-OMIT-YEAR is present
    QByteArrayView anneeOmise; // its value: the placeholder year
    QByteArrayView charset;
    QByteArrayView type; // the first TYPE value but "pref" ("" for none)
};

// Reads the parameters in both forms: "TYPE=x" and the bare 2.1
// "QUOTED-PRINTABLE" (another bare word is a TYPE value, as 2.1 writes them).
Parametres lireParametres(QByteArrayView parametres);

// ASCII, case-insensitive.
bool egalSansCasse(QByteArrayView a, QByteArrayView b);
// The value without its leading and trailing spaces, tabs and CRs.
QByteArrayView sansEspaces(QByteArrayView v);

QByteArray decoderQuotedPrintable(QByteArrayView valeur);

// Bytes to text through the named character sets; decoders are kept once built.
class Decodeurs
{
public:
    // Without a usable charset: UTF-8 when the bytes are valid UTF-8, Windows-1252 otherwise.
    QString Texte(QByteArrayView octets, QByteArrayView charset);

private:
    QHash<QByteArray, std::shared_ptr<QStringDecoder>> m_decodeurs;
};

// Splits at each `separateur` not escaped by a backslash; the parts keep their escapes.
QList<QStringView> separer(QStringView valeur, QChar separateur);
// Resolves "\n", "\N", "\\", "\,", "\;" (and any other "\c" to c).
QString desechapper(QStringView valeur);

// The birthday forms: 19700524, 1970-05-24, date-times (date as written),
// --0524 and --05-24 (no year). Anything else is no birthday.
DateNaissance lireDate(QByteArrayView valeur);

// A stable identifier for a card without a usable UID, from the lines that name
// the person and give the birthday: kept events name the person by it.
class Empreinte
{
public:
    void ajouter(QByteArrayView octets);
    QString identifiant() const;

private:
    quint64 m_h1 = 0;
    quint64 m_h2 = 0;
};

// A UID that can stand as the person identifier: not empty, not "#" (the mark of
// the text-file events), no control character (kept events are tab-separated).
bool uidUtilisable(QStringView uid);

} // namespace VCard
