#pragma once
// What a row's text says of its contact: the name, the e-mail address and the
// telephone, read back from the parts TexteContact joined by no-break spaces
// (the date, the names, the company when shown, "<address>", the telephone,
// then the age suffix).
#include <QString>
#include <QStringView>
#include <QUrl>

struct ChampsContact {
    QString nom;       // the names, and the company when shown
    QString adresse;   // the e-mail address without its brackets, or ""
    QString telephone; // or ""
};
ChampsContact LireChampsContact(QStringView texte);

// The text without the date it starts with, for a calendar that shows the
// date itself: a contact row's date is its first part, in the locale's
// form; a line of the event file starts with digits and separators (the
// text itself when it starts otherwise).
QStringView SansDateEnTete(QStringView texte, bool contact);

// The "mailto:" of an e-mail of wishes to the person of a contact row, or an
// empty URL when the row shows no name before an address.
QUrl AdresseVoeux(const QString& texte);
