#include "cli/lecture.h"

#include <QFile>

#include <cstring>

QStringList LignesUtilisables(QByteArrayView octets)
{
    if (octets.startsWith("\xEF\xBB\xBF")) octets = octets.sliced(3);
    QStringList lignes;
    const char* p = octets.data();
    const char* const fin = p + octets.size();
    while (p < fin) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(fin - p)));
        const char* finLigne = nl ? nl : fin;
        qsizetype n = finLigne - p;
        if (n > 0 && p[n - 1] == '\r') --n;
        // A separator line starts with ten "#", an ASCII test on the bytes.
        const bool separateur = n >= 10 && std::memcmp(p, "##########", 10) == 0;
        if (n > 0 && !separateur) lignes.append(QString::fromUtf8(p, n));
        p = finLigne + 1;
    }
    return lignes;
}

bool LireEvenementsUtf8(const QString& chemin, QStringList& lignes, QString& erreur)
{
    QFile fichier(chemin);
    auto echec = [&] {
        erreur = QStringLiteral("cannot read the event file \"%1\": %2")
                     .arg(chemin, fichier.errorString());
        return false;
    };
    if (!fichier.open(QIODevice::ReadOnly)) return echec();
    const QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError) return echec();
    lignes = LignesUtilisables(octets);
    return true;
}
