/*
 * Turns an event file into its usable lines. The whole file is read as bytes and decoded as UTF-8,
 * then split on LF with any trailing CR dropped, so LF and CRLF files give the same lines. Empty
 * lines and lines that start with ten '#' are left out.
 */
#include "cli/lecture.h"

#include <QFile>
#include <QStringDecoder>

QStringList LignesUtilisables(const QString& texte)
{
    static const QString separateur(10, u'#');
    QStringList lignes;
    const QStringView t(texte);
    qsizetype debut = 0;
    while (debut < t.size()) {
        qsizetype fin = t.indexOf(u'\n', debut);
        if (fin < 0) fin = t.size();
        QStringView ligne = t.mid(debut, fin - debut);
        if (ligne.endsWith(u'\r')) ligne.chop(1);
        if (!ligne.isEmpty() && !ligne.startsWith(separateur)) lignes.append(ligne.toString());
        // When no LF remains, fin is the text's size and the loop ends; a final LF adds no empty
        // line.
        debut = fin + 1;
    }
    return lignes;
}

bool LireEvenementsUtf8(const QString& chemin, QStringList& lignes, QString& erreur)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        erreur = QStringLiteral("cannot read the event file \"%1\": %2")
                     .arg(chemin, fichier.errorString());
        return false;
    }
    const QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError) {
        erreur = QStringLiteral("cannot read the event file \"%1\": %2")
                     .arg(chemin, fichier.errorString());
        return false;
    }
    QStringDecoder decodeur(QStringDecoder::Utf8); // drops a leading byte-order mark
    lignes = LignesUtilisables(decodeur.decode(octets));
    return true;
}
