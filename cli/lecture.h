#pragma once
// Reading the event text file for quorisel-list: UTF-8 for now.
#include <QString>
#include <QStringList>

// The usable lines of the file (not empty, not a "##########" separator), in
// order. False with `erreur` naming the file when it cannot be read.
bool LireEvenementsUtf8(const QString& chemin, QStringList& lignes, QString& erreur);

// The usable lines of a decoded text.
QStringList LignesUtilisables(const QString& texte);
