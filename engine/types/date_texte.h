#pragma once
// The date-time text form of the preferences file and of the rows' hidden
// date cell: "yyyy-MM-dd HH:mm:ss", local time.
#include <QDateTime>
#include <QString>

QString dateVersTexte(const QDateTime& date);
// Appends that text to `dest` ("" for an invalid date).
void ajouterDateTexte(QString& dest, const QDateTime& date);
// Invalid QDateTime when `texte` is not in that form.
QDateTime texteVersDate(const QString& texte);
