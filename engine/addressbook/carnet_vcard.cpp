#include "engine/addressbook/carnet_vcard.h"

#include "engine/addressbook/lecteur_vcard.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace
{

QStringList VCardsDuDossier(const QString& dossier)
{
    QStringList fichiers;
    // Symbolic links to files are read; those to folders are not followed (no
    // loops). Only regular files: a link to a FIFO or a device would block or
    // never end.
    QDirIterator it(dossier, {QStringLiteral("*.vcf"), QStringLiteral("*.vcard")},
                    QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        if (it.fileInfo().isFile()) fichiers.append(fichier);
    }
    std::sort(fichiers.begin(), fichiers.end());
    return fichiers;
}

} // namespace

CarnetVCard::CarnetVCard(QStringList emplacements) : m_emplacements(std::move(emplacements)) {}

QStringList CarnetVCard::EmplacementsParDefaut()
{
    const QString maison = QDir::homePath();
    QStringList emplacements;
    for (const QString& relatif :
         {QStringLiteral("/.local/share/contacts"), QStringLiteral("/.contacts")}) {
        if (QFileInfo::exists(maison + relatif)) emplacements.append(maison + relatif);
    }
    return emplacements;
}

QStringList CarnetVCard::Fichiers(const QStringList& emplacements)
{
    QStringList fichiers;
    QSet<QString> vus;
    auto ajouter = [&](const QString& fichier) {
        if (!vus.contains(fichier)) {
            vus.insert(fichier);
            fichiers.append(fichier);
        }
    };
    for (const QString& emplacement : emplacements) {
        const QFileInfo info(emplacement);
        if (info.isDir()) {
            for (const QString& f : VCardsDuDossier(info.absoluteFilePath()))
                ajouter(f);
        } else if (info.isFile()) {
            ajouter(info.absoluteFilePath());
        }
    }
    return fichiers;
}

void CarnetVCard::Parcourir(const std::function<bool(const Contact&)>& visiter) const
{
    VCard::LecteurVCard lecteur;
    for (const QString& chemin : Fichiers(m_emplacements)) {
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::ReadOnly)) continue;
        const QByteArray octets = fichier.readAll();
        fichier.close();
        if (!lecteur.Lire(octets, visiter, chemin)) return;
    }
}
