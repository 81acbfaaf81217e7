#pragma once
// Reading the event text file for quorisel-list: UTF-8 for now.
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The usable lines of the file (not empty, not a "##########" separator), in
// order. False with `erreur` naming the file when it cannot be read.
bool LireEvenementsUtf8(const QString& chemin, QStringList& lignes, QString& erreur);

// The usable lines of UTF-8 bytes (a leading byte-order mark is dropped,
// invalid sequences become U+FFFD), decoded line by line.
QStringList LignesUtilisables(QByteArrayView octets);
